// vorn-lab: simulated network video devices on 127.0.0.1, until killed.
#include "DeviceGenerator.h"
#include "DeviceJson.h"
#include "DevnetServer.h"
#include "Lab.h"
#include "LabControl.h"
#include "LabOptions.h"
#include "LabSecret.h"
#include "OnvifFace.h"

#include <VornVersion.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

using namespace vornlab;

namespace {

// A control command; the ONVIF face, when there is one, says Bye for a device taken offline or
// removed and Hello for one back online.
QString runCommand(Lab &lab, OnvifFace *onvif, const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool oneDevice = onvif && words.size() == 2;
    const QByteArray serial = words.value(1).toLatin1();
    if (oneDevice && (words.first() == QLatin1String("offline") || words.first() == QLatin1String("remove")))
        onvif->bye(serial);
    const QString answer = runControlCommand(lab, line);
    if (oneDevice && words.first() == QLatin1String("online"))
        onvif->hello(serial);
    return answer;
}

void serveControlSocket(Lab &lab, OnvifFace *onvif, int fd)
{
    char buffer[2048];
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = recvfrom(fd, buffer, sizeof buffer - 1, 0, reinterpret_cast<sockaddr *>(&from), &len);
        if (n < 0)
            continue;
        QByteArray answer = runCommand(lab, onvif, QString::fromUtf8(buffer, int(n)).trimmed()).toUtf8() + '\n';
        if (answer.size() > 60000)
            answer = answer.left(60000) + "\n(cut)\n";
        sendto(fd, answer.constData(), size_t(answer.size()), 0, reinterpret_cast<sockaddr *>(&from), len);
    }
}

void serveStandardInput(Lab &lab, OnvifFace *onvif)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        const QByteArray answer = runCommand(lab, onvif, QString::fromStdString(line)).toUtf8();
        std::fprintf(stdout, "%s\n", answer.constData());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LabOptions options;
    QString error;
    if (!parseLabOptions(app.arguments().mid(1), options, &error)) {
        std::fprintf(stderr, "vorn-lab: %s\n%s", qPrintable(error), qPrintable(labUsage()));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(labUsage()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("vorn-lab %s\n", VORN_VERSION);
        return 0;
    }

    // The secret the devices' made-up keys and codes come from: the state file's (a state file of
    // an older lab has none, and gets this run's random one), or, without a state file, the one
    // kept in the user's data folder, made at random on the first run.
    QVector<VirtualDevice> devices;
    QByteArray secret;
    if (options.state.isEmpty() && !loadOrMakeLabSecret(defaultLabSecretPath(), &secret, &error)) {
        std::fprintf(stderr, "vorn-lab: %s\n", qPrintable(error));
        return 1;
    }
    if (!options.state.isEmpty() && QFileInfo::exists(options.state)) {
        // A device the file names without a key takes one from the file's secret: read it again under it.
        if (!loadDevices(options.state, devices, &error, &secret)
            || (setLabSecret(secret) && !loadDevices(options.state, devices, &error))) {
            std::fprintf(stderr, "vorn-lab: %s\n", qPrintable(error));
            return 1;
        }
        if (options.count || !options.fixture.isEmpty())
            std::fprintf(stderr, "vorn-lab: %s exists, so --count and --fixture are not used\n",
                         qPrintable(options.state));
    } else {
        setLabSecret(secret);
        if (!options.fixture.isEmpty() && !loadDevices(options.fixture, devices, &error)) {
            std::fprintf(stderr, "vorn-lab: %s\n", qPrintable(error));
            return 1;
        }
        devices += generateDevices(options.count, options.seed);
        devices += generateOnvifDevices(options.onvifCount, options.seed);
    }

    // Signals are taken by sigwait below, never by the lab's threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Lab lab;
    lab.setStatePath(options.state);
    lab.setMulticast(options.multicast);
    lab.setAnswerRate(options.answerRate);
    if (!lab.start(devices, options.port, &error)) {
        std::fprintf(stderr, "vorn-lab: %s\n", qPrintable(error));
        return 1;
    }
    if (!options.state.isEmpty())
        lab.saveState(nullptr);
    // Devices at loopback addresses also take device logins (the unbind dialog's).
    DevnetServer devnet(lab);
    if (!devnet.start(&error))
        std::fprintf(stderr, "vorn-lab: device logins not served: %s\n", qPrintable(error));

    // Devices with an ONVIF face answer WS-Discovery and serve their device service.
    std::unique_ptr<OnvifFace> onvif;
    if (options.onvifPort) {
        onvif = std::make_unique<OnvifFace>(lab);
        onvif->setMulticast(options.multicast);
        if (!onvif->start(options.onvifPort, &error)) {
            std::fprintf(stderr, "vorn-lab: ONVIF face: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("vorn-lab: ONVIF WS-Discovery on 127.0.0.1:%u\n", onvif->port());
    }

    if (options.controlPort) {
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        local.sin_port = htons(options.controlPort);
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
            std::fprintf(stderr, "vorn-lab: control port 127.0.0.1:%u cannot be bound\n", options.controlPort);
            return 1;
        }
        std::thread([&lab, &onvif, fd] { serveControlSocket(lab, onvif.get(), fd); }).detach();
    }
    std::thread([&lab, &onvif] { serveStandardInput(lab, onvif.get()); }).detach();

    std::printf("vorn-lab: %d devices on 127.0.0.1:%u\n", lab.deviceCount(), lab.port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    if (onvif)
        onvif->stop();
    lab.stop();
    std::fflush(stdout);
    _exit(0);
}
