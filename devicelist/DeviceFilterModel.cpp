#include "DeviceFilterModel.h"

#include "DeviceInfoModel.h"

#include <QStandardItem>

namespace VornTool {

namespace {

constexpr int kSearchedFields[] = {
    DeviceInfoModel::FieldSerialNumber, DeviceInfoModel::FieldMac,         DeviceInfoModel::FieldIpv4Address,
    DeviceInfoModel::FieldIpv6Address,  DeviceInfoModel::FieldDeviceType, DeviceInfoModel::FieldSoftwareVersion,
};

} // namespace

DeviceFilterModel::DeviceFilterModel(DeviceInfoModel *devices, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_devices(devices)
{
    setSourceModel(devices);
}

void DeviceFilterModel::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_search)
        return;
    m_search = trimmed;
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
        const QStandardItem *cell = m_devices->fieldItem(sourceRow, DeviceInfoModel::FieldActivate);
        const bool activated = cell && cell->text() == m_activatedText;
        if (activated != (m_state == State::Activated))
            return false;
    }
    if (m_search.isEmpty())
        return true;
    for (int field : kSearchedFields) {
        const QStandardItem *cell = m_devices->fieldItem(sourceRow, field);
        if (cell && cell->text().contains(m_search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace VornTool
