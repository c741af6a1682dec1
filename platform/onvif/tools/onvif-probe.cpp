// Lists the ONVIF devices that answer one series of probes and, given a user and password, what
// their device service tells; for manual checks against a lab:
//   VORN_ONVIF_TARGETS=127.0.0.1:37021 onvif-probe [--user admin --password Vorn12345]
#include "OnvifDeviceClient.h"
#include "OnvifDiscovery.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace onvif;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Probes for ONVIF devices (to VORN_ONVIF_TARGETS when set, else to the multicast groups) and "
        "reads each device's identity and network settings when a user is given."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("user"), QStringLiteral("User name for the device service."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password for the device service."), QStringLiteral("password")});
    parser.process(app);

    Discovery discovery;
    QList<DiscoveredDevice> found;
    // Devices collect here while the probes run; nothing is printed until the rounds finish.
    QObject::connect(&discovery, &Discovery::deviceFound, [&](const DiscoveredDevice &d) { found << d; });
    QString error;
    // On failure the tool prints the reason and exits with status 1 before any event loop starts.
    if (!discovery.start(&error)) {
        std::fprintf(stderr, "onvif-probe: %s\n", qPrintable(error));
        return 1;
    }
    DeviceClient client;
    const QString user = parser.value(QStringLiteral("user"));
    // Reads the devices one after the other; lives as long as the event loop.
    std::function<void(int)> readFrom;
    // The event handling first stops discovery, then prints the device count, then walks found
    // from index 0 in the order the devices answered.
    QObject::connect(&discovery, &Discovery::roundsFinished, &app, [&] {
        discovery.stop();
        std::printf("%lld devices\n", static_cast<long long>(found.size()));
        readFrom(0);
    });
    // Each step either prints a device and moves straight on, or starts an asynchronous read whose
    // finished handler calls the next index. Passing the last index quits the event loop, which
    // makes app.exec() return.
    readFrom = [&](int i) {
        if (i >= found.size()) {
            app.quit();
            return;
        }
        const DiscoveredDevice &d = found.at(i);
        std::printf("%s  %s  name=%s hardware=%s location=%s\n", qPrintable(d.endpointReference),
                    qPrintable(d.xaddrs.value(0)), qPrintable(d.name), qPrintable(d.hardware), qPrintable(d.location));
        // Without a user name or a service address, only the discovery line is printed for that
        // device.
        if (user.isEmpty() || d.xaddrs.isEmpty()) {
            readFrom(i + 1);
            return;
        }
        // Drops the previous device's finished handler, so that the current result continues from
        // the current index only.
        QObject::disconnect(&client, nullptr, nullptr, nullptr);
        // readFrom is captured by reference and lives in main's frame until exec() returns; i is
        // captured by value for the continuation.
        QObject::connect(&client, &DeviceClient::finished, &client, [&readFrom, i](const DeviceDetails &r) {
            if (r.error != Error::None) {
                std::printf("    error: %s (%s)\n", errorName(r.error), qPrintable(r.errorDetail));
            } else {
                // value(0) gives a default NetworkInterface when the device reported none, so the
                // line still prints.
                const NetworkInterface n = r.interfaces.value(0);
                std::printf("    %s %s firmware %s serial %s | mac %s ipv4 %s/%d dhcp %d gateway %s http %d | clock offset %lld ms\n",
                            qPrintable(r.information.manufacturer), qPrintable(r.information.model),
                            qPrintable(r.information.firmwareVersion), qPrintable(r.information.serialNumber),
                            qPrintable(n.macAddress), qPrintable(n.ipv4Address), n.prefixLength, int(n.dhcp),
                            qPrintable(r.ipv4Gateway), r.httpPort, static_cast<long long>(r.clockOffsetMs));
                // Individual calls that failed are listed even though the overall read succeeded.
                for (const DeviceDetails::CallFailure &f : r.failedCalls)
                    std::printf("    %s: %s (%s)\n", qPrintable(f.operation), errorName(f.error), qPrintable(f.detail));
            }
            readFrom(i + 1);
        });
        // Only the device's first service address is tried.
        client.readDetails(QUrl(d.xaddrs.first()), user, parser.value(QStringLiteral("password")));
    };
    return app.exec();
}
