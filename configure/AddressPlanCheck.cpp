/*
 * Matches each address-plan entry to a device in the current list, collects the reasons each entry
 * cannot be applied, and turns the rows into a batch modify plan. listedDevices gathers the
 * candidates from the registry's records and the other drivers' entries as ListedDevice values.
 * The constructor indexes them by serial number, MAC and present IPv4 address. It then walks the
 * entries in file order and builds one AddressPlanRow per entry, with its target form and its
 * problems. Entries are also checked against each other, so a repeated device or address is
 * flagged on the later line.
 */
#include "AddressPlanCheck.h"

#include "AddressChecks.h"
#include "BatchAddress.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DeviceEntry.h"
#include "VornDeviceInfoManager.h"
#include "VornKey.h"
#include "RecordText.h"

#include <QHash>

namespace VornTool {

namespace {

constexpr quint8 DhcpSupported = 0x04;

// MACs compare in lower case with '-' separators, so "AA:BB:CC:DD:EE:FF" in a plan finds
// "aa-bb-cc-dd-ee-ff" in the list.
QString macKey(const QString &text)
{
    QString key = text.trimmed().toLower();
    key.replace(QLatin1Char(':'), QLatin1Char('-'));
    return key;
}

QString serialKey(const QString &text)
{
    // Serial numbers compare without regard to case, by upper-casing both sides.
    return text.trimmed().toUpper();
}

} // namespace

QString AddressPlanRow::plannedText() const
{
    // A DHCP row shows "DHCP" instead of whatever address the plan gave.
    if (!form.staticAddresses)
        return AddressPlanCheck::tr("DHCP");
    return form.startAddress;
}

QVector<ListedDevice> listedDevices(const QList<VornDeviceInfo> &records)
{
    QVector<ListedDevice> listed;
    listed.reserve(records.size());
    for (const VornDeviceInfo &info : records) {
        ListedDevice one;
        one.device.serialNumber = QString::fromLatin1(fieldText(info.serialNumber));
        one.device.mac = QString::fromLatin1(fieldText(info.mac));
        one.device.ipv4Address = QString::fromLatin1(fieldText(info.ipv4Address));
        one.device.deviceType = QString::fromUtf8(fieldText(info.deviceDescription));
        // Only the bit DhcpSupported tests is read here; the other capability flags are not used.
        one.dhcpSupported = info.capabilityFlags & DhcpSupported;
        listed.append(one);
    }
    return listed;
}

QVector<ListedDevice> listedDevices(const DeviceDrivers &drivers, VornDeviceInfoManager &registry)
{
    QList<VornDeviceInfo> records;
    registry.getAllDevices(records);
    // Registry records come first and the other drivers' devices follow, and the lookup indices
    // used later follow this order.
    QVector<ListedDevice> listed = listedDevices(records);
    for (const DeviceDriver *driver : drivers.all()) {
        // The driver of vornProtocol() is skipped here; devices of that protocol are taken only
        // from the registry records.
        if (driver->protocol() == vornProtocol())
            continue;
        for (const DeviceEntry &entry : driver->entries())
            listed.append(listedDevice(entry));
    }
    return listed;
}

ListedDevice listedDevice(const DeviceEntry &entry)
{
    ListedDevice one;
    // dhcpSupported is not set here.
    one.device.key = entry.key;
    one.device.protocol = entry.protocol;
    one.device.capabilities = entry.capabilities;
    one.device.serialNumber = entry.text(DeviceField::SerialNumber);
    one.device.mac = entry.text(DeviceField::Mac);
    one.device.ipv4Address = entry.network.ipv4Address;
    one.device.deviceType = entry.text(DeviceField::DeviceType);
    return one;
}

AddressPlanCheck::AddressPlanCheck(const QVector<AddressPlanEntry> &entries, const QList<VornDeviceInfo> &listed)
    : AddressPlanCheck(entries, listedDevices(listed))
{
}

AddressPlanCheck::AddressPlanCheck(const QVector<AddressPlanEntry> &entries, const QVector<ListedDevice> &listed)
{
    // QHash::insert replaces an existing key, so when two listed devices share a key, the later
    // one is the one found.
    QHash<QString, int> bySerial;
    QHash<QString, int> byMac;
    QHash<QString, int> byAddress;
    for (int i = 0; i < listed.size(); ++i) {
        const DeviceInfo &device = listed.at(i).device;
        // A device that has not told its serial number or MAC (yet) is found by neither.
        if (!device.serialNumber.isEmpty())
            bySerial.insert(serialKey(device.serialNumber), i);
        if (!device.mac.isEmpty())
            byMac.insert(macKey(device.mac), i);
        if (!device.ipv4Address.isEmpty())
            byAddress.insert(device.ipv4Address, i);
    }
    QHash<int, int> lineOfDevice;     // listed index -> plan line
    QHash<QString, int> lineOfAddress; // planned address -> plan line
    for (const AddressPlanEntry &entry : entries) {
        AddressPlanRow row;
        row.entry = entry;
        // A device is looked up by serial number, then by MAC, then by present address; the
        // address is tried only when the plan text is a valid IPv4 address. index stays -1 when
        // nothing matches.
        int index = entry.device.trimmed().isEmpty() ? -1 : bySerial.value(serialKey(entry.device), -1);
        if (index < 0 && !entry.device.trimmed().isEmpty())
            index = byMac.value(macKey(entry.device), -1);
        // A device that has not told its serial number or MAC (an ONVIF camera before its
        // details are read) is named by the address it has now.
        if (index < 0 && isValidIpv4Address(entry.device.trimmed()))
            index = byAddress.value(entry.device.trimmed(), -1);
        row.found = index >= 0;
        if (row.found) {
            row.device = listed.at(index).device;
            if (!row.device.can(DeviceCapability::ChangeNetwork))
                row.problems.append(
                    tr("This tool cannot change the network parameters of %1 devices.").arg(row.device.protocol));
        } else {
            // An unmatched entry keeps its plan text as the serial number, so the row still names
            // what was asked for.
            row.device.serialNumber = entry.device;
            row.problems.append(tr("Device not found."));
        }
        // A DHCP word that is not recognised is reported, and the row is then treated as static,
        // since dhcpValue returns false for it.
        bool dhcpOk = false;
        const bool dhcp = AddressPlan::dhcpValue(entry.dhcp, &dhcpOk);
        if (!dhcpOk)
            row.problems.append(tr("DHCP must be yes or no."));
        else if (dhcp && row.found && !listed.at(index).dhcpSupported)
            row.problems.append(tr("The device does not support DHCP: give it an address."));
        // The form carries the plan's texts even when they failed a check; the problems list is
        // what marks the row unusable.
        row.form.staticAddresses = !dhcp;
        row.form.startAddress = entry.address;
        row.form.subnetMask = entry.mask;
        row.form.gateway = entry.gateway;

        // Under DHCP the addresses may be left out; any given must still be sound.
        if ((!dhcp || !entry.address.isEmpty()) && !isValidIpv4Address(entry.address))
            row.problems.append(tr("Invalid IPv4 address."));
        if ((!dhcp || !entry.mask.isEmpty()) && !isValidSubnetMask(entry.mask))
            row.problems.append(tr("Invalid subnet mask."));
        if ((!dhcp || !entry.gateway.isEmpty()) && !isValidGateway(entry.gateway))
            row.problems.append(tr("Invalid gateway."));
        // A count of 0 from batchAddressesThatFit is reported as the address being the network or
        // broadcast address of its subnet.
        if (!dhcp && isValidIpv4Address(entry.address) && isValidSubnetMask(entry.mask)
            && batchAddressesThatFit(entry.address, entry.mask) == 0)
            row.problems.append(tr("The address is the network or broadcast address of its subnet."));
        // The subnet test runs only when all three values are valid, so one bad field yields one
        // problem rather than two.
        if (!dhcp && isValidIpv4Address(entry.address) && isValidSubnetMask(entry.mask) && isValidGateway(entry.gateway)
            && !isGatewayInSubnet(entry.gateway, entry.address, entry.mask))
            row.problems.append(tr("The gateway is outside the subnet of the address and mask."));
        if (!entry.port.isEmpty()) {
            // A valid port is at most 65535, so the cast to quint16 loses nothing. An empty or
            // invalid port leaves form.port as it was.
            if (isValidDevicePort(entry.port))
                row.form.port = quint16(decimalValue(entry.port));
            else
                row.problems.append(tr("Invalid port (2000-65535)."));
        }
        if (!entry.httpPort.isEmpty()) {
            if (isValidHttpPort(entry.httpPort))
                row.form.httpPort = quint16(decimalValue(entry.httpPort));
            else
                row.problems.append(tr("Invalid HTTP port (1-65535)."));
        }

        if (row.found) {
            if (lineOfDevice.contains(index))
                row.problems.append(tr("The device is already planned on line %1.").arg(lineOfDevice.value(index)));
            else
                lineOfDevice.insert(index, entry.line);
        }
        // Only static addresses are claimed, so DHCP rows never conflict over addresses.
        if (!dhcp && isValidIpv4Address(entry.address)) {
            if (lineOfAddress.contains(entry.address))
                row.problems.append(tr("The address is already planned on line %1.").arg(lineOfAddress.value(entry.address)));
            else
                lineOfAddress.insert(entry.address, entry.line);
            const int holder = byAddress.value(entry.address, -1);
            // holder != index lets a device keep its own present address. An unmatched row (index
            // -1) conflicts with any device that holds the address.
            if (holder >= 0 && holder != index) {
                const DeviceInfo &other = listed.at(holder).device;
                row.problems.append(tr("The address is in use by device %1.")
                                        .arg(other.serialNumber.isEmpty() ? other.ipv4Address : other.serialNumber));
            }
        }
        m_rows.append(row);
    }
}

int AddressPlanCheck::problemCount() const
{
    int count = 0;
    for (const AddressPlanRow &row : m_rows)
        count += row.problems.isEmpty() ? 0 : 1;
    return count;
}

BatchModifyPlan AddressPlanCheck::modifyPlan() const
{
    QVector<DeviceInfo> devices;
    QVector<BatchNetParams> forms;
    // Every row goes in, with or without problems, in plan order, so devices and forms stay
    // aligned by index.
    for (const AddressPlanRow &row : m_rows) {
        devices.append(row.device);
        forms.append(row.form);
    }
    return BatchModifyPlan(devices, forms);
}

} // namespace VornTool
