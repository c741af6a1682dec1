// vorn-services: the lab's cloud service and update server on 127.0.0.1, until killed.
#include "CloudService.h"
#include "DeviceJson.h"
#include "UpdateServer.h"

#include "LabHttpServer.h"

#include <VornVersion.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>

using namespace vornlab;

// Parses the options, loads any bound devices into the cloud service, starts the cloud service and
// then the update server, prints their addresses and runs the event loop until the process is
// killed; exit code 2 marks an unknown fault word, 1 a file that cannot be loaded or a server that
// cannot start.
int main(int argc, char **argv)
{
    // Pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application rather than a core one because pictures are drawn; with the offscreen
    // platform no display is needed.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VORN_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The lab's cloud service (HTTPS) and update server (HTTP), on 127.0.0.1."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption devices(QStringLiteral("devices"),
                                     QStringLiteral("Devices bound to the cloud service (a vorn-lab fixture or state file)."),
                                     QStringLiteral("file"));
    const QCommandLineOption publish(QStringLiteral("publish"),
                                     QStringLiteral("Version the update server offers (default 3.0.1.5)."),
                                     QStringLiteral("version"), QStringLiteral("3.0.1.5"));
    const QCommandLineOption updateFault(
        QStringLiteral("update-fault"),
        QStringLiteral("How the update server misbehaves: slow (one byte per second), silent, or old-manifest "
                       "(signed 30 days ago)."),
        QStringLiteral("fault"));
    parser.addOption(devices);
    parser.addOption(publish);
    parser.addOption(updateFault);
    // process() answers --help and --version itself and ends the program on an unknown option, so
    // nothing below runs in those cases.
    parser.process(app);
    // Each accepted --update-fault word and its fault; the check below refuses any other word
    // before either server starts.
    const QMap<QString, UpdateServer::Fault> faults{{QStringLiteral("slow"), UpdateServer::Fault::Slow},
                                                    {QStringLiteral("silent"), UpdateServer::Fault::Silent},
                                                    {QStringLiteral("old-manifest"), UpdateServer::Fault::OldManifest}};
    if (parser.isSet(updateFault) && !faults.contains(parser.value(updateFault))) {
        std::fprintf(stderr, "vorn-services: unknown update fault %s\n", qPrintable(parser.value(updateFault)));
        return 2;
    }

    CloudService cloud;
    QString error;
    if (parser.isSet(devices)) {
        QVector<VirtualDevice> list;
        if (!loadDevices(parser.value(devices), list, &error)) {
            std::fprintf(stderr, "vorn-services: %s\n", qPrintable(error));
            return 1;
        }
        // Only the serial number, MAC and description of each loaded device reach the cloud
        // service.
        for (const VirtualDevice &device : std::as_const(list))
            cloud.addDevice(CloudService::Device{device.serialNumber, device.mac, device.deviceDescription});
    }
    if (!cloud.start(QStringLiteral("server"), &error)) {
        std::fprintf(stderr, "vorn-services: cloud service: %s\n", qPrintable(error));
        return 1;
    }
    UpdateServer update;
    // The package is a 29-byte line repeated 4096 times, 118784 bytes, a size at which the slow
    // fault's one byte per second is plain to see.
    update.publish(parser.value(publish), QByteArray("VORN Tool package of the lab\n").repeated(4096));
    // Without --update-fault the value is an empty string, which is not in the map, so the default
    // Fault::None is used.
    update.setFault(faults.value(parser.value(updateFault), UpdateServer::Fault::None));
    if (!update.start(&error)) {
        std::fprintf(stderr, "vorn-services: update server: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("vorn-services: cloud service %s (CA %s)\nvorn-services: update server %s\n", qPrintable(cloud.baseUrl()),
                qPrintable(labCaCertificatePath()), qPrintable(update.baseUrl()));
    std::fflush(stdout);
    // Both servers run on this event loop; main returns only when the loop quits.
    return app.exec();
}
