// The discovery wire codec: round trips, and rejection of anything truncated, oversized, garbled,
// forged, tampered or replayed. Built with AddressSanitizer, so a read past a datagram fails the test.
#include "VornWire.h"

#include <QRandomGenerator>
#include <QTest>

#include <sodium.h>

#include <cstring>

using namespace vornwire;

// Exercises the discovery wire codec from outside. Each slot builds a message with the codec's own
// encoders or by hand, then checks that the matching decoder or opener gives it back unchanged or
// refuses it with the expected Error. Key pairs made once in initTestCase are shared by every
// slot. The anonymous-namespace helpers supply a sample device record, a filled Command for each
// Op, and boxed plaintexts that bypass encodeCommand's own checks. Data-driven slots pass Command,
// Bytes and Error through QFETCH, which is why those three types are registered as metatypes here.
Q_DECLARE_METATYPE(vornwire::Command)
Q_DECLARE_METATYPE(vornwire::Bytes)
Q_DECLARE_METATYPE(vornwire::Error)

namespace {

// Builds a fixed device record in which only named fields are set and every other byte stays zero,
// so round-trip tests can compare whole arrays.
std::array<uint8_t, kRecordSize> sampleRecord()
{
    // Value-initialised, so gaps between fields and the tails of text fields are zero.
    std::array<uint8_t, kRecordSize> r{};
    writeText(r.data() + rec::kSerialNumber, rec::kSerialNumberSize, "VC-2T47G-LU-L20231201CCWR123456789");
    writeText(r.data() + rec::kMac, rec::kMacSize, "a4-14-37-00-11-22");
    writeText(r.data() + rec::kIpv4Address, rec::kIpv4AddressSize, "127.0.0.64");
    writeU32(r.data() + rec::kEvent, 1);
    r[rec::kActivationState] = 1;
    r[rec::kDeviceFamily] = 3;
    // The port goes into a 32-bit field through writeU32, like the event value above.
    writeU32(r.data() + rec::kSdkServicePort, 8443);
    writeText(r.data() + rec::kUserName, rec::kUserNameSize, "admin");
    return r;
}

// Returns a Command that encodeCommand is expected to accept for the given op. The
// commandRoundTrip rows and the bad-command rows start from it.
Command command(Op op)
{
    Command c;
    // Request id and counter are fixed, so sameCommand can compare a decoded command field by
    // field.
    c.requestId = 41;
    c.counter = 1765500000000ull;
    c.op = op;
    // Default reply capacity; the ResetPassword, GetConfig, SetConfig and Wi-Fi cases below
    // override it.
    c.outCapacity = 128;
    // Ops for which isAddressedByMac is true carry only a MAC; all others carry only a serial
    // number, and the unused one stays empty.
    if (isAddressedByMac(op))
        c.mac = "a4-14-37-00-11-22";
    else
        c.serialNumber = "VC-2T47G-LU-L20231201CCWR123456789";
    // Any op not listed here keeps the fields set above and carries no secret or data.
    switch (op) {
    case Op::Activate:
        c.secret = "Abcd1234!";
        break;
    case Op::ResetDefaultPassword:
        c.secret = "code-0042";
        break;
    case Op::ModifyNetParam:
        // The two-argument std::string constructor is needed here: built from the literal alone,
        // the string would stop at the embedded zero byte.
        c.secret = std::string("p\0w\xe9", 4); // passwords are bytes, not C strings
        // Exactly kNetParamSize bytes; one byte fewer is refused in encodeRefusesBadCommands.
        c.data.assign(kNetParamSize, 0x5a);
        break;
    case Op::ResetPassword:
        // The request starts with its own size as a 32-bit value. One extra byte makes
        // encodeCommand refuse it, as the "long reset request" row shows.
        c.data.assign(kResetRequestSize, 0);
        writeU32(c.data.data(), kResetRequestSize);
        c.data[4] = 2;
        c.secret = "<Key serial=\"VC\">00FF</Key>\r\n"; // a key file travels as its bytes
        c.outCapacity = 256;
        break;
    case Op::GetConfig:
        c.configCommand = 6;
        // Ask for a reply as large as the SetConfig case's 13076-byte input.
        c.outCapacity = 13076;
        break;
    case Op::SetConfig:
        c.configCommand = 7;
        c.data.assign(13076, 0x11);
        c.outCapacity = 256;
        break;
    case Op::WifiConfigure:
    case Op::WifiCheck:
        c.networkName = "lab net";
        c.secret = "passphrase";
        // Wi-Fi ops expect no reply payload, so a capacity of zero has to round-trip.
        c.outCapacity = 0;
        break;
    }
    return c;
}

// Compares every Command field that the codec carries, so a decoder that drops or alters any one
// of them fails commandRoundTrip.
bool sameCommand(const Command &a, const Command &b)
{
    return a.requestId == b.requestId && a.counter == b.counter && a.op == b.op
           && a.serialNumber == b.serialNumber && a.mac == b.mac && a.outCapacity == b.outCapacity
           && a.secret == b.secret && a.networkName == b.networkName && a.configCommand == b.configCommand
           && a.data == b.data;
}

/* Boxes an arbitrary plaintext as a COMMAND, as anyone holding a device's public key can. */
Bytes sealRawCommand(const Bytes &plain, uint64_t headerId, const DeviceKeys &device, const ClientKeys &client)
{
    // Header layout written by hand: magic at 0, version at 4, type at 5, request id at 8 and body
    // length at 16. Bytes 6 and 7 stay zero.
    Bytes out(kHeaderSize);
    writeU32(out.data(), kMagic);
    out[4] = kVersion;
    out[5] = uint8_t(MessageType::Command);
    writeU64(out.data() + 8, headerId);
    // Body order: device signing key, client box key, nonce, then ciphertext. The device key names
    // the addressee; the client key lets the device box its reply.
    out.insert(out.end(), device.signPublic.begin(), device.signPublic.end());
    out.insert(out.end(), client.boxPublic.begin(), client.boxPublic.end());
    const size_t nonceAt = out.size();
    // Room for the nonce, the plaintext and the MAC that crypto_box_easy adds, so the box can be
    // written in place after the keys.
    out.resize(nonceAt + kNonceSize + plain.size() + kBoxOverhead);
    randombytes_buf(out.data() + nonceAt, kNonceSize);
    // Boxed from the client's secret key to the device's box public key, so openCommand with
    // m_device can open it whatever the plaintext holds.
    if (crypto_box_easy(out.data() + nonceAt + kNonceSize, plain.data(), plain.size(), out.data() + nonceAt,
                        device.boxPublic.data(), client.boxSecret.data())
        != 0)
        return {};
    // The body length can only be written once the ciphertext size is known.
    writeU32(out.data() + 16, uint32_t(out.size() - kHeaderSize));
    return out;
}

/* The fixed part of a command plaintext, for building malformed ones. */
Bytes plainPrefix(uint64_t id, uint16_t op, uint32_t capacity)
{
    // 92 zero bytes. Request id at 0, op as 16 bits at 16, serial text at 20 in a field of
    // rec::kSerialNumberSize bytes, and reply capacity at 88. Bytes 8 to 15 stay zero.
    Bytes p(92, 0);
    writeU64(p.data(), id);
    writeU16(p.data() + 16, op);
    writeText(p.data() + 20, rec::kSerialNumberSize, "SN1");
    writeU32(p.data() + 88, capacity);
    return p;
}

} // namespace

class TestVornWire : public QObject
{
    Q_OBJECT

private:
    // Two devices and two clients, so the wrong-key tests can offer a real key that is simply not
    // the one a message was made for.
    DeviceKeys m_device;
    DeviceKeys m_otherDevice;
    ClientKeys m_client;
    ClientKeys m_otherClient;

private slots:
    // Runs once before all slots. If initialize() fails, no keys are generated and the run stops
    // there.
    void initTestCase()
    {
        QVERIFY(initialize());
        m_device = DeviceKeys::generate();
        m_otherDevice = DeviceKeys::generate();
        m_client = ClientKeys::generate();
        m_otherClient = ClientKeys::generate();
    }

    // A bare inquiry must be exactly header plus kInquiryBodySize, and must decode with no filter
    // and no spread window.
    void inquiryRoundTrip()
    {
        const Bytes b = encodeInquiry({0x1122334455667788ull, 3});
        QCOMPARE(b.size(), kHeaderSize + kInquiryBodySize);
        Inquiry in;
        QCOMPARE(decodeInquiry(b.data(), b.size(), in), Error::None);
        QCOMPARE(in.requestId, 0x1122334455667788ull);
        QCOMPARE(in.filterFamily, 3u);
        QVERIFY(in.knownFilter.empty());
        QCOMPARE(in.spreadMs, uint16_t(0));

        // The answer-spread window travels in the header's reserved field, with or without a filter.
        Inquiry spread{7, 0, 99, Bytes(knownFilterSizeFor(1), 0), 1500};
        // Bytes 6 and 7 are the header's reserved field; the test expects the 1500 ms window to be
        // readable there as a 16-bit value.
        const Bytes withWindow = encodeInquiry(spread);
        QCOMPARE(readU16(withWindow.data() + 6), uint16_t(1500));
        QCOMPARE(decodeInquiry(withWindow.data(), withWindow.size(), in), Error::None);
        QCOMPARE(in.spreadMs, uint16_t(1500));
        QCOMPARE(in.knownSalt, 99u);
    }

    // Every key put in is found; a key not put in rarely is, and then not with another salt.
    void knownFilter()
    {
        // 2000 fresh keys: the first 1000 go into the filter and the last 1000 probe for false
        // matches.
        std::vector<PublicKey> keys(2000);
        for (PublicKey &k : keys)
            k = DeviceKeys::generate().signPublic;
        Inquiry in{9, 0};
        in.knownSalt = 12345;
        // Sized by knownFilterSizeFor for the 1000 keys actually inserted, so the false-match
        // bound below applies to a full filter.
        in.knownFilter.assign(knownFilterSizeFor(1000), 0);
        for (size_t i = 0; i < 1000; ++i)
            addToKnownFilter(in.knownFilter, in.knownSalt, keys[i]);
        const Bytes b = encodeInquiry(in);
        Inquiry out;
        QCOMPARE(decodeInquiry(b.data(), b.size(), out), Error::None);
        QCOMPARE(out.knownSalt, in.knownSalt);
        // The filter bytes must survive encode and decode unchanged, or the membership checks
        // below would test a different filter.
        QVERIFY(out.knownFilter == in.knownFilter);
        int falseMatches = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            // No false negatives are allowed for inserted keys; misses among the others are only
            // counted.
            if (i < 1000)
                QVERIFY(knownFilterHas(out, keys[i]));
            else
                falseMatches += knownFilterHas(out, keys[i]);
        }
        // Fewer than 50 of 1000 unseen keys, under 5 percent, may match. The count is printed if
        // the check fails.
        QVERIFY2(falseMatches < 50, qPrintable(QString::number(falseMatches)));
        // Changing the salt by one must scatter the same keys: fewer than 100 of the 1000 inserted
        // keys may still match.
        out.knownSalt += 1;
        int stillMatching = 0;
        for (size_t i = 0; i < 1000; ++i)
            stillMatching += knownFilterHas(out, keys[i]);
        QVERIFY(stillMatching < 100);
    }

    void knownFilterSizeChecked_data()
    {
        // Each row is a filter length the inquiry decoder must refuse. The 64-byte length used
        // elsewhere in this file is accepted.
        QTest::addColumn<uint>("size");
        QTest::newRow("not a power of two") << 96u;
        QTest::newRow("below the least") << 32u;
        QTest::newRow("above the most") << 65536u;
    }

    void knownFilterSizeChecked()
    {
        QFETCH(uint, size);
        Inquiry in{1, 0};
        // Starts from a valid inquiry carrying a 64-byte filter, then rewrites only the declared
        // filter length.
        in.knownFilter.assign(64, 0);
        Bytes b = encodeInquiry(in);
        // Resizes the body to 16 fixed bytes plus the row's filter length and updates the header
        // length. That way the only thing wrong is the filter size written at body offset 4.
        b.resize(kHeaderSize + 16 + size, 0);
        writeU32(b.data() + 16, uint32_t(b.size() - kHeaderSize));
        writeU32(b.data() + kHeaderSize + 4, size);
        QVERIFY(decodeInquiry(b.data(), b.size(), in) != Error::None);
    }

    void recordRoundTripKeepsEveryByte()
    {
        // Sequence is 64 bits wide; this value needs more than 32 bits, so a truncating codec
        // would fail.
        DeviceRecordMessage m;
        m.type = MessageType::Announce;
        m.sequence = 1765500000000123ull;
        m.record = sampleRecord();
        // Flipping every seventh byte by its own index (byte 7 by 7, byte 14 by 14; byte 0 is
        // unchanged) puts junk in padding and text tails. A decoder that tidied text fields would
        // then fail the whole-array comparison.
        for (size_t i = 0; i < kRecordSize; i += 7) // garbage in carried bytes must travel as it is
            m.record[i] ^= uint8_t(i);
        const Bytes b = encodeDeviceRecord(m, m_device);
        DeviceRecordMessage out;
        QCOMPARE(decodeDeviceRecord(b.data(), b.size(), out), Error::None);
        QCOMPARE(out.type, MessageType::Announce);
        QCOMPARE(out.sequence, m.sequence);
        QVERIFY(out.devicePublicKey == m_device.signPublic);
        QVERIFY(out.record == m.record);
    }

    // A record carries its maker's certificate or none (the body of devices from before
    // certificates); the certificate holds only for the serial number, MAC, model and key it names.
    void certificate_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("holds");
        QTest::newRow("as certified") << "" << true;
        QTest::newRow("another serial number") << "serial" << false;
        QTest::newRow("another MAC") << "mac" << false;
        QTest::newRow("another model") << "model" << false;
        QTest::newRow("another device key") << "key" << false;
        QTest::newRow("serial number too long for its field") << "long" << false;
    }
    // Encodes a record with a certificate for one identity, then checks verifyCertificate against
    // that identity or one with a single part changed, as the row says.
    void certificate()
    {
        QFETCH(QString, checked);
        QFETCH(bool, holds);
        // A fixed seed makes the maker key the same on every run.
        std::array<uint8_t, 32> seed{};
        seed[0] = 3;
        const MakerKeys maker = MakerKeys::fromSeed(seed);
        const std::string serial = "VC2120FI20240312CCWR1", mac = "02-56-4f-10-00-01", model = "VC-2120F-I";
        DeviceRecordMessage m;
        m.record = sampleRecord();
        m.hasCertificate = true;
        m.certificate = certifyDevice(maker, serial, mac, model, m_device.signPublic);
        const Bytes b = encodeDeviceRecord(m, m_device);
        // A certified record has its own body size, distinct from the uncertified size checked
        // further down.
        QCOMPARE(b.size(), kHeaderSize + kCertifiedRecordBodySize);
        DeviceRecordMessage out;
        QCOMPARE(decodeDeviceRecord(b.data(), b.size(), out), Error::None);
        QVERIFY(out.hasCertificate);
        QVERIFY(out.certificate.makerKey == maker.signPublic);
        QVERIFY(out.record == m.record);
        // The row picks which one argument differs from what was certified; the "long" row passes
        // 48 characters, which the "serial fills its field" row elsewhere treats as too long.
        const bool verdict = verifyCertificate(
            out.certificate,
            checked == "serial" ? "VC2120FI20240312CCWR2" : checked == "long" ? std::string(48, 'A') : serial,
            checked == "mac" ? "02-56-4f-10-00-02" : mac, checked == "model" ? "VC-2120F-IS" : model,
            checked == "key" ? m_otherDevice.signPublic : out.devicePublicKey);
        QCOMPARE(verdict, holds);

        // The same message without a certificate must fall back to the plain body size and decode
        // with hasCertificate false.
        m.hasCertificate = false;
        const Bytes plain = encodeDeviceRecord(m, m_device);
        QCOMPARE(plain.size(), kHeaderSize + kDeviceRecordBodySize);
        QCOMPARE(decodeDeviceRecord(plain.data(), plain.size(), out), Error::None);
        QVERIFY(!out.hasCertificate);
    }

    void fingerprintReadsInGroups()
    {
        const Fingerprint f = fingerprintOf(m_device.signPublic);
        const std::string text = fingerprintText(f.data());
        // 19 characters as four space-separated groups, so four groups of four letters and three
        // spaces.
        QCOMPARE(text.size(), size_t(19));
        QCOMPARE(QString::fromStdString(text).split(' ').size(), 4);
        QVERIFY(fingerprintOf(m_otherDevice.signPublic) != f);
        const Fingerprint zero{};
        // An all-zero fingerprint must render as the first letter of the codec's alphabet
        // throughout.
        QCOMPARE(fingerprintText(zero.data()), std::string("AAAA AAAA AAAA AAAA"));
    }

    // Key derivation from a seed must be deterministic and must depend on the seed; identical
    // seeds give identical keys.
    void recordFromSeedKeepsIdentity()
    {
        std::array<uint8_t, 32> seed{};
        seed[0] = 7;
        const DeviceKeys a = DeviceKeys::fromSeed(seed);
        const DeviceKeys b = DeviceKeys::fromSeed(seed);
        QVERIFY(a.signPublic == b.signPublic);
        QVERIFY(a.boxSecret == b.boxSecret);
        seed[0] = 8;
        QVERIFY(DeviceKeys::fromSeed(seed).signPublic != a.signPublic);
    }

    void commandRoundTrip_data()
    {
        // One row per Op, so every case in command() is encoded and opened.
        QTest::addColumn<int>("op");
        QTest::newRow("activate") << int(Op::Activate);
        QTest::newRow("modify net params") << int(Op::ModifyNetParam);
        QTest::newRow("reset default password") << int(Op::ResetDefaultPassword);
        QTest::newRow("reset password") << int(Op::ResetPassword);
        QTest::newRow("get config") << int(Op::GetConfig);
        QTest::newRow("set config") << int(Op::SetConfig);
        QTest::newRow("wifi configure") << int(Op::WifiConfigure);
        QTest::newRow("wifi check") << int(Op::WifiCheck);
    }

    void commandRoundTrip()
    {
        QFETCH(int, op);
        const Command c = command(Op(op));
        Bytes b;
        // Encoded for m_device's signing key from m_client; the device's secret keys are not
        // needed here.
        QCOMPARE(encodeCommand(c, m_device.signPublic, m_client, b), Error::None);

        CommandEnvelope env;
        // peekCommand reads the envelope without any device secret: request id, addressed device
        // key and client key come from the clear part.
        QCOMPARE(peekCommand(b.data(), b.size(), env), Error::None);
        QCOMPARE(env.requestId, c.requestId);
        QVERIFY(env.devicePublicKey == m_device.signPublic);
        QVERIFY(env.clientPublicKey == m_client.boxPublic);

        Command out;
        PublicKey client;
        // Opening needs the device's own keys and also reports which client key the command was
        // boxed from.
        QCOMPARE(openCommand(b.data(), b.size(), m_device, out, client), Error::None);
        QVERIFY(sameCommand(out, c));
        QVERIFY(client == m_client.boxPublic);
        // Skipped for an empty secret, because std::string::find with an empty needle always finds
        // a match at position 0.
        if (!c.secret.empty()) {
            const std::string wire(reinterpret_cast<const char *>(b.data()), b.size());
            QVERIFY2(wire.find(c.secret) == std::string::npos, "secret visible on the wire");
        }
    }

    void replyRoundTrip_data()
    {
        QTest::addColumn<uint>("status");
        QTest::addColumn<Bytes>("out");
        QTest::newRow("success, no out") << 0u << Bytes();
        QTest::newRow("wrong password, attempts left") << 2024u << Bytes{3, 0, 0, 0};
        QTest::newRow("locked, minutes") << 2018u << Bytes{0, 30};
        // A reply payload of kMaxConfigSize bytes, the largest config size allowed.
        QTest::newRow("large out") << 0u << Bytes(kMaxConfigSize, 0xee);
    }

    void replyRoundTrip()
    {
        QFETCH(uint, status);
        QFETCH(Bytes, out);
        Reply r;
        r.requestId = 99;
        r.op = Op::GetConfig;
        r.status = status;
        r.out = out;
        Bytes b;
        // The device encodes with its own keys, boxed to the client's public box key.
        QCOMPARE(encodeReply(r, m_device, m_client.boxPublic, b), Error::None);
        ReplyEnvelope env;
        QCOMPARE(peekReply(b.data(), b.size(), env), Error::None);
        QCOMPARE(env.requestId, 99ull);
        Reply back;
        // Opening needs the expected device's signing key and the client's own keys.
        QCOMPARE(openReply(b.data(), b.size(), m_device.signPublic, m_client, back), Error::None);
        QCOMPARE(back.requestId, 99ull);
        QCOMPARE(back.op, Op::GetConfig);
        QCOMPARE(back.status, status);
        QVERIFY(back.out == out);
    }

    void headerRejects_data()
    {
        QTest::addColumn<Bytes>("datagram");
        QTest::addColumn<Error>("expected");
        // Every row is this valid inquiry with one change, except the empty, cut and oversized
        // rows.
        const Bytes good = encodeInquiry({5, 0});
        auto with = [&](size_t at, uint8_t value) {
            Bytes b = good;
            b[at] = value;
            return b;
        };
        // One extra byte with the header length left as it was, so the declared and actual sizes
        // disagree.
        Bytes longer = good;
        longer.push_back(0);
        // One byte over kMaxDatagramSize, with a consistent length field, so only the size limit
        // can reject it.
        Bytes huge(kMaxDatagramSize + 1, 0);
        std::memcpy(huge.data(), good.data(), kHeaderSize);
        writeU32(huge.data() + 16, uint32_t(huge.size() - kHeaderSize));
        QTest::newRow("empty") << Bytes() << Error::Truncated;
        // 19 bytes stops one byte short of the end of the header's length field.
        QTest::newRow("header cut") << Bytes(good.begin(), good.begin() + 19) << Error::Truncated;
        QTest::newRow("bad magic") << with(0, 'X') << Error::BadMagic;
        QTest::newRow("version 2") << with(4, 2) << Error::BadVersion;
        // Types 0 and 6 are refused; garbageNeverAccepted draws plausible types from 1 to 5.
        QTest::newRow("type 0") << with(5, 0) << Error::BadType;
        QTest::newRow("type 6") << with(5, 6) << Error::BadType;
        // Bytes 16 to 19 hold the body length, so these two rows make it disagree with the
        // datagram size.
        QTest::newRow("body length says more") << with(16, 9) << Error::BadLength;
        QTest::newRow("body length huge") << with(19, 0xff) << Error::BadLength;
        QTest::newRow("trailing byte") << longer << Error::BadLength;
        QTest::newRow("oversized datagram") << huge << Error::TooLarge;
    }

    void headerRejects()
    {
        QFETCH(Bytes, datagram);
        QFETCH(Error, expected);
        Header h;
        QCOMPARE(decodeHeader(datagram.data(), datagram.size(), h), expected);
        Inquiry in;
        // Whatever the header error, decodeInquiry must fail too, so it cannot skip the header
        // checks.
        QVERIFY(decodeInquiry(datagram.data(), datagram.size(), in) != Error::None);
    }

    // Every cut of every message and one byte too many must be refused by its decoder, without
    // reading past the end (the sanitizer watches a buffer of exactly the cut size).
    void truncatedAndExtendedRejected_data()
    {
        // The kind values are not in row order: 4 is the inquiry with a filter, handled next to 0
        // in the switches below.
        QTest::addColumn<int>("kind");
        QTest::newRow("inquiry") << 0;
        QTest::newRow("inquiry with known devices") << 4;
        QTest::newRow("record") << 1;
        QTest::newRow("command") << 2;
        QTest::newRow("reply") << 3;
    }

    void truncatedAndExtendedRejected()
    {
        QFETCH(int, kind);
        Bytes full;
        // Built for every kind but only encoded in the command case.
        Command c = command(Op::ModifyNetParam);
        switch (kind) {
        case 0:
            full = encodeInquiry({1, 0});
            break;
        case 4: {
            Inquiry in{1, 0};
            // A 64-byte filter of all ones, so cuts land inside filter bytes as well as the fixed
            // body.
            in.knownFilter.assign(64, 0xff);
            full = encodeInquiry(in);
            break;
        }
        case 1: {
            DeviceRecordMessage m;
            m.record = sampleRecord();
            full = encodeDeviceRecord(m, m_device);
            break;
        }
        case 2:
            QCOMPARE(encodeCommand(c, m_device.signPublic, m_client, full), Error::None);
            break;
        case 3: {
            Reply r;
            r.requestId = 1;
            r.out = {1, 2, 3};
            QCOMPARE(encodeReply(r, m_device, m_client.boxPublic, full), Error::None);
            break;
        }
        }
        // Runs the strictest reader for each kind: the decoder for inquiries and records, and the
        // full opener for boxed commands and replies.
        auto accepted = [&](const Bytes &b) {
            Inquiry in;
            DeviceRecordMessage m;
            Command cmd;
            PublicKey pk;
            Reply r;
            switch (kind) {
            case 0:
            case 4: return decodeInquiry(b.data(), b.size(), in) == Error::None;
            case 1: return decodeDeviceRecord(b.data(), b.size(), m) == Error::None;
            case 2: return openCommand(b.data(), b.size(), m_device, cmd, pk) == Error::None;
            default: return openReply(b.data(), b.size(), m_device.signPublic, m_client, r) == Error::None;
            }
        };
        // The uncut message must pass, or every later rejection would prove nothing.
        QVERIFY(accepted(full));
        for (size_t n = 0; n < full.size(); ++n) {
            // A buffer of exactly n bytes, with the header's length fixed up to match, so the cut is
            // seen by the body parsers and not only by the length check.
            Bytes cut(full.begin(), full.begin() + long(n));
            // Shorter cuts keep no complete length field, so they must fail on the header alone.
            if (n >= kHeaderSize)
                writeU32(cut.data() + 16, uint32_t(n - kHeaderSize));
            QVERIFY2(!accepted(cut), qPrintable(QStringLiteral("accepted a cut at %1").arg(n)));
        }
        // One byte too many, with the length fixed up, must also fail, so decoders cannot ignore a
        // surplus tail.
        Bytes extended = full;
        extended.push_back(0);
        writeU32(extended.data() + 16, uint32_t(extended.size() - kHeaderSize));
        QVERIFY(!accepted(extended));
    }

    // Any change to a signed or boxed message is caught; only the reserved header field, which
    // receivers ignore, may change.
    void everyTamperedByteRejected_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("record") << 1;
        QTest::newRow("command") << 2;
        QTest::newRow("reply") << 3;
        QTest::newRow("record with certificate") << 4;
    }

    void everyTamperedByteRejected()
    {
        QFETCH(int, kind);
        Bytes full;
        // Kinds 1 and 4 differ only in whether a certificate is attached. Its maker key gets one
        // non-zero byte, so those bytes are not all zero.
        if (kind == 1 || kind == 4) {
            DeviceRecordMessage m;
            m.record = sampleRecord();
            m.hasCertificate = kind == 4;
            m.certificate.makerKey[0] = 0x42;
            full = encodeDeviceRecord(m, m_device);
        } else if (kind == 2) {
            QCOMPARE(encodeCommand(command(Op::Activate), m_device.signPublic, m_client, full), Error::None);
        } else {
            Reply r;
            r.requestId = 5;
            r.status = 2024;
            r.out = {2};
            QCOMPARE(encodeReply(r, m_device, m_client.boxPublic, full), Error::None);
        }
        // Flips the lowest bit of each byte in turn and expects an error every time.
        for (size_t i = 0; i < full.size(); ++i) {
            // Bytes 6 and 7 are the reserved header field, which the comment above allows to
            // change.
            if (i == 6 || i == 7)
                continue;
            Bytes b = full;
            b[i] ^= 0x01;
            DeviceRecordMessage m;
            Command cmd;
            PublicKey pk;
            Reply r;
            // Records go through the signature-checking decoder; commands and replies go through
            // the openers that check the box.
            const Error e = kind == 1 || kind == 4 ? decodeDeviceRecord(b.data(), b.size(), m)
                            : kind == 2 ? openCommand(b.data(), b.size(), m_device, cmd, pk)
                                        : openReply(b.data(), b.size(), m_device.signPublic, m_client, r);
            QVERIFY2(e != Error::None, qPrintable(QStringLiteral("byte %1 changed unnoticed").arg(i)));
        }
    }

    void wrongKeysRejected()
    {
        Bytes cmd;
        QCOMPARE(encodeCommand(command(Op::Activate), m_device.signPublic, m_client, cmd), Error::None);
        Command out;
        PublicKey pk;
        // The command names m_device, so a different device refuses it with Mismatch before trying
        // the box.
        QCOMPARE(openCommand(cmd.data(), cmd.size(), m_otherDevice, out, pk), Error::Mismatch);

        // Claiming to be for the other device does not help: its key cannot open the box.
        Bytes redirected = cmd;
        // Overwrites the device key at the start of the body so the envelope now names the other
        // device.
        std::memcpy(redirected.data() + kHeaderSize, m_otherDevice.signPublic.data(), kPublicKeySize);
        QCOMPARE(openCommand(redirected.data(), redirected.size(), m_otherDevice, out, pk), Error::BadBox);

        Reply r;
        r.requestId = 1;
        Bytes reply;
        QCOMPARE(encodeReply(r, m_device, m_client.boxPublic, reply), Error::None);
        Reply back;
        // Opening a reply as the wrong client fails at the box; expecting the wrong device fails
        // earlier with Mismatch.
        QCOMPARE(openReply(reply.data(), reply.size(), m_device.signPublic, m_otherClient, back), Error::BadBox);
        QCOMPARE(openReply(reply.data(), reply.size(), m_otherDevice.signPublic, m_client, back), Error::Mismatch);

        // A reply forged by another device that names the expected device's key.
        Bytes forged;
        QCOMPARE(encodeReply(r, m_otherDevice, m_client.boxPublic, forged), Error::None);
        // After this swap the named key matches, so the rejection must come from the box itself.
        std::memcpy(forged.data() + kHeaderSize, m_device.signPublic.data(), kPublicKeySize);
        QCOMPARE(openReply(forged.data(), forged.size(), m_device.signPublic, m_client, back), Error::BadBox);

        // A record re-signed by another key is valid on its own but not under the device's key.
        DeviceRecordMessage m;
        m.record = sampleRecord();
        const Bytes record = encodeDeviceRecord(m, m_otherDevice);
        // verifyDeviceRecord checks against the key passed in, so the same bytes pass for one key
        // and fail for the other.
        QVERIFY(verifyDeviceRecord(record.data(), record.size(), m_otherDevice.signPublic));
        QVERIFY(!verifyDeviceRecord(record.data(), record.size(), m_device.signPublic));
    }

    void encodeRefusesBadCommands_data()
    {
        QTest::addColumn<Command>("cmd");
        // Each row starts from a command that encodes cleanly and breaks exactly one rule.
        Command c = command(Op::Activate);
        // 48 characters leave no room for a terminator in the serial field.
        c.serialNumber = std::string(48, 'S');
        QTest::newRow("serial fills its field") << c;
        c = command(Op::ModifyNetParam);
        c.mac = std::string(20, 'M');
        QTest::newRow("MAC fills its field") << c;
        c = command(Op::ModifyNetParam);
        // One byte below kNetParamSize, the only length the net-params op accepts.
        c.data.resize(kNetParamSize - 1);
        QTest::newRow("short net params") << c;
        c = command(Op::ResetPassword);
        c.data.push_back(0);
        QTest::newRow("long reset request") << c;
        c = command(Op::SetConfig);
        // Config input and reply capacity are each capped at kMaxConfigSize; these rows go one
        // past it.
        c.data.assign(kMaxConfigSize + 1, 0);
        QTest::newRow("config input too large") << c;
        c = command(Op::GetConfig);
        c.outCapacity = kMaxConfigSize + 1;
        QTest::newRow("out capacity too large") << c;
        c = command(Op::Activate);
        c.secret.assign(kMaxTextSize + 1, 'p');
        QTest::newRow("password too long") << c;
        c = command(Op::Activate);
        // 9 is used as an unknown op both here and in the hostile plaintext rows.
        c.op = Op(9);
        QTest::newRow("unknown op") << c;
    }

    void encodeRefusesBadCommands()
    {
        QFETCH(Command, cmd);
        Bytes b;
        // Only the refusal is checked, not which Error it is.
        QVERIFY(encodeCommand(cmd, m_device.signPublic, m_client, b) != Error::None);
    }

    // Anyone may box a plaintext to a device's public key, so the parser inside the box must be as
    // strict as the one outside.
    void hostilePlaintextRejected_data()
    {
        QTest::addColumn<Bytes>("plain");
        QTest::addColumn<Error>("expected");
        // A well-formed Activate plaintext: the fixed prefix, then a 16-bit length of 2 followed
        // by two password bytes.
        Bytes p = plainPrefix(7, uint16_t(Op::Activate), 0);
        p.insert(p.end(), {2, 0, 'p', 'w'});
        Bytes trailing = p;
        trailing.push_back(0);
        QTest::newRow("trailing byte") << trailing << Error::BadField;
        Bytes overlong = plainPrefix(7, uint16_t(Op::Activate), 0);
        // A declared length of 0xffff with one byte present; the parser must check the length
        // against what remains.
        overlong.insert(overlong.end(), {0xff, 0xff, 'p'});
        QTest::newRow("text length past the end") << overlong << Error::BadField;
        Bytes oneShort = plainPrefix(7, uint16_t(Op::Activate), 0);
        oneShort.insert(oneShort.end(), {2, 0, 'p'});
        QTest::newRow("text one byte short") << oneShort << Error::BadField;
        Bytes netShort = plainPrefix(7, uint16_t(Op::ModifyNetParam), 128);
        // An empty secret (length 0) followed by net params one byte short of kNetParamSize.
        netShort.insert(netShort.end(), {0, 0});
        netShort.resize(netShort.size() + kNetParamSize - 1, 0);
        QTest::newRow("net params one byte short") << netShort << Error::BadField;
        Bytes cfg = plainPrefix(7, uint16_t(Op::SetConfig), 0);
        // Config command 7 as 32 bits, then a length of 0xffffffff with only two bytes after it.
        cfg.insert(cfg.end(), {7, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 2});
        QTest::newRow("config length past the end") << cfg << Error::BadField;
        Bytes badOp = plainPrefix(7, 9, 0);
        QTest::newRow("unknown op") << badOp << Error::BadField;
        // A capacity of 0x7fffffff in an otherwise valid reset-default-password plaintext with an
        // empty secret.
        Bytes cap = plainPrefix(7, uint16_t(Op::ResetDefaultPassword), 0x7fffffff);
        cap.insert(cap.end(), {0, 0});
        QTest::newRow("out capacity too large") << cap << Error::BadField;
        Bytes unterminated = p;
        // Fills the serial field completely, so no terminating zero byte is left in it.
        std::memset(unterminated.data() + 20, 'S', rec::kSerialNumberSize);
        QTest::newRow("serial without NUL") << unterminated << Error::BadField;
        Bytes otherId = p;
        // The plaintext id becomes 8 while the header stays at 7, so the inner and outer ids
        // disagree.
        writeU64(otherId.data(), 8);
        QTest::newRow("inner id differs") << otherId << Error::Mismatch;
        QTest::newRow("well formed") << p << Error::None;
    }

    void hostilePlaintextRejected()
    {
        QFETCH(Bytes, plain);
        QFETCH(Error, expected);
        // sealRawCommand always uses header id 7, matching the plaintext id of every row but
        // "inner id differs".
        const Bytes b = sealRawCommand(plain, 7, m_device, m_client);
        Command out;
        PublicKey pk;
        QCOMPARE(openCommand(b.data(), b.size(), m_device, out, pk), expected);
    }

    void garbageNeverAccepted()
    {
        // A fixed seed makes every run draw the same inputs, so a failure can be reproduced.
        QRandomGenerator rng(20261212);
        DeviceRecordMessage m;
        m.record = sampleRecord();
        const Bytes seeds[] = {encodeInquiry({1, 0}), encodeDeviceRecord(m, m_device)};
        for (int round = 0; round < 3000; ++round) {
            Bytes b;
            // Odd rounds use random bytes of random length; even rounds take a valid inquiry or
            // record and flip a non-zero bit pattern in one body byte.
            if (round % 2) {
                b.resize(rng.bounded(0, 2000));
                for (auto &x : b)
                    x = uint8_t(rng.generate());
                // Every fourth round, starting at 1, gets a valid magic, version, type 1 to 5 and
                // a consistent length, so the body parsers are reached.
                if (b.size() >= kHeaderSize && round % 4 == 1) { // give some a plausible header
                    writeU32(b.data(), kMagic);
                    b[4] = kVersion;
                    b[5] = uint8_t(rng.bounded(1, 6));
                    writeU32(b.data() + 16, uint32_t(b.size() - kHeaderSize));
                }
            } else {
                b = seeds[rng.bounded(2)];
                // The byte index runs from kHeaderSize to the end, so only body bytes are mutated
                // and the header stays valid.
                b[rng.bounded(uint32_t(kHeaderSize), uint32_t(b.size()))] ^= uint8_t(1 + rng.bounded(255));
            }
            Header h;
            // Header and inquiry results are not checked: these calls are here to touch every byte
            // of random input under the sanitizer.
            decodeHeader(b.data(), b.size(), h);
            Inquiry in;
            decodeInquiry(b.data(), b.size(), in);
            DeviceRecordMessage rm;
            // Only mutated copies of the record seed, which keep its size, must be refused; random
            // rounds may not be valid records anyway.
            QVERIFY(round % 2 || b.size() != seeds[1].size() || decodeDeviceRecord(b.data(), b.size(), rm) != Error::None);
            Command cmd;
            PublicKey pk;
            // No round can produce a valid box for m_device, so commands and replies must always
            // be refused.
            QVERIFY(openCommand(b.data(), b.size(), m_device, cmd, pk) != Error::None);
            Reply r;
            QVERIFY(openReply(b.data(), b.size(), m_device.signPublic, m_client, r) != Error::None);
        }
    }

    void replayWindow_data()
    {
        // Each row lists the ids accepted first, an id to probe, and the verdict check must give
        // for it.
        QTest::addColumn<QList<quint64>>("accepted");
        QTest::addColumn<quint64>("probe");
        QTest::addColumn<int>("verdict");
        using V = ReplayWindow::Verdict;
        QTest::newRow("first id") << QList<quint64>{} << quint64(1) << int(V::New);
        QTest::newRow("id zero never valid") << QList<quint64>{} << quint64(0) << int(V::TooOld);
        QTest::newRow("repeat of last") << QList<quint64>{1, 2, 3} << quint64(3) << int(V::Duplicate);
        QTest::newRow("repeat of earlier") << QList<quint64>{1, 2, 3} << quint64(1) << int(V::Duplicate);
        QTest::newRow("late but unseen") << QList<quint64>{1, 3} << quint64(2) << int(V::New);
        QTest::newRow("gap filled then repeated") << QList<quint64>{1, 3, 2} << quint64(2) << int(V::Duplicate);
        // After 100, the test expects 37 (63 below) to be new and 36 (64 below) to be too old.
        QTest::newRow("63 below highest") << QList<quint64>{100} << quint64(37) << int(V::New);
        QTest::newRow("64 below highest") << QList<quint64>{100} << quint64(36) << int(V::TooOld);
        // After 200, id 5 is 195 below the highest, outside the window, even though it was
        // accepted earlier.
        QTest::newRow("far jump leaves old ids behind") << QList<quint64>{5, 200} << quint64(5) << int(V::TooOld);
        // 10 is 20 below 30 and still inside the window, so it is remembered as seen after the
        // window moves.
        QTest::newRow("seen survives a shift") << QList<quint64>{10, 20, 30} << quint64(10) << int(V::Duplicate);
    }

    void replayWindow()
    {
        QFETCH(QList<quint64>, accepted);
        QFETCH(quint64, probe);
        QFETCH(int, verdict);
        ReplayWindow w;
        // Every setup id must be accepted, or the probe would run against a different state.
        for (quint64 id : accepted)
            QVERIFY(w.accept(id));
        // check must only report; the accept that follows must agree with it and accept only New
        // ids.
        QCOMPARE(int(w.check(probe)), verdict);
        QCOMPARE(w.accept(probe), verdict == int(ReplayWindow::Verdict::New));
        QVERIFY(!w.accept(probe)); // never twice
    }

    void textFieldsStayBounded()
    {
        // An 8-byte field pre-filled with 'x', so a missing terminator would be visible.
        uint8_t field[8];
        std::memset(field, 'x', sizeof field);
        // Ten characters into eight bytes: writeText keeps seven and ends with a zero byte.
        writeText(field, sizeof field, "0123456789");
        QCOMPARE(readText(field, sizeof field), std::string("0123456"));
        QVERIFY(isTerminated(field, sizeof field));
        // With no zero byte anywhere, isTerminated is false and readText returns all eight bytes
        // without reading past the field.
        std::memset(field, 'y', sizeof field);
        QVERIFY(!isTerminated(field, sizeof field));
        QCOMPARE(readText(field, sizeof field), std::string(8, 'y'));
    }
};

// A main without a GUI application. The moc include that follows is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestVornWire)
#include "tst_vornwire.moc"
