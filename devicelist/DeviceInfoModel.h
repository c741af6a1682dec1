#pragma once

#include "DeviceCapability.h"
#include "DeviceEntry.h"
#include "LocalSubnets.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

struct VornDeviceInfo;

namespace VornTool {

// The device table: one row per known device, one column per device field, in the column order
// kept in ColumnConfig.xml. Each row is one compact record of its field texts and marks; cells are
// made only when a view asks for them, so tens of thousands of devices cost little memory.
class DeviceInfoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Field {
        FieldCheck = 0,
        FieldId,
        FieldDeviceType,
        FieldActivate,
        FieldIpv4Address,
        FieldPort,
        FieldSdkServicePort,
        FieldSoftwareVersion,
        FieldIpv4Gateway,
        FieldHttpPort,
        FieldSerialNumber,
        FieldIpv4Mask,
        FieldMac,
        FieldChannelCount,
        FieldDspVersion,
        FieldBootTime,
        FieldIpv6Address,
        FieldIpv6Gateway,
        FieldIpv6PrefixLength,
        FieldIpv6Supported,
        FieldIpv6Modifiable,
        FieldDhcpSupported,
        FieldDhcpEnabled,
        FieldCloudSupport,
        FieldCloudStatus,
        FieldIdentity, // "Certified" by a maker the build trusts, or "Unverified"
        FieldProtocol, // the protocol that found the device ("VORN")
        // Device fields added after the protocol column, in the entry's order.
        FieldManufacturer,
        FieldName,
        FieldLocation,
        FieldServiceAddress,
        FieldCount
    };
    // Column files written before the identity column list this many fields; the newer ones
    // follow them in their natural places.
    static constexpr int kFieldsBeforeIdentity = FieldIdentity;
    // Whether the field is one of the entry's (DeviceField), and which.
    static bool isEntryField(int field);
    static DeviceField entryField(int field);

    // The item-data role holding the numeric sort key of address cells.
    static constexpr int IpSortRole = 3041;
    // The header role the table view reads to draw a check box in a header section.
    static constexpr int HeaderCheckBoxRole = 162;

    struct Settings
    {
        // The column order read at start.
        QString columnFile;
        // Where a moved column is kept; empty: columnFile itself.
        QString savedColumnFile;
        int versionType = 1;
        int type = -1;

        // ColumnConfig.xml of the user's settings folder, else the shipped default (moves are
        // kept in the user's), and the brand keys of Setup.xml.
        static Settings fromConfiguration();
    };

    explicit DeviceInfoModel(QObject *parent = nullptr);
    DeviceInfoModel(const Settings &settings, QObject *parent = nullptr);
    ~DeviceInfoModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the check column's state can be set.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // A stable sort: the ID and the check column by arrival number, the IPv4 address, mask and
    // gateway columns by address (an empty one first), every other column by its text (a cell
    // without one last).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int columnIndex(int field) const;
    QString columnFile() const { return m_columnFile; }
    // False when the column file was missing or unusable and the natural order is in use.
    bool columnMapFromFile() const { return m_mapFromFile; }

    // The rows of any protocol's devices, by their entries.
    void addEntry(const DeviceEntry &entry);
    // False when no row has the entry's key; nothing changes then.
    bool removeEntry(const DeviceEntry &entry);
    void updateEntry(const DeviceEntry &entry);
    // Shows on the device's row whether its identity changed (a warning icon and an explanation).
    void markIdentity(const DeviceEntry &entry);
    // Model row of the device with this entry key (first from the top), or -1.
    int rowOfKey(const QString &key) const;
    QString keyOf(int row) const;
    DeviceCapabilities capabilities(int row) const;
    DeviceEntry::Activation activation(int row) const;

    // Appends rows for all of them at once (one insertion for the views).
    void addEntries(const QVector<DeviceEntry> &entries);
    // The same in two steps, for one who takes entries one by one and lets each go at once: the
    // entry's compact row is made now and waits, unseen by views and lookups, until
    // insertStagedRows() appends every waiting row in one insertion. clearStagedRows() drops them.
    void stageEntry(const DeviceEntry &entry);
    void insertStagedRows();
    void clearStagedRows();
    int stagedRowCount() const { return int(m_staged.size()); }
    // The same for a VORN record, for those who hold one.
    void addDevice(const VornDeviceInfo &info);
    void addDevices(const QVector<VornDeviceInfo> &infos);
    bool removeDevice(const VornDeviceInfo &info);
    void updateDevice(const VornDeviceInfo &info);
    void markIdentity(const VornDeviceInfo &info);
    // Model row of the VORN device with this key, or -1.
    int rowOf(const QString &serialNumber, const QString &mac) const;

    bool identityChanged(int row) const;
    // The subnets addresses are judged against (this computer's, read when the model is made);
    // setting them marks the listed rows anew. A device whose IPv4 address lies in none of them is
    // marked on its address cell, with a tooltip naming its address and the subnets.
    void setLocalSubnets(const LocalSubnets &subnets);
    bool outsideLocalSubnets(int row) const;
    // Whether no maker the build trusts certified the device's key, and that key's fingerprint.
    bool unverified(int row) const;
    QString keyFingerprint(int row) const;
    void moveColumn(int oldVisual, int newVisual);

    QString fieldText(int row, int field) const;
    QModelIndex fieldIndex(int row, int field) const;
    Qt::CheckState checkState(int row) const;
    void setCheckState(int row, Qt::CheckState state);
    // The rows whose check box is ticked, kept as rows are ticked, added and removed.
    int checkedCount() const { return m_checkedCount; }
    // The same value for a row wherever sorting and removals move it, for those who follow rows
    // across a change of the layout; nullptr for a row that does not exist.
    const void *rowIdentity(int row) const;

    static QString idText(int row);
    // The column map read from a column file: field -> model column, or empty when the file
    // is missing or does not hold a complete, valid map.
    static QVector<int> readColumnMap(const QString &path, QString *problem = nullptr);
    static QVector<int> naturalColumnMap();
    // Makes the file's folder when it is missing.
    static bool writeColumnFile(const QString &path, const QVector<int> &map);

private:
    struct Row;

    void init(const Settings &settings);
    void loadColumnMap();
    void setupHeaders(int versionType, int type);
    std::unique_ptr<Row> makeRow(const DeviceEntry &entry) const;
    QString shared(int field, const QString &text) const;
    // What changed in the row's field columns: the first and last model column, or -1.
    QPair<int, int> fillRow(Row &row, const DeviceEntry &entry);
    bool judgeReach(Row &row) const;
    void closeIdGap(int removedId);
    void renumberPositions(int first);
    const Row *rowAt(int row) const;
    int fieldOfColumn(int column) const { return m_fieldOfColumn.value(column, -1); }
    void emitRowChanged(int row, int firstColumn, int lastColumn, const QList<int> &roles = {});
    QVariant cellData(const Row &row, int field, int role) const;
    QString cellText(const Row &row, int field) const;
    bool hasText(const Row &row, int field) const;
    QString toolTip(const Row &row, int field) const;

    QString m_columnFile;
    QString m_savedColumnFile;
    QVector<int> m_columnMap;
    QVector<int> m_fieldOfColumn;
    bool m_mapFromFile = false;
    // The rows in model order; each knows its own position, so a key lookup is constant-time
    // however large the table grows.
    std::vector<std::unique_ptr<Row>> m_rows;
    std::vector<std::unique_ptr<Row>> m_staged; // made, not yet inserted
    QMultiHash<QString, Row *> m_rowsByKey;
    int m_checkedCount = 0;
    QVector<QHash<int, QVariant>> m_headers;
    static constexpr int kSharedTextLimit = 4096;
    mutable QSet<QString> m_sharedTexts;
    LocalSubnets m_localSubnets;
    QString m_localSubnetsText;
};

} // namespace VornTool
