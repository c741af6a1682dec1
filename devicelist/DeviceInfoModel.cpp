#include "DeviceInfoModel.h"

#include "VornDeviceInfo.h"
#include "VornEntry.h"

#include "ConfigureManager.h"
#include "CIpStandardItem.h"
#include "IPToFullString.h"
#include "SettingsFiles.h"
#include "XmlNode.h"

#include <QApplication>
#include <QBrush>
#include <QIcon>
#include <QStyle>
#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSignalBlocker>

namespace VornTool {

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

namespace {

const QColor kCellColour(QStringLiteral("#666666"));
// Remembers the hash key on the key cell, so that a row removed by any route can be forgotten.
constexpr int KeyRole = Qt::UserRole + 0x3e1;

// What the device can do and its activation state, in one value per row (one role costs less
// than two over tens of thousands of rows).
constexpr int AbilitiesRole = Qt::UserRole + 0x3e2;

int abilitiesOf(const DeviceEntry &entry)
{
    return int(entry.capabilities) | int(entry.activation) << 16;
}

} // namespace

bool DeviceInfoModel::isEntryField(int field)
{
    return (field >= FieldDeviceType && field <= FieldIdentity) || (field >= FieldManufacturer && field < FieldCount);
}

DeviceField DeviceInfoModel::entryField(int field)
{
    if (field >= FieldManufacturer)
        return DeviceField(int(DeviceField::Manufacturer) + field - FieldManufacturer);
    return DeviceField(field - FieldDeviceType);
}

namespace {

bool isAddressField(int field)
{
    return field == DeviceInfoModel::FieldIpv4Address || field == DeviceInfoModel::FieldIpv4Gateway
            || field == DeviceInfoModel::FieldIpv4Mask;
}

} // namespace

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
    : QStandardItemModel(parent)
{
    init(Settings::fromConfiguration());
}

DeviceInfoModel::DeviceInfoModel(const Settings &settings, QObject *parent)
    : QStandardItemModel(parent)
{
    init(settings);
}

void DeviceInfoModel::init(const Settings &settings)
{
    m_localSubnets = LocalSubnets::ofThisComputer();
    m_localSubnetsText = m_localSubnets.text();
    m_columnFile = settings.columnFile;
    m_savedColumnFile = settings.savedColumnFile.isEmpty() ? settings.columnFile : settings.savedColumnFile;
    loadColumnMap();
    setColumnCount(FieldCount);
    setupHeaders(settings.versionType, settings.type);

    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &DeviceInfoModel::forgetRows);
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &DeviceInfoModel::forgetAll);
}

QVector<int> DeviceInfoModel::naturalColumnMap()
{
    QVector<int> map(FieldCount);
    for (int field = 0; field < FieldCount; ++field)
        map[field] = field;
    return map;
}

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
    for (int field = listed; field < FieldCount; ++field) {
        if (seen.contains(field))
            return fail(QStringLiteral("column %1 is listed twice").arg(field));
        map.append(field);
    }
    return map;
}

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

Qt::ItemFlags DeviceInfoModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent().isValid())
        return QStandardItemModel::flags(index);
    Qt::ItemFlags cell = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
            | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == columnIndex(FieldCheck))
        cell |= Qt::ItemIsUserCheckable;
    return cell;
}

int DeviceInfoModel::columnIndex(int field) const
{
    if (field < 0 || field >= FieldCount)
        return -1;
    return m_columnMap.at(field);
}

void DeviceInfoModel::setupHeaders(int versionType, int type)
{
    QString cloudSupport;
    QString cloudStatus;
    if (versionType != 0) {
        cloudSupport = tr("Support Orvane");
        cloudStatus = tr("Orvane Status");
    } else if (type != 0) {
        cloudSupport = tr("Support Quellnet");
        cloudStatus = tr("Quellnet Status");
    } else {
        cloudSupport = tr("Support Tuv-Connect");
        cloudStatus = tr("Tuv-Connect Status");
    }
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
    const int checkColumn = columnIndex(FieldCheck);
    setHeaderData(checkColumn, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(checkColumn, Qt::Horizontal, true, HeaderCheckBoxRole);
    setHeaderData(checkColumn, Qt::Horizontal, tr("Ticks or unticks every row the search and the state filter show"),
                  Qt::ToolTipRole);
}

QString DeviceInfoModel::idText(int row)
{
    return QString::asprintf("%03d", row + 1);
}

namespace {

constexpr int UnverifiedRole = Qt::UserRole + 42;
constexpr int FingerprintRole = Qt::UserRole + 43;
constexpr int OutsideSubnetsRole = Qt::UserRole + 44;

// The identity cell of an unverified device: an icon, and its key's fingerprint to compare with
// the device's label.
void markVerification(QStandardItem *cell, const DeviceEntry &entry)
{
    const bool unverified = entry.unverified;
    const QString &fingerprint = entry.keyFingerprint;
    if (cell->data(UnverifiedRole).toBool() == unverified && cell->data(FingerprintRole).toString() == fingerprint)
        return;
    cell->setData(unverified, UnverifiedRole);
    cell->setData(fingerprint, FingerprintRole);
    static const QIcon question = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    cell->setData(unverified ? QVariant(question) : QVariant(), Qt::DecorationRole);
    // A protocol without device keys vouches for nothing either way.
    if (fingerprint.isEmpty() && !unverified) {
        cell->setToolTip(QString());
        return;
    }
    cell->setToolTip(unverified ? DeviceInfoModel::tr("No maker this tool trusts vouches for this device's identity "
                                                      "(another maker's device, or old firmware).\nKey fingerprint: "
                                                      "%1\nCompare it with the device's label before you send it "
                                                      "a password.").arg(fingerprint)
                                : DeviceInfoModel::tr("Its maker certified this device's identity.\nKey fingerprint: %1")
                                      .arg(fingerprint));
}

QBrush activationBrush(const DeviceEntry &entry)
{
    return entry.activation != DeviceEntry::Activation::Activated ? QBrush(Qt::red) : QBrush(kCellColour);
}

void setSortKey(QStandardItem *item, const QString &address)
{
    if (address.isEmpty())
        item->setData(QVariant(), DeviceInfoModel::IpSortRole);
    else
        item->setData(aptui::IPToFullString(address), DeviceInfoModel::IpSortRole);
}

} // namespace

QVariant DeviceInfoModel::data(const QModelIndex &index, int role) const
{
    QVariant value = QStandardItemModel::data(index, role);
    // Every cell is grey unless it says otherwise; the colour is not stored in each of them.
    if (role == Qt::ForegroundRole && !value.isValid() && index.isValid())
        return QBrush(kCellColour);
    return value;
}

QString DeviceInfoModel::shared(int field, const QString &text) const
{
    // Most columns repeat a handful of texts over thousands of rows ("Yes", " 8000", a firmware
    // version): one shared copy each instead of one per cell. Texts that differ by device are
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
    const auto found = m_sharedTexts.constFind(text);
    if (found != m_sharedTexts.constEnd())
        return *found;
    if (m_sharedTexts.size() < kSharedTextLimit)
        m_sharedTexts.insert(text);
    return text;
}

QList<QStandardItem *> DeviceInfoModel::createRow(const DeviceEntry &entry, int row) const
{
    QVector<QStandardItem *> cells(FieldCount, nullptr);
    for (int field = 0; field < FieldCount; ++field) {
        QString text;
        bool hasText = false;
        if (field == FieldProtocol) {
            text = entry.protocol;
            hasText = true;
        } else if (isEntryField(field)) {
            hasText = !entry.kept(entryField(field));
            if (hasText)
                text = entry.text(entryField(field));
        }
        if (hasText)
            text = shared(field, text);
        // A gateway the device does not report stays a plain cell.
        const bool address = isAddressField(field) && (field != FieldIpv4Gateway || !text.isEmpty());
        QStandardItem *item = address ? new aptui::CIpStandardItem(text) : new QStandardItem;
        if (!address && hasText)
            item->setText(text);
        if (address)
            setSortKey(item, text);
        cells[columnIndex(field)] = item;
    }
    QStandardItem *check = cells[columnIndex(FieldCheck)];
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    cells[columnIndex(FieldId)]->setText(idText(row));
    cells[columnIndex(FieldActivate)]->setData(activationBrush(entry), Qt::ForegroundRole);
    markVerification(cells[columnIndex(FieldIdentity)], entry);
    markReach(cells[columnIndex(FieldIpv4Address)]);
    QStandardItem *keyCell = cells[columnIndex(FieldSerialNumber)];
    keyCell->setData(entry.key, KeyRole);
    keyCell->setData(abilitiesOf(entry), AbilitiesRole);
    return QList<QStandardItem *>(cells.cbegin(), cells.cend());
}

void DeviceInfoModel::addEntry(const DeviceEntry &entry)
{
    const int row = rowCount();
    appendRow(createRow(entry, row));
    indexRows(row, row);
}

void DeviceInfoModel::addDevice(const VornDeviceInfo &info)
{
    addEntry(vornEntry(info));
}

void DeviceInfoModel::addDevices(const QVector<VornDeviceInfo> &infos)
{
    for (const VornDeviceInfo &info : infos)
        addEntry(vornEntry(info));
}

void DeviceInfoModel::indexRows(int first, int last)
{
    const int keyColumn = columnIndex(FieldSerialNumber);
    for (int row = first; row <= last; ++row) {
        QStandardItem *keyItem = item(row, keyColumn);
        if (!keyItem)
            continue;
        m_rowsByKey.insert(keyItem->data(KeyRole).toString(), keyItem);
    }
}

void DeviceInfoModel::forgetRows(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int keyColumn = columnIndex(FieldSerialNumber);
    for (int row = first; row <= last; ++row) {
        if (QStandardItem *keyItem = item(row, keyColumn))
            m_rowsByKey.remove(keyItem->data(KeyRole).toString(), keyItem);
    }
}

void DeviceInfoModel::forgetAll()
{
    m_rowsByKey.clear();
}

int DeviceInfoModel::rowOf(const QString &serialNumber, const QString &mac) const
{
    return rowOfKey(vornKey(serialNumber, mac));
}

int DeviceInfoModel::rowOfKey(const QString &key) const
{
    int found = -1;
    auto range = m_rowsByKey.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
        const int row = it.value()->row();
        if (row >= 0 && (found < 0 || row < found))
            found = row;
    }
    return found;
}

QString DeviceInfoModel::keyOf(int row) const
{
    const QStandardItem *cell = fieldItem(row, FieldSerialNumber);
    return cell ? cell->data(KeyRole).toString() : QString();
}

DeviceCapabilities DeviceInfoModel::capabilities(int row) const
{
    const QStandardItem *cell = fieldItem(row, FieldSerialNumber);
    return cell ? DeviceCapabilities(cell->data(AbilitiesRole).toInt() & 0xffff) : DeviceCapabilities();
}

DeviceEntry::Activation DeviceInfoModel::activation(int row) const
{
    const QStandardItem *cell = fieldItem(row, FieldSerialNumber);
    return cell ? DeviceEntry::Activation(cell->data(AbilitiesRole).toInt() >> 16) : DeviceEntry::Activation::Unknown;
}

bool DeviceInfoModel::removeDevice(const VornDeviceInfo &info)
{
    return removeEntry(vornEntry(info));
}

bool DeviceInfoModel::removeEntry(const DeviceEntry &entry)
{
    const int row = rowOfKey(entry.key);
    if (row < 0)
        return false;
    bool numbered = false;
    const int removedId = fieldText(row, FieldId).toInt(&numbered);
    removeRow(row);
    if (numbered)
        closeIdGap(removedId);
    return true;
}

void DeviceInfoModel::closeIdGap(int removedId)
{
    // IDs follow arrival order, not the current sort: every later ID moves down by one, so the
    // IDs stay distinct, gapless and in the same order whichever column the table is sorted by.
    const int column = columnIndex(FieldId);
    const int count = rowCount();
    int changedFirst = -1;
    int changedLast = -1;
    {
        // One notification for the whole column instead of one per row: a departure near the
        // top of a large table would otherwise cost thousands of view updates.
        const QSignalBlocker blocker(this);
        for (int row = 0; row < count; ++row) {
            QStandardItem *cell = item(row, column);
            if (!cell)
                continue;
            bool numbered = false;
            const int id = cell->text().toInt(&numbered);
            if (!numbered || id <= removedId)
                continue;
            cell->setText(idText(id - 2));
            if (changedFirst < 0)
                changedFirst = row;
            changedLast = row;
        }
    }
    if (changedFirst >= 0)
        emit dataChanged(index(changedFirst, column), index(changedLast, column), {Qt::DisplayRole, Qt::EditRole});
}

void DeviceInfoModel::updateDevice(const VornDeviceInfo &info)
{
    updateEntry(vornEntry(info));
}

void DeviceInfoModel::updateEntry(const DeviceEntry &entry)
{
    const int row = rowOfKey(entry.key);
    if (row < 0)
        return;
    fillRow(row, entry);
}

namespace {
constexpr int IdentityChangedRole = Qt::UserRole + 41;
}

void DeviceInfoModel::markIdentity(const VornDeviceInfo &info)
{
    markIdentity(vornEntry(info));
}

void DeviceInfoModel::markIdentity(const DeviceEntry &entry)
{
    const int row = rowOfKey(entry.key);
    if (row < 0)
        return;
    const bool changed = entry.identityChanged;
    QStandardItem *id = item(row, columnIndex(FieldId));
    if (!id || id->data(IdentityChangedRole).toBool() == changed)
        return;
    id->setData(changed, IdentityChangedRole);
    id->setData(changed ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon(),
                Qt::DecorationRole);
    const QString why = changed ? tr("This device answers under another identity (key) than before: it was "
                                     "reset to its factory state, or another device poses as it. Commands to it "
                                     "are refused until you accept the new identity (right-click the row).")
                                : QString();
    // The identity cell keeps its own tooltip: the key's fingerprint.
    const int identityColumn = columnIndex(FieldIdentity);
    for (int column = 0; column < columnCount(); ++column) {
        if (QStandardItem *cell = item(row, column); cell && column != identityColumn)
            cell->setToolTip(why);
    }
    // Without that warning, the address cell says again whether the device is out of reach.
    if (QStandardItem *address = item(row, columnIndex(FieldIpv4Address)); address && !changed) {
        address->setData(QVariant(), OutsideSubnetsRole);
        markReach(address);
    }
}

void DeviceInfoModel::markReach(QStandardItem *addressCell) const
{
    const bool outside = !m_localSubnets.holds(addressCell->text());
    if (addressCell->data(OutsideSubnetsRole).isValid() && addressCell->data(OutsideSubnetsRole).toBool() == outside)
        return;
    addressCell->setData(outside, OutsideSubnetsRole);
    static const QIcon warning = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    addressCell->setData(outside ? QVariant(warning) : QVariant(), Qt::DecorationRole);
    addressCell->setToolTip(
        outside ? tr("%1 lies in none of this computer's subnets (%2): the computer cannot reach the device "
                     "until its address or the computer's is changed.")
                      .arg(addressCell->text(),
                           m_localSubnetsText.isEmpty() ? tr("it has no IPv4 address") : m_localSubnetsText)
                : QString());
}

void DeviceInfoModel::setLocalSubnets(const LocalSubnets &subnets)
{
    m_localSubnets = subnets;
    m_localSubnetsText = subnets.text();
    const int column = columnIndex(FieldIpv4Address);
    for (int row = 0; row < rowCount(); ++row) {
        if (QStandardItem *address = item(row, column)) {
            address->setData(QVariant(), OutsideSubnetsRole);
            markReach(address);
        }
    }
}

bool DeviceInfoModel::outsideLocalSubnets(int row) const
{
    const QStandardItem *address = fieldItem(row, FieldIpv4Address);
    return address && address->data(OutsideSubnetsRole).toBool();
}

bool DeviceInfoModel::identityChanged(int row) const
{
    const QStandardItem *id = item(row, columnIndex(FieldId));
    return id && id->data(IdentityChangedRole).toBool();
}

bool DeviceInfoModel::unverified(int row) const
{
    const QStandardItem *cell = item(row, columnIndex(FieldIdentity));
    return !cell || cell->data(UnverifiedRole).toBool();
}

QString DeviceInfoModel::keyFingerprint(int row) const
{
    const QStandardItem *cell = item(row, columnIndex(FieldIdentity));
    return cell ? cell->data(FingerprintRole).toString() : QString();
}

void DeviceInfoModel::fillRow(int row, const DeviceEntry &entry)
{
    for (int field = FieldDeviceType; field < FieldCount; ++field) {
        if (!isEntryField(field))
            continue;
        QStandardItem *cell = item(row, columnIndex(field));
        if (!cell)
            continue;
        const bool hasText = !entry.kept(entryField(field));
        const QString &text = hasText ? entry.text(entryField(field)) : cell->text();
        if (hasText && cell->text() != text)
            cell->setText(shared(field, text));
        if (field == FieldIpv4Address || field == FieldIpv4Mask || field == FieldIpv4Gateway)
            setSortKey(cell, text);
        if (field == FieldIpv4Address)
            markReach(cell);
    }
    if (QStandardItem *protocol = item(row, columnIndex(FieldProtocol)); protocol && protocol->text() != entry.protocol)
        protocol->setText(shared(FieldProtocol, entry.protocol));
    item(row, columnIndex(FieldActivate))->setData(activationBrush(entry), Qt::ForegroundRole);
    if (QStandardItem *identity = item(row, columnIndex(FieldIdentity)))
        markVerification(identity, entry);
    if (QStandardItem *keyCell = item(row, columnIndex(FieldSerialNumber))) {
        keyCell->setData(abilitiesOf(entry), AbilitiesRole);
    }
}

QStandardItem *DeviceInfoModel::fieldItem(int row, int field) const
{
    const int column = columnIndex(field);
    return column < 0 ? nullptr : item(row, column);
}

QString DeviceInfoModel::fieldText(int row, int field) const
{
    const QStandardItem *cell = fieldItem(row, field);
    return cell ? cell->text() : QString();
}

bool DeviceInfoModel::writeColumnFile(const QString &path, const QVector<int> &map)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColumnConfig>\n");
    for (int field = 0; field < map.size(); ++field)
        xml += QStringLiteral("  <Column><Field>%1</Field><IndexValue>%2</IndexValue></Column>\n")
                       .arg(field)
                       .arg(map.at(field));
    xml += QStringLiteral("</ColumnConfig>\n");
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(xml.toUtf8());
    return file.commit();
}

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
    if (root.childCount() < FieldCount) {
        // A file from before the later columns places them only implicitly; a move must shift
        // them too, or two columns would claim one place. Written out whole first.
        if (!writeColumnFile(m_columnFile, readColumnMap(m_columnFile)) || !root.load(m_columnFile) || root.isNull())
            return;
    }

    for (int i = 0; i < FieldCount; ++i) {
        aptui::XmlNode value = root.child(i).childByName(QStringLiteral("IndexValue"));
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
