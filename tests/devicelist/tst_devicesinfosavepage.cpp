/*
 * Exercises the dialog that exports chosen rows of the device list to a CSV file. init gives each
 * test a fresh temporary folder, a loaded setup file, a model of three devices whose texts hold
 * commas and quotes, and a dialog hook that records each warning text and accepts. save runs one
 * export through a new dialog and returns the newest message. The checks cover the file's bytes
 * and quoting, columns chosen by configuration and by what devices report, reading the file back
 * with Python's csv module and as an address plan, and the dialog's refusals of missing, taken,
 * unwritable or separator-bearing names.
 */
#include "AddressPlan.h"
#include "DeviceFixtures.h"
#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"

#include "ConfigureManager.h"
#include "Interaction.h"
#include "MultiStateLineEdit.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using VornTool::DeviceInfoModel;
using VornTool::DevicesInfoSavePage;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDevicesInfoSavePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesTickedRowsInOrder();
    void cloudColumnsByConfiguration_data();
    void cloudColumnsByConfiguration();
    void readsBackIntoTheSameCells();
    void readsBackAsAddressPlan();
    void neverReplacesAFile();
    void toldColumnsOnlyWithDevicesThatTellThem_data();
    void toldColumnsOnlyWithDevicesThatTellThem();
    void missingInput_data();
    void missingInput();
    void unwritableDirectory();
    void nameWithSeparatorIsRefused_data();
    void nameWithSeparatorIsRefused();
    void offersNameAndFolder();
    void browsedDirectoryIsUsedAndRemembered();
    void nameTakesAtMost32Characters();

private:
    void loadSetup(const QByteArray &xml);
    void buildModel();
    // Runs a save in a fresh dialog; returns the message shown and whether the dialog accepted.
    QString save(const QString &name, const QString &path, const QVector<int> &rows, bool *accepted = nullptr);

    // Recreated in init and released in cleanup, so each test writes into its own empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DeviceInfoModel> m_model;
    // Every warning text the dialog hook has seen in the current test, oldest first.
    QStringList m_messages;
};

void TestDevicesInfoSavePage::loadSetup(const QByteArray &xml)
{
    const QString path = m_dir->filePath(QStringLiteral("Setup.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
    file.close();
    // buildModel reads this configuration, so a setup must be loaded before the model is built.
    apt::ConfigureManager::Instance()->load(path);
}

void TestDevicesInfoSavePage::buildModel()
{
    // Settings come from the loaded configuration, so the cloud columns follow the last setup;
    // only the column file is moved into the temporary folder.
    DeviceInfoModel::Settings settings = DeviceInfoModel::Settings::fromConfiguration();
    settings.columnFile = m_dir->filePath(QStringLiteral("ColumnConfig.xml"));
    QVERIFY(DeviceInfoModel::writeColumnFile(settings.columnFile, DeviceInfoModel::naturalColumnMap()));
    m_model = std::make_unique<DeviceInfoModel>(settings);

    // Added in this order, these devices are rows 0, 1 and 2. Lobby has a comma; rack has a double
    // quote, activation state 1 and HTTP port 0; quoted has quotes around parts of its description
    // and around its boot time.
    VornDeviceInfo lobby = makeDevice(1, QStringLiteral("10.0.0.10"));
    copyTextField(lobby.deviceDescription, "Cam, lobby");
    VornDeviceInfo rack = makeDevice(2, QStringLiteral("10.0.0.9"));
    copyTextField(rack.deviceDescription, "Rack 19\" unit");
    rack.activationState = 1;
    rack.httpPort = 0;
    VornDeviceInfo quoted = makeDevice(3, QStringLiteral("10.0.0.8"));
    copyTextField(quoted.deviceDescription, "\"Q\" cam, east");
    copyTextField(quoted.bootTime, "\"boot\"");
    m_model->addDevice(lobby);
    m_model->addDevice(rack);
    m_model->addDevice(quoted);
}

void TestDevicesInfoSavePage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_messages.clear();
    // Translator 0 with version type 1 writes the cloud columns, as the configuration table below
    // shows.
    loadSetup("<Setup><Translator><Value>0</Value></Translator><VersionType><Value>1</Value></VersionType></Setup>");
    buildModel();
    // Clears the remembered folder so each dialog starts from the default folder.
    DevicesInfoSavePage::setLastExportDirectory(QString());
    // Every dialog is accepted, but only dialogs with a warning label add to m_messages.
    aptui::Interaction::setDialogHandler([this](QDialog *dialog) {
        if (auto *text = dialog->findChild<QLabel *>(QStringLiteral("m_labelWarnText")))
            m_messages.append(text->text());
        return int(QDialog::Accepted);
    });
}

void TestDevicesInfoSavePage::cleanup()
{
    aptui::Interaction::resetHandlers();
    m_model.reset();
    m_dir.reset();
}

QString TestDevicesInfoSavePage::save(const QString &name, const QString &path, const QVector<int> &rows,
                                      bool *accepted)
{
    DevicesInfoSavePage dialog(m_model.get());
    dialog.setExportRows(rows);
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilename"))->setText(name);
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilepath"))->setText(path);
    // Only a message added by this click is returned; if none was added, the result is an empty
    // string.
    const int shown = m_messages.size();
    dialog.confirmButton()->click();
    if (accepted)
        *accepted = dialog.result() == QDialog::Accepted;
    return m_messages.size() > shown ? m_messages.last() : QString();
}

void TestDevicesInfoSavePage::writesTickedRowsInOrder()
{
    bool accepted = false;
    // Rows 2 then 0: the file keeps that order, so quoted (003) comes before lobby (001).
    QCOMPARE(save(QStringLiteral("list"), m_dir->path(), {2, 0}, &accepted), QStringLiteral("Saving succeed."));
    QVERIFY(accepted);

    const QByteArray bytes = readAll(m_dir->filePath(QStringLiteral("list.csv")));
    // Lines end with a bare line feed, including the last one.
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 4);  // header, two rows, nothing after the last line feed
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines.at(0),
             QByteArray("Index,Device Type,Activate,IPv4 Address,Port,Enhanced SDK Service Port,Soft Vision,"
                        "IPv4 GateWay,HttpPort,Device Serial Number,IPv4 Mask,MAC,Channel NO,DSP Vision,"
                        "Start Time,IPv6 Address,IPv6 GateWay,IPv6 Prefix Length,Is Support IPv6,"
                        "Is Support Mod IPv6,Is Support DHCP,IPv4 DHCP,Support Orvane,Orvane Status"));
    // Numbers as numbers: not padded with the spaces the list aligns them with.
    QVERIFY(lines.at(1).startsWith("003,\"\"\"Q\"\" cam, east\",Activated,10.0.0.8,8000,8443,"));
    // A quote inside a field is doubled and the field is wrapped in quotes, so "boot" is written
    // as """boot""".
    QVERIFY(lines.at(1).contains(",\"\"\"boot\"\"\","));
    QVERIFY(lines.at(2).startsWith("001,\"Cam, lobby\",Activated,10.0.0.10,"));
    QCOMPARE(lines.at(2).count(','), lines.at(0).count(',') + 1);  // the one quoted comma

    // No rows: the header alone.
    QCOMPARE(save(QStringLiteral("empty"), m_dir->path(), {}), QStringLiteral("Saving succeed."));
    // An empty row list still writes the header followed by one line feed.
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("empty.csv"))), lines.at(0) + '\n');
}

void TestDevicesInfoSavePage::cloudColumnsByConfiguration_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<bool>("cloudWritten");

    // The cloud columns are left out only when translator is 1 and version type is 1 or absent;
    // each other pair writes them.
    QTest::newRow("version 1, translator 1") << QByteArray("<S><Translator><Value>1</Value></Translator>"
                                                          "<VersionType><Value>1</Value></VersionType></S>")
                                            << false;
    QTest::newRow("version absent, translator 1") << QByteArray("<S><Translator><Value>1</Value></Translator></S>")
                                                  << false;
    QTest::newRow("version 1, translator 0") << QByteArray("<S><Translator><Value>0</Value></Translator>"
                                                          "<VersionType><Value>1</Value></VersionType></S>")
                                            << true;
    QTest::newRow("version 2, translator 1") << QByteArray("<S><Translator><Value>1</Value></Translator>"
                                                          "<VersionType><Value>2</Value></VersionType></S>")
                                            << true;
}

void TestDevicesInfoSavePage::cloudColumnsByConfiguration()
{
    QFETCH(QByteArray, setup);
    QFETCH(bool, cloudWritten);

    loadSetup(setup);
    buildModel();
    // Row 1 holds no comma in any cell, so commas count its cells.
    QCOMPARE(save(QStringLiteral("cloud"), m_dir->path(), {1}), QStringLiteral("Saving succeed."));
    const QList<QByteArray> lines = readAll(m_dir->filePath(QStringLiteral("cloud.csv"))).split('\n');
    QCOMPARE(lines.at(0).contains("Support Orvane"), cloudWritten);
    QCOMPARE(lines.at(0).contains("Orvane Status"), cloudWritten);
    // Header and row have 24 cells with the cloud columns and 22 without; the two extra cells are
    // Support Orvane and Orvane Status.
    QCOMPARE(lines.at(0).split(',').size(), cloudWritten ? 24 : 22);
    QCOMPARE(lines.at(1).split(',').size(), cloudWritten ? 24 : 22);
    // For rack without cloud columns, the line ends with the two IPv6 support cells, Support DHCP
    // and IPv4 DHCP. With them, Yes for Support Orvane and OFF for Orvane Status follow.
    QVERIFY(lines.at(1).endsWith(cloudWritten ? "Yes,Yes,OFF,Yes,OFF" : "Yes,Yes,Yes,OFF"));
}

void TestDevicesInfoSavePage::readsBackIntoTheSameCells()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");

    const QVector<int> rows = {0, 1, 2};
    QCOMPARE(save(QStringLiteral("roundtrip"), m_dir->path(), rows), QStringLiteral("Saving succeed."));

    QProcess reader;
    // The script parses the file with Python's csv module and prints every row as a JSON array,
    // which gives an independent check of the quoting.
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "    print(json.dumps(list(csv.reader(f))))\n"),
                          m_dir->filePath(QStringLiteral("roundtrip.csv"))});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QJsonArray table = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    // One header row plus one array for each exported row.
    QCOMPARE(table.size(), rows.size() + 1);

    for (int i = 0; i < rows.size(); ++i) {
        QStringList expected;
        // Every column but the tick box, the identity mark and the protocol, which the file has
        // never had, and what only ONVIF devices tell, which none of these rows has.
        const int identity = m_model->columnIndex(VornTool::DeviceInfoModel::FieldIdentity);
        const int protocol = m_model->columnIndex(VornTool::DeviceInfoModel::FieldProtocol);
        const int firstTold = m_model->columnIndex(VornTool::DeviceInfoModel::FieldManufacturer);
        const int port = m_model->columnIndex(VornTool::DeviceInfoModel::FieldPort);
        const QRegularExpression paddedNumber(QStringLiteral("^ +[0-9]+$"));
        // Column 0, the tick box, is skipped, as are identity, protocol and every column from
        // Manufacturer on.
        for (int column = 1; column < m_model->columnCount(); ++column) {
            if (column == identity || column == protocol || column >= firstTold)
                continue;
            // Numbers are padded in the list, for their columns; the file holds the numbers.
            const QString shown = m_model->index(rows.at(i), column).data().toString();
            // A cell of leading spaces then digits is expected as its digits alone; any other cell
            // is expected exactly as shown.
            expected.append(paddedNumber.match(shown).hasMatch() ? shown.trimmed() : shown);
        }
        // Confirms the port cell is padded, so the trimming path above is really used.
        QVERIFY(m_model->index(rows.at(i), port).data().toString().startsWith(QLatin1Char(' ')));
        QStringList read;
        for (const QJsonValue &cell : table.at(i + 1).toArray())
            read.append(cell.toString());
        QCOMPARE(read, expected);
    }
}

// A whole export, every column, is an address plan of the exported devices as they are: edited in a
// spreadsheet, it is read back for a batch change.
void TestDevicesInfoSavePage::readsBackAsAddressPlan()
{
    // Rows go in as 2, 0, 1, and the plan's entries must follow that file order.
    const QVector<int> rows = {2, 0, 1};
    QCOMPARE(save(QStringLiteral("plan"), m_dir->path(), rows), QStringLiteral("Saving succeed."));
    VornTool::AddressPlan plan;
    QVERIFY2(plan.readFile(m_dir->filePath(QStringLiteral("plan.csv"))), qPrintable(plan.errorText()));
    QCOMPARE(plan.entries().size(), rows.size());
    using Model = VornTool::DeviceInfoModel;
    for (int i = 0; i < rows.size(); ++i) {
        const VornTool::AddressPlanEntry &entry = plan.entries().at(i);
        auto cell = [this, &rows, i](int field) {
            // Model cells are trimmed, since the list pads numbers and the file does not.
            return m_model->fieldIndex(rows.at(i), field).data().toString().trimmed();
        };
        QCOMPARE(entry.device, cell(Model::FieldSerialNumber));
        QCOMPARE(entry.address, cell(Model::FieldIpv4Address));
        QCOMPARE(entry.mask, cell(Model::FieldIpv4Mask));
        QCOMPARE(entry.gateway, cell(Model::FieldIpv4Gateway));
        QCOMPARE(entry.port, cell(Model::FieldPort));
        QCOMPARE(entry.httpPort, cell(Model::FieldHttpPort));
        bool ok = false;
        // The DHCP cell only has to parse as a DHCP value.
        VornTool::AddressPlan::dhcpValue(entry.dhcp, &ok);
        QVERIFY2(ok, qPrintable(entry.dhcp));
    }
}

void TestDevicesInfoSavePage::toldColumnsOnlyWithDevicesThatTellThem_data()
{
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<QStringList>("tail"); // the last cells of the last line

    // Row 3 is the ONVIF entry added by the test. tail holds the expected last cells of the last
    // line; empty means the header holds only the standard columns.
    QTest::newRow("VORN devices only: the columns the file always had") << QVector<int>{0, 1} << QStringList();
    QTest::newRow("with an ONVIF device: its maker, name, location and service")
        << QVector<int>{0, 3}
        << QStringList{QStringLiteral("Acme"), QStringLiteral("\"Gate, north\""), QStringLiteral("Yard"),
                       QStringLiteral("http://10.0.0.20/onvif/device_service")};
    // Row 0 is written last and reports none of the four fields, so its line ends in four empty
    // cells.
    QTest::newRow("ONVIF device first, VORN device after: empty cells")
        << QVector<int>{3, 0} << QStringList{QString(), QString(), QString(), QString()};
}

void TestDevicesInfoSavePage::toldColumnsOnlyWithDevicesThatTellThem()
{
    QFETCH(QVector<int>, rows);
    QFETCH(QStringList, tail);

    // An ONVIF entry keyed by its protocol and a UUID, with an address and the four reported
    // fields.
    VornTool::DeviceEntry onvif;
    onvif.protocol = QStringLiteral("ONVIF");
    onvif.key = VornTool::DeviceEntry::makeKey(onvif.protocol, QStringLiteral("urn:uuid:gate"));
    onvif.setText(VornTool::DeviceField::Ipv4Address, QStringLiteral("10.0.0.20"));
    onvif.setText(VornTool::DeviceField::Manufacturer, QStringLiteral("Acme"));
    onvif.setText(VornTool::DeviceField::Name, QStringLiteral("Gate, north"));
    onvif.setText(VornTool::DeviceField::Location, QStringLiteral("Yard"));
    onvif.setText(VornTool::DeviceField::ServiceAddress, QStringLiteral("http://10.0.0.20/onvif/device_service"));
    m_model->addEntry(onvif);
    // It is appended after the three devices, as row 3.
    QCOMPARE(m_model->rowOfKey(onvif.key), 3);

    QCOMPARE(save(QStringLiteral("told"), m_dir->path(), rows), QStringLiteral("Saving succeed."));
    QFile file(m_dir->filePath(QStringLiteral("told.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the final line feed.
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), rows.size() + 1);
    QVector<int> columns;
    const QStringList vornHeader = DevicesInfoSavePage::exportHeader(m_model.get(), &columns);
    // Splitting on commas works here because no header name contains one.
    const QStringList header = lines.first().split(QLatin1Char(','));
    if (tail.isEmpty()) {
        QCOMPARE(header, vornHeader);
        return;
    }
    // Appended after every column the file always had, which keep their places.
    QCOMPARE(header.mid(0, vornHeader.size()), vornHeader);
    QCOMPARE(header.mid(vornHeader.size()),
             (QStringList{QStringLiteral("Manufacturer"), QStringLiteral("Name"), QStringLiteral("Location"),
                          QStringLiteral("Service Address")}));
    // "Gate, north" arrives quoted because of its comma.
    QVERIFY2(lines.last().endsWith(QLatin1Char(',') + tail.join(QLatin1Char(','))), qPrintable(lines.last()));
}

void TestDevicesInfoSavePage::neverReplacesAFile()
{
    QCOMPARE(save(QStringLiteral("twice"), m_dir->path(), {0}), QStringLiteral("Saving succeed."));
    const QByteArray first = readAll(m_dir->filePath(QStringLiteral("twice.csv")));
    bool accepted = true;
    // Saving again under the same name is refused, the dialog does not accept, and the first
    // file's bytes stay unchanged.
    QCOMPARE(save(QStringLiteral("twice"), m_dir->path(), {1, 2}, &accepted),
             QStringLiteral("The file name has been used, please change it"));
    QVERIFY(!accepted);
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("twice.csv"))), first);

    // A file that is not ours is never touched either, even a directory of that name.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.csv")));
    QCOMPARE(save(QStringLiteral("taken"), m_dir->path(), {0}),
             QStringLiteral("The file name has been used, please change it"));
}

void TestDevicesInfoSavePage::missingInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withPath");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("markedField");

    // The name is checked first, so with both fields empty only the name message appears.
    QTest::newRow("no name") << "" << true << "Please input file name." << "m_lineEditFilename";
    QTest::newRow("no name, no path") << "" << false << "Please input file name." << "m_lineEditFilename";
    QTest::newRow("no path") << "list" << false << "Please input file path." << "m_lineEditFilepath";
}

void TestDevicesInfoSavePage::missingInput()
{
    QFETCH(QString, name);
    QFETCH(bool, withPath);
    QFETCH(QString, message);
    QFETCH(QString, markedField);

    DevicesInfoSavePage dialog(m_model.get());
    dialog.setExportRows({0});
    auto *nameEdit = dialog.findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditFilename"));
    auto *pathEdit = dialog.findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditFilepath"));
    nameEdit->setText(name);
    pathEdit->setText(withPath ? m_dir->path() : QString());
    dialog.show();
    dialog.confirmButton()->click();

    // Exactly one message appears, the dialog stays open and no CSV is written.
    QCOMPARE(m_messages, QStringList{message});
    QVERIFY(dialog.isVisible());
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.csv")}), QStringList());
    auto *marked = dialog.findChild<aptui::MultiStateLineEdit *>(markedField);
    // The offending field is put in state "Error", and the name field keeps what was typed.
    QCOMPARE(marked->property("state").toString(), QStringLiteral("Error"));
    QCOMPARE(marked->text(), markedField == QLatin1String("m_lineEditFilename") ? name : QString());

    // Pressing the mouse in the field clears the mark.
    QTest::mousePress(marked, Qt::LeftButton);
    QCOMPARE(marked->property("state").toString(), QStringLiteral("Normal"));
    dialog.close();
}

void TestDevicesInfoSavePage::unwritableDirectory()
{
    const QString missing = m_dir->filePath(QStringLiteral("no/such/directory"));
    // Tries the same open the dialog will try, to capture the system's error text for the expected
    // message.
    QFile probe(missing + QStringLiteral("/list.csv"));
    QVERIFY(!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    QVERIFY(!probe.errorString().isEmpty());

    bool accepted = true;
    QCOMPARE(save(QStringLiteral("list"), missing, {0}, &accepted),
             QStringLiteral("Saving failed.\n") + probe.errorString());
    QVERIFY(!accepted);
    QVERIFY(!QFile::exists(missing + QStringLiteral("/list.csv")));
    // The typed path is remembered even when the save fails.
    QCOMPARE(DevicesInfoSavePage::lastExportDirectory(), missing);
}

void TestDevicesInfoSavePage::nameWithSeparatorIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // Each name holds a slash or a backslash, whether relative, nested or absolute.
    QTest::newRow("parent folder") << "../escape";
    QTest::newRow("sub-folder") << "inner/escape";
    QTest::newRow("backslash") << "..\\escape";
    QTest::newRow("absolute") << "/tmp/escape";
}

void TestDevicesInfoSavePage::nameWithSeparatorIsRefused()
{
    QFETCH(QString, name);
    const QString chosen = m_dir->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen + QStringLiteral("/inner")));

    DevicesInfoSavePage dialog(m_model.get());
    dialog.setExportRows({0});
    auto *nameEdit = dialog.findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditFilename"));
    nameEdit->setText(name);
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilepath"))->setText(chosen);
    dialog.confirmButton()->click();

    // The name is refused before any write: the dialog is rejected, the field is marked and its
    // text is kept.
    QCOMPARE(m_messages, QStringList{QStringLiteral("The file name cannot contain \"/\" or \"\\\".")});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(nameEdit->property("state").toString(), QStringLiteral("Error"));
    QCOMPARE(nameEdit->text(), name);
    // No file may appear in the parent folder, in the sub-folder or under a name containing a
    // literal backslash.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("escape.csv"))));
    QVERIFY(!QFile::exists(chosen + QStringLiteral("/inner/escape.csv")));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("chosen/..\\escape.csv"))));
}

// The dialog offers a name with the date and time, and the user's documents folder the first time.
void TestDevicesInfoSavePage::offersNameAndFolder()
{
    // Each part is zero-padded, so the time 9:05:07 becomes 090507.
    QCOMPARE(DevicesInfoSavePage::defaultFileName(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7))),
             QStringLiteral("devices-20261213-090507"));
    DevicesInfoSavePage dialog(m_model.get());
    const QString name = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilename"))->text();
    // A new dialog fills the name from the current time in that form.
    QVERIFY2(QRegularExpression(QStringLiteral("^devices-\\d{8}-\\d{6}$")).match(name).hasMatch(), qPrintable(name));
    // With no remembered folder, which init clears, the Documents location is offered.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilepath"))->text(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestDevicesInfoSavePage::browsedDirectoryIsUsedAndRemembered()
{
    QStringList offered;
    // The folder hook records the folder it was offered and answers with the temporary folder, as
    // if the user had chosen it.
    aptui::Interaction::setDirectoryHandler([&](const QString &, const QString &dir) {
        offered.append(dir);
        return m_dir->path();
    });

    DevicesInfoSavePage dialog(m_model.get());
    dialog.setExportRows({1});
    auto *pathEdit = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilepath"));
    QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("m_btnFilepath")), Qt::LeftButton);
    QCOMPARE(offered, QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    // The chosen folder is shown with native separators and a trailing separator.
    QCOMPARE(pathEdit->text(), QDir::toNativeSeparators(m_dir->path()) + QDir::separator());

    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilename"))->setText(QStringLiteral("browsed"));
    dialog.confirmButton()->click();
    QCOMPARE(m_messages.last(), QStringLiteral("Saving succeed."));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("browsed.csv"))));

    // The next dialog starts where this one saved, in a later session too.
    DevicesInfoSavePage next(m_model.get());
    // A new dialog offers the folder used by the last save.
    QCOMPARE(next.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilepath"))->text(), pathEdit->text());
    DevicesInfoSavePage::setLastExportDirectory(QString()); // what a new session knows
    // Even after an empty value is set, lastExportDirectory still returns the folder saved to,
    // compared as normalised paths.
    QCOMPARE(QDir(DevicesInfoSavePage::lastExportDirectory()).path(), QDir(m_dir->path()).path());
}

void TestDevicesInfoSavePage::nameTakesAtMost32Characters()
{
    DevicesInfoSavePage dialog(m_model.get());
    auto *nameEdit = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilename"));
    // The name field has focus when the dialog opens.
    QCOMPARE(dialog.focusWidget(), nameEdit);
    nameEdit->setText(QString(40, QLatin1Char('n')));
    // Of the 40 characters set, only 32 are kept.
    QCOMPARE(nameEdit->text().size(), 32);

    const QString name(32, QLatin1Char('n'));
    // A name of exactly 32 characters saves normally.
    QCOMPARE(save(name, m_dir->path(), {0}), QStringLiteral("Saving succeed."));
    QVERIFY(QFile::exists(m_dir->filePath(name + QStringLiteral(".csv"))));
}

QTEST_MAIN(TestDevicesInfoSavePage)
#include "tst_devicesinfosavepage.moc"
