/*
 * Unit tests for DeviceInfoModel, the item model behind the device table, run under QtTest with a
 * QAbstractItemModelTester watching the model the whole time. Each test gets a fresh temporary
 * folder holding a column file in natural order, so models built in it start with field N in
 * column N unless a test writes another file first. The tests cover the texts, colours, sort keys,
 * check boxes and headers that cells show, and how rows are found, updated, removed, renumbered
 * and sorted by serial number and MAC. Further tests cover how the column file is read, when the
 * model falls back to natural order, and how moving a column rewrites the file. The last test
 * covers marking devices whose address lies outside the computer's subnets.
 */
#include "DeviceFixtures.h"
#include "DeviceInfoModel.h"
#include "LocalSubnets.h"
#include "OnvifEntry.h"
#include "VornEntry.h"

#include "IPToFullString.h"
#include "XmlNode.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using VornTool::DeviceInfoModel;
using Tweak = std::function<void(VornDeviceInfo &)>;
// Registers the tweak type with Qt's metatype system; QTest::addColumn<Tweak> and QFETCH need this
// to store lambdas in data rows.
Q_DECLARE_METATYPE(Tweak)

namespace {

// Builds a column file with one Column element per value, where entry i names field i and its
// IndexValue is values[i]. For example {0, 1} gives two Column elements with IndexValues 0 and 1.
QString columnFileXml(const QList<int> &values)
{
    // The declaration and root element are built by hand so that tests can later find and replace
    // these exact strings.
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<ColumnConfig>");
    for (int i = 0; i < values.size(); ++i)
        xml += QStringLiteral("<Column><Field>%1</Field><IndexValue>%2</IndexValue></Column>").arg(i).arg(values.at(i));
    return xml + QStringLiteral("</ColumnConfig>\n");
}

// Writes bytes to path, replacing any earlier content; fails if the file cannot be opened or if
// fewer bytes are written than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An empty byte array still succeeds, because writing zero bytes returns 0. The "empty"
    // fallback row relies on this to create a zero-length file.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The identity layout: value i at entry i for every field, so each field sits in its own column.
QList<int> naturalOrder()
{
    QList<int> values;
    for (int i = 0; i < DeviceInfoModel::FieldCount; ++i)
        values.append(i);
    return values;
}

// Reads the IndexValue of every child of the root element, in file order. Returns an empty list if
// the file is missing or does not load as XML.
QList<int> indexValues(const QString &path)
{
    aptui::XmlNode root;
    if (!root.load(path))
        return {};
    QList<int> values;
    for (int i = 0; i < root.childCount(); ++i)
        values.append(root.child(i).childByName(QStringLiteral("IndexValue")).value().toInt());
    return values;
}

// Device n with the field's text replaced; "-" for a field the entry says nothing about.
VornTool::DeviceEntry entryWith(int n, int field, const QString &text)
{
    // The protocol is set straight on the entry. Every other field is handed to DeviceEntry
    // through DeviceField.
    VornTool::DeviceEntry entry = VornTool::vornEntry(makeDevice(n));
    if (field == DeviceInfoModel::FieldProtocol) {
        entry.protocol = text;
        return entry;
    }
    // DeviceField counts from the device type field, so model field numbers are shifted down by
    // FieldDeviceType. For example, FieldDeviceType itself becomes DeviceField 0.
    const auto f = VornTool::DeviceField(field - DeviceInfoModel::FieldDeviceType);
    if (text == QLatin1String("-"))
        entry.keep(f);
    else
        entry.setText(f, text);
    return entry;
}

// Reads one field down all rows, top to bottom. A cell with no display data reads as "-", the same
// convention entryWith uses, so data rows can list expected texts in that form.
QStringList columnTexts(const DeviceInfoModel &model, int field)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.fieldIndex(row, field).data().isValid() ? model.fieldText(row, field) : QStringLiteral("-"));
    return texts;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name. init and cleanup run around every test.
class TestDeviceInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void devicesOutsideTheLocalSubnetsAreMarked_data();
    void devicesOutsideTheLocalSubnetsAreMarked();

    void cellText_data();
    void cellText();
    void activationColour();
    void addressCellsCarrySortKey();
    void cloudHeaders_data();
    void cloudHeaders();
    void headerCheckBox();

    void removalRenumbers();
    void removingUnknownKeyRemovesNothing();
    void departureKeepsIdsInArrivalOrder_data();
    void departureKeepsIdsInArrivalOrder();
    void updateRewritesInPlace();
    void updateKeepsCellsForUnknownValues();
    void lookupFollowsSortingAndRemoval();
    void sameKeyTwiceFindsTopRow();
    void sortByColumnKind_data();
    void sortByColumnKind();
    void idsSortByNumber();
    void checkStateThroughSetData_data();
    void checkStateThroughSetData();
    void removalKeepsLookup_data();
    void removalKeepsLookup();
    void changedTextsAreAnnounced_data();
    void changedTextsAreAnnounced();

    void columnMapFromFile();
    void columnFileFromBeforeTheIdentityColumn();
    void identityColumnShowsVerification();
    void columnFileFallback_data();
    void columnFileFallback();
    void moveColumnRewritesFile_data();
    void moveColumnRewritesFile();
    void moveColumnInAnOlderFile_data();
    void moveColumnInAnOlderFile();
    void moveColumnKeepsWhatIsNotOurs_data();
    void moveColumnKeepsWhatIsNotOurs();
    void movedColumnsGoToTheUsersFile_data();
    void movedColumnsGoToTheUsersFile();

private:
    // Builds a model that reads the temporary column file. The defaults (versionType 1, type -1)
    // match the "defaults" row of cloudHeaders.
    std::unique_ptr<DeviceInfoModel> makeModel(int versionType = 1, int type = -1);

    // Owns the per-test folder; when it is reset, the folder and the column file inside it are
    // deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_columnFile;
    std::unique_ptr<DeviceInfoModel> m_model;
    // Checks the model's structural rules after every change and fails the running test on a
    // breach.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

std::unique_ptr<DeviceInfoModel> TestDeviceInfoModel::makeModel(int versionType, int type)
{
    DeviceInfoModel::Settings settings;
    settings.columnFile = m_columnFile;
    settings.versionType = versionType;
    settings.type = type;
    return std::make_unique<DeviceInfoModel>(settings);
}

void TestDeviceInfoModel::init()
{
    // A new temporary folder per test keeps a column file written or rewritten by one test from
    // leaking into the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_columnFile = m_dir->filePath(QStringLiteral("ColumnConfig.xml"));
    // Starts every test from the natural layout, so m_model maps each field to its own column.
    QVERIFY(writeFile(m_columnFile, columnFileXml(naturalOrder()).toUtf8()));
    m_model = makeModel();
    // The tester is attached only to m_model; models made later by makeModel inside a test are not
    // watched.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestDeviceInfoModel::cleanup()
{
    // The tester holds a pointer to the model, so it goes first. The model goes before the folder
    // that holds its column file.
    m_tester.reset();
    m_model.reset();
    m_dir.reset();
}

void TestDeviceInfoModel::cellText_data()
{
    // Each row applies one tweak to device 1's record and names the field and the text its cell
    // must show.
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");

    auto none = [](VornDeviceInfo &) {};
    // The ID is zero-padded to three digits.
    QTest::newRow("id") << Tweak(none) << int(DeviceInfoModel::FieldId) << "001";
    // The port is padded with spaces on the left to five characters, so text order matches numeric
    // order for ports up to 99999.
    QTest::newRow("port padded") << Tweak(none) << int(DeviceInfoModel::FieldPort) << " 8000";
    QTest::newRow("http port") << Tweak([](VornDeviceInfo &d) { d.httpPort = 8080; })
                               << int(DeviceInfoModel::FieldHttpPort) << "8080";
    // An HTTP port of 0 counts as unknown and shows "N/A".
    QTest::newRow("http port unknown") << Tweak([](VornDeviceInfo &d) { d.httpPort = 0; })
                                       << int(DeviceInfoModel::FieldHttpPort) << "N/A";
    // These rows pin the SDK service port range: 1999 and 65536 show "N/A", 2000 and 65535 show
    // the number, and a negative value shows "N/A".
    QTest::newRow("sdk port 1999") << Tweak([](VornDeviceInfo &d) { d.sdkServicePort = 1999; })
                                   << int(DeviceInfoModel::FieldSdkServicePort) << "N/A";
    QTest::newRow("sdk port 2000") << Tweak([](VornDeviceInfo &d) { d.sdkServicePort = 2000; })
                                   << int(DeviceInfoModel::FieldSdkServicePort) << "2000";
    QTest::newRow("sdk port 65535") << Tweak([](VornDeviceInfo &d) { d.sdkServicePort = 65535; })
                                    << int(DeviceInfoModel::FieldSdkServicePort) << "65535";
    QTest::newRow("sdk port 65536") << Tweak([](VornDeviceInfo &d) { d.sdkServicePort = 65536; })
                                    << int(DeviceInfoModel::FieldSdkServicePort) << "N/A";
    QTest::newRow("sdk port negative") << Tweak([](VornDeviceInfo &d) { d.sdkServicePort = -8000; })
                                       << int(DeviceInfoModel::FieldSdkServicePort) << "N/A";
    // The channel count is padded to two characters, so 4 shows as " 4".
    QTest::newRow("channels padded") << Tweak([](VornDeviceInfo &d) { d.channelCount = 4; })
                                     << int(DeviceInfoModel::FieldChannelCount) << " 4";
    QTest::newRow("not activated") << Tweak([](VornDeviceInfo &d) { d.activationState = 1; })
                                   << int(DeviceInfoModel::FieldActivate) << "Not activated";
    QTest::newRow("activated") << Tweak(none) << int(DeviceInfoModel::FieldActivate) << "Activated";

    // With extNetInfo 0, the gateway and IPv6 cells are left empty rather than showing the
    // record's values.
    auto hideExt = [](VornDeviceInfo &d) { d.extNetInfo = 0; };
    QTest::newRow("ext 0 gateway") << Tweak(hideExt) << int(DeviceInfoModel::FieldIpv4Gateway) << "";
    QTest::newRow("ext 0 ipv6") << Tweak(hideExt) << int(DeviceInfoModel::FieldIpv6Address) << "";
    QTest::newRow("ext 0 ipv6 gateway") << Tweak(hideExt) << int(DeviceInfoModel::FieldIpv6Gateway) << "";
    QTest::newRow("ext 0 prefix") << Tweak(hideExt) << int(DeviceInfoModel::FieldIpv6PrefixLength) << "";
    QTest::newRow("ext 1 gateway") << Tweak(none) << int(DeviceInfoModel::FieldIpv4Gateway) << "192.168.1.1";
    QTest::newRow("ext 1 ipv6") << Tweak(none) << int(DeviceInfoModel::FieldIpv6Address) << "fe80::1";
    QTest::newRow("ext 1 prefix") << Tweak([](VornDeviceInfo &d) { d.ipv6PrefixLength = 8; })
                                  << int(DeviceInfoModel::FieldIpv6PrefixLength) << " 8";

    // The capability flag values are taken as given here. Each row pins the text shown for that
    // exact value, not a reading of its bits.
    QTest::newRow("ipv6 unsupported") << Tweak([](VornDeviceInfo &d) { d.capabilityFlags = 0; })
                                      << int(DeviceInfoModel::FieldIpv6Supported) << "No";
    QTest::newRow("ipv6 supported") << Tweak(none) << int(DeviceInfoModel::FieldIpv6Supported) << "Yes";
    // The extNetInfo switch also empties the "IPv6 supported" cell, even though the default flags
    // would show "Yes".
    QTest::newRow("ipv6 supported, ext 0 leaves empty") << Tweak(hideExt)
                                                        << int(DeviceInfoModel::FieldIpv6Supported) << "";
    QTest::newRow("ipv6 modifiable") << Tweak([](VornDeviceInfo &d) { d.capabilityFlags = 0x02; })
                                     << int(DeviceInfoModel::FieldIpv6Modifiable) << "Yes";
    QTest::newRow("ipv6 not modifiable") << Tweak([](VornDeviceInfo &d) { d.capabilityFlags = 0x05; })
                                         << int(DeviceInfoModel::FieldIpv6Modifiable) << "No";
    QTest::newRow("dhcp unsupported") << Tweak([](VornDeviceInfo &d) { d.capabilityFlags = 0x03; })
                                      << int(DeviceInfoModel::FieldDhcpSupported) << "No";
    // Only 1 shows "ON"; the next row shows that 2 also reads as "OFF".
    QTest::newRow("dhcp on") << Tweak([](VornDeviceInfo &d) { d.dhcpEnabled = 1; })
                             << int(DeviceInfoModel::FieldDhcpEnabled) << "ON";
    QTest::newRow("dhcp 2 is off") << Tweak([](VornDeviceInfo &d) { d.dhcpEnabled = 2; })
                                   << int(DeviceInfoModel::FieldDhcpEnabled) << "OFF";

    // The cloud support values: the default record shows "Yes", 2 shows "No", 0 shows "N/A", and
    // an unlisted value such as 7 leaves the cell empty.
    QTest::newRow("cloud support yes") << Tweak(none) << int(DeviceInfoModel::FieldCloudSupport) << "Yes";
    QTest::newRow("cloud support no") << Tweak([](VornDeviceInfo &d) { d.cloudSupport = 2; })
                                      << int(DeviceInfoModel::FieldCloudSupport) << "No";
    QTest::newRow("cloud support unknown") << Tweak([](VornDeviceInfo &d) { d.cloudSupport = 0; })
                                           << int(DeviceInfoModel::FieldCloudSupport) << "N/A";
    QTest::newRow("cloud support odd") << Tweak([](VornDeviceInfo &d) { d.cloudSupport = 7; })
                                       << int(DeviceInfoModel::FieldCloudSupport) << "";
    // The cloud status values: 1 shows "ON", the default record shows "OFF", and an unlisted value
    // such as 9 leaves the cell empty.
    QTest::newRow("cloud on") << Tweak([](VornDeviceInfo &d) { d.cloudStatus = 1; })
                              << int(DeviceInfoModel::FieldCloudStatus) << "ON";
    QTest::newRow("cloud off") << Tweak(none) << int(DeviceInfoModel::FieldCloudStatus) << "OFF";
    QTest::newRow("cloud odd") << Tweak([](VornDeviceInfo &d) { d.cloudStatus = 9; })
                               << int(DeviceInfoModel::FieldCloudStatus) << "";

    // Fills all 48 bytes of the serial number with no terminating zero. The cell must show exactly
    // 48 characters, so the text ends at the field's size rather than running into the next field.
    QTest::newRow("serial filling its field") << Tweak([](VornDeviceInfo &d) { std::memset(d.serialNumber, 'S', 48); })
                                              << int(DeviceInfoModel::FieldSerialNumber) << QString(48, QLatin1Char('S'));
    // The same check for the 24-byte description, which feeds the device type column.
    QTest::newRow("description filling its field")
            << Tweak([](VornDeviceInfo &d) { std::memset(d.deviceDescription, 'D', 24); })
            << int(DeviceInfoModel::FieldDeviceType) << QString(24, QLatin1Char('D'));
}

void TestDeviceInfoModel::cellText()
{
    QFETCH(Tweak, tweak);
    QFETCH(int, field);
    QFETCH(QString, text);

    // Device 1 is the only row, so every check reads row 0.
    VornDeviceInfo info = makeDevice(1);
    tweak(info);
    m_model->addDevice(info);
    // fieldText takes a field, not a column, so these checks do not depend on the column layout.
    QCOMPARE(m_model->fieldText(0, field), text);
    // An update with the same record shows the same text.
    m_model->updateDevice(info);
    QCOMPARE(m_model->fieldText(0, field), text);
}

void TestDeviceInfoModel::activationColour()
{
    // Device 1 is not activated and sits at row 0; device 2 keeps the default activated state at
    // row 1.
    VornDeviceInfo inactive = makeDevice(1);
    inactive.activationState = 1;
    m_model->addDevice(inactive);
    m_model->addDevice(makeDevice(2));
    const QColor grey(QStringLiteral("#666666"));
    // A device that is not activated shows its activation text in red. An activated one shows it
    // in the grey used for other cells.
    QCOMPARE(m_model->fieldIndex(0, DeviceInfoModel::FieldActivate).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    QCOMPARE(m_model->fieldIndex(1, DeviceInfoModel::FieldActivate).data(Qt::ForegroundRole).value<QBrush>().color(), grey);
    // Goes through columnIndex and data() directly, so the MAC cell's grey is checked through the
    // plain QAbstractItemModel path as well as through fieldIndex.
    const QModelIndex mac = m_model->index(0, m_model->columnIndex(DeviceInfoModel::FieldMac));
    QCOMPARE(m_model->data(mac, Qt::ForegroundRole).value<QBrush>().color(), grey);

    inactive.activationState = 0;
    // The update changes only the activation state, and the colour must follow it back to grey.
    m_model->updateDevice(inactive);
    QCOMPARE(m_model->fieldIndex(0, DeviceInfoModel::FieldActivate).data(Qt::ForegroundRole).value<QBrush>().color(), grey);
}

void TestDeviceInfoModel::addressCellsCarrySortKey()
{
    // An address whose last octet has one digit; the next step moves it to two digits, so a plain
    // text compare would put them in a different order.
    m_model->addDevice(makeDevice(1, QStringLiteral("10.0.0.9")));
    for (int field : {int(DeviceInfoModel::FieldIpv4Address), int(DeviceInfoModel::FieldIpv4Mask),
                      int(DeviceInfoModel::FieldIpv4Gateway)}) {
        const QModelIndex cell = m_model->fieldIndex(0, field);
        // Each IPv4 cell carries, under IpSortRole, the IPToFullString form of its own text.
        // Sorting uses that form so that addresses order by number.
        QCOMPARE(cell.data(DeviceInfoModel::IpSortRole).toString(), aptui::IPToFullString(cell.data().toString()));
    }

    VornDeviceInfo moved = makeDevice(1, QStringLiteral("10.0.0.10"));
    // An update must refresh the sort key along with the text; a stale key would sort the row by
    // its old address.
    m_model->updateDevice(moved);
    QCOMPARE(m_model->fieldIndex(0, DeviceInfoModel::FieldIpv4Address).data(DeviceInfoModel::IpSortRole).toString(),
             aptui::IPToFullString(QStringLiteral("10.0.0.10")));
}

void TestDeviceInfoModel::cloudHeaders_data()
{
    // Each row gives the version and type settings and the two cloud column headers the model must
    // show for them.
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("support");
    QTest::addColumn<QString>("status");

    // The expected headers depend only on versionType and type: version 0 with type 0 gets a third
    // pair, and version 0 with any other type, or none, gets the second pair.
    QTest::newRow("defaults") << 1 << -1 << "Support Orvane" << "Orvane Status";
    QTest::newRow("version 2, type 0") << 2 << 0 << "Support Orvane" << "Orvane Status";
    QTest::newRow("version 0, type absent") << 0 << -1 << "Support Quellnet" << "Quellnet Status";
    QTest::newRow("version 0, type 3") << 0 << 3 << "Support Quellnet" << "Quellnet Status";
    QTest::newRow("version 0, type 0") << 0 << 0 << "Support Tuv-Connect" << "Tuv-Connect Status";
}

void TestDeviceInfoModel::cloudHeaders()
{
    QFETCH(int, versionType);
    QFETCH(int, type);
    QFETCH(QString, support);
    QFETCH(QString, status);

    auto model = makeModel(versionType, type);
    QCOMPARE(model->headerData(model->columnIndex(DeviceInfoModel::FieldCloudSupport), Qt::Horizontal).toString(), support);
    QCOMPARE(model->headerData(model->columnIndex(DeviceInfoModel::FieldCloudStatus), Qt::Horizontal).toString(), status);
    // The serial number header is the same in every row, so only the two cloud headers change with
    // the settings.
    QCOMPARE(model->headerData(model->columnIndex(DeviceInfoModel::FieldSerialNumber), Qt::Horizontal).toString(),
             QStringLiteral("Serial Number"));
}

void TestDeviceInfoModel::headerCheckBox()
{
    // The check column is found through columnIndex, so the test holds for any column layout.
    const int column = m_model->columnIndex(DeviceInfoModel::FieldCheck);
    // The view reads this role to draw a check box in the header.
    QCOMPARE(m_model->headerData(column, Qt::Horizontal, DeviceInfoModel::HeaderCheckBoxRole), QVariant(true));
    QVERIFY(m_model->headerData(column, Qt::Horizontal).toString().isEmpty());
    // Column 3 is just some column; headers are expected to be left-aligned and centred
    // vertically.
    QCOMPARE(m_model->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    m_model->addDevice(makeDevice(1));
    // Only the check column's cells are expected to be user-checkable. A new row starts unticked.
    QVERIFY(m_model->flags(m_model->fieldIndex(0, DeviceInfoModel::FieldCheck)) & Qt::ItemIsUserCheckable);
    QCOMPARE(m_model->checkState(0), Qt::Unchecked);
}

void TestDeviceInfoModel::removalRenumbers()
{
    // Five devices get IDs 001 to 005 in arrival order.
    for (int n = 1; n <= 5; ++n)
        m_model->addDevice(makeDevice(n));
    // removeDevice finds the row by the record's key, so a fresh makeDevice(2) matches the row
    // added earlier.
    m_model->removeDevice(makeDevice(2));

    QCOMPARE(m_model->rowCount(), 4);
    // The IDs stay gapless after a removal: device 3 moves up from 003 to 002, and so on.
    const QStringList ids = {"001", "002", "003", "004"};
    const QStringList serials = {"VC-CAM1", "VC-CAM3", "VC-CAM4", "VC-CAM5"};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(m_model->fieldText(row, DeviceInfoModel::FieldId), ids.at(row));
        // The serial numbers show which devices stayed: all but device 2, in their old order.
        QVERIFY(m_model->fieldText(row, DeviceInfoModel::FieldSerialNumber).startsWith(serials.at(row) + "-"));
    }
}

void TestDeviceInfoModel::removingUnknownKeyRemovesNothing()
{
    m_model->addDevice(makeDevice(1));
    m_model->addDevice(makeDevice(2));
    // Same serial number, other MAC: another device.
    VornDeviceInfo stranger = makeDevice(1);
    // Only the MAC changes; the model keys on serial number and MAC together, so this record
    // matches no row.
    copyTextField(stranger.mac, "ff-ff-ff-ff-ff-ff");
    m_model->removeDevice(stranger);
    QCOMPARE(m_model->rowCount(), 2);
    // rowOf returns -1 for a key it does not hold.
    QCOMPARE(m_model->rowOf(QString::fromLatin1(fieldText(stranger.serialNumber)), QStringLiteral("ff-ff-ff-ff-ff-ff")), -1);
}

void TestDeviceInfoModel::departureKeepsIdsInArrivalOrder_data()
{
    // The sort is applied before the removal, so each row checks that renumbering follows arrival
    // order, not the order shown.
    QTest::addColumn<int>("sortField");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<int>("departing");  // device number; 0 is a device the table does not hold
    QTest::addColumn<QStringList>("expected");  // "device:ID" from the top row down

    // Devices 1, 2, 3 arrive in that order at 10.0.0.3, 10.0.0.1 and 10.0.0.2.
    QTest::newRow("sorted by ID, middle leaves") << int(DeviceInfoModel::FieldId) << Qt::AscendingOrder << 2
                                                 << QStringList{"1:001", "3:002"};
    QTest::newRow("sorted by address, middle leaves") << int(DeviceInfoModel::FieldIpv4Address) << Qt::AscendingOrder << 3
                                                      << QStringList{"2:002", "1:001"};
    QTest::newRow("sorted by address, top leaves") << int(DeviceInfoModel::FieldIpv4Address) << Qt::AscendingOrder << 2
                                                   << QStringList{"3:002", "1:001"};
    QTest::newRow("sorted by ID descending, bottom leaves") << int(DeviceInfoModel::FieldId) << Qt::DescendingOrder << 1
                                                            << QStringList{"3:002", "2:001"};
    // When an unknown device leaves, nothing changes: the address sort shows devices 2, 3, 1 with
    // their first IDs.
    QTest::newRow("sorted by address, unknown device") << int(DeviceInfoModel::FieldIpv4Address) << Qt::AscendingOrder << 0
                                                       << QStringList{"2:002", "3:003", "1:001"};
}

void TestDeviceInfoModel::departureKeepsIdsInArrivalOrder()
{
    QFETCH(int, sortField);
    QFETCH(Qt::SortOrder, order);
    QFETCH(int, departing);
    QFETCH(QStringList, expected);

    // Device n gets addresses.at(n - 1), so address order differs from arrival order.
    const QStringList addresses = {"10.0.0.3", "10.0.0.1", "10.0.0.2"};
    for (int n = 1; n <= 3; ++n)
        m_model->addDevice(makeDevice(n, addresses.at(n - 1)));
    m_model->sort(m_model->columnIndex(sortField), order);

    // Device 99 is never added and stands for "no such row".
    m_model->removeDevice(departing ? makeDevice(departing) : makeDevice(99));

    QStringList rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString serial = m_model->fieldText(row, DeviceInfoModel::FieldSerialNumber);
        // Takes the device number from the serial number: the digits from position 6 up to the
        // next dash. For example, "VC-CAM12-..." gives 12.
        const int n = serial.mid(6, serial.indexOf('-', 6) - 6).toInt();
        rows.append(QStringLiteral("%1:%2").arg(n).arg(m_model->fieldText(row, DeviceInfoModel::FieldId)));
    }
    QCOMPARE(rows, expected);

    // The next arrival takes the next free ID.
    m_model->addDevice(makeDevice(4, "10.0.0.4"));
    // The new arrival is expected as the bottom row even though a sort is active, with the ID that
    // idText gives for the number of rows that stayed.
    QCOMPARE(m_model->fieldText(m_model->rowCount() - 1, DeviceInfoModel::FieldId),
             DeviceInfoModel::idText(expected.size()));
}

void TestDeviceInfoModel::updateRewritesInPlace()
{
    m_model->addDevice(makeDevice(1));
    m_model->addDevice(makeDevice(2));
    // Tick row 1 first, so the test can show that an update does not clear the tick.
    m_model->setCheckState(1, Qt::Checked);
    // A persistent index taken before the update; if the update removed and re-inserted the row,
    // this index would no longer match row 1.
    const QPersistentModelIndex addressCell = m_model->fieldIndex(1, DeviceInfoModel::FieldIpv4Address);

    VornDeviceInfo changed = makeDevice(2, QStringLiteral("172.16.0.5"));
    changed.activationState = 1;
    copyTextField(changed.deviceDescription, "NVR-7608");
    // The update changes the address, description and activation state of device 2 only.
    m_model->updateDevice(changed);

    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(QModelIndex(addressCell), m_model->fieldIndex(1, DeviceInfoModel::FieldIpv4Address));
    QCOMPARE(addressCell.data().toString(), QStringLiteral("172.16.0.5"));
    QCOMPARE(m_model->fieldText(1, DeviceInfoModel::FieldDeviceType), QStringLiteral("NVR-7608"));
    QCOMPARE(m_model->fieldText(1, DeviceInfoModel::FieldActivate), QStringLiteral("Not activated"));
    // The ID, tick and position belong to the row, not the record, so all three survive the
    // update.
    QCOMPARE(m_model->fieldText(1, DeviceInfoModel::FieldId), QStringLiteral("002"));
    QCOMPARE(m_model->checkState(1), Qt::Checked);
    // The other row keeps its texts.
    QCOMPARE(m_model->fieldText(0, DeviceInfoModel::FieldDeviceType), QStringLiteral("VC-2120F-I"));
}

void TestDeviceInfoModel::updateKeepsCellsForUnknownValues()
{
    m_model->addDevice(makeDevice(1));
    // The same device with values the cell text table has no entry for: cloud values of 9 and
    // extNetInfo 0.
    VornDeviceInfo odd = makeDevice(1);
    odd.cloudSupport = 9;
    odd.cloudStatus = 9;
    odd.extNetInfo = 0;
    m_model->updateDevice(odd);
    // On an update, the model keeps the earlier cloud texts and the IPv6 "Yes" rather than
    // emptying them as addDevice would. The gateway is still emptied.
    QCOMPARE(m_model->fieldText(0, DeviceInfoModel::FieldCloudSupport), QStringLiteral("Yes"));
    QCOMPARE(m_model->fieldText(0, DeviceInfoModel::FieldCloudStatus), QStringLiteral("OFF"));
    QCOMPARE(m_model->fieldText(0, DeviceInfoModel::FieldIpv6Supported), QStringLiteral("Yes"));
    QCOMPARE(m_model->fieldText(0, DeviceInfoModel::FieldIpv4Gateway), QString());
    // An emptied address cell has no sort key at all, not an empty one.
    QVERIFY(!m_model->fieldIndex(0, DeviceInfoModel::FieldIpv4Gateway).data(DeviceInfoModel::IpSortRole).isValid());
}

void TestDeviceInfoModel::lookupFollowsSortingAndRemoval()
{
    const QStringList addresses = {"10.0.0.2", "9.255.255.255", "10.0.0.10", "192.168.1.64", "192.168.1.7"};
    for (int i = 0; i < addresses.size(); ++i)
        m_model->addDevice(makeDevice(i + 1, addresses.at(i)));

    m_model->sort(m_model->columnIndex(DeviceInfoModel::FieldIpv4Address), Qt::AscendingOrder);
    QStringList sorted;
    for (int row = 0; row < m_model->rowCount(); ++row)
        sorted.append(m_model->fieldText(row, DeviceInfoModel::FieldIpv4Address));
    QCOMPARE(sorted, QStringList({"9.255.255.255", "10.0.0.2", "10.0.0.10", "192.168.1.7", "192.168.1.64"}));

    m_model->removeDevice(makeDevice(3, "10.0.0.10"));
    m_model->updateDevice(makeDevice(5, "192.168.1.8"));
    QCOMPARE(m_model->fieldText(2, DeviceInfoModel::FieldIpv4Address), QStringLiteral("192.168.1.8"));

    // Every device still held must be found through its key at the row that shows its MAC. This
    // shows the lookup was rebuilt after the sort and the removal.
    for (int n : {1, 2, 4, 5}) {
        const VornDeviceInfo info = makeDevice(n);
        const int row = m_model->rowOf(QString::fromLatin1(fieldText(info.serialNumber)),
                                       QString::fromLatin1(fieldText(info.mac)));
        QVERIFY(row >= 0);
        QCOMPARE(m_model->fieldText(row, DeviceInfoModel::FieldMac), QString::fromLatin1(fieldText(info.mac)));
    }
    QCOMPARE(m_model->rowOf(QStringLiteral("VC-CAM3-SN000003"), QStringLiteral("00-1a-2b-00-00-03")), -1);

    // removeRows on the full range must also empty the lookup; a stale entry would let rowOf
    // return a row that no longer exists.
    m_model->removeRows(0, m_model->rowCount());
    QCOMPARE(m_model->rowOf(QStringLiteral("VC-CAM1-SN000001"), QStringLiteral("00-1a-2b-00-00-01")), -1);
}

void TestDeviceInfoModel::sameKeyTwiceFindsTopRow()
{
    // addDevice does not merge: device 7 is added twice, at rows 0 and 2.
    m_model->addDevice(makeDevice(7, "10.0.0.1"));
    m_model->addDevice(makeDevice(8));
    m_model->addDevice(makeDevice(7, "10.0.0.2"));
    m_model->updateDevice(makeDevice(7, "10.0.0.3"));
    QCOMPARE(m_model->fieldText(0, DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.0.0.3"));
    QCOMPARE(m_model->fieldText(2, DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.0.0.2"));
    m_model->removeDevice(makeDevice(7));
    QCOMPARE(m_model->rowCount(), 2);
    // Trace: the rows were device 7 (001), device 8 (002) and device 7 again (003). Removing the
    // top one renumbers the rest to 001 and 002.
    QCOMPARE(m_model->fieldText(1, DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.0.0.2"));
    QCOMPARE(m_model->fieldText(1, DeviceInfoModel::FieldId), QStringLiteral("002"));
}

void TestDeviceInfoModel::sortByColumnKind_data()
{
    // Rows are loaded through entryWith, so each row can set any field, including the protocol,
    // and can leave a field with no text.
    QTest::addColumn<int>("field");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("texts");    // of devices 1, 2, ... in arrival order; "-": no text
    QTest::addColumn<QStringList>("expected"); // from the top row down

    const int address = DeviceInfoModel::FieldIpv4Address;
    QTest::newRow("address by number") << address << Qt::AscendingOrder
                                       << QStringList{"10.0.0.10", "9.1.1.1", "10.0.0.9", "192.168.1.64"}
                                       << QStringList{"9.1.1.1", "10.0.0.9", "10.0.0.10", "192.168.1.64"};
    QTest::newRow("address descending") << address << Qt::DescendingOrder
                                        << QStringList{"10.0.0.10", "9.1.1.1", "10.0.0.9"}
                                        << QStringList{"10.0.0.10", "10.0.0.9", "9.1.1.1"};
    QTest::newRow("mask by number") << int(DeviceInfoModel::FieldIpv4Mask) << Qt::AscendingOrder
                                    << QStringList{"255.255.255.0", "255.0.0.0", "255.255.0.0"}
                                    << QStringList{"255.0.0.0", "255.255.0.0", "255.255.255.0"};
    // A missing gateway sorts before any address when ascending.
    QTest::newRow("gateway, none reported first") << int(DeviceInfoModel::FieldIpv4Gateway) << Qt::AscendingOrder
                                                  << QStringList{"10.0.0.1", "", "9.0.0.1"}
                                                  << QStringList{"", "9.0.0.1", "10.0.0.1"};
    // The compare is by character code, so capitals come before lower case: "A-nvr" < "a-cam" <
    // "b-cam".
    QTest::newRow("text, case-sensitive") << int(DeviceInfoModel::FieldDeviceType) << Qt::AscendingOrder
                                          << QStringList{"b-cam", "A-nvr", "a-cam"}
                                          << QStringList{"A-nvr", "a-cam", "b-cam"};
    // Unlike an empty gateway, a text cell with no data sorts after all texts when ascending and
    // before them when descending.
    QTest::newRow("text, rows without text last") << int(DeviceInfoModel::FieldSoftwareVersion) << Qt::AscendingOrder
                                                  << QStringList{"-", "V2", "V1"} << QStringList{"V1", "V2", "-"};
    QTest::newRow("text descending, rows without text first")
            << int(DeviceInfoModel::FieldSoftwareVersion) << Qt::DescendingOrder << QStringList{"V1", "-", "V2"}
            << QStringList{"-", "V2", "V1"};
    // Two equal texts keep their arrival order; sortByColumnKind checks this through the two "x"
    // rows.
    QTest::newRow("equal texts keep their order") << int(DeviceInfoModel::FieldDspVersion) << Qt::AscendingOrder
                                                  << QStringList{"x", "x", "w"} << QStringList{"w", "x", "x"};
    QTest::newRow("protocol") << int(DeviceInfoModel::FieldProtocol) << Qt::AscendingOrder
                              << QStringList{"VORN", "ONVIF", "VORN"} << QStringList{"ONVIF", "VORN", "VORN"};
    // Space padding makes text order equal number order: a space sorts before a digit, so "   80"
    // < "  554" < " 8000".
    QTest::newRow("padded port") << int(DeviceInfoModel::FieldPort) << Qt::AscendingOrder
                                 << QStringList{" 8000", "   80", "  554"} << QStringList{"   80", "  554", " 8000"};
}

void TestDeviceInfoModel::sortByColumnKind()
{
    QFETCH(int, field);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);

    for (int i = 0; i < texts.size(); ++i)
        m_model->addEntry(entryWith(i + 1, field, texts.at(i)));
    // A view's persistent index follows its row.
    const QPersistentModelIndex first = m_model->fieldIndex(0, DeviceInfoModel::FieldSerialNumber);
    const QString firstSerial = first.data().toString();

    m_model->sort(m_model->columnIndex(field), order);
    QCOMPARE(columnTexts(*m_model, field), expected);
    QCOMPARE(first.data().toString(), firstSerial);
    // keyOf and rowOfKey must agree after the sort, so the lookup follows moved rows.
    QCOMPARE(m_model->rowOfKey(m_model->keyOf(first.row())), first.row());
    // Only the "equal texts keep their order" row holds two "x" values.
    if (texts.count(QStringLiteral("x")) == 2) {
        // Stable: device 1 stays above device 2.
        QVERIFY(m_model->fieldText(1, DeviceInfoModel::FieldSerialNumber).startsWith(QStringLiteral("VC-CAM1-")));
        QVERIFY(m_model->fieldText(2, DeviceInfoModel::FieldSerialNumber).startsWith(QStringLiteral("VC-CAM2-")));
    }
}

void TestDeviceInfoModel::idsSortByNumber()
{
    // Past 999 the IDs grow a digit: "1000" comes after "999", not before "101".
    QVector<VornDeviceInfo> devices;
    // 1001 devices push the IDs past three digits, to "1000" and "1001".
    for (int n = 1; n <= 1001; ++n)
        devices.append(makeDevice(n));
    // Added in one batch; the IDs must still follow the list's order.
    m_model->addDevices(devices);

    m_model->sort(m_model->columnIndex(DeviceInfoModel::FieldId), Qt::DescendingOrder);
    // Descending by ID puts 1001 on top, so the ID sort compares numbers, not padded text.
    QCOMPARE(columnTexts(*m_model, DeviceInfoModel::FieldId).mid(0, 3), QStringList({"1001", "1000", "999"}));
    // The check column sorts in the same arrival order.
    m_model->sort(m_model->columnIndex(DeviceInfoModel::FieldCheck), Qt::AscendingOrder);
    // Sorting by the check column orders rows by arrival, so rows 998 to 1000 hold the last three
    // IDs.
    QCOMPARE(columnTexts(*m_model, DeviceInfoModel::FieldId).mid(998, 3), QStringList({"999", "1000", "1001"}));
}

void TestDeviceInfoModel::checkStateThroughSetData_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("role");
    // Each value is set in turn on row 1's cell in the given field and role; accepted is the
    // result expected from every call.
    QTest::addColumn<QVariantList>("values");  // set one after the other on row 1
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("announcements");  // dataChanged with the check state role

    const int check = DeviceInfoModel::FieldCheck;
    const int state = Qt::CheckStateRole;
    // A tick announces one change, a second identical tick announces nothing, and unticking an
    // unticked row announces nothing.
    QTest::newRow("tick") << check << state << QVariantList{Qt::Checked} << true << int(Qt::Checked) << 1;
    QTest::newRow("tick twice, told once") << check << state << QVariantList{Qt::Checked, Qt::Checked} << true
                                           << int(Qt::Checked) << 1;
    QTest::newRow("tick and untick") << check << state << QVariantList{Qt::Checked, Qt::Unchecked} << true
                                     << int(Qt::Unchecked) << 2;
    QTest::newRow("untick an unticked row") << check << state << QVariantList{Qt::Unchecked} << true
                                            << int(Qt::Unchecked) << 0;
    // The int 2 is accepted as Qt::Checked, so a delegate passing a plain number works.
    QTest::newRow("tick as a number") << check << state << QVariantList{2} << true << int(Qt::Checked) << 1;
    // Only CheckStateRole on the check column is accepted; edit text there, or a check state on
    // another column, is refused and changes nothing.
    QTest::newRow("text of the check cell") << check << int(Qt::EditRole) << QVariantList{QStringLiteral("x")}
                                            << false << int(Qt::Unchecked) << 0;
    QTest::newRow("check state of another column") << int(DeviceInfoModel::FieldMac) << state
                                                   << QVariantList{Qt::Checked} << false << int(Qt::Unchecked) << 0;
}

void TestDeviceInfoModel::checkStateThroughSetData()
{
    QFETCH(int, field);
    QFETCH(int, role);
    QFETCH(QVariantList, values);
    QFETCH(bool, accepted);
    QFETCH(int, state);
    QFETCH(int, announcements);

    for (int n = 1; n <= 3; ++n)
        m_model->addDevice(makeDevice(n));
    // Row 2 starts ticked, so checkedCount is 1 before any setData and must come out as 1 or 2.
    m_model->setCheckState(2, Qt::Checked);
    // Created after setup, so the spy counts only changes caused by the setData calls.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    for (const QVariant &value : std::as_const(values))
        QCOMPARE(m_model->setData(m_model->fieldIndex(1, field), value, role), accepted);

    QCOMPARE(m_model->checkState(1), Qt::CheckState(state));
    // The check cell's CheckStateRole data must match checkState.
    QCOMPARE(m_model->fieldIndex(1, DeviceInfoModel::FieldCheck).data(Qt::CheckStateRole).toInt(), state);
    QCOMPARE(m_model->checkedCount(), 1 + (state == Qt::Checked ? 1 : 0));
    QCOMPARE(int(changed.count()), announcements);
    for (const QList<QVariant> &arguments : std::as_const(changed)) {
        // Each announcement must point at row 1's check cell and list the check state role.
        QCOMPARE(arguments.at(0).toModelIndex(), m_model->fieldIndex(1, DeviceInfoModel::FieldCheck));
        QVERIFY(arguments.at(2).value<QList<int>>().contains(Qt::CheckStateRole));
    }
    // The other rows keep theirs.
    QCOMPARE(m_model->checkState(0), Qt::Unchecked);
    QCOMPARE(m_model->checkState(2), Qt::Checked);
}

void TestDeviceInfoModel::removalKeepsLookup_data()
{
    QTest::addColumn<bool>("sortedByAddress");
    QTest::addColumn<QList<int>>("departing"); // device numbers, in the order they leave

    QTest::newRow("top row") << false << QList<int>{1};
    QTest::newRow("bottom row") << false << QList<int>{6};
    QTest::newRow("middle rows") << false << QList<int>{3, 4};
    QTest::newRow("after a sort, ticked row") << true << QList<int>{2};
    QTest::newRow("after a sort, several") << true << QList<int>{5, 1, 6};
}

void TestDeviceInfoModel::removalKeepsLookup()
{
    QFETCH(bool, sortedByAddress);
    QFETCH(QList<int>, departing);

    // Addresses in reverse of arrival, so that sorting by address turns the rows around.
    for (int n = 1; n <= 6; ++n)
        m_model->addDevice(makeDevice(n, QStringLiteral("10.0.0.%1").arg(10 - n)));
    // The tick is placed through the lookup, so device 2 is ticked wherever its row ends up.
    m_model->setCheckState(m_model->rowOf(QString::fromLatin1(fieldText(makeDevice(2).serialNumber)),
                                          QString::fromLatin1(fieldText(makeDevice(2).mac))),
                           Qt::Checked);
    if (sortedByAddress)
        m_model->sort(m_model->columnIndex(DeviceInfoModel::FieldIpv4Address), Qt::AscendingOrder);

    for (int n : std::as_const(departing))
        QVERIFY(m_model->removeDevice(makeDevice(n)));

    QCOMPARE(m_model->rowCount(), 6 - departing.size());
    // A removed ticked row must no longer count as checked.
    QCOMPARE(m_model->checkedCount(), departing.contains(2) ? 0 : 1);
    for (int n = 1; n <= 6; ++n) {
        const VornDeviceInfo device = makeDevice(n);
        const int row = m_model->rowOf(QString::fromLatin1(fieldText(device.serialNumber)),
                                       QString::fromLatin1(fieldText(device.mac)));
        if (departing.contains(n)) {
            QCOMPARE(row, -1);
            continue;
        }
        QVERIFY(row >= 0);
        QCOMPARE(m_model->fieldText(row, DeviceInfoModel::FieldMac), QString::fromLatin1(fieldText(device.mac)));
        // Every remaining device keeps its own tick state at its new row, so ticks move with rows
        // and are not left behind at old row numbers.
        QCOMPARE(m_model->checkState(row), n == 2 ? Qt::Checked : Qt::Unchecked);
    }
}

void TestDeviceInfoModel::changedTextsAreAnnounced_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("announced");

    // Each row changes one part of device 2's record and says whether the update must announce the
    // field's column.
    QTest::newRow("model") << Tweak([](VornDeviceInfo &d) { copyTextField(d.deviceDescription, "NVR-7608"); })
                           << int(DeviceInfoModel::FieldDeviceType) << "NVR-7608" << true;
    QTest::newRow("address") << Tweak([](VornDeviceInfo &d) { copyTextField(d.ipv4Address, "172.16.0.5"); })
                             << int(DeviceInfoModel::FieldIpv4Address) << "172.16.0.5" << true;
    QTest::newRow("activation") << Tweak([](VornDeviceInfo &d) { d.activationState = 1; })
                                << int(DeviceInfoModel::FieldActivate) << "Not activated" << true;
    // An unlisted cloud value keeps the earlier "Yes", as updateKeepsCellsForUnknownValues shows,
    // so nothing is announced.
    QTest::newRow("a value the list keeps") << Tweak([](VornDeviceInfo &d) { d.cloudSupport = 9; })
                                            << int(DeviceInfoModel::FieldCloudSupport) << "Yes" << false;
    QTest::newRow("the same record") << Tweak([](VornDeviceInfo &) {}) << int(DeviceInfoModel::FieldMac)
                                     << QString::fromLatin1(fieldText(makeDevice(2).mac)) << false;
}

void TestDeviceInfoModel::changedTextsAreAnnounced()
{
    QFETCH(Tweak, tweak);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, announced);

    m_model->addDevice(makeDevice(1));
    m_model->addDevice(makeDevice(2));
    VornDeviceInfo changed = makeDevice(2);
    tweak(changed);
    // Watches only the update.
    QSignalSpy spy(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->updateDevice(changed);

    QCOMPARE(m_model->fieldText(1, field), text);
    const int column = m_model->columnIndex(field);
    bool told = false;
    for (const QList<QVariant> &arguments : std::as_const(spy)) {
        const QModelIndex topLeft = arguments.at(0).toModelIndex();
        const QModelIndex bottomRight = arguments.at(1).toModelIndex();
        // Every announcement must be limited to the updated row.
        QCOMPARE(topLeft.row(), 1);
        QCOMPARE(bottomRight.row(), 1);
        // The field counts as announced if its column lies in any announced range, so one wide
        // range covering several columns also passes.
        told = told || (topLeft.column() <= column && column <= bottomRight.column());
    }
    QCOMPARE(told, announced);
    // No change in what the row shows must mean no signal at all, not just none for this column.
    if (!announced)
        QCOMPARE(spy.count(), 0);
    // The other row is untouched.
    QCOMPARE(m_model->fieldText(0, DeviceInfoModel::FieldDeviceType), QStringLiteral("VC-2120F-I"));
}

void TestDeviceInfoModel::columnMapFromFile()
{
    // Serial number (field 10) shown in column 2, device type (field 2) in column 10.
    QList<int> values = naturalOrder();
    // Entries 2 and 10 are swapped, so fields 2 and 10 trade columns.
    values[2] = 10;
    values[10] = 2;
    QVERIFY(writeFile(m_columnFile, columnFileXml(values).toUtf8()));
    auto model = makeModel();
    // Returns true when the model took its column layout from the file.
    QVERIFY(model->columnMapFromFile());
    QCOMPARE(model->columnIndex(DeviceInfoModel::FieldSerialNumber), 2);
    // Field numbers below 0 or at FieldCount and above have no column.
    QCOMPARE(model->columnIndex(-1), -1);
    QCOMPARE(model->columnIndex(DeviceInfoModel::FieldCount), -1);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Serial Number"));
    QCOMPARE(model->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Device Type"));

    model->addDevice(makeDevice(1));
    // Cell data follows the layout: column 2 shows the serial number and column 10 the device
    // type.
    QVERIFY(model->index(0, 2).data().toString().startsWith(QStringLiteral("VC-CAM1-")));
    QCOMPARE(model->index(0, 10).data().toString(), QStringLiteral("VC-2120F-I"));
    // The serial number read back from its mapped column still works as a lookup key.
    QVERIFY(model->rowOf(model->index(0, 2).data().toString(), QStringLiteral("00-1a-2b-00-00-01")) == 0);
}

// A device no trusted maker certified is marked in the identity column (icon, fingerprint in the
// tooltip); a later certified record of it clears the mark, and the identity-changed mark of the
// row leaves that tooltip alone.
void TestDeviceInfoModel::identityColumnShowsVerification()
{
    // Device 3's record is marked unverified before it is added.
    VornDeviceInfo device = makeDevice(3);
    device.unverified = 1;
    m_model->addDevice(device);
    const QModelIndex cell = m_model->fieldIndex(0, DeviceInfoModel::FieldIdentity);
    QCOMPARE(cell.data().toString(), QStringLiteral("Unverified"));
    QVERIFY(m_model->unverified(0));
    QVERIFY(!cell.data(Qt::DecorationRole).isNull());
    // The fingerprint text is shown in groups of four characters separated by spaces, and the
    // tooltip repeats it.
    QCOMPARE(m_model->keyFingerprint(0), QStringLiteral("AAAA AAAA AAAA AAAA"));
    QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("AAAA AAAA AAAA AAAA")));

    device.identityChanged = 1;
    // Setting and then clearing the identity-changed mark must leave the fingerprint in the
    // tooltip.
    m_model->markIdentity(device);
    device.identityChanged = 0;
    m_model->markIdentity(device);
    QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("AAAA AAAA AAAA AAAA")));

    device.unverified = 0;
    // Changes the fingerprint's first byte so the test can see the displayed fingerprint follow
    // the new record.
    device.keyFingerprint[0] = 0xff;
    m_model->updateDevice(device);
    // The persistent cell index from before the update still reads the updated row.
    QCOMPARE(cell.data().toString(), QStringLiteral("Certified"));
    QVERIFY(!m_model->unverified(0));
    QVERIFY(cell.data(Qt::DecorationRole).isNull());
    // Only the first group changes, since only the first byte was changed.
    QCOMPARE(m_model->keyFingerprint(0), QStringLiteral("74AA AAAA AAAA AAAA"));
}

// A column file written before the identity column keeps its order; that column comes last.
void TestDeviceInfoModel::columnFileFromBeforeTheIdentityColumn()
{
    // Keeps only the entries that existed before the identity column, with fields 2 and 10 swapped
    // as in columnMapFromFile.
    QList<int> values = naturalOrder().mid(0, DeviceInfoModel::kFieldsBeforeIdentity);
    values[2] = 10;
    values[10] = 2;
    QVERIFY(writeFile(m_columnFile, columnFileXml(values).toUtf8()));
    auto model = makeModel();
    // The shorter file is still accepted, not treated as broken.
    QVERIFY(model->columnMapFromFile());
    QCOMPARE(model->columnIndex(DeviceInfoModel::FieldSerialNumber), 2);
    // A column missing from the file is placed at its natural index.
    QCOMPARE(model->columnIndex(DeviceInfoModel::FieldIdentity), int(DeviceInfoModel::FieldIdentity));
    QCOMPARE(model->headerData(DeviceInfoModel::FieldIdentity, Qt::Horizontal).toString(), QStringLiteral("Identity"));
}

void TestDeviceInfoModel::columnFileFallback_data()
{
    // Each row gives the file's content and whether the file exists; every row must make the model
    // fall back to natural order.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");

    // One entry short of the layout from before the identity column.
    QList<int> short24 = naturalOrder().mid(0, DeviceInfoModel::kFieldsBeforeIdentity - 1);
    // Value 4 appears twice, so two fields would claim one column.
    QList<int> duplicate = naturalOrder();
    duplicate[5] = 4;
    QList<int> tooHigh = naturalOrder();
    // FieldCount is one past the last valid column.
    tooHigh[24] = DeviceInfoModel::FieldCount;
    // A file from before the identity column that already names that column for another field.
    QList<int> oldClaimsNewColumn = naturalOrder().mid(0, DeviceInfoModel::kFieldsBeforeIdentity);
    // The short file gives the identity column's index to field 3, which conflicts with the
    // default place of the new column, so the file is refused.
    oldClaimsNewColumn[3] = DeviceInfoModel::FieldIdentity;
    QList<int> negative = naturalOrder();
    negative[0] = -1;

    QTest::newRow("missing") << QByteArray() << false;
    // A zero-length file, as opposed to no file.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not xml") << QByteArray("column order: natural") << true;
    QTest::newRow("24 entries") << columnFileXml(short24).toUtf8() << true;
    QTest::newRow("duplicate") << columnFileXml(duplicate).toUtf8() << true;
    QTest::newRow("out of range") << columnFileXml(tooHigh).toUtf8() << true;
    QTest::newRow("old layout naming the new column") << columnFileXml(oldClaimsNewColumn).toUtf8() << true;
    QTest::newRow("negative") << columnFileXml(negative).toUtf8() << true;
    // Replaces every ">7<", so entry 7's field and IndexValue both become non-numeric text.
    QTest::newRow("not a number") << QByteArray(columnFileXml(naturalOrder()).replace(">7<", ">seven<").toUtf8()) << true;
}

void TestDeviceInfoModel::columnFileFallback()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);

    // Remove first so that the "missing" row really has no file.
    QFile::remove(m_columnFile);
    if (create)
        QVERIFY(writeFile(m_columnFile, content));
    // The fallback must log a debug message about natural column order; QtTest fails the test if
    // that message is not seen.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("natural column order")));
    auto model = makeModel();
    // False reports that the layout did not come from the file.
    QVERIFY(!model->columnMapFromFile());
    for (int field = 0; field < DeviceInfoModel::FieldCount; ++field)
        QCOMPARE(model->columnIndex(field), field);
    QCOMPARE(model->columnCount(), int(DeviceInfoModel::FieldCount));
    QCOMPARE(model->headerData(DeviceInfoModel::FieldMac, Qt::Horizontal).toString(), QStringLiteral("MAC"));
}

// The file must record each field's new column after one column move.
void TestDeviceInfoModel::moveColumnRewritesFile_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("changed");  // pairs: entry, new value

    // Moving column 5 to 2 puts field 5 at 2 and shifts fields 2 to 4 right by one: entries 2 to 5
    // become 3, 4, 5, 2.
    QTest::newRow("5 to 2") << 5 << 2 << QList<int>{2, 3, 3, 4, 4, 5, 5, 2};
    QTest::newRow("2 to 5") << 2 << 5 << QList<int>{2, 5, 3, 2, 4, 3, 5, 4};
    // A move between neighbours just swaps their two entries.
    QTest::newRow("24 to 23") << 24 << 23 << QList<int>{23, 24, 24, 23};
}

void TestDeviceInfoModel::moveColumnRewritesFile()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, changed);

    QList<int> expected = naturalOrder();
    // Starts from the natural layout and applies the listed pairs.
    for (int i = 0; i < changed.size(); i += 2)
        expected[changed.at(i)] = changed.at(i + 1);

    // moveColumn takes column numbers; in the natural layout these equal field numbers.
    m_model->moveColumn(from, to);
    QCOMPARE(indexValues(m_columnFile), expected);
    // The running table keeps its columns; the new order is for the next start.
    QCOMPARE(m_model->columnIndex(from), from);
    // A model built now reads the rewritten file and shows the moved field at its new column.
    auto next = makeModel();
    QVERIFY(next->columnMapFromFile());
    QCOMPARE(next->columnIndex(from), to);
}

// A file written before later columns places them only by default; a move that shifts the
// columns in between must leave every column its own place.
void TestDeviceInfoModel::moveColumnInAnOlderFile_data()
{
    // entries is how many leading entries the older file holds; columns past them are placed only
    // by default.
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("before the identity column: identity to 5")
        << int(DeviceInfoModel::kFieldsBeforeIdentity) << int(DeviceInfoModel::FieldIdentity) << 5;
    QTest::newRow("before the maker column: location to 5")
        << int(DeviceInfoModel::FieldManufacturer) << int(DeviceInfoModel::FieldLocation) << 5;
    QTest::newRow("before the maker column: 3 to the service address")
        << int(DeviceInfoModel::FieldManufacturer) << 3 << int(DeviceInfoModel::FieldServiceAddress);
}

void TestDeviceInfoModel::moveColumnInAnOlderFile()
{
    QFETCH(int, entries);
    QFETCH(int, from);
    QFETCH(int, to);

    // Writes a file with only the first entries of the natural layout.
    QVERIFY(writeFile(m_columnFile, columnFileXml(naturalOrder().mid(0, entries)).toUtf8()));
    auto model = makeModel();
    QVERIFY(model->columnMapFromFile());
    model->moveColumn(from, to);

    auto next = makeModel();
    QVERIFY(next->columnMapFromFile());
    QCOMPARE(next->columnIndex(from), to);
    // Columns passed over shift one place back toward from's old position: down when moving right
    // and up when moving left.
    const int step = from < to ? -1 : 1;
    for (int field = 0; field < DeviceInfoModel::FieldCount; ++field) {
        // For from < to, the fields in (from, to] shift down; for from > to, the fields in [to,
        // from) shift up. For example, moving 3 to 6 moves fields 4, 5 and 6 to 3, 4 and 5.
        const bool between = from < to ? field > from && field <= to : field >= to && field < from;
        if (field != from)
            QCOMPARE(next->columnIndex(field), between ? field + step : field);
    }
}

void TestDeviceInfoModel::moveColumnKeepsWhatIsNotOurs_data()
{
    // Each row gives a starting file, its permission bits, whether moving column 5 to 4 must
    // rewrite it, and text the file must still hold afterwards.
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<QByteArrayList>("kept");  // byte strings the file still holds afterwards

    // Entries 3..5 hold a custom order: moving visual 5 to 4 swaps them back.
    QList<int> custom = naturalOrder();
    // Fields 4 and 5 are swapped, so the move takes the layout back to natural.
    custom[4] = 5;
    custom[5] = 4;
    QString extra = columnFileXml(custom);
    // Appends an entry past the program's own entries, carrying an element the model does not
    // read.
    extra.replace(QStringLiteral("</ColumnConfig>"),
                  QStringLiteral("<Column><Field>26</Field><IndexValue>3</IndexValue><Note>mine</Note></Column>"
                                 "</ColumnConfig>"));
    QString commented = columnFileXml(custom);
    commented.replace(QStringLiteral("<?xml version=\"1.0\"?>"),
                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Adds an explicit encoding and a comment with non-ASCII text; both must survive a rewrite
    // byte for byte.
    commented.replace(QStringLiteral("<ColumnConfig>"), QStringLiteral("<ColumnConfig><!-- 列的顺序 \u00df -->"));

    // A read-only file is not rewritten, and the move must leave its bytes unchanged.
    QTest::newRow("read-only file") << columnFileXml(custom).toUtf8() << 0444 << false << QByteArrayList();
    QTest::newRow("mode kept") << columnFileXml(custom).toUtf8() << 0640 << true << QByteArrayList();
    QTest::newRow("extra entry kept") << extra.toUtf8() << 0644 << true
                                      << QByteArrayList{"<Note>mine</Note>"};
    QTest::newRow("UTF-8 comment kept") << commented.toUtf8() << 0644 << true
                                        << QByteArrayList{"encoding=\"UTF-8\"", QStringLiteral("<!-- 列的顺序 \u00df -->").toUtf8()};
    // A file with one entry and no Field is unusable; the move must leave it as it is, not replace
    // it.
    QTest::newRow("unusable file left alone")
            << QByteArray("<ColumnConfig><Column><IndexValue>3</IndexValue></Column></ColumnConfig>") << 0644 << false
            << QByteArrayList();
    // With no file, the move creates one; mode does not apply because there is no file to set it
    // on.
    QTest::newRow("missing file created") << QByteArray() << 0 << true << QByteArrayList();
}

void TestDeviceInfoModel::moveColumnKeepsWhatIsNotOurs()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(bool, rewritten);
    QFETCH(QByteArrayList, kept);

    // Remove first so the "missing file created" row starts with no file.
    QFile::remove(m_columnFile);
    QList<int> original;
    if (!content.isEmpty()) {
        QVERIFY(writeFile(m_columnFile, content));
        // Kept to compare the entries past the program's columns after the rewrite.
        original = indexValues(m_columnFile);
        // Turns the octal mode into Qt permission flags. Only owner read and write, group read and
        // other read are mapped; other bits are ignored.
        QVERIFY(QFile::setPermissions(m_columnFile, QFileDevice::Permissions(
                (mode & 0400 ? QFileDevice::ReadOwner : 0) | (mode & 0200 ? QFileDevice::WriteOwner : 0)
                | (mode & 0040 ? QFileDevice::ReadGroup : 0) | (mode & 0004 ? QFileDevice::ReadOther : 0))));
    }
    // Taken before the model opens the file, so the rewrite can be checked for keeping the
    // permissions.
    const QFileDevice::Permissions before = QFileInfo(m_columnFile).permissions();
    auto model = makeModel();
    model->moveColumn(5, 4);

    QVERIFY(QFile::exists(m_columnFile));
    QFile file(m_columnFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    if (!rewritten) {
        // If the file is not rewritten, it must be byte for byte the same.
        QCOMPARE(after, content);
    } else {
        QList<int> expected = naturalOrder();
        // With a file present, the custom swap is undone and the result is natural order. With no
        // file, the move is applied to natural order and swaps 4 and 5.
        if (content.isEmpty()) {
            expected[4] = 5;
            expected[5] = 4;
        }
        const QList<int> values = indexValues(m_columnFile);
        QCOMPARE(values.mid(0, DeviceInfoModel::FieldCount), expected);
        // Entries past the table's columns are not the program's and keep their values.
        QCOMPARE(values.mid(DeviceInfoModel::FieldCount), original.mid(DeviceInfoModel::FieldCount));
    }
    if (!content.isEmpty())
        QCOMPARE(QFileInfo(m_columnFile).permissions(), before);
    for (const QByteArray &piece : std::as_const(kept))
        QVERIFY2(after.contains(piece), after.constData());
}

void TestDeviceInfoModel::movedColumnsGoToTheUsersFile_data()
{
    // The program's own column file is only read; the user's file holds the result after moving
    // column 5 to 4.
    QTest::addColumn<QByteArray>("shipped");
    QTest::addColumn<QList<int>>("expected"); // the user's file after moving visual 5 to 4

    QList<int> custom = naturalOrder();
    custom[4] = 5;
    custom[5] = 4;
    // The shipped layout swaps 4 and 5, and the move undoes the swap, so the user's file comes out
    // in natural order.
    QTest::newRow("the shipped order, moved") << columnFileXml(custom).toUtf8() << naturalOrder();
    QList<int> moved = naturalOrder();
    moved[4] = 5;
    moved[5] = 4;
    // With an unusable shipped file, the move applies to natural order.
    QTest::newRow("an unusable shipped file: the natural order, moved")
        << QByteArray("<ColumnConfig><Column><IndexValue>3</IndexValue></Column></ColumnConfig>") << moved;
}

void TestDeviceInfoModel::movedColumnsGoToTheUsersFile()
{
    QFETCH(QByteArray, shipped);
    QFETCH(QList<int>, expected);

    // The program's folder is read-only once installed: its file is only read.
    QVERIFY(writeFile(m_columnFile, shipped));
    // Settings are built by hand to add a separate user file; versionType and type keep the
    // Settings defaults.
    DeviceInfoModel::Settings settings;
    settings.columnFile = m_columnFile;
    // The user file's folders do not exist yet, so the move must create them.
    settings.savedColumnFile = m_dir->filePath(QStringLiteral("config/vorn-tool/ColumnConfig.xml"));
    DeviceInfoModel model(settings);
    model.moveColumn(5, 4);

    // The user file holds the moved layout, while the shipped file keeps its exact bytes.
    QCOMPARE(indexValues(settings.savedColumnFile), expected);
    QFile file(m_columnFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), shipped);

    // A second move applies to the user's file.
    model.moveColumn(4, 5);
    // The second move must start from the user's file, not the shipped one, so it just swaps 4 and
    // 5 back.
    QList<int> back = expected;
    std::swap(back[4], back[5]);
    QCOMPARE(indexValues(settings.savedColumnFile), back);
}

void TestDeviceInfoModel::devicesOutsideTheLocalSubnetsAreMarked_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("outside");

    // One case per address, run once for each protocol.
    struct Case
    {
        const char *name;
        const char *address;
        bool outside;
    };
    const Case cases[] = {
        {"in the /24", "192.168.1.64", false},
        {"in the /16 of the second interface", "10.20.99.3", false},
        {"next subnet", "192.168.2.64", true},
        {"just outside the /16", "10.21.0.1", true},
        {"factory default elsewhere", "192.0.0.64", true},
        {"no address told", "", false},
    };
    // addRow names each row "protocol, case", so each failure names both.
    for (const char *protocol : {"VORN", "ONVIF"}) {
        for (const Case &c : cases)
            QTest::addRow("%s, %s", protocol, c.name) << QString::fromLatin1(protocol) << QString::fromLatin1(c.address)
                                                      << c.outside;
    }
}

// A device the computer cannot reach without a router (its address in none of the computer's
// subnets) is marked on its address cell, whichever protocol found it, and the tooltip names the
// address and the subnets; a change of address that brings it in takes the mark away.
void TestDeviceInfoModel::devicesOutsideTheLocalSubnetsAreMarked()
{
    QFETCH(QString, protocol);
    QFETCH(QString, address);
    QFETCH(bool, outside);

    // The subnets are given as an interface address and a prefix length; the tooltip is expected
    // to show them as networks, with host bits cleared.
    m_model->setLocalSubnets(VornTool::LocalSubnets({{QHostAddress(QStringLiteral("192.168.1.10")), 24},
                                                     {QHostAddress(QStringLiteral("10.20.0.5")), 16}}));
    VornTool::DeviceEntry entry;
    if (protocol == QLatin1String("VORN")) {
        entry = VornTool::vornEntry(makeDevice(1));
        // A VORN record gets its address through the entry's text field.
        entry.setText(VornTool::DeviceField::Ipv4Address, address);
    } else {
        onvif::DiscoveredDevice device;
        device.endpointReference = QStringLiteral("urn:uuid:1");
        // An ONVIF device gives its address only inside its service URL. With no address, it has
        // no URL at all.
        if (!address.isEmpty())
            device.xaddrs = QStringList{QStringLiteral("http://%1/onvif/device_service").arg(address)};
        entry = VornTool::onvifEntry(device);
    }
    m_model->addEntry(entry);
    QCOMPARE(m_model->outsideLocalSubnets(0), outside);
    const QModelIndex cell = m_model->fieldIndex(0, DeviceInfoModel::FieldIpv4Address);
    // For both protocols, the address cell shows the bare address, so the ONVIF entry takes the
    // host out of the URL.
    QCOMPARE(cell.data().toString(), address);
    // A marked cell carries an icon; an unmarked one has no decoration at all.
    QCOMPARE(cell.data(Qt::DecorationRole).isValid(), outside);
    if (outside) {
        // The tooltip names the address and every local subnet in the order given.
        QVERIFY2(cell.data(Qt::ToolTipRole).toString().contains(address), qPrintable(cell.data(Qt::ToolTipRole).toString()));
        QVERIFY2(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("192.168.1.0/24, 10.20.0.0/16")), qPrintable(cell.data(Qt::ToolTipRole).toString()));
    } else {
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QString());
    }

    // The computer joins the device's subnet: the mark goes.
    if (outside) {
        // Replacing the subnets must recheck rows already in the table, not only new arrivals.
        m_model->setLocalSubnets(VornTool::LocalSubnets({{QHostAddress(address), 24}}));
        QVERIFY(!m_model->outsideLocalSubnets(0));
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QString());
        QVERIFY(!cell.data(Qt::DecorationRole).isValid());
    }
}

// Creates the application object and runs every test slot.
QTEST_MAIN(TestDeviceInfoModel)
#include "tst_deviceinfomodel.moc"
