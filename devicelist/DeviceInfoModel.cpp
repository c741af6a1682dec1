#include "DeviceInfoModel.h"

#include "KeyFingerprint.h"
#include "RecordText.h"
#include "VornDeviceInfo.h"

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

#include <cstring>

namespace VornTool {

namespace {

const QColor kCellColour(QStringLiteral("#666666"));
// Remembers the hash key on the key cell, so that a row removed by any route can be forgotten.
constexpr int KeyRole = Qt::UserRole + 0x3e1;

template <std::size_t N>
QString text8(const char (&field)[N])
{
    return QString::fromLocal8Bit(fieldText(field));
}

// Serial numbers and MACs are Latin-1, as the registry compares them.
template <std::size_t N>
QString latin1(const char (&field)[N])
{
    return QString::fromLatin1(fieldText(field));
}

QString rowKey(const QString &serialNumber, const QString &mac)
{
    return serialNumber + QChar(0) + mac;
}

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

// The text a field shows for a record; false when the record leaves the cell as it was.
bool formatField(const VornDeviceInfo &info, int field, QString *text)
{
    const bool ext = info.extNetInfo == 1;
    auto yesNo = [](bool yes) { return yes ? DeviceInfoModel::tr("Yes") : DeviceInfoModel::tr("No"); };
    auto onOff = [](bool on) { return on ? DeviceInfoModel::tr("ON") : DeviceInfoModel::tr("OFF"); };
    switch (field) {
    case DeviceInfoModel::FieldDeviceType:
        *text = text8(info.deviceDescription);
        return true;
    case DeviceInfoModel::FieldActivate:
        *text = info.activationState != 0 ? DeviceInfoModel::tr("Not activated") : DeviceInfoModel::tr("Activated");
        return true;
    case DeviceInfoModel::FieldIpv4Address:
        *text = text8(info.ipv4Address);
        return true;
    case DeviceInfoModel::FieldPort:
        *text = QStringLiteral("%1").arg(quint32(info.port), 5);
        return true;
    case DeviceInfoModel::FieldSdkServicePort:
        *text = (info.sdkServicePort >= 2000 && info.sdkServicePort <= 65535)
                ? QString::number(info.sdkServicePort)
                : DeviceInfoModel::tr("N/A");
        return true;
    case DeviceInfoModel::FieldSoftwareVersion:
        *text = text8(info.softwareVersion);
        return true;
    case DeviceInfoModel::FieldIpv4Gateway:
        *text = ext ? text8(info.ipv4Gateway) : QString();
        return true;
    case DeviceInfoModel::FieldHttpPort:
        *text = info.httpPort == 0 ? DeviceInfoModel::tr("N/A") : QString::number(info.httpPort);
        return true;
    case DeviceInfoModel::FieldSerialNumber:
        *text = latin1(info.serialNumber);
        return true;
    case DeviceInfoModel::FieldIpv4Mask:
        *text = text8(info.ipv4SubnetMask);
        return true;
    case DeviceInfoModel::FieldMac:
        *text = latin1(info.mac);
        return true;
    case DeviceInfoModel::FieldChannelCount:
        *text = QStringLiteral("%1").arg(quint32(info.channelCount), 2);
        return true;
    case DeviceInfoModel::FieldDspVersion:
        *text = text8(info.dspVersion);
        return true;
    case DeviceInfoModel::FieldBootTime:
        *text = text8(info.bootTime);
        return true;
    case DeviceInfoModel::FieldIpv6Address:
        *text = ext ? text8(info.ipv6Address) : QString();
        return true;
    case DeviceInfoModel::FieldIpv6Gateway:
        *text = ext ? text8(info.ipv6Gateway) : QString();
        return true;
    case DeviceInfoModel::FieldIpv6PrefixLength:
        *text = ext ? QStringLiteral("%1").arg(uint(info.ipv6PrefixLength), 2) : QString();
        return true;
    case DeviceInfoModel::FieldIpv6Supported:
        if (!(info.capabilityFlags & 0x01)) {
            *text = yesNo(false);
            return true;
        }
        if (info.extNetInfo & 0x01) {
            *text = yesNo(true);
            return true;
        }
        return false;
    case DeviceInfoModel::FieldIpv6Modifiable:
        *text = yesNo(info.capabilityFlags & 0x02);
        return true;
    case DeviceInfoModel::FieldDhcpSupported:
        *text = yesNo(info.capabilityFlags & 0x04);
        return true;
    case DeviceInfoModel::FieldDhcpEnabled:
        *text = onOff(info.dhcpEnabled == 1);
        return true;
    case DeviceInfoModel::FieldCloudSupport:
        switch (info.cloudSupport) {
        case 0: *text = DeviceInfoModel::tr("N/A"); return true;
        case 1: *text = yesNo(true); return true;
        case 2: *text = yesNo(false); return true;
        default: return false;
        }
    case DeviceInfoModel::FieldCloudStatus:
        switch (info.cloudStatus) {
        case 0: *text = DeviceInfoModel::tr("N/A"); return true;
        case 1: *text = onOff(true); return true;
        case 2: *text = onOff(false); return true;
        default: return false;
        }
    case DeviceInfoModel::FieldIdentity:
        *text = info.unverified ? DeviceInfoModel::tr("Unverified") : DeviceInfoModel::tr("Certified");
        return true;
    default:
        return false;
    }
}

constexpr int UnverifiedRole = Qt::UserRole + 42;
constexpr int FingerprintRole = Qt::UserRole + 43;

// The identity cell of an unverified device: an icon, and its key's fingerprint to compare with
// the device's label.
void markVerification(QStandardItem *cell, const VornDeviceInfo &info)
{
    const bool unverified = info.unverified != 0;
    const QString fingerprint = keyFingerprintText(info);
    if (cell->data(UnverifiedRole).toBool() == unverified && cell->data(FingerprintRole).toString() == fingerprint)
        return;
    cell->setData(unverified, UnverifiedRole);
    cell->setData(fingerprint, FingerprintRole);
    static const QIcon question = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    cell->setData(unverified ? QVariant(question) : QVariant(), Qt::DecorationRole);
    cell->setToolTip(unverified ? DeviceInfoModel::tr("No maker this tool trusts vouches for this device's identity "
                                                      "(another maker's device, or old firmware).\nKey fingerprint: "
                                                      "%1\nCompare it with the device's label before you send it "
                                                      "a password.").arg(fingerprint)
                                : DeviceInfoModel::tr("Its maker certified this device's identity.\nKey fingerprint: %1")
                                      .arg(fingerprint));
}

QBrush activationBrush(const VornDeviceInfo &info)
{
    return info.activationState != 0 ? QBrush(Qt::red) : QBrush(kCellColour);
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

QList<QStandardItem *> DeviceInfoModel::createRow(const VornDeviceInfo &info, int row) const
{
    QVector<QStandardItem *> cells(FieldCount, nullptr);
    for (int field = 0; field < FieldCount; ++field) {
        QString text;
        const bool hasText = formatField(info, field, &text);
        if (hasText)
            text = shared(field, text);
        const bool address = isAddressField(field)
                && (field != FieldIpv4Gateway || info.extNetInfo == 1);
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
    cells[columnIndex(FieldActivate)]->setData(activationBrush(info), Qt::ForegroundRole);
    markVerification(cells[columnIndex(FieldIdentity)], info);
    cells[columnIndex(FieldSerialNumber)]->setData(rowKey(latin1(info.serialNumber), latin1(info.mac)), KeyRole);
    return QList<QStandardItem *>(cells.cbegin(), cells.cend());
}

void DeviceInfoModel::addDevice(const VornDeviceInfo &info)
{
    addDevices({info});
}

void DeviceInfoModel::addDevices(const QVector<VornDeviceInfo> &infos)
{
    for (const VornDeviceInfo &info : infos) {
        const int row = rowCount();
        appendRow(createRow(info, row));
        indexRows(row, row);
    }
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
    int found = -1;
    auto range = m_rowsByKey.equal_range(rowKey(serialNumber, mac));
    for (auto it = range.first; it != range.second; ++it) {
        const int row = it.value()->row();
        if (row >= 0 && (found < 0 || row < found))
            found = row;
    }
    return found;
}

bool DeviceInfoModel::removeDevice(const VornDeviceInfo &info)
{
    const int row = rowOf(latin1(info.serialNumber), latin1(info.mac));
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
    const int row = rowOf(latin1(info.serialNumber), latin1(info.mac));
    if (row < 0)
        return;
    fillRow(row, info);
}

namespace {
constexpr int IdentityChangedRole = Qt::UserRole + 41;
}

void DeviceInfoModel::markIdentity(const VornDeviceInfo &info)
{
    const int row = rowOf(latin1(info.serialNumber), latin1(info.mac));
    if (row < 0)
        return;
    const bool changed = info.identityChanged != 0;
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

void DeviceInfoModel::fillRow(int row, const VornDeviceInfo &info)
{
    for (int field = FieldDeviceType; field < FieldCount; ++field) {
        QStandardItem *cell = item(row, columnIndex(field));
        if (!cell)
            continue;
        QString text;
        if (formatField(info, field, &text) && cell->text() != text)
            cell->setText(shared(field, text));
        if (field == FieldIpv4Address || field == FieldIpv4Mask || field == FieldIpv4Gateway)
            setSortKey(cell, text);
    }
    item(row, columnIndex(FieldActivate))->setData(activationBrush(info), Qt::ForegroundRole);
    if (QStandardItem *identity = item(row, columnIndex(FieldIdentity)))
        markVerification(identity, info);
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
