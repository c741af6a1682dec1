/*
 * Plays the device maker for password recovery and certification. Key requests (XML or QR text)
 * and e-mail payloads carry a serial and a 32-hex-digit nonce. parse() pulls these out with
 * anchored patterns, and key() and emailCode() turn them into answers through an HMAC-SHA256 over
 * a fixed secret, so the same serial and nonce always give the same result. Device certificates
 * are signed with maker keys made once from a compiled-in seed.
 */
#include "Maker.h"

#include <QRegularExpression>
#include <cstring>
#include <sodium.h>

namespace vornlab {
namespace Maker {
namespace {

// The maker's signing secret. The lab plays both the maker and its devices, so one fixed secret
// serves: it only has to be the same on both sides.
QByteArray mac(const QByteArray &purpose, const QByteArray &serial, const QByteArray &nonce)
{
    // The HMAC key is the generic hash of the fixed text, sized to the HMAC key length. Because
    // the purpose leads the message, "key" and "mail" give unrelated results for the same serial
    // and nonce.
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    static const QByteArray secret = "vorn-lab maker secret, not a real one";
    unsigned char key[crypto_auth_hmacsha256_KEYBYTES];
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char *>(secret.constData()),
                       static_cast<unsigned long long>(secret.size()), nullptr, 0);
    const QByteArray message = purpose + '\n' + serial + '\n' + nonce;
    unsigned char out[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(out, reinterpret_cast<const unsigned char *>(message.constData()),
                           static_cast<unsigned long long>(message.size()), key);
    return QByteArray(reinterpret_cast<const char *>(out), sizeof out);
}

bool parse(const QRegularExpression &pattern, const QByteArray &text, QByteArray &serial, QByteArray &nonce)
{
    // The Latin-1 round trip maps each byte to one character and back, so the captured serial and
    // nonce keep their bytes.
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(text));
    if (!m.hasMatch())
        return false;
    serial = m.captured(1).toLatin1();
    nonce = m.captured(2).toLatin1();
    return true;
}

} // namespace

QByteArray keyRequestXml(const QByteArray &serial, const QByteArray &nonce)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KeyRequest serial=\"" + serial + "\" nonce=\""
        + nonce + "\"/>\n";
}

QByteArray keyRequestQr(const QByteArray &serial, const QByteArray &nonce)
{
    return "VORN-KEY:" + serial + ':' + nonce;
}

QByteArray emailPayload(const QByteArray &serial, const QByteArray &nonce)
{
    return "VORN-MAIL:" + serial + ':' + nonce;
}

QByteArray key(const QByteArray &serial, const QByteArray &nonce)
{
    // The first 16 of the 32 HMAC bytes become 32 uppercase hex digits, the form parseKeyFile's
    // third group accepts.
    return mac("key", serial, nonce).left(16).toHex().toUpper();
}

QByteArray emailCode(const QByteArray &serial, const QByteArray &nonce)
{
    // Each of the first 8 bytes modulo 10 gives one digit; a byte 0xFF (255) gives '5'. The result
    // is text, so leading zeros are kept.
    const QByteArray m = mac("mail", serial, nonce);
    QByteArray code;
    for (int i = 0; i < 8; ++i)
        code += char('0' + uint8_t(m.at(i)) % 10);
    return code;
}

static bool parseKeyRequest(const QByteArray &request, QByteArray &serial, QByteArray &nonce)
{
    // Serial: 1 to 47 printable ASCII characters without spaces. Nonce: exactly 32 uppercase hex
    // digits. The XML form allows whitespace around the element; the QR form is matched after
    // trimming.
    static const QRegularExpression xml(
        QStringLiteral("^<\\?xml[^>]*\\?>\\s*<KeyRequest serial=\"([!-~]{1,47})\" nonce=\"([0-9A-F]{32})\"/>\\s*$"));
    static const QRegularExpression qr(QStringLiteral("^VORN-KEY:([!-~]{1,47}):([0-9A-F]{32})$"));
    // The XML pattern is tried on the raw text, the QR pattern on the trimmed text.
    return parse(xml, request, serial, nonce) || parse(qr, request.trimmed(), serial, nonce);
}

QByteArray keyFor(const QByteArray &request)
{
    QByteArray serial, nonce;
    // An empty result marks a request in neither accepted form.
    if (!parseKeyRequest(request, serial, nonce))
        return QByteArray();
    return key(serial, nonce);
}

QByteArray keyFile(const QByteArray &serial, const QByteArray &nonce)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Key serial=\"" + serial + "\" nonce=\"" + nonce
        + "\">" + key(serial, nonce) + "</Key>\n";
}

QByteArray keyFileFor(const QByteArray &request)
{
    QByteArray serial, nonce;
    if (!parseKeyRequest(request, serial, nonce))
        return QByteArray();
    return keyFile(serial, nonce);
}

bool parseKeyFile(const QByteArray &file, QByteArray &serial, QByteArray &nonce, QByteArray &keyText)
{
    // The nonce must be uppercase, but the key may come in either case; it is upper-cased so it
    // compares directly with key().
    static const QRegularExpression pattern(QStringLiteral(
        "^<\\?xml[^>]*\\?>\\s*<Key serial=\"([!-~]{1,47})\" nonce=\"([0-9A-F]{32})\">([0-9A-Fa-f]{32})</Key>$"));
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(file));
    if (!m.hasMatch())
        return false;
    serial = m.captured(1).toLatin1();
    nonce = m.captured(2).toLatin1();
    keyText = m.captured(3).toLatin1().toUpper();
    return true;
}

QByteArray serialOf(const QByteArray &requestOrPayload)
{
    static const QRegularExpression mail(QStringLiteral("^VORN-MAIL:([!-~]{1,47}):([0-9A-F]{32})$"));
    QByteArray serial, nonce;
    // Takes both key-request forms and the e-mail payload, so one call names the device behind any
    // of them.
    if (parseKeyRequest(requestOrPayload, serial, nonce) || parse(mail, requestOrPayload.trimmed(), serial, nonce))
        return serial;
    return QByteArray();
}

QByteArray emailCodeFor(const QByteArray &payload)
{
    static const QRegularExpression pattern(QStringLiteral("^VORN-MAIL:([!-~]{1,47}):([0-9A-F]{32})$"));
    QByteArray serial, nonce;
    if (!parse(pattern, payload.trimmed(), serial, nonce))
        return QByteArray();
    return emailCode(serial, nonce);
}

namespace {

const vornwire::MakerKeys &makerKeys()
{
    // Built once, on first use. A seed that does not decode to exactly 32 bytes aborts the
    // process.
    static const vornwire::MakerKeys keys = [] {
        const QByteArray seed = QByteArray::fromHex(VORN_LAB_MAKER_SEED);
        std::array<uint8_t, 32> bytes{};
        if (seed.size() != int(bytes.size()))
            qFatal("the lab's maker seed is not 32 bytes of hex");
        std::memcpy(bytes.data(), seed.constData(), bytes.size());
        return vornwire::MakerKeys::fromSeed(bytes);
    }();
    return keys;
}

} // namespace

vornwire::Certificate certify(const VirtualDevice &device)
{
    // A public key of the wrong size is certified as 32 zero bytes, not refused.
    vornwire::PublicKey key{};
    if (device.publicKey.size() == int(key.size()))
        std::memcpy(key.data(), device.publicKey.constData(), key.size());
    return vornwire::certifyDevice(makerKeys(), device.serialNumber.toStdString(), device.mac.toStdString(),
                                   device.deviceDescription.toStdString(), key);
}

vornwire::PublicKey makerPublicKey()
{
    return makerKeys().signPublic;
}

QString fingerprint(const QByteArray &publicKey)
{
    vornwire::PublicKey key{};
    // A key of the wrong size yields an empty string.
    if (publicKey.size() != int(key.size()))
        return QString();
    std::memcpy(key.data(), publicKey.constData(), key.size());
    return QString::fromStdString(vornwire::fingerprintText(vornwire::fingerprintOf(key).data()));
}

} // namespace Maker
} // namespace vornlab
