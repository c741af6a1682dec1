/*
 * Builds the dialog asked before a call on the ticked devices reaches devices the view hides, and
 * goes on only through Confirm. setDevices() fills both texts with locale-formatted counts and
 * rebuilds the list of hidden devices, one line each. deviceLines() reads those lines back as they
 * are shown, in the order they were added.
 */
#include "HiddenDevicesQuestion.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace VornTool {

HiddenDevicesQuestion::HiddenDevicesQuestion(QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    setObjectName(QStringLiteral("HiddenDevicesQuestion"));
    setTitle(tr("Hidden devices"));
    setConfirmButtonText(tr("Go on"));

    auto *content = new QWidget(this);
    m_labelHiddenText = new QLabel(content);
    m_labelHiddenText->setObjectName(QStringLiteral("m_labelHiddenText"));
    m_labelHiddenText->setWordWrap(true);
    m_listHiddenDevices = new QListWidget(content);
    m_listHiddenDevices->setObjectName(QStringLiteral("m_listHiddenDevices"));
    // The list only shows the devices: its rows can be neither selected nor focused.
    m_listHiddenDevices->setSelectionMode(QAbstractItemView::NoSelection);
    m_listHiddenDevices->setFocusPolicy(Qt::NoFocus);
    m_labelHiddenQuestion = new QLabel(content);
    m_labelHiddenQuestion->setObjectName(QStringLiteral("m_labelHiddenQuestion"));
    m_labelHiddenQuestion->setWordWrap(true);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->setSpacing(10);
    layout->addWidget(m_labelHiddenText);
    // With stretch factor 1, the list takes the height left over and the two labels keep their
    // natural height.
    layout->addWidget(m_listHiddenDevices, 1);
    layout->addWidget(m_labelHiddenQuestion);
    setContentWidget(content);
    // The dialog has a fixed size, so a long list scrolls inside the list widget instead of
    // growing the dialog.
    setFixedDialogSize(520, 360);
}

void HiddenDevicesQuestion::setDevices(const QVector<DeviceInfo> &hidden, int total)
{
    // The default locale formats the counts, so digit grouping follows the user's settings.
    const QLocale locale;
    m_labelHiddenText->setText(
        tr("The search or the state filter hides %1 of the %2 devices this reaches:")
            .arg(locale.toString(int(hidden.size())), locale.toString(total)));
    m_labelHiddenQuestion->setText(tr("Go on with all %1 devices, the hidden ones included?").arg(locale.toString(total)));
    // The list is cleared first, so a second call replaces the lines instead of appending to them.
    m_listHiddenDevices->clear();
    for (const DeviceInfo &device : hidden) {
        QString line = device.serialNumber;
        if (!device.ipv4Address.trimmed().isEmpty())
            line += QStringLiteral("   ") + device.ipv4Address.trimmed();
        if (!device.deviceType.isEmpty())
            line += QStringLiteral("   ") + device.deviceType;
        m_listHiddenDevices->addItem(line);
    }
}

QStringList HiddenDevicesQuestion::deviceLines() const
{
    QStringList lines;
    for (int i = 0; i < m_listHiddenDevices->count(); ++i)
        lines.append(m_listHiddenDevices->item(i)->text());
    return lines;
}

} // namespace VornTool
