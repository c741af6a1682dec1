/*
 * Builds a dialog offering two ways to set the selected devices' clock: the computer's current
 * time, or an NTP server whose name field is enabled only while that choice is checked. The base
 * dialog's Confirm button runs onConfirm. It checks the server, fills a TimeSetting with either
 * the server name or the UTC time of that moment, and stores it for timeSetting() before
 * accepting. A failed check shows a warning on the field and its hint label, which FieldMarkReset
 * clears when the field is clicked.
 */
#include "DeviceTimeDialog.h"

#include "AddressChecks.h"
#include "FieldMarkReset.h"
#include "SelectionLines.h"

#include <KoraGUIToolkit/GuiCodec.h>
#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

namespace VornTool {

DeviceTimeDialog::DeviceTimeDialog(const QString &devices, const QString &reach, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("DeviceTimeDialog"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(30, 16, 30, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);


    m_radioComputerClock = new QRadioButton(tr("Set to this computer's time"));
    m_radioComputerClock->setObjectName(QStringLiteral("m_radioComputerClock"));
    // The computer clock is the default, so the updateFields call at the end of the constructor
    // starts with the server field disabled.
    m_radioComputerClock->setChecked(true);
    // The shown time is read once, when the dialog is built, and is formatted in the GUI locale;
    // it is not refreshed while the dialog stays open.
    m_labelComputerTime = new QLabel(
        tr("Now: %1").arg(KoraGUIToolkit::GuiLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
    m_labelComputerTime->setObjectName(QStringLiteral("m_labelComputerTime"));
    m_radioNtp = new QRadioButton(tr("Take the time from an NTP server"));
    m_radioNtp->setObjectName(QStringLiteral("m_radioNtp"));
    auto *serverLabel = new QLabel(tr("NTP Server:"));
    m_lineEditNtpServer = new aptui::MultiStateLineEdit;
    m_lineEditNtpServer->setObjectName(QStringLiteral("m_lineEditNtpServer"));
    m_lineEditNtpServer->setMaxLength(253);
    m_labelHintNtpServer = new QLabel;
    m_labelHintNtpServer->setObjectName(QStringLiteral("m_labelHintNtpServer"));
    m_labelHintNtpServer->setFixedSize(20, 20);
    FieldMarkReset::install(m_lineEditNtpServer, m_labelHintNtpServer);

    // The selection lines take rows 0 and 1 across all three columns, so the choices start at row
    // 2.
    addSelectionLines(grid, 0, 3, tr("Devices: %1").arg(devices), reach);
    grid->addWidget(m_radioComputerClock, 2, 0, 1, 3);
    grid->addWidget(m_labelComputerTime, 3, 1, 1, 2);
    grid->addWidget(m_radioNtp, 4, 0, 1, 3);
    grid->addWidget(serverLabel, 5, 0);
    grid->addWidget(m_lineEditNtpServer, 5, 1);
    grid->addWidget(m_labelHintNtpServer, 5, 2);
    grid->setColumnMinimumWidth(0, 90);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    setContentWidget(content);

    // The extra 50 pixels make room for the reach line, which is visible only when reach is not
    // empty.
    setFixedDialogSize(500, reach.isEmpty() ? 320 : 370);
    setTitle(tr("Set Date and Time"));
    // Confirm does not close the dialog by itself; only onConfirm accepts, and only once the
    // server check passes.
    setConfirmAccepts(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &DeviceTimeDialog::onConfirm, Qt::DirectConnection);
    setEnableDefaultConnections(true, true, true, false, true);
    connect(m_radioNtp, &QRadioButton::toggled, this, &DeviceTimeDialog::updateFields);
    updateFields();
}

void DeviceTimeDialog::updateFields()
{
    m_lineEditNtpServer->setEnabled(m_radioNtp->isChecked());
    if (m_radioNtp->isChecked())
        m_lineEditNtpServer->setFocus();
}

void DeviceTimeDialog::onConfirm()
{
    TimeSetting setting;
    if (m_radioNtp->isChecked()) {
        if (!isValidNtpServer(m_lineEditNtpServer->text())) {
            WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Error,
                                       tr("Enter the NTP server's name or IPv4 address, such as pool.ntp.org."),
                                       this, m_lineEditNtpServer, m_labelHintNtpServer);
            return;
        }
        // The server name is stored trimmed of surrounding spaces.
        setting.ntpServer = m_lineEditNtpServer->text().trimmed();
    } else {
        // The time is taken when Confirm is clicked. utc is set only in this branch and ntpServer
        // only in the other.
        setting.utc = QDateTime::currentDateTimeUtc();
    }
    // The setting is stored only when confirming succeeds, so after a rejected dialog
    // timeSetting() returns whatever m_setting held before.
    m_setting = setting;
    accept();
}

} // namespace VornTool
