#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace VornTool {

class DeviceInfoModel;

// What the device table shows of the list: the rows whose serial number, MAC, addresses, model
// or firmware contain the search text (ignoring case) and whose activation state is the one
// asked for. The rows keep the list's own order; the list sorts itself.
class DeviceFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum class State { Any, Activated, NotActivated };

    explicit DeviceFilterModel(DeviceInfoModel *devices, QObject *parent = nullptr);

    void setSearchText(const QString &text);
    QString searchText() const { return m_search; }
    void setState(State state);
    State state() const { return m_state; }
    bool isFiltering() const { return !m_search.isEmpty() || m_state != State::Any; }

    // The list sorts its own rows (address columns by their numeric key); a sort asked of the
    // view must not impose a second, textual order on top.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    DeviceInfoModel *m_devices;
    QString m_search;
    State m_state = State::Any;
    QString m_activatedText; // the Activate cell's text of an activated device, in the current language
};

} // namespace VornTool
