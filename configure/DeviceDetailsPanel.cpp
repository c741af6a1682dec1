/*
 * Shows the details-reading state of the selection and starts readings through an owned
 * DeviceDetailsReading. setDevices stores the selection. onReadDetails asks one login only when
 * some unread device has none remembered, then starts the reading. onDeviceRead counts successes
 * and keeps each failure's message by entry key. updateView rebuilds the labels, the button and
 * the failure list from this state; it runs after each change and on the reading's finished
 * signal.
 */
#include "DeviceDetailsPanel.h"

#include "DeviceDetailsReading.h"
#include "DeviceLoginDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace VornTool {

DeviceDetailsPanel::DeviceDetailsPanel(DeviceDrivers &drivers, QWidget *parent)
    : QFrame(parent)
    , m_reading(new DeviceDetailsReading(drivers, this))
{
    setObjectName(QStringLiteral("m_frameDeviceDetails"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("m_labelDetailsPicture"));
    picture->setFixedSize(4, 18);
    auto *title = new QLabel(tr("Device Details"), this);
    title->setObjectName(QStringLiteral("m_labelDeviceDetails"));
    m_labelDetailsState = new QLabel(this);
    m_labelDetailsState->setObjectName(QStringLiteral("m_labelDetailsState"));
    m_labelDetailsState->setWordWrap(true);
    m_btnReadDetails = new QPushButton(tr("Read Details"), this);
    m_btnReadDetails->setObjectName(QStringLiteral("m_btnReadDetails"));
    m_labelDetailsProgress = new QLabel(this);
    m_labelDetailsProgress->setObjectName(QStringLiteral("m_labelDetailsProgress"));
    m_listDetailsFailures = new QListWidget(this);
    m_listDetailsFailures->setObjectName(QStringLiteral("m_listDetailsFailures"));
    m_listDetailsFailures->setWordWrap(true);
    m_listDetailsFailures->setSelectionMode(QAbstractItemView::NoSelection);
    m_listDetailsFailures->setFocusPolicy(Qt::NoFocus);
    m_listDetailsFailures->setMaximumHeight(110);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnReadDetails);
    buttons->addSpacing(12);
    buttons->addWidget(m_labelDetailsProgress, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(8);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(picture);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);
    layout->addWidget(m_labelDetailsState);
    layout->addLayout(buttons);
    layout->addWidget(m_listDetailsFailures);

    connect(m_btnReadDetails, &QPushButton::clicked, this, &DeviceDetailsPanel::onReadDetails);
    connect(m_reading, &DeviceDetailsReading::deviceRead, this, &DeviceDetailsPanel::onDeviceRead);
    connect(m_reading, &DeviceDetailsReading::finished, this, &DeviceDetailsPanel::updateView);
    // Sets the initial visibility: hidden until a selection has unread devices.
    updateView();
}

void DeviceDetailsPanel::setDevices(const QVector<DeviceInfo> &devices)
{
    // m_failures survives a new selection, so a device selected again shows its last failure
    // again.
    m_devices = devices;
    updateView();
}

bool DeviceDetailsPanel::isReading() const
{
    return m_reading->running();
}

void DeviceDetailsPanel::onReadDetails()
{
    const QVector<DeviceInfo> unread = DeviceDetailsReading::unread(m_devices);
    // A click while a reading runs, or with nothing unread, does nothing.
    if (unread.isEmpty() || m_reading->running())
        return;
    std::optional<DeviceLogin> login;
    const QVector<DeviceInfo> withoutLogin = DeviceDetailsReading::withoutLogin(unread);
    if (!withoutLogin.isEmpty()) {
        login = DeviceLoginDialog::ask(tr("Read Device Details"), withoutLogin, this);
        // A cancelled login dialog starts no reading.
        if (!login)
            return;
    }
    // Only the success count restarts; earlier failures stay listed until their devices are read.
    m_readOk = 0;
    m_reading->start(unread, login);
    updateView();
}

void DeviceDetailsPanel::onDeviceRead(const DeviceInfo &device, const DeviceJobResult &result)
{
    const QString key = device.entryKey();
    if (result.ok) {
        ++m_readOk;
        m_failures.remove(key);
    } else {
        // Falls back to a generic text when the result carries no message.
        m_failures.insert(key, result.message.isEmpty() ? tr("The details could not be read.") : result.message);
    }
    updateView();
}

void DeviceDetailsPanel::updateView()
{
    const QVector<DeviceInfo> unread = DeviceDetailsReading::unread(m_devices);
    const bool reading = m_reading->running();
    const bool hadReading = m_reading->total() > 0;
    // Stays visible during a reading even after every device has become read.
    setVisible(!unread.isEmpty() || reading);

    // The %n form lets the translation pick the plural for the count.
    m_labelDetailsState->setText(
        tr("%n of the selected devices tell their serial number, MAC address and network settings only to a login.",
           nullptr, int(unread.size())));
    m_btnReadDetails->setEnabled(!reading && !unread.isEmpty());
    // Progress while reading, a summary after a reading, nothing before any reading.
    if (reading)
        m_labelDetailsProgress->setText(tr("Reading details: %1 of %2 devices done.").arg(m_reading->done()).arg(m_reading->total()));
    else if (hadReading)
        m_labelDetailsProgress->setText(tr("Read %1 of %2 devices.").arg(m_readOk).arg(m_reading->total()));
    else
        m_labelDetailsProgress->clear();

    m_listDetailsFailures->clear();
    // Lists failures only for unread devices of the current selection; others stay in the hash
    // unshown.
    for (const DeviceInfo &device : unread) {
        const auto failure = m_failures.constFind(device.entryKey());
        if (failure != m_failures.cend())
            m_listDetailsFailures->addItem(tr("%1: %2").arg(DeviceLoginDialog::devicesLine({device}), *failure));
    }
    // The list is hidden when it holds no failures.
    m_listDetailsFailures->setVisible(m_listDetailsFailures->count() > 0);
}

} // namespace VornTool
