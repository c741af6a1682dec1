/*
 * Builds and runs a modal prompt that asks one user name and password for a set of devices and
 * names those devices on a line. The constructor lays out a grid holding the device line, the two
 * fields with their hint marks, and a remember box. The base dialog's own confirm-accepts is
 * switched off, so a click goes to onConfirm, which accepts only when both fields hold text. ask
 * runs the dialog through aptui::Interaction and reads the login once it is accepted. When the box
 * is ticked, ask stores that login in the session credentials under each device's entry key before
 * returning it.
 */
#include "DeviceLoginDialog.h"

#include "FieldMarkReset.h"
#include "PasswordField.h"

#include <Interaction.h>
#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace VornTool {

namespace {

// How many devices the line names before it counts the rest.
constexpr int kNamedDevices = 3;

// Picks the label for one device: its IPv4 address, else its serial number, else its id when both
// are empty.
QString deviceName(const DeviceInfo &device)
{
    if (!device.ipv4Address.isEmpty())
        return device.ipv4Address;
    return device.serialNumber.isEmpty() ? device.id : device.serialNumber;
}

} // namespace

DeviceLoginDialog::DeviceLoginDialog(const QString &title, const QVector<DeviceInfo> &devices, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_devices(devices)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("DeviceLoginDialog"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(30, 16, 30, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(14);

    auto *devicesLabel = new QLabel(tr("Devices:"));
    // The line is plain text, so a device name is never read as rich-text markup. It wraps for
    // long selections, and it can be selected with the mouse to copy an address.
    auto *devicesText = new QLabel(devicesLine(devices));
    devicesText->setObjectName(QStringLiteral("m_labelDevices"));
    devicesText->setTextFormat(Qt::PlainText);
    devicesText->setWordWrap(true);
    devicesText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *userLabel = new QLabel(tr("User Name:"));
    m_lineEditUser = new aptui::MultiStateLineEdit;
    m_lineEditUser->setObjectName(QStringLiteral("m_lineEditUser"));
    m_lineEditUser->setMaxLength(32);
    // The user name starts filled in and is capped at 32 characters. login() trims it, so spaces
    // around it never reach the devices.
    m_lineEditUser->setText(QStringLiteral("admin"));
    m_labelHintUser = new QLabel;
    m_labelHintUser->setObjectName(QStringLiteral("m_labelHintUser"));

    auto *passwordLabel = new QLabel(tr("Password:"));
    m_lineEditPassword = new aptui::MultiStateLineEdit;
    m_lineEditPassword->setObjectName(QStringLiteral("m_lineEditPassword"));
    PasswordField::setUp(m_lineEditPassword, 64);
    m_labelHintPassword = new QLabel;
    m_labelHintPassword->setObjectName(QStringLiteral("m_labelHintPassword"));
    for (QLabel *hint : {m_labelHintUser, m_labelHintPassword}) {
        hint->setFixedSize(20, 20);
        hint->setAlignment(Qt::AlignCenter);
    }
    // Each field is paired with the hint label to its right. onConfirm hands the same pair to
    // WarningDialog when it refuses that field.
    FieldMarkReset::install(m_lineEditUser, m_labelHintUser);
    FieldMarkReset::install(m_lineEditPassword, m_labelHintPassword);

    m_checkRemember = new QCheckBox(tr("Remember until the tool closes"));
    m_checkRemember->setObjectName(QStringLiteral("m_checkRemember"));

    grid->addWidget(devicesLabel, 0, 0, Qt::AlignTop);
    // The device line spans the field and hint columns. Column 1 takes the spare width and the
    // empty row 4 takes the spare height, so the rows stay packed at the top.
    grid->addWidget(devicesText, 0, 1, 1, 2);
    grid->addWidget(userLabel, 1, 0);
    grid->addWidget(m_lineEditUser, 1, 1);
    grid->addWidget(m_labelHintUser, 1, 2);
    grid->addWidget(passwordLabel, 2, 0);
    grid->addWidget(m_lineEditPassword, 2, 1);
    grid->addWidget(m_labelHintPassword, 2, 2);
    grid->addWidget(m_checkRemember, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    setContentWidget(content);

    setFixedDialogSize(480, 300);
    setTitle(title);
    // A confirm click must not close the dialog on its own. The direct connection runs onConfirm
    // at the click, and only its accept() closes the dialog, so an empty field keeps the dialog
    // open.
    setConfirmAccepts(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &DeviceLoginDialog::onConfirm,
            Qt::DirectConnection);
    setEnableDefaultConnections(true, true, true, false, true);
    // Focus starts on the password, because the user name is already filled in.
    m_lineEditPassword->setFocus();
}

DeviceLogin DeviceLoginDialog::login() const
{
    // Only the user name is trimmed; spaces in the password are kept as part of it.
    return {m_lineEditUser->text().trimmed(), m_lineEditPassword->text()};
}

bool DeviceLoginDialog::rememberTicked() const
{
    return m_checkRemember->isChecked();
}

std::optional<DeviceLogin> DeviceLoginDialog::ask(const QString &title, const QVector<DeviceInfo> &devices,
                                                  QWidget *parent)
{
    DeviceLoginDialog dialog(title, devices, parent);
    // Any result other than Accepted, including a test's answer through the interaction seam,
    // returns no login and stores nothing.
    if (aptui::Interaction::exec(&dialog) != QDialog::Accepted)
        return std::nullopt;
    const DeviceLogin login = dialog.login();
    // One entry is stored per device key, in list order; an empty device list stores nothing.
    if (dialog.rememberTicked()) {
        for (const DeviceInfo &device : devices)
            DeviceCredentials::session().remember(device.entryKey(), login);
    }
    return login;
}

// Names at most kNamedDevices devices and counts the rest through the %n plural. With five devices
// the line is the first three names joined by ", " and then the count 2. With three or fewer it is
// just the names, and with none it is empty.
QString DeviceLoginDialog::devicesLine(const QVector<DeviceInfo> &devices)
{
    QStringList names;
    for (int i = 0; i < devices.size() && i < kNamedDevices; ++i)
        names.append(deviceName(devices.at(i)));
    const QString named = names.join(QStringLiteral(", "));
    if (devices.size() <= kNamedDevices)
        return named;
    return tr("%1 and %n more", nullptr, int(devices.size()) - kNamedDevices).arg(named);
}

void DeviceLoginDialog::onConfirm()
{
    // The user name is checked trimmed, the same way login() returns it, so a name of only spaces
    // is refused. The password is checked as typed, so spaces alone pass.
    if (m_lineEditUser->text().trimmed().isEmpty()) {
        WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Error,
                                   tr("Sorry, please enter the user name."), this, m_lineEditUser,
                                   m_labelHintUser);
        return;
    }
    if (m_lineEditPassword->text().isEmpty()) {
        WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Error,
                                   tr("Sorry, please enter the password."), this, m_lineEditPassword,
                                   m_labelHintPassword);
        return;
    }
    accept();
}

} // namespace VornTool
