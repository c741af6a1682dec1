// The unbinding form, the reading of the service's answer and the user-account lookup.
#include "AdministratorCheck.h"
#include "CloudServiceSettings.h"
#include "UnbindRequest.h"

#include "ConfigureManager.h"

#include <DevNetSDK.h>

#include <QFile>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <cstring>

using VornTool::AdministratorCheck;
using VornTool::CloudServiceSettings;
using VornTool::UnbindRequest;

namespace {

// Builds a user-account buffer the way the lookup reads it. The buffer starts as
// DEVNET_USERCFG_SIZE zero bytes. User i goes into the entry at DEVNET_USER_ENTRY_OFFSET + i *
// DEVNET_USER_ENTRY_SIZE, which keeps the name at DEVNET_USER_NAME_OFFSET and one level byte at
// DEVNET_USER_LEVEL_OFFSET. Bytes that no user writes stay zero.
QByteArray userConfig(const QList<QPair<QByteArray, int>> &users)
{
    QByteArray config(DEVNET_USERCFG_SIZE, '\0');
    for (int i = 0; i < users.size(); ++i) {
        const int entry = DEVNET_USER_ENTRY_OFFSET + i * DEVNET_USER_ENTRY_SIZE;
        // The copy is cut at DEVNET_USER_NAME_SIZE and adds no terminator. A name as long as the
        // field fills it with no zero after it, which is the case the "name filling its field" row
        // checks. Shorter names end at the zeros left by the initial fill.
        std::memcpy(config.data() + entry + DEVNET_USER_NAME_OFFSET, users[i].first.constData(),
                    size_t(qMin(users[i].first.size(), qsizetype(DEVNET_USER_NAME_SIZE))));
        // The level is stored as a single byte, so only values that fit in a char come back
        // unchanged.
        config[entry + DEVNET_USER_LEVEL_OFFSET] = char(users[i].second);
    }
    return config;
}

} // namespace

class TestUnbindRequest : public QObject
{
    Q_OBJECT

private slots:
    void bodyKeepsEveryValueWhole_data();
    void bodyKeepsEveryValueWhole();
    void resultCode_data();
    void resultCode();
    void userLevel_data();
    void userLevel();
    void serverSetting_data();
    void serverSetting();
};

void TestUnbindRequest::bodyKeepsEveryValueWhole_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("model");

    QTest::newRow("plain") << "VC2120F0120230101AAWRG4242" << "VC-2120F-I";
    QTest::newRow("ampersand and equals") << "SN&deviceSerialNo=evil" << "VC=2120&x";
    QTest::newRow("plus, percent and space") << "SN+1 %20" << "VC 2120+";
    QTest::newRow("non-ASCII") << QString::fromUtf8("SN-\xc3\xa9") << QString::fromUtf8("\xe6\x91\x84\xe5\x83\x8f");
}

// Builds a request where only serial and model vary, then checks the form body it produces.
// Splitting on '&' must give exactly seven pairs, so a value left unescaped, such as
// "SN&deviceSerialNo=evil", would add a pair and fail. Each value must also percent-decode and
// then UTF-8-decode back to its input. For "SN+1 %20", the '%' has to travel escaped, or "%20"
// would come back as a space.
void TestUnbindRequest::bodyKeepsEveryValueWhole()
{
    QFETCH(QString, serial);
    QFETCH(QString, model);
    UnbindRequest request{serial, "1700000000", "AB12", model, "V5.5.0 build 230101", "02-00-00-aa-bb-cc",
                          "127.0.0.5"};
    const QByteArray body = request.body();
    // Exactly the seven fields, in the service's order, each decoding to what was given.
    const QList<QByteArray> pairs = body.split('&');
    QCOMPARE(pairs.size(), 7);
    const QStringList names{"deviceSerialNo", "identity", "capcha", "devType", "deviceVersion", "mac", "localIp"};
    const QStringList values{serial, "1700000000", "AB12", model, "V5.5.0 build 230101", "02-00-00-aa-bb-cc", "127.0.0.5"};
    for (int i = 0; i < 7; ++i) {
        // The name is taken up to the first '=' only, so an '=' inside a value cannot shift the
        // name. The value is still compared after decoding.
        const int equals = pairs[i].indexOf('=');
        QCOMPARE(QString::fromLatin1(pairs[i].left(equals)), names[i]);
        QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(pairs[i].mid(equals + 1))), values[i]);
    }
}

// The result code counts when it is a JSON number or string, and it comes back as text either way,
// so 0 and "0" both give "0". Every other shape gives a null QString: a missing member, null, an
// object, a top-level array, non-JSON text, an empty reply or cut-off JSON.
void TestUnbindRequest::resultCode_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("code");

    QTest::newRow("number") << QByteArray(R"({"resultCode":0,"resultMsg":"ok"})") << "0";
    QTest::newRow("text") << QByteArray(R"({"resultCode":"0"})") << "0";
    QTest::newRow("negative number") << QByteArray(R"({"resultCode":-6})") << "-6";
    QTest::newRow("text code") << QByteArray(R"({"resultCode":"2074"})") << "2074";
    QTest::newRow("missing") << QByteArray(R"({"resultMsg":"ok"})") << QString();
    QTest::newRow("null") << QByteArray(R"({"resultCode":null})") << QString();
    QTest::newRow("object member") << QByteArray(R"({"resultCode":{"code":0}})") << QString();
    QTest::newRow("array") << QByteArray(R"([{"resultCode":0}])") << QString();
    QTest::newRow("html") << QByteArray("<html><body>502 Bad Gateway</body></html>") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("truncated") << QByteArray(R"({"resultCode":0)") << QString();
}

void TestUnbindRequest::resultCode()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, code);
    QCOMPARE(UnbindRequest::parseResultCode(reply), code);
}

void TestUnbindRequest::userLevel_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<int>("level");

    // "admin" appears twice, at level 2 and then at level 0. The "administrator" row expects 2, so
    // the earlier entry wins.
    const QByteArray accounts = userConfig({{"admin", 2}, {"operator", 1}, {"admin2", 0}, {"admin", 0}});
    QTest::newRow("administrator") << accounts << QByteArray("admin") << 2;
    QTest::newRow("operator") << accounts << QByteArray("operator") << 1;
    QTest::newRow("name is matched whole") << accounts << QByteArray("admin2") << 0;
    // A result of -1 means no entry matched. The rows below show that names must match in full and
    // with the same case.
    QTest::newRow("prefix is no match") << accounts << QByteArray("adm") << -1;
    QTest::newRow("case matters") << accounts << QByteArray("Admin") << -1;
    QTest::newRow("name filling its field") << userConfig({{"sixteen-letters!", 2}}) << QByteArray("sixteen-letters!") << 2;
    // Fills all DEVNET_MAX_USERS entries with names built as "user" plus the index. Only the last
    // entry gets level 2, so finding it shows the search reaches the final entry.
    QTest::newRow("last entry") << [] {
        QList<QPair<QByteArray, int>> users;
        for (int i = 0; i < DEVNET_MAX_USERS; ++i)
            users.append({"user" + QByteArray::number(i), i == DEVNET_MAX_USERS - 1 ? 2 : 0});
        return userConfig(users);
    }() << QByteArray("user31") << 2;
    // A buffer of only 100 zero bytes must give -1 rather than a level.
    QTest::newRow("short buffer") << QByteArray(100, '\0') << QByteArray("admin") << -1;
}

void TestUnbindRequest::userLevel()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, user);
    QFETCH(int, level);
    QCOMPARE(AdministratorCheck::userLevel(config, user), level);
}

void TestUnbindRequest::serverSetting_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("server");

    QTest::newRow("https host") << QByteArray("https://cloud.example.com") << "https://cloud.example.com";
    QTest::newRow("with port and slash") << QByteArray("https://127.0.0.1:4433/") << "https://127.0.0.1:4433";
    QTest::newRow("plain http is refused") << QByteArray("http://cloud.example.com") << QString();
    QTest::newRow("a path is refused") << QByteArray("https://cloud.example.com/api") << QString();
    QTest::newRow("missing") << QByteArray() << QString();
}

void TestUnbindRequest::serverSetting()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, server);
    // Each row writes its own Setup.xml into a fresh temporary directory and loads it into the
    // ConfigureManager instance. The CloudServer element is written only for a non-empty value, so
    // the "missing" row checks a file without it.
    QTemporaryDir dir;
    QFile file(dir.filePath("Setup.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Setup><VersionType><Value>0</Value></VersionType>");
    if (!value.isEmpty())
        file.write("<CloudServer><Value>" + value + "</Value></CloudServer>");
    file.write("<CloudTimeout><Value>7</Value></CloudTimeout></Setup>");
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(file.fileName()));
    const CloudServiceSettings settings = CloudServiceSettings::fromConfiguration();
    // The CloudTimeout value 7 must come back as 7000, so it is read as seconds and turned into
    // milliseconds.
    QCOMPARE(settings.server().toString(), server);
    QCOMPARE(settings.timeoutMs(), 7000);
    // Checked only when a server was accepted. The URL is built by joining the server, the path
    // and the query with '?'.
    if (!server.isEmpty())
        QCOMPARE(settings.url("/checkcodeServlet", "indexcode=17").toString(), server + "/checkcodeServlet?indexcode=17");
    // The TLS settings are expected to be the same for every row, including rows whose server was
    // refused.
    QCOMPARE(settings.sslConfiguration().protocol(), QSsl::TlsV1_2OrLater);
    QCOMPARE(settings.sslConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
}

// No widgets are needed here, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestUnbindRequest)
#include "tst_unbindrequest.moc"
