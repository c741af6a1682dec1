#include "DeviceFilterModel.h"

#include "DeviceInfoModel.h"

#include <QHash>

#include <algorithm>

#include <utility>

namespace VornTool {

namespace {

constexpr int kSearchedFields[] = {
    DeviceInfoModel::FieldSerialNumber, DeviceInfoModel::FieldMac,         DeviceInfoModel::FieldIpv4Address,
    DeviceInfoModel::FieldIpv6Address,  DeviceInfoModel::FieldDeviceType, DeviceInfoModel::FieldSoftwareVersion,
    DeviceInfoModel::FieldIdentity, // so "unverified" lists the devices no trusted maker certified
    DeviceInfoModel::FieldProtocol,
    // An ONVIF device is known by what its owner named it and where it is.
    DeviceInfoModel::FieldManufacturer, DeviceInfoModel::FieldName, DeviceInfoModel::FieldLocation,
    DeviceInfoModel::FieldServiceAddress,
};

} // namespace

DeviceFilterModel::DeviceFilterModel(DeviceInfoModel *devices, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_devices(devices)
{
    // The proxy must see the texts of a new or changed row before it judges the row, so these
    // connections are made before setSourceModel() makes the proxy's own.
    connect(devices, &QAbstractItemModel::rowsInserted, this, &DeviceFilterModel::onRowsInserted);
    connect(devices, &QAbstractItemModel::rowsRemoved, this, &DeviceFilterModel::onRowsRemoved);
    connect(devices, &QAbstractItemModel::dataChanged, this, &DeviceFilterModel::onDataChanged);
    connect(devices, &QAbstractItemModel::rowsMoved, this, &DeviceFilterModel::forgetHaystacks);
    connect(devices, &QAbstractItemModel::layoutAboutToBeChanged, this, &DeviceFilterModel::onLayoutAboutToBeChanged);
    connect(devices, &QAbstractItemModel::layoutChanged, this, &DeviceFilterModel::onLayoutChanged);
    connect(devices, &QAbstractItemModel::modelReset, this, &DeviceFilterModel::forgetHaystacks);
    setSourceModel(devices);
}

QString DeviceFilterModel::haystackOf(int sourceRow) const
{
    QString haystack;
    haystack.reserve(192);
    for (int field : kSearchedFields) {
        const QString text = m_devices->fieldText(sourceRow, field);
        // Device texts are nearly always ASCII, which folds by a look at each letter; one that
        // is not is folded whole, as Unicode folds it.
        const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii) {
            haystack += text.toCaseFolded();
        } else {
            for (QChar c : text)
                haystack += c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
        }
        // A separator no search text holds, so a match never spans two fields.
        haystack += QChar(0);
    }
    return haystack;
}

void DeviceFilterModel::rebuildHaystacks()
{
    const int rows = m_devices->rowCount();
    m_haystacks.resize(rows);
    for (int row = 0; row < rows; ++row)
        m_haystacks[row] = haystackOf(row);
    m_haystacksValid = true;
}

void DeviceFilterModel::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_haystacksValid)
        return;
    if (first > m_haystacks.size()) {
        forgetHaystacks();
        return;
    }
    QVector<QString> added;
    added.reserve(last - first + 1);
    for (int row = first; row <= last; ++row)
        added.append(haystackOf(row));
    m_haystacks.insert(first, last - first + 1, QString());
    std::move(added.begin(), added.end(), m_haystacks.begin() + first);
}

void DeviceFilterModel::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_haystacksValid)
        return;
    if (last >= m_haystacks.size()) {
        forgetHaystacks();
        return;
    }
    m_haystacks.remove(first, last - first + 1);
}

void DeviceFilterModel::onLayoutAboutToBeChanged()
{
    m_movingHaystacks.clear();
    if (!m_haystacksValid)
        return;
    m_movingHaystacks.reserve(m_haystacks.size());
    for (int row = 0; row < m_haystacks.size(); ++row)
        m_movingHaystacks.append({m_devices->rowIdentity(row), std::move(m_haystacks[row])});
    forgetHaystacks();
}

void DeviceFilterModel::onLayoutChanged()
{
    QVector<QPair<const void *, QString>> moving = std::exchange(m_movingHaystacks, {});
    const int rows = m_devices->rowCount();
    if (moving.size() != rows)
        return;
    QHash<const void *, QString *> byRow;
    byRow.reserve(rows);
    for (auto &[identity, haystack] : moving)
        byRow.insert(identity, &haystack);
    if (byRow.size() != rows)
        return;
    QVector<QString> haystacks(rows);
    for (int row = 0; row < rows; ++row) {
        QString *haystack = byRow.value(m_devices->rowIdentity(row));
        if (!haystack)
            return;
        haystacks[row] = std::move(*haystack);
    }
    m_haystacks = std::move(haystacks);
    m_haystacksValid = true;
}

void DeviceFilterModel::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!m_haystacksValid || !topLeft.isValid())
        return;
    // Renumbered IDs and ticks change many rows and no searched text.
    bool searched = false;
    for (int field : kSearchedFields) {
        const int column = m_devices->columnIndex(field);
        searched = searched || (column >= topLeft.column() && column <= bottomRight.column());
    }
    if (!searched)
        return;
    if (bottomRight.row() >= m_haystacks.size()) {
        forgetHaystacks();
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        m_haystacks[row] = haystackOf(row);
}

void DeviceFilterModel::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_search)
        return;
    m_search = trimmed;
    m_matcher = QStringMatcher(m_search.toCaseFolded(), Qt::CaseSensitive);
    if (!m_search.isEmpty() && !m_haystacksValid)
        rebuildHaystacks();
    invalidateRowsFilter();
}

void DeviceFilterModel::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_activatedText = DeviceInfoModel::tr("Activated");
    invalidateRowsFilter();
}

void DeviceFilterModel::sort(int, Qt::SortOrder)
{
}

bool DeviceFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    if (m_state != State::Any) {
        const bool activated = m_devices->fieldText(sourceRow, DeviceInfoModel::FieldActivate) == m_activatedText;
        if (activated != (m_state == State::Activated))
            return false;
    }
    if (m_search.isEmpty())
        return true;
    if (m_haystacksValid && sourceRow < m_haystacks.size())
        return m_matcher.indexIn(m_haystacks.at(sourceRow)) >= 0;
    // The texts were not gathered since the list was sorted: this row is read as it is now.
    return m_matcher.indexIn(haystackOf(sourceRow)) >= 0;
}

} // namespace VornTool
