#pragma once

#include "DeviceCapability.h"
#include "DeviceEntry.h"
#include "LocalSubnets.h"

#include <QHash>
#include <QSet>
#include <QStandardItemModel>
#include <QVector>

struct VornDeviceInfo;

namespace VornTool {

// The device table: one row per known device, one column per device field, in the column order
// kept in ColumnConfig.xml.
class DeviceInfoModel : public QStandardItemModel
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

    // A flat table whose cells all carry the same flags (the check cells also their check box).
    // Answering without visiting the cell matters: the tree view asks for every row on each
    // layout, and with tens of thousands of scattered cells that lookup dominated a pass.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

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
    QStandardItem *fieldItem(int row, int field) const;

    static QString idText(int row);
    // The column map read from a column file: field -> model column, or empty when the file
    // is missing or does not hold a complete, valid map.
    static QVector<int> readColumnMap(const QString &path, QString *problem = nullptr);
    static QVector<int> naturalColumnMap();
    // Makes the file's folder when it is missing.
    static bool writeColumnFile(const QString &path, const QVector<int> &map);

private:
    void init(const Settings &settings);
    void loadColumnMap();
    void setupHeaders(int versionType, int type);
    QList<QStandardItem *> createRow(const DeviceEntry &entry, int row) const;
    QString shared(int field, const QString &text) const;
    void fillRow(int row, const DeviceEntry &entry);
    void markReach(QStandardItem *addressCell) const;
    void closeIdGap(int removedId);
    void indexRows(int first, int last);
    void forgetRows(const QModelIndex &parent, int first, int last);
    void forgetAll();

    QString m_columnFile;
    QString m_savedColumnFile;
    QVector<int> m_columnMap;
    bool m_mapFromFile = false;
    // Key cell (the serial number cell) of every row, by key, so that lookups stay constant-time
    // however large the table grows; a cell knows its current row through sorting and removals.
    QMultiHash<QString, QStandardItem *> m_rowsByKey;
    static constexpr int kSharedTextLimit = 4096;
    mutable QSet<QString> m_sharedTexts;
    LocalSubnets m_localSubnets;
    QString m_localSubnetsText;
};

} // namespace VornTool
