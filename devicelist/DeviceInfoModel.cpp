/*
 * Holds the discovered devices as a flat table model, one Row per device entry, and keeps two
 * numberings apart: fields (what a cell means) and columns (where it shows), linked by m_columnMap
 * and its inverse m_fieldOfColumn, which come from an XML column file or the natural order.
 * Entries arrive through stageEntry and insertStagedRows, are found again by key through the
 * m_rowsByKey multi-hash, and are updated by fillRow, which reports only the span of columns that
 * changed. Each row keeps its arrival ID, kept gapless by closeIdGap, apart from its position,
 * which renumberPositions and sort keep equal to its index in m_rows. sort reorders the owned rows
 * between layout signals and carries persistent indexes along, while moveColumn rewrites the
 * user's column file.
 */
#include "DeviceInfoModel.h"

#include "VornDeviceInfo.h"
#include "VornEntry.h"

#include "CloudBrand.h"
#include "ConfigureManager.h"
#include "CIpStandardItem.h"
#include "IPToFullString.h"
#include "SettingsFiles.h"
#include "XmlNode.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSaveFile>
#include <QSet>
#include <QStyle>

#include <algorithm>
#include <array>

namespace VornTool {

// entryField and tableField convert by plain offsets: entry fields DeviceType to Identity map to
// consecutive table fields from FieldDeviceType, and Manufacturer onward map to consecutive table
// fields from FieldManufacturer, with FieldProtocol wedged between them and having no entry field;
// reordering either enum fails the build here instead of putting texts in the wrong cells.
static_assert(DeviceInfoModel::FieldIdentity - DeviceInfoModel::FieldDeviceType == int(DeviceField::Identity)
                      && DeviceInfoModel::FieldMac - DeviceInfoModel::FieldDeviceType == int(DeviceField::Mac)
                      && DeviceInfoModel::FieldIpv4Address - DeviceInfoModel::FieldDeviceType
                              == int(DeviceField::Ipv4Address)
                      && DeviceInfoModel::FieldProtocol == DeviceInfoModel::FieldIdentity + 1
                      && DeviceInfoModel::FieldServiceAddress - DeviceInfoModel::FieldManufacturer
                              == int(DeviceField::ServiceAddress) - int(DeviceField::Manufacturer)
                      && int(DeviceField::Manufacturer) == int(DeviceField::Identity) + 1
                      && DeviceInfoModel::FieldCount == DeviceInfoModel::FieldServiceAddress + 1,
              "the table's device fields are the entry's, in the entry's order");

// One device's row: the texts its entry gave, and what the cells show besides them. Texts many rows
// repeat ("N/A", "Yes", the protocol's name) share one copy.
struct DeviceInfoModel::Row
{
    // Indexed by DeviceField, not by table field; a text counts only while its bit in withText is
    // set.
    std::array<QString, DeviceEntry::FieldCount> texts;
    // Several rows may share one key; m_rowsByKey holds each of them under it.
    QString key;
    QString protocol;
    QString fingerprint;
    // The ID is renumbered by closeIdGap, the position by renumberPositions; sort and rowOfKey
    // read position to know where a row stands in m_rows.
    int id = 0;       // arrival number, shown as the ID
    int position = 0; // model row
    // One bit per DeviceField index (1u << index), so every DeviceField index has to stay below
    // 32.
    quint32 withText = 0; // the entry fields that have a text (a field the first entry kept has none)
    DeviceCapabilities capabilities;
    DeviceEntry::Activation activation = DeviceEntry::Activation::Unknown;
    bool checked = false;
    bool unverified = false;
    bool identityChanged = false;
    // Set by judgeReach when the row is made and re-judged on each update or change of subnets.
    bool outside = false; // the IPv4 address lies in none of the local subnets
};

namespace {

// Foreground of every cell except the Activate cell of a device that is not activated, which is
// red.
const QColor kCellColour(QStringLiteral("#666666"));

} // namespace

// False for the fields before FieldDeviceType and for FieldProtocol, which take their text from
// elsewhere in the row rather than from the entry's texts.
bool DeviceInfoModel::isEntryField(int field)
{
    return (field >= FieldDeviceType && field <= FieldIdentity) || (field >= FieldManufacturer && field < FieldCount);
}

// Only meaningful where isEntryField holds; for example FieldManufacturer + 2 gives
// DeviceField::Manufacturer + 2, and FieldDeviceType + 3 gives DeviceField(3).
DeviceField DeviceInfoModel::entryField(int field)
{
    if (field >= FieldManufacturer)
        return DeviceField(int(DeviceField::Manufacturer) + field - FieldManufacturer);
    return DeviceField(field - FieldDeviceType);
}

namespace {

// The table's field of an entry's field (the inverse of DeviceInfoModel::entryField).
int tableField(DeviceField field)
{
    // Entry fields from Manufacturer on skip over FieldProtocol, which is why the two ranges take
    // different bases.
    if (field >= DeviceField::Manufacturer)
        return DeviceInfoModel::FieldManufacturer + int(field) - int(DeviceField::Manufacturer);
    return DeviceInfoModel::FieldDeviceType + int(field);
}

// These columns sort by a numeric address key and are the only ones that answer IpSortRole.
bool isAddressField(int field)
{
    return field == DeviceInfoModel::FieldIpv4Address || field == DeviceInfoModel::FieldIpv4Gateway
            || field == DeviceInfoModel::FieldIpv4Mask;
}

const QIcon &warningIcon()
{
    // Built once on first use from the application's style, so it can only be asked for once a
    // QApplication exists.
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return icon;
}

const QIcon &questionIcon()
{
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    return icon;
}

} // namespace

// Reads the shipped and the user's column file paths and the version and type that decide the
// cloud column headers.
DeviceInfoModel::Settings DeviceInfoModel::Settings::fromConfiguration()
{
    Settings settings;
    settings.columnFile = aptui::settingsPath(QStringLiteral("ColumnConfig.xml"));
    settings.savedColumnFile = aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml"));
    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    settings.versionType = configuration->versionType();
    settings.type = configuration->type();
    return settings;
}

DeviceInfoModel::DeviceInfoModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Takes its settings from the configuration singleton; the other constructor lets a caller
    // give them directly.
    init(Settings::fromConfiguration());
}

DeviceInfoModel::DeviceInfoModel(const Settings &settings, QObject *parent)
    : QAbstractTableModel(parent)
{
    init(settings);
}

DeviceInfoModel::~DeviceInfoModel() = default;

void DeviceInfoModel::init(const Settings &settings)
{
    // Captured once here; setLocalSubnets replaces them and re-judges every row.
    m_localSubnets = LocalSubnets::ofThisComputer();
    m_localSubnetsText = m_localSubnets.text();
    m_columnFile = settings.columnFile;
    // Without a user path, column moves are written back into the column file that was read.
    m_savedColumnFile = settings.savedColumnFile.isEmpty() ? settings.columnFile : settings.savedColumnFile;
    loadColumnMap();
    // m_fieldOfColumn is the inverse of m_columnMap; readColumnMap only returns maps whose entries
    // are distinct and within 0..FieldCount-1, so each column gets exactly one field. A map that
    // sends field 0 to column 3 makes m_fieldOfColumn[3] equal 0.
    m_fieldOfColumn = QVector<int>(FieldCount, -1);
    for (int field = 0; field < FieldCount; ++field)
        m_fieldOfColumn[m_columnMap.at(field)] = field;
    // Sized before setupHeaders because setHeaderData refuses any section at or beyond
    // m_headers.size().
    m_headers.resize(FieldCount);
    setupHeaders(settings.versionType, settings.type);
}

QVector<int> DeviceInfoModel::naturalColumnMap()
{
    // Field i in column i; used whenever the column file cannot be used.
    QVector<int> map(FieldCount);
    for (int field = 0; field < FieldCount; ++field)
        map[field] = field;
    return map;
}

// Entry i of the file gives the column of field i; on any problem an empty map is returned and,
// where asked, the reason is written to problem.
QVector<int> DeviceInfoModel::readColumnMap(const QString &path, QString *problem)
{
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QVector<int>();
    };
    aptui::XmlNode root;
    if (!root.load(path) || root.isNull())
        return fail(QStringLiteral("cannot be read"));
    // Entries after the first FieldCount are not ours: they are kept in the file and ignored. A
    // file written before the identity column has one entry less; that column comes last.
    const int entries = root.childCount();
    if (entries < kFieldsBeforeIdentity)
        return fail(QStringLiteral("it lists %1 columns instead of %2").arg(entries).arg(FieldCount));
    // A file with 25 entries, for example, sets fields 0 to 24 from the file, and fields 25 onward
    // then take their own numbers as columns in the loop below.
    const int listed = qMin(entries, int(FieldCount));
    QVector<int> map;
    QSet<int> seen;
    for (int i = 0; i < listed; ++i) {
        const QString text = root.child(i).childByName(QStringLiteral("IndexValue")).value().trimmed();
        bool ok = false;
        const int column = text.toInt(&ok);
        if (!ok)
            return fail(QStringLiteral("entry %1 holds no column number").arg(i));
        if (column < 0 || column >= FieldCount)
            return fail(QStringLiteral("entry %1 names column %2, out of range").arg(i).arg(column));
        if (seen.contains(column))
            return fail(QStringLiteral("column %1 is listed twice").arg(column));
        seen.insert(column);
        map.append(column);
    }
    // A tail field takes its own number as column, so the file must not already have given that
    // column to an earlier field.
    for (int field = listed; field < FieldCount; ++field) {
        if (seen.contains(field))
            return fail(QStringLiteral("column %1 is listed twice").arg(field));
        map.append(field);
    }
    return map;
}

// m_mapFromFile records whether the map came from the file or fell back on the natural order.
void DeviceInfoModel::loadColumnMap()
{
    QString problem;
    m_columnMap = readColumnMap(m_columnFile, &problem);
    m_mapFromFile = !m_columnMap.isEmpty();
    if (!m_mapFromFile) {
        qDebug().noquote() << QStringLiteral("[DeviceInfoModel]column file %1: %2; using the natural column order")
                                      .arg(m_columnFile, problem);
        m_columnMap = naturalColumnMap();
    }
}

int DeviceInfoModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DeviceInfoModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FieldCount);
}

Qt::ItemFlags DeviceInfoModel::flags(const QModelIndex &index) const
{
    // An index belonging to another model, such as a proxy, only gets the base class's flags.
    if (!index.isValid() || index.model() != this)
        return QAbstractTableModel::flags(index);
    // Every cell is flagged editable, but setData accepts nothing except a check state on the
    // check column.
    Qt::ItemFlags cell = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
            | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == columnIndex(FieldCheck))
        cell |= Qt::ItemIsUserCheckable;
    return cell;
}

// -1 for a field outside 0..FieldCount-1; otherwise the field's column under the current map.
int DeviceInfoModel::columnIndex(int field) const
{
    if (field < 0 || field >= FieldCount)
        return -1;
    return m_columnMap.at(field);
}

QVariant DeviceInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    // EditRole is stored and read under DisplayRole, so the two always show the same value.
    return m_headers.at(section).value(role == Qt::EditRole ? int(Qt::DisplayRole) : role);
}

bool DeviceInfoModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return false;
    // The same EditRole-to-DisplayRole folding as headerData, so a value set under either role is
    // read back under both.
    const int stored = role == Qt::EditRole ? int(Qt::DisplayRole) : role;
    QVariant &slot = m_headers[section][stored];
    // Validity is compared besides equality, so setting a first value over an unset role always
    // stores it and signals.
    if (slot == value && slot.isValid() == value.isValid())
        return true;
    slot = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

void DeviceInfoModel::setupHeaders(int versionType, int type)
{
    QString cloudSupport;
    QString cloudStatus;
    // The two cloud column headers are worded after the brand the configuration's version and type
    // select.
    switch (cloudBrand(versionType, type)) {
    case CloudBrand::Orvane:
        cloudSupport = tr("Support Orvane");
        cloudStatus = tr("Orvane Status");
        break;
    case CloudBrand::Quellnet:
        cloudSupport = tr("Support Quellnet");
        cloudStatus = tr("Quellnet Status");
        break;
    case CloudBrand::TuvConnect:
        cloudSupport = tr("Support Tuv-Connect");
        cloudStatus = tr("Tuv-Connect Status");
        break;
    }
    // In field order, not column order; the loop below puts each header in its field's column.
    const QString headers[FieldCount] = {
        QString(),
        tr("ID"),
        tr("Device Type"),
        tr("Activate"),
        tr("IPv4 Address"),
        tr("Port"),
        tr("Enhanced SDK Service Port"),
        tr("Soft Vision"),
        tr("IPv4 GateWay"),
        tr("HttpPort"),
        tr("Serial Number"),
        tr("IPv4 Mask"),
        tr("MAC"),
        tr("Channel NO"),
        tr("DSP Vision"),
        tr("Start Time"),
        tr("IPv6 Address"),
        tr("IPv6 GateWay"),
        tr("IPv6 Prefix Length"),
        tr("Is Support IPv6"),
        tr("Is Support Mod IPv6"),
        tr("Is Support DHCP"),
        tr("IPv4 DHCP"),
        cloudSupport,
        cloudStatus,
        tr("Identity"),
        tr("Protocol"),
        tr("Manufacturer"),
        tr("Name"),
        tr("Location"),
        tr("Service Address"),
    };
    for (int field = 0; field < FieldCount; ++field) {
        const int column = columnIndex(field);
        setHeaderData(column, Qt::Horizontal, headers[field], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    // The check column's header carries a check state and HeaderCheckBoxRole, so it is drawn as a
    // check box.
    const int checkColumn = columnIndex(FieldCheck);
    setHeaderData(checkColumn, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(checkColumn, Qt::Horizontal, true, HeaderCheckBoxRole);
    setHeaderData(checkColumn, Qt::Horizontal, tr("Ticks or unticks every row the search and the state filter show"),
                  Qt::ToolTipRole);
}

QString DeviceInfoModel::idText(int row)
{
    // Padded to three digits: row 0 gives "001", row 122 gives "123", and from row 999 on the text
    // has four digits.
    return QString::asprintf("%03d", row + 1);
}

const DeviceInfoModel::Row *DeviceInfoModel::rowAt(int row) const
{
    // Null for any row out of range; the per-row accessors below build on this so bad rows give
    // defaults instead of a crash.
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].get() : nullptr;
}

const void *DeviceInfoModel::rowIdentity(int row) const
{
    // The Row's address stays the same while sort moves its owning pointer, so DeviceFilterModel
    // uses it to follow rows through a layout change; it is only compared, never read through.
    return rowAt(row);
}

bool DeviceInfoModel::hasText(const Row &row, int field) const
{
    // The ID and the protocol always have a text; among the others only entry fields whose bit is
    // set in withText do, so the check column never shows text.
    if (field == FieldId || field == FieldProtocol)
        return true;
    return isEntryField(field) && (row.withText & (1u << int(entryField(field))));
}

QString DeviceInfoModel::cellText(const Row &row, int field) const
{
    // idText adds one again, so an ID of 7 shows as "007".
    if (field == FieldId)
        return idText(row.id - 1);
    if (field == FieldProtocol)
        return row.protocol;
    if (isEntryField(field))
        return row.texts[std::size_t(entryField(field))];
    return QString();
}

// Order matters: the identity cell always explains its own key, every other cell of a row whose
// identity changed explains that instead, and only then does the address cell speak of reach.
QString DeviceInfoModel::toolTip(const Row &row, int field) const
{
    if (field == FieldIdentity) {
        // A protocol without device keys vouches for nothing either way.
        if (row.unverified)
            return tr("No maker this tool trusts vouches for this device's identity "
                      "(another maker's device, or old firmware).\nKey fingerprint: "
                      "%1\nCompare it with the device's label before you send it "
                      "a password.")
                    .arg(row.fingerprint);
        // A certified row without a fingerprint gets no tooltip.
        if (row.fingerprint.isEmpty())
            return QString();
        return tr("Its maker certified this device's identity.\nKey fingerprint: %1").arg(row.fingerprint);
    }
    if (row.identityChanged)
        return tr("This device answers under another identity (key) than before: it was "
                  "reset to its factory state, or another device poses as it. Commands to it "
                  "are refused until you accept the new identity (right-click the row).");
    if (field == FieldIpv4Address && row.outside)
        return tr("%1 lies in none of this computer's subnets (%2): the computer cannot reach the device "
                  "until its address or the computer's is changed.")
                .arg(cellText(row, field),
                     m_localSubnetsText.isEmpty() ? tr("it has no IPv4 address") : m_localSubnetsText);
    return QString();
}

QVariant DeviceInfoModel::cellData(const Row &row, int field, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A cell without a text gives an invalid variant, not an empty string, so it shows
        // nothing.
        return hasText(row, field) ? QVariant(cellText(row, field)) : QVariant();
    case Qt::ForegroundRole:
        // Every cell is grey but the state of a device that is not activated.
        if (field == FieldActivate && row.activation != DeviceEntry::Activation::Activated)
            return QBrush(Qt::red);
        return QBrush(kCellColour);
    case Qt::CheckStateRole:
        return field == FieldCheck ? QVariant(row.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DecorationRole:
        // The identity-change warning sits on the ID cell while its explanation shows on every
        // cell's tooltip.
        if ((field == FieldId && row.identityChanged) || (field == FieldIpv4Address && row.outside))
            return warningIcon();
        if (field == FieldIdentity && row.unverified)
            return questionIcon();
        return QVariant();
    case Qt::ToolTipRole: {
        const QString text = toolTip(row, field);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    // Gives the address in the form aptui::IPToFullString makes of it, and nothing for a
    // non-address field or an empty address.
    case IpSortRole: {
        if (!isAddressField(field) || !hasText(row, field))
            return QVariant();
        const QString address = cellText(row, field);
        return address.isEmpty() ? QVariant() : QVariant(aptui::IPToFullString(address));
    }
    default:
        return QVariant();
    }
}

QVariant DeviceInfoModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, such as a proxy's, gets nothing; it must be mapped to this model
    // first.
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const Row *row = rowAt(index.row());
    // The column is turned into its field through m_fieldOfColumn, so the same data follows the
    // field whatever the column map.
    const int field = fieldOfColumn(index.column());
    if (!row || field < 0)
        return QVariant();
    return cellData(*row, field, role);
}

bool DeviceInfoModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only a check state on the check column is written; every other edit is refused.
    if (role != Qt::CheckStateRole || !index.isValid() || index.model() != this
        || fieldOfColumn(index.column()) != FieldCheck)
        return false;
    Row *row = m_rows[std::size_t(index.row())].get();
    // Anything but Qt::Checked, including Qt::PartiallyChecked, unticks the row.
    const bool checked = Qt::CheckState(value.toInt()) == Qt::Checked;
    // An unchanged state succeeds without a signal, and m_checkedCount only moves on a real
    // change, so it stays equal to the number of ticked rows.
    if (row->checked == checked)
        return true;
    row->checked = checked;
    m_checkedCount += checked ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::CheckState DeviceInfoModel::checkState(int row) const
{
    const Row *r = rowAt(row);
    return r && r->checked ? Qt::Checked : Qt::Unchecked;
}

void DeviceInfoModel::setCheckState(int row, Qt::CheckState state)
{
    // For a row that does not exist fieldIndex gives an invalid index, which setData refuses.
    setData(fieldIndex(row, FieldCheck), state, Qt::CheckStateRole);
}

QString DeviceInfoModel::shared(int field, const QString &text) const
{
    // Most columns repeat a handful of texts over thousands of rows ("Yes", " 8000", a firmware
    // version): one shared copy each instead of one per row. Texts that differ by device are
    // not kept, and the pool is bounded, so a hostile network cannot grow it without end.
    switch (field) {
    case FieldId:
    case FieldIpv4Address:
    case FieldSerialNumber:
    case FieldMac:
    case FieldBootTime:
    case FieldIpv6Address:
        return text;
    default:
        break;
    }
    // The pool is altered from this const method; once it holds kSharedTextLimit texts, new texts
    // are returned unpooled while those already in it stay shared.
    const auto found = m_sharedTexts.constFind(text);
    if (found != m_sharedTexts.constEnd())
        return *found;
    if (m_sharedTexts.size() < kSharedTextLimit)
        m_sharedTexts.insert(text);
    return text;
}

bool DeviceInfoModel::judgeReach(Row &row) const
{
    // Returns whether the judgement changed, so fillRow can add the address column to the changed
    // span.
    const bool outside = !m_localSubnets.holds(cellText(row, FieldIpv4Address));
    if (row.outside == outside)
        return false;
    row.outside = outside;
    return true;
}

std::unique_ptr<DeviceInfoModel::Row> DeviceInfoModel::makeRow(const DeviceEntry &entry) const
{
    // A fresh Row is not outside, so judgeReach always sets its reach here.
    auto row = std::make_unique<Row>();
    row->key = entry.key;
    row->protocol = shared(FieldProtocol, entry.protocol);
    for (int i = 0; i < DeviceEntry::FieldCount; ++i) {
        const DeviceField f = DeviceField(i);
        const int field = tableField(f);
        // A field the entry kept gets neither a text nor a withText bit, so its cell shows nothing
        // until an update gives it one.
        if (entry.kept(f))
            continue;
        row->texts[std::size_t(f)] = shared(field, entry.text(f));
        row->withText |= 1u << int(f);
    }
    row->capabilities = entry.capabilities;
    row->activation = entry.activation;
    row->unverified = entry.unverified;
    row->fingerprint = entry.keyFingerprint;
    row->identityChanged = entry.identityChanged;
    judgeReach(*row);
    return row;
}

void DeviceInfoModel::addEntry(const DeviceEntry &entry)
{
    addEntries({entry});
}

void DeviceInfoModel::addEntries(const QVector<DeviceEntry> &entries)
{
    // All rows are made first so that one beginInsertRows and endInsertRows pair covers the whole
    // batch.
    for (const DeviceEntry &entry : entries)
        stageEntry(entry);
    insertStagedRows();
}

void DeviceInfoModel::stageEntry(const DeviceEntry &entry)
{
    // Staged rows stay out of the model until insertStagedRows; clearStagedRows throws them away
    // unseen.
    m_staged.push_back(makeRow(entry));
}

void DeviceInfoModel::clearStagedRows()
{
    m_staged.clear();
}

void DeviceInfoModel::insertStagedRows()
{
    if (m_staged.empty())
        return;
    // New rows are always appended at the end, whatever order an earlier sort left.
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(m_staged.size()) - 1);
    for (std::unique_ptr<Row> &row : m_staged) {
        row->position = int(m_rows.size());
        // The ID is the arrival number: one more than the rows listed before.
        row->id = row->position + 1;
        // A multi-hash: a second row with the same key is added beside the first, not in its
        // place.
        m_rowsByKey.insert(row->key, row.get());
        m_rows.push_back(std::move(row));
    }
    // The loop left only emptied pointers in m_staged; clearing it keeps the next batch from
    // inserting them.
    m_staged.clear();
    endInsertRows();
}

void DeviceInfoModel::addDevice(const VornDeviceInfo &info)
{
    addEntry(vornEntry(info));
}

void DeviceInfoModel::addDevices(const QVector<VornDeviceInfo> &infos)
{
    QVector<DeviceEntry> entries;
    entries.reserve(infos.size());
    for (const VornDeviceInfo &info : infos)
        entries.append(vornEntry(info));
    addEntries(entries);
}

void DeviceInfoModel::renumberPositions(int first)
{
    // A negative first is clamped to 0; positions before first are left as they are.
    for (std::size_t i = std::size_t(qMax(first, 0)); i < m_rows.size(); ++i)
        m_rows[i]->position = int(i);
}

bool DeviceInfoModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Rejects a parent index, an empty count and any span reaching past the last row.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > int(m_rows.size()))
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const auto first = m_rows.begin() + row;
    const auto last = first + count;
    for (auto it = first; it != last; ++it) {
        // Removed by key and pointer together, so another row under the same key stays indexed;
        // m_checkedCount loses each ticked row.
        m_rowsByKey.remove((*it)->key, it->get());
        if ((*it)->checked)
            --m_checkedCount;
    }
    m_rows.erase(first, last);
    // IDs are not touched here; removeEntry closes the gap after calling this.
    renumberPositions(row);
    endRemoveRows();
    return true;
}

int DeviceInfoModel::rowOf(const QString &serialNumber, const QString &mac) const
{
    return rowOfKey(vornKey(serialNumber, mac));
}

int DeviceInfoModel::rowOfKey(const QString &key) const
{
    // With several rows under one key, the one nearest the top is chosen; -1 when none.
    int found = -1;
    auto range = m_rowsByKey.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
        const int row = it.value()->position;
        if (found < 0 || row < found)
            found = row;
    }
    return found;
}

QString DeviceInfoModel::keyOf(int row) const
{
    const Row *r = rowAt(row);
    return r ? r->key : QString();
}

DeviceCapabilities DeviceInfoModel::capabilities(int row) const
{
    const Row *r = rowAt(row);
    return r ? r->capabilities : DeviceCapabilities();
}

DeviceEntry::Activation DeviceInfoModel::activation(int row) const
{
    const Row *r = rowAt(row);
    return r ? r->activation : DeviceEntry::Activation::Unknown;
}

bool DeviceInfoModel::removeDevice(const VornDeviceInfo &info)
{
    return removeEntry(vornEntry(info));
}

bool DeviceInfoModel::removeEntry(const DeviceEntry &entry)
{
    // Only the topmost row under the key goes; others under it stay.
    const int row = rowOfKey(entry.key);
    if (row < 0)
        return false;
    // Read before the row is destroyed by removeRow.
    const int removedId = m_rows[std::size_t(row)]->id;
    removeRow(row);
    closeIdGap(removedId);
    return true;
}

void DeviceInfoModel::closeIdGap(int removedId)
{
    // IDs follow arrival order, not the current sort: every later ID moves down by one, so the
    // IDs stay distinct, gapless and in the same order whichever column the table is sorted by.
    int changedFirst = -1;
    int changedLast = -1;
    for (const std::unique_ptr<Row> &row : m_rows) {
        // Removing ID 3 from IDs 1 to 5 turns 4 and 5 into 3 and 4; IDs at or below the removed
        // one stay.
        if (row->id <= removedId)
            continue;
        --row->id;
        // m_rows is in position order, so the first row met has the lowest position and the last
        // the highest; rows between them whose ID stayed are re-read with the rest.
        if (changedFirst < 0)
            changedFirst = row->position;
        changedLast = row->position;
    }
    // One notification for the whole column: a departure near the top of a large table would
    // otherwise cost thousands of view updates.
    if (changedFirst >= 0) {
        const int column = columnIndex(FieldId);
        emit dataChanged(index(changedFirst, column), index(changedLast, column), {Qt::DisplayRole, Qt::EditRole});
    }
}

void DeviceInfoModel::emitRowChanged(int row, int firstColumn, int lastColumn, const QList<int> &roles)
{
    emit dataChanged(index(row, firstColumn), index(row, lastColumn), roles);
}

void DeviceInfoModel::updateDevice(const VornDeviceInfo &info)
{
    updateEntry(vornEntry(info));
}

void DeviceInfoModel::updateEntry(const DeviceEntry &entry)
{
    // Like removeEntry, only the topmost row under the key is updated.
    const int row = rowOfKey(entry.key);
    if (row < 0)
        return;
    // A first column of -1 means nothing visible changed, and no signal is sent.
    const QPair<int, int> changed = fillRow(*m_rows[std::size_t(row)], entry);
    if (changed.first >= 0)
        emitRowChanged(row, changed.first, changed.second);
}

QPair<int, int> DeviceInfoModel::fillRow(Row &row, const DeviceEntry &entry)
{
    int first = -1;
    int last = -1;
    // Tracks columns, not fields, since the column map can scatter neighbouring fields; the span
    // covers from the lowest to the highest touched column.
    auto touch = [&](int field) {
        const int column = columnIndex(field);
        first = first < 0 ? column : qMin(first, column);
        last = qMax(last, column);
    };
    for (int i = 0; i < DeviceEntry::FieldCount; ++i) {
        const DeviceField f = DeviceField(i);
        const int field = tableField(f);
        if (entry.kept(f))
            continue;
        QString &text = row.texts[std::size_t(f)];
        const quint32 bit = 1u << int(f);
        // A text is skipped only when it is already set and equal; a field that gets its first
        // text is always touched, even when that text is empty.
        if ((row.withText & bit) && text == entry.text(f))
            continue;
        text = shared(field, entry.text(f));
        row.withText |= bit;
        touch(field);
    }
    if (row.protocol != entry.protocol) {
        row.protocol = shared(FieldProtocol, entry.protocol);
        touch(FieldProtocol);
    }
    // Judged after the texts, so a new IPv4 address is the one tested.
    if (judgeReach(row))
        touch(FieldIpv4Address);
    if (row.activation != entry.activation) {
        row.activation = entry.activation;
        touch(FieldActivate);
    }
    if (row.unverified != entry.unverified || row.fingerprint != entry.keyFingerprint) {
        row.unverified = entry.unverified;
        row.fingerprint = entry.keyFingerprint;
        touch(FieldIdentity);
    }
    // Capabilities show in no cell, so they are taken over without widening the span.
    row.capabilities = entry.capabilities;
    return {first, last};
}

void DeviceInfoModel::markIdentity(const VornDeviceInfo &info)
{
    markIdentity(vornEntry(info));
}

void DeviceInfoModel::markIdentity(const DeviceEntry &entry)
{
    // Only the identity-change mark is taken from the entry; its texts are left to updateEntry.
    const int row = rowOfKey(entry.key);
    if (row < 0)
        return;
    Row &r = *m_rows[std::size_t(row)];
    if (r.identityChanged == entry.identityChanged)
        return;
    // The warning sits on the ID and explains itself on every cell but the identity cell, which
    // keeps its key's fingerprint; without it the address cell says again whether the device is
    // out of reach.
    r.identityChanged = entry.identityChanged;
    // Columns 0 to FieldCount - 1 are every column whatever the map, since the warning icon is on
    // the ID cell and the tooltip on every cell.
    emitRowChanged(row, 0, FieldCount - 1, {Qt::DecorationRole, Qt::ToolTipRole});
}

void DeviceInfoModel::setLocalSubnets(const LocalSubnets &subnets)
{
    m_localSubnets = subnets;
    m_localSubnetsText = subnets.text();
    // Every row is re-judged whether or not it changed, because the signal below covers the whole
    // column anyway.
    for (const std::unique_ptr<Row> &row : m_rows)
        judgeReach(*row);
    // The subnets' text is in every marked address's tooltip, so the whole column is told.
    if (!m_rows.empty()) {
        const int column = columnIndex(FieldIpv4Address);
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}

bool DeviceInfoModel::outsideLocalSubnets(int row) const
{
    const Row *r = rowAt(row);
    return r && r->outside;
}

bool DeviceInfoModel::identityChanged(int row) const
{
    const Row *r = rowAt(row);
    return r && r->identityChanged;
}

bool DeviceInfoModel::unverified(int row) const
{
    const Row *r = rowAt(row);
    // A row that does not exist counts as unverified.
    return !r || r->unverified;
}

QString DeviceInfoModel::keyFingerprint(int row) const
{
    const Row *r = rowAt(row);
    return r ? r->fingerprint : QString();
}

QModelIndex DeviceInfoModel::fieldIndex(int row, int field) const
{
    const int column = columnIndex(field);
    // An invalid index for an unknown field or row, so callers need no range check of their own.
    return column < 0 || !rowAt(row) ? QModelIndex() : index(row, column);
}

QString DeviceInfoModel::fieldText(int row, int field) const
{
    const Row *r = rowAt(row);
    // Returns an empty string for a cell without a text; DeviceFilterModel builds its search texts
    // from this.
    return r && field >= 0 && field < FieldCount ? cellText(*r, field) : QString();
}

void DeviceInfoModel::sort(int column, Qt::SortOrder order)
{
    const int field = fieldOfColumn(column);
    // An unknown column or fewer than two rows return without any layout signal.
    if (field < 0 || m_rows.size() < 2)
        return;
    // Sent before anything moves, so listeners such as DeviceFilterModel can record each row under
    // its identity while the old order still holds.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    using Rows = std::vector<std::unique_ptr<Row>>;
    // Each pointer is released into the keyed pairs and wrapped again in the new vector, so m_rows
    // holds only null pointers until it is replaced with sorted.
    auto sortBy = [this, order](auto keyOf, auto less) {
        // Each row's key is made once, not at every comparison.
        using Key = decltype(keyOf(*m_rows.front()));
        std::vector<std::pair<Key, Row *>> keyed;
        keyed.reserve(m_rows.size());
        for (std::unique_ptr<Row> &row : m_rows) {
            Key key = keyOf(*row);
            keyed.emplace_back(std::move(key), row.release());
        }
        // stable_sort keeps rows with equal keys in their former order; descending swaps the
        // arguments to less rather than reversing, so equal keys keep that order in both
        // directions.
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
            return order == Qt::AscendingOrder ? less(a.first, b.first) : less(b.first, a.first);
        });
        Rows sorted;
        sorted.reserve(keyed.size());
        for (auto &[key, row] : keyed)
            sorted.emplace_back(row);
        return sorted;
    };
    Rows sorted;
    // The check column sorts by arrival, the same as the ID column.
    if (field == FieldId || field == FieldCheck) {
        sorted = sortBy([](const Row &row) { return row.id; }, std::less<int>());
    } else if (isAddressField(field)) {
        // The four numbers of addressKey compare in order, so addresses sort by value and not as
        // text.
        sorted = sortBy([this, field](const Row &row) { return aptui::CIpStandardItem::addressKey(cellText(row, field)); },
                        std::less<std::array<qint64, 4>>());
    } else {
        // A cell without a text sorts after every text, as an empty item did.
        sorted = sortBy(
                [this, field](const Row &row) {
                    return std::make_pair(!hasText(row, field), cellText(row, field));
                },
                [](const std::pair<bool, QString> &a, const std::pair<bool, QString> &b) {
                    // Rows with a text come before rows without one when ascending; descending
                    // swaps the arguments, which puts the rows without text first.
                    if (a.first != b.first)
                        return !a.first;
                    // Case-sensitive, so for example "Zeta" sorts before "alpha"; two cells
                    // without text compare equal.
                    return !a.first && QString::compare(a.second, b.second, Qt::CaseSensitive) < 0;
                });
    }
    m_rows = std::move(sorted);

    // Built before renumbering, while position still holds each row's old index: A, B, C at 0, 1,
    // 2 sorted to C, A, B gives newRowOf[2] = 0, newRowOf[0] = 1 and newRowOf[1] = 2.
    QVector<int> newRowOf(int(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        newRowOf[m_rows[i]->position] = int(i);
    renumberPositions(0);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    // Persistent indexes change row only; their column stays.
    for (const QModelIndex &index : from)
        to.append(this->index(newRowOf.value(index.row()), index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// One Column element per field, holding that field's column; QSaveFile only replaces the file on
// commit, so a failed write leaves the old file as it was.
bool DeviceInfoModel::writeColumnFile(const QString &path, const QVector<int> &map)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColumnConfig>\n");
    for (int field = 0; field < map.size(); ++field)
        xml += QStringLiteral("  <Column><Field>%1</Field><IndexValue>%2</IndexValue></Column>\n")
                       .arg(field)
                       .arg(map.at(field));
    xml += QStringLiteral("</ColumnConfig>\n");
    // Creates the file's directory when it is missing.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(xml.toUtf8());
    return file.commit();
}

// Only the user's column file changes here; m_columnMap and the headers keep this session's order,
// and the file is read again by loadColumnMap when a model is next built.
void DeviceInfoModel::moveColumn(int oldVisual, int newVisual)
{
    if (oldVisual == newVisual || oldVisual < 0 || newVisual < 0 || oldVisual >= FieldCount
        || newVisual >= FieldCount)
        return;

    if (!QFileInfo::exists(m_savedColumnFile)) {
        // No file of the user's yet: one in the order of this session (the shipped default's or
        // the natural one), so the move has something to apply to.
        if (!writeColumnFile(m_savedColumnFile, m_columnMap)) {
            qDebug().noquote() << QStringLiteral("[DeviceInfoModel]column file %1 could not be created").arg(m_savedColumnFile);
            return;
        }
    }
    // From here on the model reads and writes the user's file, not the shipped one.
    m_columnFile = m_savedColumnFile;
    QString problem;
    if (readColumnMap(m_columnFile, &problem).isEmpty()) {
        // The file is the user's: one we cannot use is left as it is, not replaced.
        qDebug().noquote() << QStringLiteral("[DeviceInfoModel]column file %1: %2; left unchanged, the move is not kept")
                                      .arg(m_columnFile, problem);
        return;
    }
    aptui::XmlNode root;
    if (!root.load(m_columnFile) || root.isNull())
        return;
    // readColumnMap fills the missing fields with their own numbers, so writing its result lists
    // every field before any entry is shifted.
    if (root.childCount() < FieldCount) {
        // A file from before the later columns places them only implicitly; a move must shift
        // them too, or two columns would claim one place. Written out whole first.
        if (!writeColumnFile(m_columnFile, readColumnMap(m_columnFile)) || !root.load(m_columnFile) || root.isNull())
            return;
    }

    // Moving column 2 to 5 makes 2 into 5 and shifts 3, 4 and 5 down to 2, 3 and 4; every other
    // column stays, so the entries remain distinct.
    for (int i = 0; i < FieldCount; ++i) {
        aptui::XmlNode value = root.child(i).childByName(QStringLiteral("IndexValue"));
        // The file passed readColumnMap above, so each of these entries holds a number.
        const int h = value.value().trimmed().toInt();
        int moved = h;
        if (h == oldVisual)
            moved = newVisual;
        else if (oldVisual < newVisual && h > oldVisual && h <= newVisual)
            moved = h - 1;
        else if (newVisual < oldVisual && h >= newVisual && h < oldVisual)
            moved = h + 1;
        if (moved != h)
            value.setValue(moved);
    }
    // Written in the encoding the file was read in, so its comments and other content stay
    // as the user wrote them.
    QByteArray encoding = root.declaredEncoding();
    if (encoding.isEmpty())
        encoding = "UTF-8";
    if (!root.save(m_columnFile, encoding))
        qDebug().noquote() << QStringLiteral("[DeviceInfoModel]column file %1 could not be written").arg(m_columnFile);
}

} // namespace VornTool
