/*
 * Starts the lab's local cloud service and points an unbind dialog at it, using the lab's CA
 * certificate and a sample device on the loopback address. It then opens an update dialog beside
 * it with its version label rewritten. When the service fails to start, no widgets are made. The
 * returned widgets have no parent, so the caller owns them.
 */
#include "GalleryCloud.h"

#include "CloudService.h"
#include "UnbundPollexDialog.h"
#include "UpgradeTool.h"

#include "LabHttpServer.h"
#include "RecordText.h"

#include <QLabel>
#include <QLineEdit>

#include <cstring>
#include <memory>

std::vector<QWidget *> cloudScene()
{
    // Static, so the service outlives this call while the dialog talks to it. Each call assigns a
    // new service, which destroys the one before.
    static std::unique_ptr<vornlab::CloudService> service;
    service = std::make_unique<vornlab::CloudService>();
    std::vector<QWidget *> widgets;
    if (!service->start()) {
        qWarning("the lab's cloud service does not start");
        return widgets;
    }

    auto *unbind = new VornTool::UnbundPollexDialog;
    VornTool::CloudServiceSettings settings;
    settings.setServer(QUrl(service->baseUrl()));
    settings.setCaCertificateFile(vornlab::labCaCertificatePath());
    unbind->setServiceSettings(settings);
    DeviceInfo device;
    device.serialNumber = QStringLiteral("VC-2120F-I202301AAWRG4242");
    device.ipv4Address = QStringLiteral("127.0.0.64");
    device.mac = QStringLiteral("02-5a-00-00-12-34");
    VornDeviceInfo record;
    // Every field of the record stays zero except the port.
    std::memset(&record, 0, sizeof record);
    record.port = 8000;
    unbind->setDevice(device, record);
    unbind->move(40, 40);
    widgets.push_back(unbind);
    // Fills in the credentials once a verify code arrives. The line edits are found by object
    // name, so renaming them in the dialog breaks this. With the dialog as context, the connection
    // ends when the dialog is deleted.
    QObject::connect(unbind, &VornTool::UnbundPollexDialog::signalVerifyCodeFetched, unbind, [unbind] {
        unbind->findChild<QLineEdit *>(QStringLiteral("usernameEdit"))->setText(QStringLiteral("admin"));
        unbind->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(QStringLiteral("Vorn12345"));
    });

    auto *update = new VornTool::UpgradeTool(upgrade::tagAppProperty{0, 0, "VORNTool", "3.0.0.21"});
    // Overrides whatever text the dialog put in the label, after construction.
    update->findChild<QLabel *>(QStringLiteral("versionLabel"))->setText(QStringLiteral("V3.0.1.5"));
    update->move(620, 40);
    widgets.push_back(update);
    return widgets;
}
