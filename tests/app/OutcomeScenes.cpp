/*
 * Builds the outcome gallery scenes from made-up VornDeviceInfo records. These are configuration
 * pages with greyed fields, a batch progress dialog fed by sleeping jobs, and a result page next
 * to warning dialogs for several error codes. record fills one zeroed record, and listed registers
 * records with the device info manager and returns the rows the pages take. place hands each
 * window to the caller's vector, then moves and shows it. outcomeScene picks the scene by name and
 * leaves the vector empty for any other name.
 */
#include "OutcomeScenes.h"

#include "BatchProgressDialog.h"
#include "BatchRunner.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "ErrorMessages.h"
#include "GalleryWindows.h"
#include "ModifyResultText.h"
#include "RecordText.h"
#include "VornDeviceInfoManager.h"

#include <VornSDK.h>
#include <WarningDialog.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QToolTip>

#include <cstring>

namespace {

using VORN::ErrorMessages;

// Zeroes the record first, so every field not set here, and the tail of each text field, is zero.
// n drives the serial, MAC and address: n = 1 gives a serial ending 101, a MAC ending 11 and
// 192.168.1.65.
VornDeviceInfo record(int n, quint32 deviceClass, quint8 capabilities, quint8 dhcpOn)
{
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, "VR7608NI2024CCWR" + QByteArray::number(100 + n));
    copyTextField(info.mac, "02-1a-2b-3c-5d-" + QByteArray::number(10 + n));
    copyTextField(info.ipv4Address, "192.168.1." + QByteArray::number(64 + n));
    copyTextField(info.ipv4SubnetMask, "255.255.255.0");
    copyTextField(info.ipv4Gateway, "192.168.1.1");
    copyTextField(info.ipv6Address, "fe80::1a2b:3cff:fe4d:5e6f");
    copyTextField(info.ipv6Gateway, "fe80::1");
    // Classes at or above 0x9D00 get the recorder description and the rest the camera one. The
    // recorders below use 0x9D00 and 0x9D10, and the cameras use 0x2031.
    copyTextField(info.deviceDescription, deviceClass >= 0x9D00 ? "VR-7608NI-K2" : "VC-2120F-I");
    info.deviceClass = deviceClass;
    info.port = 8000;
    info.httpPort = 80;
    info.sdkServicePort = 8443;
    info.ipv6PrefixLength = 64;
    info.extNetInfo = 1;
    info.capabilityFlags = capabilities;
    info.dhcpEnabled = dhcpOn;
    info.cloudSupport = 1;
    info.cloudStatus = 2;
    return info;
}

// Registers each record with the manager before building its row. The id comes from the row's
// position, zero-padded to three digits: the first is 001, the second 002.
QVector<DeviceInfo> listed(const QVector<VornDeviceInfo> &records)
{
    QVector<DeviceInfo> devices;
    for (const VornDeviceInfo &info : records) {
        VornDeviceInfoManager::Instance()->addDevice(info);
        DeviceInfo device;
        device.id = QStringLiteral("%1").arg(devices.size() + 1, 3, 10, QLatin1Char('0'));
        device.deviceType = QString::fromLatin1(fieldText(info.deviceDescription));
        device.serialNumber = QString::fromLatin1(fieldText(info.serialNumber));
        device.mac = QString::fromLatin1(fieldText(info.mac));
        device.ipv4Address = QString::fromLatin1(fieldText(info.ipv4Address));
        devices.append(device);
    }
    return devices;
}

// name must be the object name of an existing QLineEdit child, since the found pointer is used
// directly.
void typeInto(QWidget *page, const char *name, const QString &text)
{
    page->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
}

// What a click on the disabled widget shows, shown once the windows are up.
void showReasonLater(QWidget *widget)
{
    // Waits 1.2 s so the windows are shown and laid out, then places the tip just inside the
    // widget's lower left corner. The widget is the timer's context, so the call is dropped if it
    // is deleted first.
    QTimer::singleShot(1200, widget, [widget] {
        QToolTip::showText(widget->mapToGlobal(QPoint(12, widget->height() - 2)), widget->toolTip(), widget);
    });
}

void place(std::vector<std::unique_ptr<QWidget>> &windows, QWidget *widget, int x, int y)
{
    // The vector takes ownership before the widget is moved and shown.
    windows.emplace_back(widget);
    widget->move(x, y);
    widget->show();
}

void disabledScene(std::vector<std::unique_ptr<QWidget>> &windows)
{
    // A batch of recorders: address and mask stay each recorder's own; the gateway can be typed.
    auto *batch = new VornTool::DeviceModifyPage;
    // Three recorders in one batch. The start address is left empty, and its greyed field's tip is
    // the one shown below.
    batch->onCurrentSelectionChange(BatchModify, listed({record(1, 0x9D00, 0x07, 0), record(2, 0x9D10, 0x07, 0),
                                                         record(3, 0x9D10, 0x07, 0)}));
    typeInto(batch, "m_lineEditGateway", QStringLiteral("10.40.0.1"));
    typeInto(batch, "m_lineEditPort", QStringLiteral("8000"));
    typeInto(batch, "m_lineEditHttpPort", QStringLiteral("80"));
    place(windows, framedPage(batch), 10, 10);
    showReasonLater(batch->findChild<QLineEdit *>(QStringLiteral("m_lineEditStartIp")));

    // One camera with DHCP on and no changeable IPv6.
    auto *single = new VornTool::DeviceModifyPage;
    // Record 4 is the only one here with DHCP on (last argument 1), and its capabilities are 0x05
    // where the batch uses 0x07.
    single->onCurrentSelectionChange(SingleModify, listed({record(4, 0x2031, 0x05, 1)}));
    place(windows, framedPage(single), 440, 10);

    // Nothing ticked.
    auto *empty = new VornTool::DeviceModifyPage;
    empty->onCurrentSelectionChange(SingleModify, {});
    place(windows, framedPage(empty), 870, 10);
}

void progressScene(std::vector<std::unique_ptr<QWidget>> &windows)
{
    // The runner is parented to the dialog below, so it is freed with the dialog. It is not put in
    // the windows vector.
    auto *runner = new VornTool::BatchRunner;
    // With 8 in flight and 10 jobs, jobs 8 and 9 wait at first. Jobs 0, 1 and 2 end after 600, 800
    // and 1000 ms and let those two start, and every other job sleeps 20 s. For that time the
    // dialog shows three done and seven named as running.
    runner->setMaxInFlight(8);
    QVector<VornTool::BatchRunner::Entry> jobs;
    for (int i = 0; i < 10; ++i)
        jobs.append({QStringLiteral("192.168.1.%1").arg(64 + i), [i] {
                         QThread::msleep(i < 3 ? 600 + 200 * i : 20000);
                         VornTool::DeviceJobResult result;
                         result.ok = true;
                         return result;
                     }});
    auto *progress = new VornTool::BatchProgressDialog(
        runner, QCoreApplication::translate("VornTool::DeviceModifyPage", "Batch Modify Network parameters"));
    runner->setParent(progress);
    runner->start(jobs);
    place(windows, progress, 10, 10);
}

void errorScene(std::vector<std::unique_ptr<QWidget>> &windows)
{
    // A batch with a camera that has no DHCP: DHCP is not offered, and the tip says which device.
    auto *batch = new VornTool::DeviceModifyPage;
    // Record 6 is the camera the comment above means: its capabilities are 0x03 where record 5 has
    // 0x07.
    batch->onCurrentSelectionChange(BatchModify, listed({record(5, 0x2031, 0x07, 0), record(6, 0x2031, 0x03, 0)}));
    place(windows, framedPage(batch), 10, 10);
    showReasonLater(batch->findChild<QCheckBox *>(QStringLiteral("m_checkBoxBatchDHCP")));

    // Six rows for the result page, set below to one success, four failures with different codes,
    // and one not confirmed.
    QVector<DeviceInfo> outcomes = listed({record(7, 0x2031, 0x07, 0), record(8, 0x2031, 0x07, 0),
                                           record(9, 0x2031, 0x07, 0), record(10, 0x2031, 0x07, 0),
                                           record(11, 0x2031, 0x07, 0), record(12, 0x2031, 0x07, 0)});
    VornTool::ModifyResultText::setSucceeded(outcomes[0]);
    VornTool::ModifyResultText::setFailed(outcomes[1], VornTool::ModifyResultText::failure(2024, 4, 0));
    VornTool::ModifyResultText::setFailed(outcomes[2], VornTool::ModifyResultText::failure(2005));
    VornTool::ModifyResultText::setFailed(outcomes[3], VornTool::ModifyResultText::failure(2018, 0, 25));
    VornTool::ModifyResultText::setFailed(outcomes[4], VornTool::ModifyResultText::failure(2011));
    VornTool::ModifyResultText::setNotConfirmed(outcomes[5]);
    auto *results = new VornTool::DeviceModifyResultPage;
    results->setResults(outcomes);
    // Shows the retry as the network batch offers it; the gallery runs nothing.
    results->setRetryHandler([](QVector<DeviceInfo> &, const QVector<int> &) { return false; });
    // The same three columns are hidden as on the modify scene's result page.
    results->hideColumn(VornTool::DeviceModifyResultPage::ColumnExportGuid);
    results->hideColumn(VornTool::DeviceModifyResultPage::ColumnCloud);
    results->hideColumn(VornTool::DeviceModifyResultPage::ColumnWifi);
    place(windows, results, 440, 10);

    // A restore failure whose reason is built from counters and the security-code secret, a reset
    // failure with code 2023, and the plain message for 2005.
    const QString messages[] = {
        ErrorMessages::withReason(
            QCoreApplication::translate("VornTool::RestorePasswordDialog", "Restore password failed."),
            ErrorMessages::discovery(2024, ErrorMessages::Counters::fromBytes(5, 0),
                                     ErrorMessages::Secret::SecurityCode)),
        ErrorMessages::withReason(QCoreApplication::translate("VornTool::ResetPasswordDialog", "Reset password failed."),
                                  ErrorMessages::discovery(2023)),
        ErrorMessages::discovery(2005),
    };
    // Stacked at x 440 from y 400, 200 px apart: 400, 600, 800.
    int y = 400;
    for (const QString &text : messages) {
        place(windows, new VornTool::WarningDialog(VornTool::WarningDialog::Error, text, nullptr), 440, y);
        y += 200;
    }
    // Three more at x 780: a device SDK error, a cloud service code passed as text, and a restore
    // failure for a certificate error.
    place(windows, new VornTool::WarningDialog(VornTool::WarningDialog::Error, ErrorMessages::deviceSdk(7), nullptr),
          780, 400);
    place(windows,
          new VornTool::WarningDialog(VornTool::WarningDialog::Error, ErrorMessages::cloudService(QStringLiteral("2071")),
                                      nullptr),
          780, 600);
    place(windows,
          new VornTool::WarningDialog(VornTool::WarningDialog::Error,
                                      ErrorMessages::withReason(QCoreApplication::translate("VornTool::RestorePasswordDialog",
                                                                                            "Restore password failed."),
                                                                ErrorMessages::discovery(VORN_ERR_CERTIFICATE_FAILED)),
                                      nullptr),
          780, 200);
}

} // namespace

std::vector<std::unique_ptr<QWidget>> outcomeScene(const QString &name)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    if (name == QLatin1String("disabled"))
        disabledScene(windows);
    else if (name == QLatin1String("progress"))
        progressScene(windows);
    else if (name == QLatin1String("errors"))
        errorScene(windows);
    return windows;
}
