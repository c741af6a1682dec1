/*
 * Implements the vorn command line. run parses the arguments into Options, installs a trust rule
 * for unverified devices, and then hands off to one runner per command. Each runner that talks to
 * devices first calls discover, which drives the drivers through CliDiscovery until the devices it
 * needs are listed, the inquiry rounds end, or the timeout passes. Device work goes through
 * BatchRunner, and printResult prints each device's outcome as one tab-separated line or one JSON
 * object. The exit status folds all the outcomes into bad usage, failures, unconfirmed changes or
 * full success.
 */
#include "VornCommandLine.h"

#include "ActivationCheck.h"
#include "AddressChecks.h"
#include "AddressPlan.h"
#include "AddressPlanCheck.h"
#include "BoundedFile.h"
#include "BatchRunner.h"
#include "BuiltInDrivers.h"
#include "CliDiscovery.h"
#include "DeviceActivationJob.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DiscoveredDeviceText.h"
#include "ErrorMessages.h"
#include "KeyFingerprint.h"
#include "ModifyResultText.h"
#include "PasswordPolicy.h"
#include "OnvifDriver.h"
#include "OnvifEntry.h"
#include "RecordText.h"
#include "TerminalText.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "VornKey.h"

#include <VornVersion.h>

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cmath>

namespace VornTool {

namespace {

// This is the shared handler instance; the trust rule installed by trustOnly stays on it until run
// clears it.
VORN::VornHandler &handler()
{
    return *Singleton::CSingleton<VORN::VornHandler>::Instance();
}

// Serials are read as Latin-1, and matches against typed serials elsewhere in this file are exact
// and case-sensitive.
QString serialOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.serialNumber));
}

QString macOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.mac));
}

// Runs the jobs on the batch runner and waits for them all.
QVector<DeviceJobResult> runJobs(QVector<BatchRunner::Entry> entries)
{
    // The runner and the loop live on this stack frame, and loop.exec blocks here until finished
    // fires.
    BatchRunner runner;
    QEventLoop loop;
    QObject::connect(&runner, &BatchRunner::finished, &loop, &QEventLoop::quit);
    runner.start(std::move(entries));
    // exec is entered only while the runner is busy; when start leaves it idle, the results are
    // returned at once instead of waiting for finished.
    if (runner.isRunning())
        loop.exec();
    return runner.results();
}

QJsonObject deviceResult(const QString &serial, const QString &mac, const QString &address, bool ok,
                         const QString &text, int errorCode)
{
    QJsonObject result{{QStringLiteral("serial"), serial},
                       {QStringLiteral("mac"), mac},
                       {QStringLiteral("address"), address},
                       {QStringLiteral("ok"), ok},
                       {QStringLiteral("result"), text}};
    // The error key appears only on a failure with a nonzero code. A not-found line has ok false
    // and code 0, so it gets no error key.
    if (!ok && errorCode != 0)
        result.insert(QStringLiteral("error"), errorCode);
    return result;
}

// A call that timed out: whether the device's record showed the change afterwards.
void addConfirmation(QJsonObject &result, DeviceJobResult::Confirmation confirmation)
{
    // Any other confirmation state adds no key.
    if (confirmation == DeviceJobResult::Confirmation::Confirmed)
        result.insert(QStringLiteral("confirmedAfterTimeout"), true);
    else if (confirmation == DeviceJobResult::Confirmation::NoAnswer)
        result.insert(QStringLiteral("notConfirmed"), true);
}

// Failures weigh more than outcomes nobody confirmed.
int exitCodeOf(bool anyFailed, bool anyNotConfirmed)
{
    // If one device failed and another is unconfirmed, the result is SomeFailed; when devices are
    // only unconfirmed, the result is SomeNotConfirmed.
    if (anyFailed)
        return VornCommandLine::SomeFailed;
    return anyNotConfirmed ? VornCommandLine::SomeNotConfirmed : VornCommandLine::AllSucceeded;
}

// A fingerprint as typed (any case, with or without the spaces of its groups).
QString comparableFingerprint(QString fingerprint)
{
    // "ab12 cd34-ef" becomes "AB12CD34EF". Both the --trust values and the device's own
    // fingerprint pass through here, so they compare equal however they are spaced.
    fingerprint.remove(QLatin1Char(' '));
    fingerprint.remove(QLatin1Char('-'));
    return fingerprint.toUpper();
}

QString failureText(const QString &message, int errorCode)
{
    // Message M with code 7 gives "M (error 7)".
    return VornCommandLine::tr("%1 (error %2)").arg(message).arg(errorCode);
}

QString failureText(int errorCode)
{
    // The message is the handler's own text for this code.
    return failureText(handler().errorText(errorCode), errorCode);
}

} // namespace

// All output, and the '-' password input, go through these three streams rather than the process's
// own.
VornCommandLine::VornCommandLine(QTextStream &out, QTextStream &err, QIODevice &in)
    : m_out(out)
    , m_err(err)
    , m_in(in)
{
}

VornCommandLine::~VornCommandLine() = default;

void VornCommandLine::complain(const QString &message)
{
    // Messages can carry file names or device texts, so the whole message is escaped, not just its
    // arguments.
    m_err << "vorn: " << TerminalText::visible(message) << '\n';
}

QString VornCommandLine::usage()
{
    // Two translated blocks joined together: help writes them to standard output, and usageError
    // writes them to the error stream.
    return tr("Usage:\n"
              "  vorn discover [--protocol vorn|onvif|all] [--timeout S] [--format table|csv|json]\n"
              "  vorn activate --password-file F [--trust FINGERPRINT] [--timeout S] [--json] (SERIAL... | --all-new)\n"
              "  vorn set-network --plan PLAN.csv [--password-file F] [--trust FINGERPRINT] [--dry-run] [--timeout S] [--json]\n"
              "  vorn reset-default --code CODE [--timeout S] [--json] SERIAL\n"
              "A password file holds the password on its first line; '-' reads it from standard input.\n"
              "A device no trusted maker certified gets no password, code or passphrase unless its key\n"
              "fingerprint, compared with the device's label, is given with --trust FINGERPRINT (repeat it,\n"
              "or separate fingerprints with commas); vorn names the fingerprint of each device it skipped.\n"
              "An address plan is CSV with the header device,address,mask,gateway[,port][,http port][,dhcp].\n"
              "Discovery ends when its inquiry rounds are done (or every named device answered);\n"
              "--timeout S bounds it (default 30 s): a discovery cut short says so, and discover exits 1.\n"
              "discover searches every protocol unless --protocol names one; its Protocol column says which\n"
              "found each device.\n"
              "Set VORN_DISCOVERY_TARGETS=host:port[,host:port] to ask only those endpoints, and\n"
              "VORN_ONVIF_TARGETS likewise for ONVIF (with only the first set, no ONVIF probe is sent).\n"
              "A device that does not answer a change in time is asked for its record; one that then shows\n"
              "the change counts as succeeded, one that does not is \"not confirmed\": check it before retrying.\n"
              "Exit status: 0 every device succeeded, 1 some failed, 2 bad usage,\n"
              "3 none failed but some are not confirmed.\n")
           + tr("Device upkeep (devices that offer it, such as ONVIF cameras):\n"
                "  vorn set-time --password-file F [--user U] [--timeout S] [--json] DEVICE...\n"
                "  vorn set-ntp --server NAME --password-file F [--user U] [--timeout S] [--json] DEVICE...\n"
                "  vorn set-password --password-file F --new-password-file F2 [--user U] [--timeout S] [--json] DEVICE...\n"
                "  vorn reboot --password-file F [--user U] [--timeout S] [--json] DEVICE...\n"
                "  vorn factory-default --yes --password-file F [--user U] [--timeout S] [--json] DEVICE...\n"
                "DEVICE is a serial number, MAC or IPv4 address. --user names the login (default admin);\n"
                "set-password changes that user's password, logging in with its present one (--password-file).\n"
                "set-time gives the devices this computer's clock; set-ntp points them at a time server.\n"
                "factory-default keeps the network settings and resets everything else: it needs --yes.\n"
                "A login remembered nowhere: each run reads the password file.\n");
}

int VornCommandLine::usageError(const QString &message)
{
    complain(message);
    // Every usage error prints the full help after its message and returns BadUsage.
    m_err << usage();
    m_err.flush();
    return BadUsage;
}

bool VornCommandLine::parse(const QStringList &arguments, Options &options)
{
    // An empty list means there is no command; run words this case differently from other parse
    // failures.
    if (arguments.isEmpty())
        return false;
    options.command = arguments.first();
    // Options may appear anywhere after the command, and any word not starting with -- is
    // positional.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // value takes the next argument by advancing i, so "--plan x.csv" consumes both words; at
        // the end of the list it fails instead.
        auto value = [&](QString &into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments.at(++i);
            return true;
        };
        if (argument == QLatin1String("--timeout")) {
            QString text;
            bool ok = false;
            // The comma expression stores the parsed number and then fails on unparseable text.
            // The accepted range is above 0 and up to 600 seconds, so "0", "nan", "inf" and "601"
            // all fail.
            if (!value(text) || (options.timeout = text.toDouble(&ok), !ok) || !std::isfinite(options.timeout)
                || options.timeout <= 0 || options.timeout > 600)
                return false;
        } else if (argument == QLatin1String("--format")) {
            if (!value(options.format))
                return false;
        } else if (argument == QLatin1String("--protocol")) {
            if (!value(options.protocol))
                return false;
        } else if (argument == QLatin1String("--json")) {
            options.json = true;
        } else if (argument == QLatin1String("--password-file")) {
            if (!value(options.passwordFile))
                return false;
        } else if (argument == QLatin1String("--plan")) {
            if (!value(options.planFile))
                return false;
        } else if (argument == QLatin1String("--code")) {
            if (!value(options.code))
                return false;
        } else if (argument == QLatin1String("--trust")) {
            QString text;
            if (!value(text))
                return false;
            // Commas split several fingerprints in one value, repeating --trust adds more, and
            // empty pieces such as a trailing comma are skipped.
            for (const QString &fingerprint : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
                options.trusted.insert(comparableFingerprint(fingerprint));
        } else if (argument == QLatin1String("--user")) {
            // A user name of only spaces is refused here; runMaintenance trims the name before
            // using it.
            if (!value(options.user) || options.user.trimmed().isEmpty())
                return false;
        } else if (argument == QLatin1String("--new-password-file")) {
            if (!value(options.newPasswordFile))
                return false;
        } else if (argument == QLatin1String("--server")) {
            if (!value(options.ntpServer))
                return false;
        } else if (argument == QLatin1String("--yes")) {
            options.yes = true;
        } else if (argument == QLatin1String("--dry-run")) {
            options.dryRun = true;
        } else if (argument == QLatin1String("--all-new")) {
            options.allNew = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            // Any other -- word, including a misspelt option, fails the whole parse.
            return false;
        } else {
            options.positional.append(argument);
        }
    }
    return true;
}

int VornCommandLine::run(const QStringList &arguments)
{
    Options options;
    if (!parse(arguments, options))
        return usageError(arguments.isEmpty() ? tr("no command given.") : tr("unknown option or missing value."));
    m_json = options.json;
    // The trust rule is installed before any command talks to a device.
    trustOnly(options.trusted);
    // code keeps BadUsage only if no branch sets it; every branch below either sets it or returns.
    int code = BadUsage;
    if (options.command == QLatin1String("discover")) {
        if (!options.positional.isEmpty())
            return usageError(tr("discover takes no device names."));
        // runDiscover reads only --format, so --json is refused here rather than ignored.
        if (options.json)
            return usageError(tr("discover writes JSON with --format json."));
        code = runDiscover(options);
    } else if (!options.protocol.isNull()) {
        return usageError(tr("only discover takes --protocol."));
    } else if (options.command == QLatin1String("activate")) {
        code = runActivate(options);
    } else if (options.command == QLatin1String("set-network")) {
        code = runSetNetwork(options);
    } else if (options.command == QLatin1String("reset-default")) {
        code = runResetDefault(options);
    } else if (options.command == QLatin1String("set-time") || options.command == QLatin1String("set-ntp")) {
        code = runMaintenance(options, MaintenanceAction::SetTime);
    } else if (options.command == QLatin1String("set-password")) {
        code = runMaintenance(options, MaintenanceAction::ChangePassword);
    } else if (options.command == QLatin1String("reboot")) {
        code = runMaintenance(options, MaintenanceAction::Reboot);
    } else if (options.command == QLatin1String("factory-default")) {
        code = runMaintenance(options, MaintenanceAction::FactoryDefault);
    } else if (options.command == QLatin1String("help") || options.command == QLatin1String("--help")) {
        m_out << usage();
        code = AllSucceeded;
    } else if (options.command == QLatin1String("--version")) {
        m_out << "vorn " VORN_VERSION "\n";
        code = AllSucceeded;
    } else {
        return usageError(tr("unknown command \"%1\".").arg(options.command));
    }
    // The trust rule captures this object, so it is removed from the shared handler before
    // returning.
    handler().setUnverifiedQuestion(nullptr);
    m_out.flush();
    m_err.flush();
    return code;
}

void VornCommandLine::trustOnly(const QSet<QString> &trusted)
{
    // Nobody to ask at a shell: the operator's answer is the fingerprints given beforehand.
    handler().setUnverifiedQuestion([this, trusted](const VornDeviceInfo &device) {
        const QString fingerprint = keyFingerprintText(device);
        if (trusted.contains(comparableFingerprint(fingerprint)))
            return true;
        m_err << "vorn: "
              << TerminalText::visible(
                     tr("%1 is unverified: nothing was sent to it. Compare its key fingerprint %2 with the device's "
                        "label; if they match, run again with --trust \"%2\".")
                         .arg(serialOf(device), fingerprint))
              << '\n';
        // Flushed at once so the warning appears before the command's own results.
        m_err.flush();
        return false;
    });
}

bool VornCommandLine::readPassword(const QString &path, QString &password)
{
    // Only the first line counts, and no more of it than a password can be.
    constexpr qint64 maxLine = 4096;
    QByteArray bytes;
    if (path == QLatin1String("-")) {
        // '-' reads one line from the input device given to the constructor.
        bytes = m_in.readLine(maxLine);
    } else {
        constexpr qint64 maxPasswordFileSize = 64 * 1024;
        // A regular file is read whole, but only up to 64 KiB; the verdicts that mean failure are
        // reported below.
        aptui::BoundedFile::Verdict verdict = aptui::BoundedFile::read(path, maxPasswordFileSize, &bytes);
        if (verdict == aptui::BoundedFile::NotRegular) {
            // A pipe, as `--password-file <(command)` gives: read like standard input, one line at most.
            QFile pipe(path);
            // A pipe that opens counts as read; any other non-regular path keeps the NotRegular
            // verdict.
            verdict = pipe.open(QIODevice::ReadOnly) ? aptui::BoundedFile::Read : aptui::BoundedFile::NotRegular;
            bytes = pipe.readLine(maxLine);
        }
        if (verdict != aptui::BoundedFile::Read) {
            complain(tr("the password file %1 cannot be read: %2")
                         .arg(path, aptui::BoundedFile::verdictText(verdict, maxPasswordFileSize)));
            return false;
        }
        const qsizetype lineEnd = bytes.indexOf('\n');
        // Keeps the first line with its newline, capped at 4095 bytes: "secret\nmore" keeps
        // "secret\n".
        bytes.truncate(qMin<qsizetype>(lineEnd < 0 ? bytes.size() : lineEnd + 1, maxLine - 1));
    }
    // Strips both Unix and Windows line ends, so "pw\r\n" becomes "pw"; an empty first line is
    // then refused.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    password = QString::fromUtf8(bytes);
    if (password.isEmpty()) {
        complain(tr("the password file holds no password on its first line."));
        return false;
    }
    return true;
}

bool VornCommandLine::discover(VORN::VornHandler &vorn, VornDeviceInfoManager &registry, double timeout,
                               const QStringList &wanted, const std::function<bool()> &planned,
                               DeviceDrivers *drivers, const std::function<bool()> &named)
{
    // Without a driver set, every built-in driver searches.
    DeviceDrivers &searched = drivers ? *drivers : builtInDrivers();
    // The discovery object is held in a member, so its drivers stay connected after this returns,
    // until a later call replaces it or this object is destroyed.
    m_discovery = std::make_unique<CliDiscovery>(searched);
    CliDiscovery &discovery = *m_discovery;
    if (!discovery.start()) {
        // The reason is taken from the handler's last error code.
        complain(tr("discovery could not start: %1").arg(vorn.errorText(vorn.lastError())));
        return false;
    }
    // The wait ends when the inquiry's rounds are over, or as soon as every named device has
    // answered (a named device that is slow to answer is still waited for); the time-out only
    // bounds it.
    auto roundsOver = [&searched] {
        const QList<DeviceDriver *> &all = searched.all();
        return std::none_of(all.cbegin(), all.cend(), [](const DeviceDriver *driver) { return driver->searching(); });
    };
    // Holds a copy of wanted and checks each serial against the registry's current list: with
    // wanted {A, B} and only A listed, the wait goes on.
    auto allNamedFound = [&registry, wanted] {
        QList<VornDeviceInfo> devices;
        registry.getAllDevices(devices);
        for (const QString &serial : wanted) {
            const bool found = std::any_of(devices.cbegin(), devices.cend(),
                                           [&serial](const VornDeviceInfo &d) { return serialOf(d) == serial; });
            if (!found)
                return false;
        }
        return true;
    };
    // The conditions are tried in priority order. A planned check waits for both the rounds and
    // the plan. A named check alone may end the wait early. With neither, an empty wanted list
    // waits for the rounds, and a non-empty one waits for every wanted serial.
    const bool ended = discovery.waitUntil(timeout, [&] {
        if (planned)
            return roundsOver() && planned();
        if (named)
            return named();
        return wanted.isEmpty() ? roundsOver() : allNamedFound();
    });
    // Remembered so that runDiscover can exit with SomeFailed even though devices were listed.
    m_discoveryCutShort = !ended;
    if (!ended)
        complain(tr("discovery was cut short by --timeout after %1 s; devices may be missing.").arg(timeout));
    // A cut-short wait still returns true, so the caller works with whatever was listed.
    return true;
}

void VornCommandLine::printResult(const QJsonObject &result)
{
    // JSON mode writes the whole object, including keys that the text line leaves out, such as
    // error or line.
    if (m_json) {
        m_out << TerminalText::visibleJson(QJsonDocument(result).toJson(QJsonDocument::Compact)) << '\n';
        return;
    }
    QStringList cells{result.value(QStringLiteral("serial")).toString(), result.value(QStringLiteral("mac")).toString(),
                      result.value(QStringLiteral("address")).toString()};
    // Only set-network results carry planned, and it is shown as an arrow before the status.
    const QJsonValue planned = result.value(QStringLiteral("planned"));
    if (!planned.isUndefined())
        cells.append(QStringLiteral("-> ") + planned.toString());
    // notConfirmed outranks ok, so an unconfirmed change never reads as failed.
    if (result.value(QStringLiteral("notConfirmed")).toBool())
        cells.append(tr("not confirmed"));
    else
        cells.append(result.value(QStringLiteral("ok")).toBool() ? tr("ok") : tr("failed"));
    const QString text = result.value(QStringLiteral("result")).toString();
    if (!text.isEmpty())
        cells.append(text);
    // Each cell is escaped separately, so a tab or newline inside a device text becomes an escape
    // and cannot break the columns.
    for (QString &cell : cells)
        cell = TerminalText::visible(cell);
    m_out << cells.join(QLatin1Char('\t')) << '\n';
}

int VornCommandLine::runDiscover(const Options &options)
{
    const DiscoveredDeviceText::Format format = DiscoveredDeviceText::formatNamed(options.format);
    if (format == DiscoveredDeviceText::Unknown)
        return usageError(tr("unknown format \"%1\".").arg(options.format));
    // The protocol is case-insensitive and defaults to all: "ONVIF" selects only the ONVIF driver.
    const QString protocol = options.protocol.isEmpty() ? QStringLiteral("all") : options.protocol.toLower();
    const bool vornChosen = protocol == QLatin1String("all") || protocol == QLatin1String("vorn");
    const bool onvifChosen = protocol == QLatin1String("all") || protocol == QLatin1String("onvif");
    if (!vornChosen && !onvifChosen)
        return usageError(tr("unknown protocol \"%1\".").arg(options.protocol));
    DeviceDrivers &builtIn = builtInDrivers();
    // A driver that driverFor does not return is left out of the search; a null pointer is never
    // added.
    DeviceDriver *vornDriver = builtIn.driverFor(vornProtocol());
    auto *onvifDriver = qobject_cast<OnvifDriver *>(builtIn.driverFor(onvifProtocol()));
    if (vornChosen && vornDriver)
        m_chosenDrivers.add(vornDriver);
    if (onvifChosen && onvifDriver)
        m_chosenDrivers.add(onvifDriver);
    VornDeviceInfoManager &registry = *VornDeviceInfoManager::Instance();
    // Only the chosen drivers search, with no named devices, so the wait ends when their rounds
    // are over or when the timeout passes.
    if (!discover(handler(), registry, options.timeout, {}, {}, &m_chosenDrivers))
        return SomeFailed;
    QList<VornDeviceInfo> devices;
    // VORN devices come from the shared registry, and ONVIF devices come from the ONVIF driver's
    // own list.
    if (vornChosen)
        registry.getAllDevices(devices);
    QList<onvif::DiscoveredDevice> onvifDevices;
    if (onvifChosen && onvifDriver)
        onvifDevices = onvifDriver->devices();
    m_out << DiscoveredDeviceText::write(devices, onvifDevices, format);
    // Devices found before a timeout are still printed, but the exit status is then SomeFailed.
    return m_discoveryCutShort ? SomeFailed : AllSucceeded;
}

int VornCommandLine::runActivate(const Options &options)
{
    if (options.passwordFile.isEmpty())
        return usageError(tr("activate needs --password-file."));
    // Exactly one of --all-new and serial numbers is allowed: giving both, or neither, is a usage
    // error.
    if (options.allNew == !options.positional.isEmpty())
        return usageError(tr("activate takes either serial numbers or --all-new."));
    QString password;
    if (!readPassword(options.passwordFile, password))
        return BadUsage;
    // The password is checked as for one device, confirmed against itself, before any device is
    // contacted.
    ActivationCheck::Input input;
    input.deviceCount = 1;
    input.newPassword = password;
    input.confirmPassword = password;
    const ActivationCheck check = ActivationCheck::run(input);
    if (!check.passed()) {
        complain(check.message());
        return BadUsage;
    }

    VornDeviceInfoManager &registry = *VornDeviceInfoManager::Instance();
    VORN::VornHandler &vorn = handler();
    // Waits until every named serial is listed. With --all-new the list is empty, so the wait
    // lasts for the rounds.
    if (!discover(vorn, registry, options.timeout, options.positional))
        return SomeFailed;
    QList<VornDeviceInfo> listed;
    registry.getAllDevices(listed);

    QVector<VornDeviceInfo> targets;
    bool anyFailed = false;
    if (options.allNew) {
        for (const VornDeviceInfo &info : listed) {
            // Any nonzero activation state counts as not activated, as in the Activate column.
            if (info.activationState != 0)
                targets.append(info);
        }
    } else {
        for (const QString &serial : options.positional) {
            auto found = std::find_if(listed.cbegin(), listed.cend(),
                                      [&serial](const VornDeviceInfo &d) { return serialOf(d) == serial; });
            // Each missing serial is reported at once, and the others are still attempted.
            if (found == listed.cend()) {
                printResult(deviceResult(serial, QString(), QString(), false, tr("Device not found."), 0));
                anyFailed = true;
                continue;
            }
            targets.append(*found);
        }
    }

    QVector<BatchRunner::Entry> entries;
    for (const VornDeviceInfo &info : targets) {
        ActivationRequest request;
        request.serialNumber = serialOf(info);
        request.mac = macOf(info);
        request.password = password;
        // Each job holds its own copy of the request, while the handler is held by reference;
        // runJobs returns only after every job has finished.
        entries.append({request.serialNumber, [&vorn, request] {
                            const ActivationOutcome outcome = runActivation(vorn, request);
                            DeviceJobResult result;
                            result.ok = outcome.activated;
                            result.errorCode = outcome.activateError;
                            if (outcome.activationConfirmedByDevice)
                                result.confirmation = DeviceJobResult::Confirmation::Confirmed;
                            else if (outcome.activationUnconfirmed)
                                result.confirmation = DeviceJobResult::Confirmation::NoAnswer;
                            return result;
                        }});
    }
    // Blocks, running an event loop, until every activation job has finished.
    const QVector<DeviceJobResult> results = runJobs(entries);
    bool anyNotConfirmed = false;
    for (int i = 0; i < targets.size(); ++i) {
        const VornDeviceInfo &info = targets.at(i);
        // Results are matched to targets by index; a target with no result gets a default-built
        // DeviceJobResult.
        const DeviceJobResult result = i < results.size() ? results.at(i) : DeviceJobResult();
        QString text;
        if (result.ok) {
            // A success is recorded in the registry with activation state 0, so later listings
            // show the device as activated.
            registry.setActivationState(serialOf(info), macOf(info), 0);
            text = result.confirmation == DeviceJobResult::Confirmation::Confirmed ? ModifyResultText::confirmedByDevice()
                                                                                   : ModifyResultText::succeed();
        } else if (result.unconfirmed()) {
            anyNotConfirmed = true;
            text = ModifyResultText::notConfirmedAdvice();
        } else {
            anyFailed = true;
            text = failureText(result.errorCode);
        }
        QJsonObject line = deviceResult(serialOf(info), macOf(info), QString::fromLatin1(fieldText(info.ipv4Address)),
                                        result.ok, text, result.errorCode);
        addConfirmation(line, result.confirmation);
        printResult(line);
    }
    return exitCodeOf(anyFailed, anyNotConfirmed);
}

int VornCommandLine::runSetNetwork(const Options &options)
{
    // The plan names its devices itself, so positional names are refused.
    if (options.planFile.isEmpty() || !options.positional.isEmpty())
        return usageError(tr("set-network needs --plan and takes no device names."));
    // A dry run only checks the plan, so it needs no password and reads none.
    if (options.passwordFile.isEmpty() && !options.dryRun)
        return usageError(tr("set-network needs --password-file (or --dry-run)."));
    AddressPlan plan;
    if (!plan.readFile(options.planFile)) {
        complain(options.planFile + QStringLiteral(": ") + plan.errorText());
        return BadUsage;
    }
    QString password;
    if (!options.dryRun && !readPassword(options.passwordFile, password))
        return BadUsage;

    // Every listed device counts for the address checks, so the wait lasts until the rounds are
    // over, and until every device the plan names has answered.
    VornDeviceInfoManager &registry = *VornDeviceInfoManager::Instance();
    VORN::VornHandler &vorn = handler();
    // Re-evaluated on each poll: it rebuilds the plan check against the devices listed so far and
    // is true once every plan row has found its device.
    auto everyPlannedDeviceListed = [&registry, &plan] {
        const AddressPlanCheck check(plan.entries(), listedDevices(builtInDrivers(), registry));
        return std::all_of(check.rows().cbegin(), check.rows().cend(), [](const AddressPlanRow &row) { return row.found; });
    };
    if (!discover(vorn, registry, options.timeout, {}, everyPlannedDeviceListed))
        return SomeFailed;
    // The final check uses the list as it stood when the wait ended.
    const AddressPlanCheck check(plan.entries(), listedDevices(builtInDrivers(), registry));

    // A dry run, or any plan problem, prints every row with its problems and changes nothing.
    if (options.dryRun || !check.canApply()) {
        for (const AddressPlanRow &row : check.rows()) {
            QJsonObject result = deviceResult(row.device.serialNumber, row.device.mac, row.device.ipv4Address,
                                              row.problems.isEmpty(), row.problems.join(QStringLiteral(" ")), 0);
            result.insert(QStringLiteral("line"), row.entry.line);
            result.insert(QStringLiteral("planned"), row.plannedText());
            printResult(result);
        }
        if (!check.canApply())
            complain(tr("%n plan row(s) have problems; no device was changed.", nullptr, check.problemCount()));
        // A dry run of a clean plan exits with AllSucceeded.
        return check.canApply() ? AllSucceeded : SomeFailed;
    }

    // The changes go through the devices' drivers, as the window's do.
    DeviceDrivers &drivers = builtInDrivers();
    BatchModifyPlan batch = check.modifyPlan();
    batch.build(drivers);
    // A non-empty gateway problem stops the whole batch before any job runs.
    const QString gatewayProblem = batch.gatewayProblem();
    if (!gatewayProblem.isEmpty()) {
        complain(gatewayProblem);
        return SomeFailed;
    }
    // The same password is given to every device in the batch.
    const QVector<DeviceJobResult> results = runJobs(batch.jobs(drivers, password));
    bool anyFailed = false;
    bool anyNotConfirmed = false;
    for (int i = 0; i < batch.items().size(); ++i) {
        // Read before applyResult, so the line reports the address from before this result was
        // applied.
        const QString before = batch.items().at(i).device.ipv4Address;
        const DeviceJobResult result = i < results.size() ? results.at(i) : DeviceJobResult();
        batch.applyResult(i, result);
        const DeviceInfo &device = batch.items().at(i).device;
        anyNotConfirmed = anyNotConfirmed || result.unconfirmed();
        // Unconfirmed results do not count as failures; they set only the not-confirmed flag.
        anyFailed = anyFailed || (!result.ok && !result.unconfirmed());
        // The result page's own text, which also tells the attempts left before the device locks.
        QString text = result.ok || result.errorCode == 0 || result.unconfirmed()
                           ? device.modifyResult
                           : failureText(device.modifyResult, result.errorCode);
        // The command line asks nothing: a change that waits for a restart is left to `vorn reboot`.
        if (result.ok && result.rebootNeeded)
            text = ModifyResultText::succeedAfterReboot();
        QJsonObject line = deviceResult(device.serialNumber, device.mac, before, result.ok, text, result.errorCode);
        line.insert(QStringLiteral("planned"), check.rows().at(i).plannedText());
        // rebootNeeded is added whether or not the change succeeded.
        if (result.rebootNeeded)
            line.insert(QStringLiteral("rebootNeeded"), true);
        addConfirmation(line, result.confirmation);
        printResult(line);
    }
    return exitCodeOf(anyFailed, anyNotConfirmed);
}

int VornCommandLine::runResetDefault(const Options &options)
{
    // Exactly one serial, because the code is for one device.
    if (options.code.isEmpty() || options.positional.size() != 1)
        return usageError(tr("reset-default needs --code and one serial number."));
    const QString serial = options.positional.first();
    VornDeviceInfoManager &registry = *VornDeviceInfoManager::Instance();
    VORN::VornHandler &vorn = handler();
    // Discovery ends as soon as this serial is listed.
    if (!discover(vorn, registry, options.timeout, {serial}))
        return SomeFailed;
    QList<VornDeviceInfo> listed;
    registry.getAllDevices(listed);
    auto found = std::find_if(listed.cbegin(), listed.cend(),
                              [&serial](const VornDeviceInfo &d) { return serialOf(d) == serial; });
    if (found == listed.cend()) {
        printResult(deviceResult(serial, QString(), QString(), false, tr("Device not found."), 0));
        return SomeFailed;
    }
    const QString code = options.code;
    // runAndWait runs the job and blocks until its result is back. outcome.out receives the buffer
    // filled by resetDefaultPassword, which the error text below reads.
    const DeviceJobResult result = BatchRunner::runAndWait([&vorn, serial, code] {
        DeviceJobResult outcome;
        outcome.ok = vorn.resetDefaultPassword(serial, code, outcome.out.data(), DeviceJobResult::OutSize);
        if (!outcome.ok)
            outcome.errorCode = vorn.lastError();
        return outcome;
    });
    // The device checked a security code here, not a password.
    const QString failure = failureText(
        VORN::ErrorMessages::discovery(result.errorCode, VORN::ErrorMessages::Counters::fromAnswer(result.out),
                                       VORN::ErrorMessages::Secret::SecurityCode),
        result.errorCode);
    // A success prints the shared succeed text; a failure prints the security-code wording built
    // above.
    printResult(deviceResult(serial, macOf(*found), QString::fromLatin1(fieldText(found->ipv4Address)), result.ok,
                             result.ok ? ModifyResultText::succeed() : failure, result.errorCode));
    return result.ok ? AllSucceeded : SomeFailed;
}

bool VornCommandLine::findDevices(const Options &options, QVector<DeviceInfo> &found, QStringList &missing)
{
    VornDeviceInfoManager &registry = *VornDeviceInfoManager::Instance();
    // lookUp serves twice: called with null outputs, it is the wait's stop condition; called with
    // real outputs, it fills found and missing once discovery is over.
    const auto lookUp = [&registry, &options](QVector<DeviceInfo> *devices, QStringList *notFound) {
        const QVector<ListedDevice> listed = listedDevices(builtInDrivers(), registry);
        bool all = true;
        for (const QString &name : options.positional) {
            // Names are matched after trimming. Serials and MACs match case-insensitively, with -
            // and : treated alike, while IPv4 addresses must match exactly: "aa-bb-cc-dd-ee-ff"
            // matches AA:BB:CC:DD:EE:FF.
            const QString wanted = name.trimmed();
            const auto same = [&wanted](const QString &text) {
                QString mac = text;
                // An empty device field never matches, so a blank serial cannot match anything.
                return !text.isEmpty()
                       && (text.compare(wanted, Qt::CaseInsensitive) == 0
                           || mac.replace(QLatin1Char('-'), QLatin1Char(':'))
                                      .compare(QString(wanted).replace(QLatin1Char('-'), QLatin1Char(':')),
                                               Qt::CaseInsensitive)
                                  == 0);
            };
            // The first listed device that matches wins, so a name matching several devices
            // selects only one of them.
            const auto match = std::find_if(listed.cbegin(), listed.cend(), [&](const ListedDevice &one) {
                return same(one.device.serialNumber) || same(one.device.mac) || one.device.ipv4Address == wanted;
            });
            if (match == listed.cend()) {
                all = false;
                // The name is reported as it was typed, before trimming.
                if (notFound)
                    notFound->append(name);
            } else if (devices) {
                devices->append(match->device);
            }
        }
        return all;
    };
    // The lookup is the wait's only condition, so the wait lasts until every name matches or the
    // timeout passes, not until the rounds end.
    if (!discover(handler(), registry, options.timeout, {}, {}, nullptr, [&lookUp] { return lookUp(nullptr, nullptr); }))
        return false;
    // A cut-short discovery still yields the devices that answered; the other names land in
    // missing.
    lookUp(&found, &missing);
    return true;
}

int VornCommandLine::runMaintenance(const Options &options, MaintenanceAction action)
{
    const bool ntp = options.command == QLatin1String("set-ntp");
    if (options.positional.isEmpty())
        return usageError(tr("%1 needs the devices: serial numbers, MACs or IPv4 addresses.").arg(options.command));
    if (options.passwordFile.isEmpty())
        return usageError(tr("%1 needs --password-file.").arg(options.command));
    // --server is required for set-ntp and refused for every other command.
    if (ntp != !options.ntpServer.isEmpty())
        return usageError(ntp ? tr("set-ntp needs --server.") : tr("only set-ntp takes --server."));
    if (ntp && !isValidNtpServer(options.ntpServer))
        return usageError(tr("\"%1\" is no server name or IPv4 address.").arg(options.ntpServer));
    // The same pattern pairs --new-password-file with set-password and --yes with factory-default:
    // each must be given exactly when its command is run.
    if ((action == MaintenanceAction::ChangePassword) == options.newPasswordFile.isEmpty())
        return usageError(action == MaintenanceAction::ChangePassword ? tr("set-password needs --new-password-file.")
                                                                      : tr("only set-password takes --new-password-file."));
    if ((action == MaintenanceAction::FactoryDefault) != options.yes)
        return usageError(action == MaintenanceAction::FactoryDefault
                              ? tr("factory-default resets the devices' users and settings: add --yes if you mean it.")
                              : tr("only factory-default takes --yes."));

    MaintenanceRequest request;
    request.action = action;
    // An absent --user means the admin login; a given name is trimmed, and parse has already
    // refused a blank one.
    const QString user = options.user.isEmpty() ? adminUserName() : options.user.trimmed();
    QString password;
    if (!readPassword(options.passwordFile, password))
        return BadUsage;
    if (action == MaintenanceAction::ChangePassword) {
        if (!readPassword(options.newPasswordFile, request.newPassword))
            return BadUsage;
        ActivationCheck::Input input;
        input.deviceCount = 1;
        input.newPassword = input.confirmPassword = request.newPassword;
        const ActivationCheck check = ActivationCheck::run(input);
        if (!check.passed()) {
            complain(check.message());
            return BadUsage;
        }
        // Besides the activation policy, a strength score of 0 for this user is refused with the
        // message below.
        if (passwordStrength(user, request.newPassword) == 0) {
            complain(tr("the new password must not contain the user name."));
            return BadUsage;
        }
        // username is set only for set-password, where it names whose password changes.
        request.username = user;
    }
    // set-ntp sends the server name, while set-time has the device follow this computer's clock.
    if (ntp)
        request.time.ntpServer = options.ntpServer.trimmed();
    else if (action == MaintenanceAction::SetTime)
        request.followClock = true;

    QVector<DeviceInfo> found;
    QStringList missing;
    // Only a failed discovery start ends here; missing devices are reported below.
    if (!findDevices(options, found, missing))
        return SomeFailed;
    for (const QString &name : missing)
        printResult(deviceResult(name, QString(), QString(), false, tr("Device not found."), 0));
    QVector<DeviceInfo> reach = DeviceMaintenance::reached(found, action);
    // Each found device lacking the action's capability gets its own failed line, worded by
    // reachText.
    for (const DeviceInfo &device : found) {
        if (!device.can(DeviceMaintenance::capabilityOf(action)))
            printResult(deviceResult(device.serialNumber, device.mac, device.ipv4Address, false,
                                     DeviceMaintenance::reachText({device}, action), 0));
    }
    const DeviceLogin login{user, password};
    const QVector<DeviceJobResult> results = runJobs(DeviceMaintenance::jobs(
        reach, request, builtInDrivers(), [&login](const DeviceInfo &) { return login; }));
    // Missing devices, and any found device left out of reach, count as failures from the start.
    bool anyFailed = !missing.isEmpty() || reach.size() < found.size();
    for (int i = 0; i < reach.size(); ++i) {
        // value(i) yields a default-built result when the list is shorter than reach.
        const DeviceJobResult result = results.value(i);
        DeviceInfo &device = reach[i];
        ModifyResultText::apply(device, result);
        anyFailed = anyFailed || !result.ok;
        // The error-code suffix is added only to a failure that has a code and no message of its
        // own.
        const QString text = result.ok || !result.message.isEmpty() || result.errorCode == 0
                                 ? device.modifyResult
                                 : failureText(device.modifyResult, result.errorCode);
        printResult(deviceResult(device.serialNumber, device.mac, device.ipv4Address, result.ok, text,
                                 result.errorCode));
    }
    // Maintenance never reports unconfirmed outcomes, so only AllSucceeded or SomeFailed can
    // result.
    return exitCodeOf(anyFailed, false);
}

} // namespace VornTool
