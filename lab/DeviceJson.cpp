/*
 * Converts devices to and from a JSON file whose root holds a "devices" array and a base64
 * "labSecret". Text and number fields are listed once in tables that both deviceToJson and
 * deviceFromJson walk, and the limits in those tables are checked on load. Booleans, key seed,
 * GUID, answers, failure settings and the onvif block are handled by hand. parseDevices is all or
 * nothing: a bad entry or a repeated serial or MAC leaves the caller's list untouched. saveDevices
 * writes through QSaveFile with owner-only permissions.
 */
#include "DeviceJson.h"

#include "DeviceCommands.h"
#include "LabSecret.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>

#include <cmath>

namespace vornlab {
namespace {

// Texts that travel in the record keep a terminator, so their limit is one below the field.
struct TextField
{
    const char *name;
    // A pointer to member lets one table entry read and write the field on any device; maxLength
    // counts characters, which equal bytes because texts are Latin-1.
    QByteArray VirtualDevice::*member;
    int maxLength;
};

// An entry added here is saved, loaded and length-checked together, under the JSON key given as
// its name.
const TextField kTexts[] = {
    {"serialNumber", &VirtualDevice::serialNumber, 47},
    {"mac", &VirtualDevice::mac, 19},
    {"ipv4Address", &VirtualDevice::ipv4Address, 15},
    {"ipv4SubnetMask", &VirtualDevice::ipv4SubnetMask, 15},
    {"ipv4Gateway", &VirtualDevice::ipv4Gateway, 15},
    {"ipv6Address", &VirtualDevice::ipv6Address, 45},
    {"ipv6Gateway", &VirtualDevice::ipv6Gateway, 45},
    {"softwareVersion", &VirtualDevice::softwareVersion, 47},
    {"dspVersion", &VirtualDevice::dspVersion, 47},
    {"bootTime", &VirtualDevice::bootTime, 47},
    {"deviceDescription", &VirtualDevice::deviceDescription, 23},
    {"userName", &VirtualDevice::userName, 32},
    {"adminPassword", &VirtualDevice::adminPassword, 16},
    {"securityCode", &VirtualDevice::securityCode, 32},
    {"cloudVerifyCode", &VirtualDevice::cloudVerifyCode, 12},
    {"channelDefaultPassword", &VirtualDevice::channelDefaultPassword, 144},
    {"wifiNetworkName", &VirtualDevice::wifiNetworkName, 32},
    {"wifiPassphrase", &VirtualDevice::wifiPassphrase, 64},
    {"reservedEmail", &VirtualDevice::reservedEmail, 255},
    {"keyNonce", &VirtualDevice::keyNonce, 32},
    {"mailNonce", &VirtualDevice::mailNonce, 32},
};

// get widens the field to qint64; set narrows it to the field's type, and min and max keep that
// lossless on load: a port of 70000 is refused rather than stored as 4464.
struct NumberField
{
    const char *name;
    qint64 min;
    qint64 max;
    std::function<qint64(const VirtualDevice &)> get;
    std::function<void(VirtualDevice &, qint64)> set;
};

// #field turns the member name into the JSON key, so key and member cannot drift apart.
#define VORNLAB_NUMBER(field, lo, hi, type)                                                   \
    NumberField{#field, lo, hi, [](const VirtualDevice &d) { return qint64(d.field); },       \
                [](VirtualDevice &d, qint64 v) { d.field = type(v); }}

const std::vector<NumberField> &numberFields()
{
    // Built once, on the first call, because entries holding std::function cannot form a constant
    // array.
    static const std::vector<NumberField> fields{
        VORNLAB_NUMBER(ipv6PrefixLength, 0, 128, uint8_t),
        VORNLAB_NUMBER(deviceClass, 0, 0xffffffffLL, uint32_t),
        VORNLAB_NUMBER(port, 0, 65535, uint16_t),
        VORNLAB_NUMBER(httpPort, 0, 65535, uint16_t),
        VORNLAB_NUMBER(sdkServicePort, 0, 65535, int32_t),
        VORNLAB_NUMBER(channelCount, 0, 1024, uint32_t),
        VORNLAB_NUMBER(recordKind, 0, 0xffffffffLL, uint32_t),
        VORNLAB_NUMBER(capabilityFlags, 0, 255, uint8_t),
        VORNLAB_NUMBER(capabilityFlags2, 0, 255, uint8_t),
        VORNLAB_NUMBER(capabilityFlags3, 0, 255, uint8_t),
        VORNLAB_NUMBER(extNetInfo, 0, 255, uint8_t),
        VORNLAB_NUMBER(cloudSupport, 0, 255, uint8_t),
        VORNLAB_NUMBER(cloudStatus, 0, 255, uint8_t),
        VORNLAB_NUMBER(verifyCodeRequired, 0, 255, uint8_t),
        VORNLAB_NUMBER(wifiRegionFlags, 0, 255, uint8_t),
        VORNLAB_NUMBER(wifiRegion, 0, 255, uint8_t),
        VORNLAB_NUMBER(wifiEnhancement, 0, 255, uint8_t),
        VORNLAB_NUMBER(emailResetMode, 0, 255, uint8_t),
        VORNLAB_NUMBER(userKind, 0, 255, uint8_t),
        VORNLAB_NUMBER(deviceFamily, 0, 255, uint8_t),
        VORNLAB_NUMBER(failedAttempts, 0, kMaxPasswordAttempts, int),
        VORNLAB_NUMBER(lockedUntilMs, 0, std::numeric_limits<qint64>::max(), qint64),
    };
    return fields;
}

#undef VORNLAB_NUMBER

// Used when a loaded device has no securityCode: the same serial and lab secret give the same code
// on every load. Each of the 16 derived bytes picks a letter by its remainder mod 32, the
// alphabet's length, so byte 200 picks index 8.
QByteArray derivedSecurityCode(const QByteArray &serial)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QByteArray code;
    for (char b : deriveFromLabSecret("security code:" + serial, 16))
        code += alphabet[uint8_t(b) % (sizeof alphabet - 1)];
    return code;
}

// Always returns false, so a caller can report and leave in one return; error may be null.
bool failWith(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Texts hold the device's bytes one character each (Latin-1), so every accepted text is written
// back exactly as it was read; anything else would come back as other bytes, and is refused.
bool readText(const QJsonValue &v, const QString &name, int maxLength, QByteArray *out, QString *error)
{
    if (!v.isString())
        return failWith(error, QStringLiteral("%1 is not a text").arg(name));
    const QString text = v.toString();
    for (QChar c : text) {
        // NUL is refused as well: a request field is read up to its first NUL, so a text holding
        // one would come back shortened.
        if (c.unicode() == 0 || c.unicode() > 0xff)
            return failWith(error, QStringLiteral("%1 holds a character outside Latin-1 (texts are the device's "
                                                  "bytes, one character each)")
                                       .arg(name));
    }
    // Measured after the character test, so size() equals the bytes the field will hold.
    if (text.size() > maxLength)
        return failWith(error, QStringLiteral("%1 is longer than %2 characters").arg(name).arg(maxLength));
    *out = text.toLatin1();
    return true;
}

bool readInteger(const QJsonValue &v, const QString &name, qint64 min, qint64 max, qint64 *out, QString *error)
{
    // Written as !(n >= min && n <= max) so that NaN, which fails every comparison, is refused as
    // well; a fraction such as 8000.5 fails the floor test.
    const double n = v.toDouble(-1);
    // Range first: converting an out-of-range double to an integer is undefined.
    if (!v.isDouble() || !(n >= double(min) && n <= double(max)) || n != std::floor(n))
        return failWith(error, QStringLiteral("%1 is not a number from %2 to %3").arg(name).arg(min).arg(max));
    *out = qint64(n);
    return true;
}

bool readBase64(const QJsonValue &v, const QString &name, int maxBytes, QByteArray *out, QString *error)
{
    // Decoding runs first, on an empty text when v is not a string, and the isString test then
    // refuses it. AbortOnBase64DecodingErrors makes stray characters fail instead of being
    // skipped. Only an upper bound is checked, so a caller that needs an exact size tests for it.
    const auto decoded = QByteArray::fromBase64Encoding(v.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!v.isString() || !decoded)
        return failWith(error, QStringLiteral("%1 is not base64").arg(name));
    if (decoded.decoded.size() > maxBytes)
        return failWith(error, QStringLiteral("%1 holds more than %2 bytes").arg(name).arg(maxBytes));
    *out = decoded.decoded;
    return true;
}

} // namespace

// Numbers go out as doubles, which hold any 32-bit value exactly. The onvif block is written only
// when it is enabled and carries no enabled key, because deviceFromJson reads a present block as
// enabled by default.
QJsonObject deviceToJson(const VirtualDevice &d)
{
    QJsonObject o;
    for (const TextField &f : kTexts)
        o.insert(QLatin1String(f.name), QString::fromLatin1(d.*f.member));
    for (const NumberField &f : numberFields())
        o.insert(QLatin1String(f.name), double(f.get(d)));
    o.insert(QStringLiteral("dhcpEnabled"), d.dhcpEnabled);
    o.insert(QStringLiteral("online"), d.online);
    o.insert(QStringLiteral("certified"), d.certified);
    o.insert(QStringLiteral("keySeed"), QString::fromLatin1(d.keySeed.toBase64()));
    o.insert(QStringLiteral("guid"), QString::fromLatin1(d.guid.toBase64()));
    QJsonObject answers;
    for (auto it = d.securityAnswers.cbegin(); it != d.securityAnswers.cend(); ++it)
        answers.insert(QString::number(it.key()), QString::fromLatin1(it.value()));
    o.insert(QStringLiteral("securityAnswers"), answers);
    QJsonObject failure;
    failure.insert(QStringLiteral("refuseCode"), double(d.failure.refuseCode));
    failure.insert(QStringLiteral("delayMs"), d.failure.delayMs);
    failure.insert(QStringLiteral("silent"), d.failure.silent);
    o.insert(QStringLiteral("failure"), failure);
    // Written only where they differ from a VORN-only device, so older files read the same.
    if (!d.speaksVorn)
        o.insert(QStringLiteral("speaksVorn"), false);
    if (d.onvif.enabled) {
        QJsonObject onvif;
        // Name, location and NTP server go through UTF-8 both ways, unlike the Latin-1 device
        // texts.
        onvif.insert(QStringLiteral("name"), QString::fromUtf8(d.onvif.name));
        onvif.insert(QStringLiteral("location"), QString::fromUtf8(d.onvif.location));
        onvif.insert(QStringLiteral("clockSkewSeconds"), d.onvif.clockSkewSeconds);
        onvif.insert(QStringLiteral("httpDigest"), d.onvif.httpDigest);
        onvif.insert(QStringLiteral("refusedCalls"), QString::fromLatin1(d.onvif.refusedCalls));
        onvif.insert(QStringLiteral("metadataVersion"), double(d.onvif.metadataVersion));
        onvif.insert(QStringLiteral("rejectedCalls"), QString::fromLatin1(d.onvif.rejectedCalls));
        onvif.insert(QStringLiteral("ntpServer"), QString::fromUtf8(d.onvif.ntpServer));
        onvif.insert(QStringLiteral("clockFromNtp"), d.onvif.clockFromNtp);
        onvif.insert(QStringLiteral("rebootNeeded"), d.onvif.rebootNeeded);
        onvif.insert(QStringLiteral("movesSilently"), d.onvif.movesSilently);
        onvif.insert(QStringLiteral("rebootMs"), d.onvif.rebootMs);
        o.insert(QStringLiteral("onvif"), onvif);
    }
    return o;
}

bool deviceFromJson(const QJsonObject &o, VirtualDevice &d, QString *error)
{
    // Starting from a fresh device means every key the file omits keeps VirtualDevice's default,
    // and nothing from an earlier use of d survives.
    d = VirtualDevice();
    for (const TextField &f : kTexts) {
        const QJsonValue v = o.value(QLatin1String(f.name));
        if (v.isUndefined())
            continue;
        if (!readText(v, QLatin1String(f.name), f.maxLength, &(d.*f.member), error))
            return false;
    }
    for (const NumberField &f : numberFields()) {
        const QJsonValue v = o.value(QLatin1String(f.name));
        if (v.isUndefined())
            continue;
        qint64 n = 0;
        if (!readInteger(v, QLatin1String(f.name), f.min, f.max, &n, error))
            return false;
        f.set(d, n);
    }
    // toBool returns the given default both for a missing key and for a value that is not a
    // boolean, so these four never fail the load.
    d.dhcpEnabled = o.value(QStringLiteral("dhcpEnabled")).toBool(false);
    d.online = o.value(QStringLiteral("online")).toBool(true);
    d.certified = o.value(QStringLiteral("certified")).toBool(true);
    d.speaksVorn = o.value(QStringLiteral("speaksVorn")).toBool(true);
    const QJsonValue onvif = o.value(QStringLiteral("onvif"));
    if (onvif.isObject()) {
        const QJsonObject f = onvif.toObject();
        // Unlike the table fields, onvif values are clamped or cut rather than refused: clock skew
        // stays within plus or minus ten 365-day years of seconds, and rebootMs stays within 0 to
        // 600000, with 1500 when absent.
        d.onvif.enabled = f.value(QStringLiteral("enabled")).toBool(true);
        d.onvif.name = f.value(QStringLiteral("name")).toString().left(64).toUtf8();
        d.onvif.location = f.value(QStringLiteral("location")).toString().left(64).toUtf8();
        d.onvif.clockSkewSeconds = qBound(-10 * 365 * 86400, f.value(QStringLiteral("clockSkewSeconds")).toInt(0), 10 * 365 * 86400);
        d.onvif.httpDigest = f.value(QStringLiteral("httpDigest")).toBool(false);
        d.onvif.refusedCalls = f.value(QStringLiteral("refusedCalls")).toString().left(256).toLatin1();
        d.onvif.metadataVersion = quint32(qBound(1.0, f.value(QStringLiteral("metadataVersion")).toDouble(1), 4294967295.0));
        d.onvif.rejectedCalls = f.value(QStringLiteral("rejectedCalls")).toString().left(256).toLatin1();
        d.onvif.ntpServer = f.value(QStringLiteral("ntpServer")).toString().left(255).toUtf8();
        d.onvif.clockFromNtp = f.value(QStringLiteral("clockFromNtp")).toBool(false);
        d.onvif.rebootNeeded = f.value(QStringLiteral("rebootNeeded")).toBool(false);
        d.onvif.movesSilently = f.value(QStringLiteral("movesSilently")).toBool(false);
        d.onvif.rebootMs = qBound(0, f.value(QStringLiteral("rebootMs")).toInt(1500), 600000);
    } else if (!onvif.isUndefined()) {
        return failWith(error, QStringLiteral("%1: onvif is not an object").arg(QString::fromLatin1(d.serialNumber)));
    }
    // Tested after both flags are read: a device must answer on at least one of the two protocols.
    if (!d.speaksVorn && !d.onvif.enabled)
        return failWith(error, QStringLiteral("%1: a device that does not speak VORN needs onvif").arg(QString::fromLatin1(d.serialNumber)));
    // This message names no serial, since the serial may be the empty one.
    if (d.serialNumber.isEmpty() || d.mac.isEmpty())
        return failWith(error, QStringLiteral("a device needs serialNumber and mac"));
    if (!d.adminPassword.isEmpty() && !isPasswordAcceptable(d.adminPassword))
        return failWith(error, QStringLiteral("%1: adminPassword is one the device itself would refuse")
                                   .arg(QString::fromLatin1(d.serialNumber)));

    const QJsonValue seed = o.value(QStringLiteral("keySeed"));
    if (seed.isUndefined()) {
        // Without a stored seed the key pair gets a label built from serial and MAC, so the same
        // entry gets the same label on every load.
        makeKeyPair(d, "fixture:" + d.serialNumber + ':' + d.mac);
    } else {
        QString why;
        // readBase64 allows up to 32 bytes and derivePublicKey must then succeed; both failures
        // give the same message and why is dropped.
        if (!readBase64(seed, QStringLiteral("keySeed"), 32, &d.keySeed, &why) || !derivePublicKey(d))
            return failWith(error, QStringLiteral("%1: keySeed is not 32 bytes of base64")
                                       .arg(QString::fromLatin1(d.serialNumber)));
    }
    // Runs after the texts are read, so only a missing or empty securityCode is replaced.
    if (d.securityCode.isEmpty())
        d.securityCode = derivedSecurityCode(d.serialNumber);

    const QJsonValue guid = o.value(QStringLiteral("guid"));
    if (!guid.isUndefined() && !readBase64(guid, QStringLiteral("guid"), DeviceCommands::kGuidSize, &d.guid, error))
        return false;
    const QJsonValue answersValue = o.value(QStringLiteral("securityAnswers"));
    if (!answersValue.isUndefined() && !answersValue.isObject())
        return failWith(error, QStringLiteral("securityAnswers is not an object"));
    // An absent securityAnswers becomes an empty object here, so the loop does not run; failure
    // below works the same way.
    const QJsonObject answers = answersValue.toObject();
    for (auto it = answers.constBegin(); it != answers.constEnd(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        // Keys must parse as whole decimal numbers from 1 to 15; a key such as 16 or x stops the
        // load.
        if (!ok || id < 1 || id > 15)
            return failWith(error, QStringLiteral("security question id %1 is not 1 to 15").arg(it.key()));
        QByteArray answer;
        // The device's answer field holds 256 bytes with a terminator.
        if (!readText(it.value(), QStringLiteral("securityAnswers %1").arg(id), 255, &answer, error))
            return false;
        d.securityAnswers.insert(id, answer);
    }
    const QJsonValue failureValue = o.value(QStringLiteral("failure"));
    if (!failureValue.isUndefined() && !failureValue.isObject())
        return failWith(error, QStringLiteral("failure is not an object"));
    // refuseCode and delayMs keep their defaults when absent; delayMs is capped at 600000 ms, ten
    // minutes.
    const QJsonObject failure = failureValue.toObject();
    qint64 number = 0;
    const QJsonValue refuseCode = failure.value(QStringLiteral("refuseCode"));
    if (!refuseCode.isUndefined()) {
        if (!readInteger(refuseCode, QStringLiteral("failure refuseCode"), 0, 0xffffffffLL, &number, error))
            return false;
        d.failure.refuseCode = uint32_t(number);
    }
    const QJsonValue delayMs = failure.value(QStringLiteral("delayMs"));
    if (!delayMs.isUndefined()) {
        if (!readInteger(delayMs, QStringLiteral("failure delayMs"), 0, 600000, &number, error))
            return false;
        d.failure.delayMs = int(number);
    }
    d.failure.silent = failure.value(QStringLiteral("silent")).toBool(false);
    return true;
}

bool parseDevices(const QByteArray &json, QVector<VirtualDevice> &devices, QString *error, QByteArray *secret)
{
    QJsonParseError parseError;
    // A syntax error gives a null document, and parseError says where it is.
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull())
        return failWith(error, parseError.errorString());
    const QJsonValue list = doc.isObject() ? doc.object().value(QStringLiteral("devices")) : QJsonValue();
    if (!list.isArray())
        return failWith(error, QStringLiteral("expected an object with a \"devices\" array"));
    const QJsonValue secretValue = doc.object().value(QStringLiteral("labSecret"));
    QByteArray readSecret;
    // labSecret is optional. When it is present, readBase64 caps it at kLabSecretSize bytes and
    // the size test refuses anything shorter, so only an exact fit passes; this message replaces
    // readBase64's.
    if (!secretValue.isUndefined()
        && (!readBase64(secretValue, QStringLiteral("labSecret"), kLabSecretSize, &readSecret, error)
            || readSecret.size() != kLabSecretSize))
        return failWith(error, QStringLiteral("labSecret is not %1 bytes of base64").arg(kLabSecretSize));
    // Entries collect in a local list, and devices and secret are assigned only after every entry
    // has passed.
    QVector<VirtualDevice> loaded;
    QSet<QByteArray> macs, serials;
    for (const QJsonValue &v : list.toArray()) {
        VirtualDevice d;
        QString why;
        // Messages number devices from 1, so loaded.size() + 1 is the position of the failing one.
        if (!v.isObject() || !deviceFromJson(v.toObject(), d, &why))
            return failWith(error, QStringLiteral("device %1: %2")
                                       .arg(loaded.size() + 1)
                                       .arg(why.isEmpty() ? QStringLiteral("not an object") : why));
        // MACs compare without regard to case, so 02-56-4F-... and 02-56-4f-... clash; serials
        // compare exactly.
        const QByteArray mac = d.mac.toLower();
        if (macs.contains(mac) || serials.contains(d.serialNumber))
            return failWith(error, QStringLiteral("device %1: serial number or MAC used twice")
                                       .arg(loaded.size() + 1));
        macs.insert(mac);
        serials.insert(d.serialNumber);
        loaded.append(d);
    }
    devices = loaded;
    // A file without labSecret hands back an empty secret.
    if (secret)
        *secret = readSecret;
    return true;
}

bool loadDevices(const QString &path, QVector<VirtualDevice> &devices, QString *error, QByteArray *secret)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    QString why;
    // The path is put in front of every message, parse errors included.
    if (!parseDevices(file.readAll(), devices, &why, secret))
        return failWith(error, QStringLiteral("%1: %2").arg(path, why));
    return true;
}

bool saveDevices(const QString &path, const QVector<VirtualDevice> &devices, QString *error)
{
    QJsonArray list;
    for (const VirtualDevice &d : devices)
        list.append(deviceToJson(d));
    QJsonObject root;
    root.insert(QStringLiteral("devices"), list);
    // Each save writes the current labSecret(), and parseDevices hands it back through its secret
    // argument.
    root.insert(QStringLiteral("labSecret"), QString::fromLatin1(labSecret().toBase64()));
    // The owner's write bit decides: root could otherwise replace a file made read-only.
    const QFileInfo existing(path);
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
        return failWith(error, QStringLiteral("%1: the file is read-only").arg(path));
    // QSaveFile writes to a temporary file and replaces path only on commit, so any failure before
    // that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failWith(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    // Passwords and key seeds: for the owner's eyes only.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return failWith(error, QStringLiteral("%1: cannot make the file private").arg(path));
    }
    // QSaveFile remembers a failed write and then has commit return false, so the error surfaces
    // below.
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!file.commit())
        return failWith(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace vornlab
