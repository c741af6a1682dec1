/*
 * Parses the lab program's command line into LabOptions and supplies its usage text.
 * parseLabOptions walks the arguments once, after resetting the options. --help, -h and --version
 * end the walk at once and succeed, even without --port. --multicast is the only flag without a
 * value; every other known option consumes the next argument, and each number passes through
 * number() with its own upper bound. Rules that span options (a port is required, --onvif-count
 * needs --onvif) are checked only after the loop, so the order of options does not matter.
 */
#include "LabOptions.h"

namespace vornlab {
namespace {

// Accepts only a base-10 unsigned integer no larger than max. toULongLong takes a leading '+', so
// that case is refused here: "+5" fails while "5" gives 5. On failure out is left as it was.
bool number(const QString &text, quint64 max, quint64 &out)
{
    bool ok = false;
    const quint64 v = text.toULongLong(&ok, 10);
    if (!ok || v > max || text.startsWith(QLatin1Char('+')))
        return false;
    out = v;
    return true;
}

} // namespace

QString labUsage()
{
    return QStringLiteral(
        "usage: vorn-lab --port P [--count N] [--seed S] [--fixture FILE] [--state FILE]\n"
        "                [--multicast] [--answer-rate PER_SECOND] [--control PORT]\n"
        "                [--onvif PORT] [--onvif-count N]\n"
        "       vorn-lab --version\n"
        "Hosts simulated devices on 127.0.0.1:P (UDP). --state FILE is loaded when it exists\n"
        "(instead of --count/--fixture) and rewritten on every change and at exit; it keeps the\n"
        "lab's secret, from which the keys of devices made up here come (without --state it is\n"
        "kept in $XDG_DATA_HOME/vorn-lab/secret, made on the first run).\n"
        "--control PORT takes one-line commands on 127.0.0.1:PORT (UDP); the same commands are\n"
        "read from standard input. Send \"help\" for the list.\n"
        "--onvif PORT gives the devices with an ONVIF face (fixture field \"onvif\") a WS-Discovery\n"
        "responder on 127.0.0.1:PORT (UDP; with --multicast also on 239.255.255.250:3702 on loopback)\n"
        "and a device service over HTTP at their own 127.x address. --onvif-count N adds N generated\n"
        "devices at 127.1.x.y with that face; every second one also speaks VORN.\n");
}

bool parseLabOptions(const QStringList &arguments, LabOptions &o, QString *error)
{
    // Starts from the defaults in LabOptions (seed 1, every port 0), so nothing from an earlier
    // parse into the same object survives.
    o = LabOptions();
    bool havePort = false;
    // Writes the reason only when the caller asked for one, and always yields false, so each error
    // path is a single return.
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // Returns before the --port check, so "--help" alone succeeds, and arguments after it are
        // never looked at, even invalid ones.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.help = true;
            return true;
        }
        if (arg == QLatin1String("--version")) {
            o.version = true;
            return true;
        }
        if (arg == QLatin1String("--multicast")) {
            o.multicast = true;
            continue;
        }
        // Any argument not in this list and not handled above is reported as unknown, including a
        // stray value such as "5".
        static const QStringList withValue{"--port", "--count", "--seed", "--fixture", "--state",
                                           "--answer-rate", "--control", "--onvif", "--onvif-count"};
        if (!withValue.contains(arg))
            return fail(QStringLiteral("unknown option %1").arg(arg));
        // An empty next argument counts as missing, so "--fixture ''" fails instead of setting an
        // empty path.
        if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
            return fail(QStringLiteral("%1 needs a value").arg(arg));
        // The pre-increment consumes the value, so the loop never reads it as an option. A
        // repeated option keeps its last value.
        const QString value = arguments.at(++i);
        quint64 n = 0;
        if (arg == QLatin1String("--port")) {
            if (!number(value, 65535, n))
                return fail(QStringLiteral("--port takes 0 to 65535"));
            o.port = quint16(n);
            havePort = true;
        } else if (arg == QLatin1String("--count")) {
            // The bound keeps int(n) in range; --answer-rate below does the same with 10000000.
            if (!number(value, 1000000, n))
                return fail(QStringLiteral("--count takes 0 to 1000000"));
            o.count = int(n);
        } else if (arg == QLatin1String("--seed")) {
            // Takes the full quint64 range, including 0.
            if (!number(value, std::numeric_limits<quint64>::max(), n))
                return fail(QStringLiteral("--seed takes a non-negative integer"));
            o.seed = n;
        } else if (arg == QLatin1String("--fixture")) {
            o.fixture = value;
        } else if (arg == QLatin1String("--state")) {
            o.state = value;
        } else if (arg == QLatin1String("--answer-rate")) {
            if (!number(value, 10000000, n))
                return fail(QStringLiteral("--answer-rate takes 0 to 10000000"));
            o.answerRate = int(n);
        } else if (arg == QLatin1String("--control")) {
            // 0 is refused for --control and --onvif because LabOptions uses 0 for "service off";
            // --port alone allows 0.
            if (!number(value, 65535, n) || n == 0)
                return fail(QStringLiteral("--control takes 1 to 65535"));
            o.controlPort = quint16(n);
        } else if (arg == QLatin1String("--onvif")) {
            if (!number(value, 65535, n) || n == 0)
                return fail(QStringLiteral("--onvif takes 1 to 65535"));
            o.onvifPort = quint16(n);
        } else if (arg == QLatin1String("--onvif-count")) {
            if (!number(value, 60000, n))
                return fail(QStringLiteral("--onvif-count takes 0 to 60000"));
            o.onvifCount = int(n);
        }
    }
    if (!havePort)
        return fail(QStringLiteral("--port is required"));
    // An --onvif-count of 0 without --onvif passes.
    if (o.onvifCount && !o.onvifPort)
        return fail(QStringLiteral("--onvif-count needs --onvif"));
    return true;
}

} // namespace vornlab
