<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>OnvifError</name>
    <message>
        <location filename="../platform/onvif/src/OnvifTypes.cpp" line="+13"/>
        <source>The device refused the user name or password, or this account may not read it.</source>
        <translation>The device refused the user name or password, or this account may not read it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is locked after too many wrong passwords. Wait and try again.</source>
        <translation>The device is locked after too many wrong passwords. Wait and try again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s clock is too far from this computer&apos;s for a password check. Set the device&apos;s time.</source>
        <translation>The device&apos;s clock is too far from this computer&apos;s for a password check. Set the device&apos;s time.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not answer in time.</source>
        <translation>The device did not answer in time.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device cannot be reached at its service address.</source>
        <translation>The device cannot be reached at its service address.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s answer could not be read.</source>
        <translation>The device&apos;s answer could not be read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device does not offer this information.</source>
        <translation>The device does not offer this information.</translation>
    </message>
</context>
<context>
    <name>VORN::ErrorMessages</name>
    <message>
        <location filename="../discovery/ErrorMessages.cpp" line="+53"/>
        <source>Device discovery is not running. Restart the program and try again.</source>
        <translation>Device discovery is not running. Restart the program and try again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device discovery is already running. Press Refresh to ask the devices again.</source>
        <translation>Device discovery is already running. Press Refresh to ask the devices again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program could not open the network to reach the devices. Check the computer&apos;s network connection and firewall, then restart the program.</source>
        <translation>The program could not open the network to reach the devices. Check the computer&apos;s network connection and firewall, then restart the program.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is no longer in the list: it went offline or changed its address. Press Refresh, select it again and retry.</source>
        <translation>The device is no longer in the list: it went offline or changed its address. Press Refresh, select it again and retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not accept the values sent: one is out of range or is a setting this device does not support. Check the values against what the device offers, then retry.</source>
        <translation>The device did not accept the values sent: one is out of range or is a setting this device does not support. Check the values against what the device offers, then retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The computer ran out of memory. Close other programs and retry.</source>
        <translation>The computer ran out of memory. Close other programs and retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+103"/>
        <source>The request could not be sent to the device. Check the network connection, then retry.</source>
        <translation>The request could not be sent to the device. Check the network connection, then retry.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>The device refused the request: it does not support it, or not in its present state. Press Refresh, check the device&apos;s state, then retry.</source>
        <translation>The device refused the request: it does not support it, or not in its present state. Press Refresh, check the device&apos;s state, then retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not answer in time; it may or may not have made the change. Press Refresh and check the device before retrying.</source>
        <translation>The device did not answer in time; it may or may not have made the change. Press Refresh and check the device before retrying.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device&apos;s answer did not arrive; it may or may not have made the change. Press Refresh and check the device before retrying.</source>
        <translation>The device&apos;s answer did not arrive; it may or may not have made the change. Press Refresh and check the device before retrying.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device is locked after too many wrong security codes. Wait %1 minutes, then retry with the right code.</source>
        <translation>The device is locked after too many wrong security codes. Wait %1 minutes, then retry with the right code.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is locked after too many wrong passwords. Wait %1 minutes, then retry with the right password.</source>
        <translation>The device is locked after too many wrong passwords. Wait %1 minutes, then retry with the right password.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is locked after too many wrong security codes. Wait until it unlocks (or restart it), then retry with the right code.</source>
        <translation>The device is locked after too many wrong security codes. Wait until it unlocks (or restart it), then retry with the right code.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is locked after too many wrong passwords. Wait until it unlocks (or restart it), then retry with the right password.</source>
        <translation>The device is locked after too many wrong passwords. Wait until it unlocks (or restart it), then retry with the right password.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is already activated. Press Refresh; to change it, select it and give its administrator password.</source>
        <translation>The device is already activated. Press Refresh; to change it, select it and enter its administrator password.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device takes only an encrypted key request. Export the request again from this dialog and get a new key for it.</source>
        <translation>The device takes only an encrypted key request. Export the request again from this dialog and get a new key for it.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key does not answer this device&apos;s latest key request (it is wrong or was made for an earlier one). Attempts left: %1. Export the request again and get a key for it.</source>
        <translation>The key does not match this device&apos;s latest key request (it is wrong or was made for an earlier request). Attempts left: %1. Export the request again and get a key for it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key does not answer this device&apos;s latest key request (it is wrong or was made for an earlier one). Export the request again and get a key for it.</source>
        <translation>The key does not match this device&apos;s latest key request (it is wrong or was made for an earlier request). Export the request again and get a key for it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wrong security code. Attempts left before the device locks: %1. Check the code issued for this device&apos;s serial number and retry.</source>
        <translation>Wrong security code. Attempts left before the device locks: %1. Check the code issued for this device&apos;s serial number and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong security code. Check the code issued for this device&apos;s serial number and retry; repeated wrong codes lock the device.</source>
        <translation>Wrong security code. Check the code issued for this device&apos;s serial number and retry; repeated wrong codes lock the device.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong administrator password. Attempts left before the device locks: %1. Check the password and retry.</source>
        <translation>Wrong administrator password. Attempts left before the device locks: %1. Check the password and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong administrator password. Check the password and retry; repeated wrong passwords lock the device.</source>
        <translation>Wrong administrator password. Check the password and retry; repeated wrong passwords lock the device.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The GUID file does not belong to this device. Attempts left: %1. Import the GUID file exported from this device and retry.</source>
        <translation>The GUID file does not belong to this device. Attempts left: %1. Import the GUID file exported from this device and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The GUID file does not belong to this device. Import the GUID file exported from this device and retry.</source>
        <translation>The GUID file does not belong to this device. Import the GUID file exported from this device and retry.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A security answer is wrong. Attempts left: %1. Check the answers, letter case included, and retry.</source>
        <translation>A security answer is wrong. Attempts left: %1. Check the answers, letter case included, and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A security answer is wrong. Check the answers, letter case included, and retry.</source>
        <translation>A security answer is wrong. Check the answers, letter case included, and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not take the security questions. Choose three different questions, answer each, and retry.</source>
        <translation>The device did not accept the security questions. Choose three different questions, answer each, and retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device refused the password as too weak. Choose 8 to 16 characters mixing letters, digits and symbols, without the user name, and retry.</source>
        <translation>The device refused the password as too weak. Choose 8 to 16 characters mixing letters, digits and symbols, without the user name, and retry.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The verification code is wrong. Attempts left: %1. Check the code and retry.</source>
        <translation>The verification code is wrong. Attempts left: %1. Check the code and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The verification code is wrong. Check the code and retry.</source>
        <translation>The verification code is wrong. Check the code and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device kept refusing the command as outdated. Retry; if it repeats, restart the device.</source>
        <translation>The device kept refusing the command as outdated. Retry; if it repeats, restart the device.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s identity has changed. Accept its new identity in the device list first.</source>
        <translation>The device&apos;s identity has changed. Accept its new identity in the device list first.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s maker certificate does not hold for it: it may be an impostor. Nothing was sent to it, and it is no longer listed.</source>
        <translation>The device&apos;s maker certificate does not hold for it: it may be an impostor. Nothing was sent to it, and it is no longer listed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was sent: the device&apos;s identity is unverified and you did not confirm its key fingerprint.</source>
        <translation>Nothing was sent: the device&apos;s identity is unverified and you did not confirm its key fingerprint.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device call failed with error %1. Press Refresh, check the device and retry; if it repeats, give this number to support.</source>
        <translation>The device call failed with error %1. Press Refresh, check the device and retry; if it repeats, give this number to support.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Wrong user name or password. Check both and retry; repeated wrong passwords lock the user. If both are right, check that this is the device you mean.</source>
        <translation>Wrong user name or password. Check both and retry; repeated wrong passwords lock the user. If both are right, check that this is the device you mean.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The device&apos;s answer could not be trusted. Check that this is the device you mean, then retry.</source>
        <translation>The device&apos;s answer could not be trusted. Check that this is the device you mean, then retry.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>This user may not read the device&apos;s accounts. Log in as an administrator of the device.</source>
        <translation>This user may not read the device&apos;s accounts. Log in as an administrator of the device.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The login to the device was lost. Retry; if it repeats, restart the program.</source>
        <translation>The login to the device was lost. Retry; if it repeats, restart the program.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not accept the request. Check the user name and password, then retry.</source>
        <translation>The device did not accept the request. Check the user name and password, then retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device could not be reached. Check that it is online and that its address and port are right (press Refresh), then retry.</source>
        <translation>The device could not be reached. Check that it is online and that its address and port are right (press Refresh), then retry.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device closed the connection. Retry; if it repeats, restart the device.</source>
        <translation>The device closed the connection. Retry; if it repeats, restart the device.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not answer in time. Check the network connection, then retry.</source>
        <translation>The device did not answer in time. Check the network connection, then retry.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device cannot show its accounts to this program, so the administrator cannot be checked. Unbind it from the cloud account on the device itself.</source>
        <translation>The device cannot show its accounts to this program, so the administrator cannot be checked. Unbind it from the cloud account on the device itself.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user is locked after too many wrong passwords. Wait a while (or restart the device), then retry with the right password.</source>
        <translation>The user is locked after too many wrong passwords. Wait a while (or restart the device), then retry with the right password.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The login to the device failed with error %1. Check the device and retry; if it repeats, give this number to support.</source>
        <translation>The login to the device failed with error %1. Check the device and retry; if it repeats, give this number to support.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The cloud service did not accept the request. Check the user name and the verification code, then retry.</source>
        <translation>The cloud service did not accept the request. Check the user name and the verification code, then retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The verification code has expired. Type the characters of the new picture and retry.</source>
        <translation>The verification code has expired. Type the characters of the new picture and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The verification code is wrong. Type the characters of the new picture and retry.</source>
        <translation>The verification code is wrong. Type the characters of the new picture and retry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cloud service had an internal error. Retry in a few minutes.</source>
        <translation>The cloud service had an internal error. Retry in a few minutes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This network has sent the cloud service too many unbind requests. Retry later (the limit resets within a day).</source>
        <translation>This network has sent the cloud service too many unbind requests. Retry later (the limit resets within a day).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device reaches the internet through another network than this computer. Unbind it from a computer on the device&apos;s network.</source>
        <translation>The device reaches the internet through a different network from this computer. Unbind it from a computer on the device&apos;s network.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cloud service knows this device with other details. Press Refresh, check that this is the device you mean, then retry.</source>
        <translation>The cloud service knows this device with different details. Press Refresh, check that this is the device you mean, then retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device belongs to another region of the cloud service and cannot be unbound from here. Use that region&apos;s service.</source>
        <translation>The device belongs to another region of the cloud service and cannot be unbound from here. Use that region&apos;s service.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is not connected to the cloud service. Connect it to the internet, wait a minute, then retry.</source>
        <translation>The device is not connected to the cloud service. Connect it to the internet, wait a minute, then retry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is not bound to any cloud account. There is nothing to unbind.</source>
        <translation>The device is not bound to any cloud account. There is nothing to unbind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cloud service gave no result. Retry in a few minutes.</source>
        <translation>The cloud service gave no result. Retry in a few minutes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cloud service refused with code %1. Retry in a few minutes; if it repeats, give this code to support.</source>
        <translation>The cloud service refused with code %1. Retry in a few minutes; if it repeats, give this code to support.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>VornTool::AboutDialog</name>
    <message>
        <location filename="../app/AboutDialog.cpp" line="+24"/>
        <source>VORN</source>
        <translation>VORN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Source License</source>
        <translation>Open Source Licenses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Help</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Update</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No user manual found.</source>
        <translation>No user manual was found.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Open Source Software Licenses file directory failed.</source>
        <translation>The folder of open source software licenses could not be opened.</translation>
    </message>
</context>
<context>
    <name>VornTool::AddressPlan</name>
    <message>
        <location filename="../configure/AddressPlan.cpp" line="+134"/>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file cannot be opened: %1</source>
        <translation>The file cannot be opened: %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+15"/>
        <source>The file is larger than %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file is not UTF-8 text.</source>
        <translation>The file is not UTF-8 text.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The line holds a NUL character.</source>
        <translation>The line holds a NUL character.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A quoted field is not closed properly.</source>
        <translation>A quoted field is not closed properly.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown column &quot;%1&quot;.</source>
        <translation>Unknown column &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column &quot;%1&quot; appears twice.</source>
        <translation>The column &quot;%1&quot; appears twice.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The header line lacks the column &quot;%1&quot;.</source>
        <translation>The header line lacks the column &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 fields where the header names %2.</source>
        <translation>%1 fields where the header names %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No device (serial number or MAC) is named.</source>
        <translation>No device (serial number or MAC address) is named.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has no header line.</source>
        <translation>The file has no header line.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The plan names no device.</source>
        <translation>The plan names no device.</translation>
    </message>
</context>
<context>
    <name>VornTool::AddressPlanCheck</name>
    <message>
        <location filename="../configure/AddressPlanCheck.cpp" line="+37"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>This tool cannot change the network parameters of %1 devices.</source>
        <translation>This tool cannot change the network parameters of %1 devices.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device not found.</source>
        <translation>Device not found.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DHCP must be yes or no.</source>
        <translation>DHCP must be yes or no.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device does not support DHCP: give it an address.</source>
        <translation>The device does not support DHCP: give it an address.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid IPv4 address.</source>
        <translation>Invalid IPv4 address.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid subnet mask.</source>
        <translation>Invalid subnet mask.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid gateway.</source>
        <translation>Invalid gateway.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The address is the network or broadcast address of its subnet.</source>
        <translation>The address is the network or broadcast address of its subnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The gateway is outside the subnet of the address and mask.</source>
        <translation>The gateway is outside the subnet of the address and mask.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid port (2000-65535).</source>
        <translation>Invalid port (2000-65535).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid HTTP port (1-65535).</source>
        <translation>Invalid HTTP port (1-65535).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device is already planned on line %1.</source>
        <translation>The device is already planned on line %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address is already planned on line %1.</source>
        <translation>The address is already planned on line %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address is in use by device %1.</source>
        <translation>The address is in use by device %1.</translation>
    </message>
</context>
<context>
    <name>VornTool::AddressPlanDialog</name>
    <message>
        <location filename="../configure/AddressPlanDialog.cpp" line="+36"/>
        <source>Address Plan</source>
        <translation>Address Plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply plan</source>
        <translation>Apply Plan</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1: %n device(s) planned. Nothing is sent until you apply the plan.</source>
        <translation>
            <numerusform>%1: %n device planned. Nothing is sent until you apply the plan.</numerusform>
            <numerusform>%1: %n devices planned. Nothing is sent until you apply the plan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %n row(s) have problems. Correct the file and import it again; the plan cannot be applied.</source>
        <translation>
            <numerusform>%1: %n row has problems. Correct the file and import it again; the plan cannot be applied.</numerusform>
            <numerusform>%1: %n rows have problems. Correct the file and import it again; the plan cannot be applied.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present address</source>
        <translation>Current Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Planned address</source>
        <translation>Planned Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VornTool::AdminPasswordDialog</name>
    <message>
        <location filename="../configure/AdminPasswordDialog.cpp" line="+23"/>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Admin Password:</source>
        <translation>Admin Password:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sorry, please enter the administrator password.</source>
        <translation>Enter the administrator password.</translation>
    </message>
</context>
<context>
    <name>VornTool::BatchModifyPlan</name>
    <message>
        <location filename="../configure/BatchModifyPlan.cpp" line="+48"/>
        <source>From %1 with mask %2 only %3 devices fit in the subnet (without its network and broadcast addresses), but %4 are selected. No device was changed.</source>
        <translation>From %1 with subnet mask %2, only %3 devices fit in the subnet (without its network and broadcast addresses), but %4 are selected. No device was changed.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 (%2, gateway %3)</source>
        <translation>%1 (%2, gateway %3)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Nothing was sent: %n device(s) would get a gateway outside their new subnet: %1. Change the address, mask or gateway (0.0.0.0: none).</source>
        <translation>
            <numerusform>Nothing was sent: %n device would get a gateway outside its new subnet: %1. Change the address, subnet mask or gateway (0.0.0.0: none).</numerusform>
            <numerusform>Nothing was sent: %n devices would get a gateway outside their new subnet: %1. Change the address, subnet mask or gateway (0.0.0.0: none).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VornTool::BatchProgressDialog</name>
    <message>
        <location filename="../configure/BatchProgressDialog.cpp" line="+25"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 of %2 finished</source>
        <translation>%1 of %2 finished</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelling: waiting for the devices already contacted: %1</source>
        <translation>Cancelling: waiting for the devices already contacted: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working on: %1</source>
        <translation>Working on: %1</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceActivePage</name>
    <message>
        <location filename="../configure/DeviceActivePage.cpp" line="+89"/>
        <source>Device active</source>
        <translation>Activate Device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Batch devices active</source>
        <translation>Activate Devices</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Batch devices network parameters</source>
        <translation>Batch Network Parameters</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sorry,the devices you have chosen has not activated devices</source>
        <translation>None of the selected devices is activated.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device</source>
        <translation>the device</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note: please activate</source>
        <translation>Note: activate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>to perform other operations</source>
        <translation>before any other operation.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device not activated</source>
        <translation>Device not activated</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The network parameters can be modified after the device is activated</source>
        <translation>The network parameters can be changed once the device is activated.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active now</source>
        <translation>Activate Now</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceDetailsPanel</name>
    <message>
        <location filename="../configure/DeviceDetailsPanel.cpp" line="+22"/>
        <source>Device Details</source>
        <translation>Device Details</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read Details</source>
        <translation>Read Details</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Read Device Details</source>
        <translation>Read Device Details</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The details could not be read.</source>
        <translation>The details could not be read.</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n of the selected devices tell their serial number, MAC address and network settings only to a login.</source>
        <translation>
            <numerusform>%n of the selected devices tells its serial number, MAC address and network settings only to a login.</numerusform>
            <numerusform>%n of the selected devices tell their serial number, MAC address and network settings only to a login.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading details: %1 of %2 devices done.</source>
        <translation>Reading details: %1 of %2 devices done.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read %1 of %2 devices.</source>
        <translation>Read %1 of %2 devices.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceDisplayPage</name>
    <message>
        <location filename="../devicelist/DeviceDisplayPage.cpp" line="+180"/>
        <source>Search serial number, MAC, address, model, firmware</source>
        <translation>Search serial number, MAC, address, model, firmware</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All states</source>
        <translation>All States</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not activated</source>
        <translation>Not activated</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total number of online devices:</source>
        <translation>Online devices:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unbund</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+85"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export %1</source>
        <translation>Export %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 selected</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 selected (%2 hidden by the filter)</source>
        <translation>%1 selected (%2 hidden by the filter)</translation>
    </message>
    <message>
        <location line="+448"/>
        <source>This device&apos;s protocol offers no cloud account to unbind it from.</source>
        <translation>This device&apos;s protocol offers no cloud account to unbind it from.</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Accept new identity</source>
        <translation>Accept New Identity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy serial number</source>
        <translation>Copy Serial Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy MAC address</source>
        <translation>Copy MAC Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy IPv4 address</source>
        <translation>Copy IPv4 Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open web page</source>
        <translation>Open Web Page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set up password recovery...</source>
        <translation>Set Up Password Recovery...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select all shown rows</source>
        <translation>Select All Shown Rows</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Set up password recovery</source>
        <translation>Set Up Password Recovery</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceInfoModel</name>
    <message>
        <location filename="../devices/onvif/OnvifEntry.cpp" line="+165"/>
        <location line="+6"/>
        <location filename="../devices/vorn/VornEntry.cpp" line="+63"/>
        <location line="+9"/>
        <location line="+51"/>
        <location line="+7"/>
        <location filename="../devicelist/DeviceDisplayPage.cpp" line="-122"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="+259"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="+190"/>
        <source>Support Orvane</source>
        <translation>Orvane Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="+1"/>
        <source>Orvane Status</source>
        <translation>Orvane Status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Support Quellnet</source>
        <translation>Quellnet Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quellnet Status</source>
        <translation>Quellnet Status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Support Tuv-Connect</source>
        <translation>Tuv-Connect Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuv-Connect Status</source>
        <translation>Tuv-Connect Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Address</source>
        <translation>IPv4 Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced SDK Service Port</source>
        <translation>Enhanced SDK Service Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Vision</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 GateWay</source>
        <translation>IPv4 Gateway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HttpPort</source>
        <translation>HTTP Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-1"/>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Mask</source>
        <translation>IPv4 Subnet Mask</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel NO</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DSP Vision</source>
        <translation>DSP Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Address</source>
        <translation>IPv6 Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 GateWay</source>
        <translation>IPv6 Gateway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6 Prefix Length</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support IPv6</source>
        <translation>IPv6 Supported</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support Mod IPv6</source>
        <translation>IPv6 Changeable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support DHCP</source>
        <translation>DHCP Supported</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturer</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service Address</source>
        <translation>Service Address</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ticks or unticks every row the search and the state filter show</source>
        <translation>Ticks or unticks every row that the search and the state filter show</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 lies in none of this computer&apos;s subnets (%2): the computer cannot reach the device until its address or the computer&apos;s is changed.</source>
        <translation>%1 lies in none of this computer&apos;s subnets (%2): the computer cannot reach the device until its address or the computer&apos;s is changed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has no IPv4 address</source>
        <translation>it has no IPv4 address</translation>
    </message>
    <message>
        <location filename="../devices/vorn/VornEntry.cpp" line="-91"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../devices/onvif/OnvifEntry.cpp" line="-28"/>
        <location filename="../devices/vorn/VornEntry.cpp" line="+3"/>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../devices/vorn/VornEntry.cpp" line="+1"/>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../devices/vorn/VornEntry.cpp" line="+7"/>
        <source>Not activated</source>
        <translation>Not activated</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Unverified</source>
        <translation>Unverified</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certified</source>
        <translation>Certified</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="-17"/>
        <source>No maker this tool trusts vouches for this device&apos;s identity (another maker&apos;s device, or old firmware).
Key fingerprint: %1
Compare it with the device&apos;s label before you send it a password.</source>
        <translation>No maker this tool trusts vouches for this device&apos;s identity (another maker&apos;s device, or old firmware).
Key fingerprint: %1
Compare it with the device&apos;s label before you send it a password.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its maker certified this device&apos;s identity.
Key fingerprint: %1</source>
        <translation>Its maker certified this device&apos;s identity.
Key fingerprint: %1</translation>
    </message>
    <message>
        <location filename="../devices/vorn/VornEntry.cpp" line="-85"/>
        <location filename="../devicelist/DeviceFilterModel.cpp" line="+171"/>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="+3"/>
        <source>This device answers under another identity (key) than before: it was reset to its factory state, or another device poses as it. Commands to it are refused until you accept the new identity (right-click the row).</source>
        <translation>This device answers under another identity (key) than before: it was reset to its factory state, or another device poses as it. Commands to it are refused until you accept the new identity (right-click the row).</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceLoginDialog</name>
    <message>
        <location filename="../configure/DeviceLoginDialog.cpp" line="+41"/>
        <source>Devices:</source>
        <translation>Devices:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remember until the tool closes</source>
        <translation>Remember until the tool closes</translation>
    </message>
    <message numerus="yes">
        <location line="+57"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorry, please enter the user name.</source>
        <translation>Sorry, please enter the user name.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry, please enter the password.</source>
        <translation>Sorry, please enter the password.</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceMaintenance</name>
    <message>
        <location filename="../configure/DeviceMaintenance.cpp" line="+17"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>The device is no longer listed. Refresh the list and try again.</source>
        <translation>The device is no longer listed. Refresh the list and try again.</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Set Date and Time</source>
        <translation>Set Date and Time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factory Default</source>
        <translation>Factory Default</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This tool cannot do this on %1 devices.</source>
        <translation>This tool cannot do this on %1 devices.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reaches %1 of the %2 selected devices. Left out (%3 devices cannot do this): %4</source>
        <translation>Reaches %1 of the %2 selected devices. Left out (%3 devices cannot do this): %4</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Restore the factory settings of %n device(s): %1? Their users, passwords and settings are reset; their network settings stay.</source>
        <translation>
            <numerusform>Restore the factory settings of %n device: %1? Its users, passwords and settings are reset; its network settings stay.</numerusform>
            <numerusform>Restore the factory settings of %n devices: %1? Their users, passwords and settings are reset; their network settings stay.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Reboot %n device(s): %1? They stop recording and streaming for about a minute.</source>
        <translation>
            <numerusform>Reboot %n device: %1? It stops recording and streaming for about a minute.</numerusform>
            <numerusform>Reboot %n devices: %1? They stop recording and streaming for about a minute.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n device(s) apply the change only after a restart: %1. Reboot them now?</source>
        <translation>
            <numerusform>%n device applies the change only after a restart: %1. Reboot it now?</numerusform>
            <numerusform>%n devices apply the change only after a restart: %1. Reboot them now?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The device does not offer this action.</source>
        <translation>The device does not offer this action.</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceModifyPage</name>
    <message>
        <location filename="../configure/ActivationCheck.cpp" line="+72"/>
        <location filename="../configure/DeviceModifyPage.cpp" line="+694"/>
        <source>Please select a device.</source>
        <translation>Select a device.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password can not be empty.</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password you typed do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>The password must have 8 to 16 characters and contain at least two of these kinds: digits, lowercase letters, uppercase letters and special characters.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password can not contain userName.</source>
        <translation>The password cannot contain the user name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is too long: a device takes at most %1 characters, and a character that is not an English letter, digit or symbol counts as two or more.</source>
        <translation>The password is too long: a device takes at most %1 characters, and a character that is not an English letter, digit or symbol counts as two or more.</translation>
    </message>
    <message>
        <location filename="../configure/ActivationResults.cpp" line="+14"/>
        <source>Set error:device does not support channel default password.</source>
        <translation>Setting failed: the device does not support a default channel password.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Activate Succeed. Enable Orvane Succeed.</source>
        <translation>Activated. Orvane service enabled.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate Succeed. Enable Orvane failed.</source>
        <translation>Activated. Enabling the Orvane service failed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activate Succeed. Enable Quellnet Succeed.</source>
        <translation>Activated. Quellnet service enabled.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate Succeed. Enable Quellnet failed.</source>
        <translation>Activated. Enabling the Quellnet service failed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Activate Succeed. Enable Tuv-connect Succeed.</source>
        <translation>Activated. Tuv-Connect service enabled.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate Succeed. Enable Tuv-connect failed.</source>
        <translation>Activated. Enabling the Tuv-Connect service failed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set wifi region succeed.</source>
        <translation>Wi-Fi region set.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set wifi region failed.</source>
        <translation>Setting the Wi-Fi region failed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set wifi enhancement succeed.</source>
        <translation>Wi-Fi enhancement set.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set wifi enhancement failed.</source>
        <translation>Setting Wi-Fi enhancement failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wifi enhancement succeed.</source>
        <translation>Wi-Fi enhancement turned off.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wifi enhancement failed.</source>
        <translation>Turning off Wi-Fi enhancement failed.</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPage.cpp" line="-589"/>
        <source>Admin Password:</source>
        <translation>Admin Password:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget Password</source>
        <translation>Forgot Password</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tick a device in the list first.</source>
        <translation>Tick a device in the list first.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>This tool cannot change the network parameters of %1 devices.</source>
        <translation>This tool cannot change the network parameters of %1 devices.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This tool cannot recover the password of %1 devices.</source>
        <translation>This tool cannot recover the password of %1 devices.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sorry, please select the equipment.</source>
        <translation>Select a device.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../configure/DeviceModifyPagePlan.cpp" line="+25"/>
        <source>Sorry, please enter the administrator password.</source>
        <translation>Enter the administrator password.</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+71"/>
        <source>Modify network parameters succeed.</source>
        <translation>Network parameters changed.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Setting network parameters succeeded.</source>
        <translation>Network parameters set.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+14"/>
        <location filename="../configure/DeviceModifyPageMaintenance.cpp" line="+43"/>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Orvane service enabled.</source>
        <translation>Orvane service enabled.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabling Orvane service Failed.</source>
        <translation>Enabling the Orvane service failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane service disabled.</source>
        <translation>Orvane service disabled.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabling Orvane service Failed.</source>
        <translation>Disabling the Orvane service failed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quellnet service enabled.</source>
        <translation>Quellnet service enabled.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabling Quellnet service Failed.</source>
        <translation>Enabling the Quellnet service failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quellnet service disabled.</source>
        <translation>Quellnet service disabled.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabling Quellnet service Failed.</source>
        <translation>Disabling the Quellnet service failed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tuv-Connect service enabled.</source>
        <translation>Tuv-Connect service enabled.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabling Tuv-Connect service Failed.</source>
        <translation>Enabling the Tuv-Connect service failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuv-Connect service disabled.</source>
        <translation>Tuv-Connect service disabled.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabling Tuv-Connect service Failed.</source>
        <translation>Disabling the Tuv-Connect service failed.</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+20"/>
        <source>Batch Modify Network parameters</source>
        <translation>Batch Network Parameters</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Retry failed devices</source>
        <translation>Retry failed devices</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed devices: %1</source>
        <translation>Failed devices: %1</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPageActivation.cpp" line="+121"/>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel Password:</source>
        <translation>Channel Password:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area/Country:</source>
        <translation>Region/Country:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable Orvane service</source>
        <translation>Enable Orvane Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Quellnet service</source>
        <translation>Enable Quellnet Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Tuv-Connect service</source>
        <translation>Enable Tuv-Connect Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Active</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+649"/>
        <source>set wifi sid</source>
        <translation>Set Wi-Fi</translation>
    </message>
    <message>
        <location line="-619"/>
        <source>ssid:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cofigure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>check</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Not every selected device can switch the cloud service on (some lack it or have it on already). Select devices alike to set it.</source>
        <translation>Not every selected device can turn the cloud service on (some lack it or have it on already). Select devices of one kind to set it.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not every selected device supports Wi-Fi enhancement. Select only devices that do to set it.</source>
        <translation>Not every selected device supports Wi-Fi enhancement. Select only devices that do to set it.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NorthAmerica</source>
        <translation>North America</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>World</source>
        <translation>World</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The selected devices do not offer the same Wi-Fi regions. Select devices of one kind to set the region.</source>
        <translation>The selected devices do not offer the same Wi-Fi regions. Select devices of one kind to set the region.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This tool cannot activate %1 devices.</source>
        <translation>This tool cannot activate %1 devices.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This tool cannot give %1 devices a Wi-Fi network.</source>
        <translation>This tool cannot give %1 devices a Wi-Fi network.</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Activate Succeed.</source>
        <translation>Activated.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Batch devices active</source>
        <translation>Activate Devices</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device active</source>
        <translation>Activate Device</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Batch activate devices</source>
        <translation>Activate Devices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate fail numbers</source>
        <translation>Failed activations:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Not Exported</source>
        <translation>Not Exported</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Not Suport</source>
        <translation>Not Supported</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Set</source>
        <translation>Not Set</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The ssid can not be empty.</source>
        <translation>The SSID cannot be empty.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The WiFi password can not be empty.</source>
        <translation>The Wi-Fi password cannot be empty.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valid password range [8-64].</source>
        <translation>The password must have 8 to 64 characters.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Check Failed.</source>
        <translation>Check failed.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+50"/>
        <source>Not Support.</source>
        <translation>Not supported.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Succeed</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPagePlan.cpp" line="+4"/>
        <source>Import plan</source>
        <translation>Import Plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address plan (*.csv);;All files (*)</source>
        <translation>Address plan (*.csv);;All files (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The plan cannot be used. %1</source>
        <translation>The plan cannot be used. %1</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPageMaintenance.cpp" line="-13"/>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set Time</source>
        <translation>Set Time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factory Default</source>
        <translation>Factory Default</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceModifyResultPage</name>
    <message>
        <location filename="../configure/DeviceModifyResultPage.cpp" line="+155"/>
        <source>Confirmation List</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Devices Number:</source>
        <translation>Devices:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed Number:</source>
        <translation>Failed:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable Orvane</source>
        <translation>Enable Orvane Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Quellnet service</source>
        <translation>Enable Quellnet Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Tuv-Connect service</source>
        <translation>Enable Tuv-Connect Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPv4 Address</source>
        <translation>IPv4 Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export GUID</source>
        <translation>Export GUID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wifi Set</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel Password</source>
        <translation>Channel Password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reserved Email</source>
        <translation>Reserved Email</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Export results...</source>
        <translation>Export results...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry failed devices</source>
        <translation>Retry failed devices</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Devices without an answer: %1. They may have changed: check them before you run them again; a retry leaves them out.</source>
        <translation>Devices without an answer: %1. They may have changed: check them before you run them again; a retry leaves them out.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export results</source>
        <translation>Export results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The results could not be saved: %1</source>
        <translation>The results could not be saved: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Result</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceNetParaPage</name>
    <message>
        <location filename="../configure/DeviceNetParaPage.cpp" line="+76"/>
        <source>Enable Orvane service</source>
        <translation>Enable Orvane Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Quellnet service</source>
        <translation>Enable Quellnet Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Tuv-Connect service</source>
        <translation>Enable Tuv-Connect Service</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inport DevciePara</source>
        <translation>Import Device Parameters</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import plan...</source>
        <translation>Import Plan...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give each device its own address from a CSV plan</source>
        <translation>Give each device its own address from a CSV plan</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>StartIp:</source>
        <translation>Start IP:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>Enter the first IP address; each further device gets the next one.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device Serial:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service Port:</source>
        <translation>SDK Service Port:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Address:</source>
        <translation>IPv6 Address:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 Gateway:</source>
        <translation>IPv6 Gateway:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 Prefix Length:</source>
        <translation>IPv6 Prefix Length:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Http Port:</source>
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>Enable DHCP</source>
        <translation>Enable DHCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Security Verification</source>
        <translation>Security Verification</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Modify Network parameters</source>
        <translation>Modify Network Parameters</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Batch Modify Network parameters</source>
        <translation>Batch Network Parameters</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The cloud service is switched one device at a time: select a single device to change it.</source>
        <translation>The cloud service is switched one device at a time: select a single device to change it.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tick a device in the list first.</source>
        <translation>Tick a device in the list first.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DHCP is on: the address comes from the DHCP server. Untick &quot;Enable DHCP&quot; to set it by hand.</source>
        <translation>DHCP is on: the address comes from the DHCP server. Untick &quot;Enable DHCP&quot; to set it by hand.</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+65"/>
        <source>This device does not tell its HTTP port, so it cannot be changed here.</source>
        <translation>This device does not tell its HTTP port, so it cannot be changed here.</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>This device does not let its IPv6 settings be changed.</source>
        <translation>This device does not let its IPv6 settings be changed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This device has no IPv6 settings.</source>
        <translation>This device has no IPv6 settings.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This device does not support DHCP: give it its address by hand.</source>
        <translation>This device does not support DHCP: give it its address by hand.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 devices have no device port: change the HTTP port instead.</source>
        <translation>%1 devices have no device port: change the HTTP port instead.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This tool changes only the IPv4 settings of %1 devices.</source>
        <translation>This tool changes only the IPv4 settings of %1 devices.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 devices have no device port, so each device keeps its own.</source>
        <translation>%1 devices have no device port, so each device keeps its own.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected devices use different ports, so each keeps its own. Select devices that share a port, or one device, to change it.</source>
        <translation>The selected devices use different ports, so each keeps its own. Select devices that share a port, or one device, to change it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A selected device does not tell its HTTP port, so each device keeps its own.</source>
        <translation>A selected device does not tell its HTTP port, so each device keeps its own.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 settings are changed one device at a time.</source>
        <translation>IPv6 settings are changed one device at a time.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This device does not support the cloud service.</source>
        <translation>This device does not support the cloud service.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>DHCP is on: each device gets its address from the DHCP server. Untick &quot;Enable DHCP&quot; to give them addresses.</source>
        <translation>DHCP is on: each device gets its address from the DHCP server. Untick &quot;Enable DHCP&quot; to give them addresses.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>In a batch of recorders each keeps its own address and mask. Select one recorder to change them.</source>
        <translation>In a batch of recorders, each keeps its own address and subnet mask. Select one recorder to change them.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None of the selected devices takes a gateway in a batch, so each keeps its own. Select one device to change it.</source>
        <translation>None of the selected devices takes a gateway in a batch, so each keeps its own. Select one device to change it.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not every selected device supports DHCP (without it: %1). Select only devices that support it to switch DHCP on.</source>
        <translation>Not every selected device supports DHCP (without it: %1). Select only devices that support it to switch DHCP on.</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+5"/>
        <source>Please input IP Address.</source>
        <translation>Enter the IP address.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>IP Address not correct.</source>
        <translation>The IP address is not valid.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Subnet mask can not be empty.</source>
        <translation>The subnet mask cannot be empty.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subnet Mask not correct.</source>
        <translation>The subnet mask is not valid.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gateway can not be empty</source>
        <translation>The gateway cannot be empty.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gateway not correct.</source>
        <translation>The gateway is not valid.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway %1 is outside the subnet of %2 with mask %3. Enter a gateway in that subnet, or 0.0.0.0 for none.</source>
        <translation>Gateway %1 is outside the subnet of %2 with subnet mask %3. Enter a gateway in that subnet, or 0.0.0.0 for none.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>The device port must be between 2000 and 65535.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>The HTTP port must be between 1 and 65535.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SDK Service Port ranges from 2000 to 65535.</source>
        <translation>The SDK service port must be between 2000 and 65535.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>IPv6 Address not correct.</source>
        <translation>The IPv6 address is not valid.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IPv6 gateway not correct.</source>
        <translation>The IPv6 gateway is not valid.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation>The IPv6 prefix length must be between 0 and 127.</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceTimeDialog</name>
    <message>
        <location filename="../configure/DeviceTimeDialog.cpp" line="+46"/>
        <source>Devices: %1</source>
        <translation>Devices: %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Set to this computer&apos;s time</source>
        <translation>Set to this computer&apos;s time</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Now: %1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the time from an NTP server</source>
        <translation>Take the time from an NTP server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NTP Server:</source>
        <translation>NTP Server:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Set Date and Time</source>
        <translation>Set Date and Time</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enter the NTP server&apos;s name or IPv4 address, such as pool.ntp.org.</source>
        <translation>Enter the NTP server&apos;s name or IPv4 address, such as pool.ntp.org.</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceUserPasswordDialog</name>
    <message>
        <location filename="../configure/DeviceUserPasswordDialog.cpp" line="+73"/>
        <source>Devices: %1</source>
        <translation>Devices: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present Password:</source>
        <translation>Present Password:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Enter the user whose password changes.</source>
        <translation>Enter the user whose password changes.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The password can not contain the user name.</source>
        <translation>The password can not contain the user name.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the user&apos;s present password.</source>
        <translation>Enter the user&apos;s present password.</translation>
    </message>
</context>
<context>
    <name>VornTool::DevicesInfoSavePage</name>
    <message>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-101"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>File name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File path:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Device Serial Number</source>
        <translation>Device Serial Number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please input file name.</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input file path.</source>
        <translation>Enter a folder.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>The file name cannot contain &quot;/&quot; or &quot;\&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file name has been used, please change it</source>
        <translation>A file with this name already exists. Choose another name.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Saving failed.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Saving succeed.</source>
        <translation>Saved.</translation>
    </message>
</context>
<context>
    <name>VornTool::EmailSecurityTipDialog</name>
    <message>
        <location filename="../password/EmailSecurityTipDialog.cpp" line="+39"/>
        <source>To reset the password by Reserved Email, you should provide your email address and the requesting information to Tuvcorp. Please click on the link and read our &lt;Privacy Policy&gt; carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types.</source>
        <translation>To reset the password by reserved email, you give your email address and the request information to the manufacturer. Read our Privacy Policy (link below) carefully; by clicking Next you accept it. If you have any questions, close this page and choose another way.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Privacy policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>VornTool::EmptyListHint</name>
    <message>
        <location filename="../devicelist/EmptyListHint.cpp" line="+20"/>
        <source>No device has answered yet.
Check the network cable, and that this computer is on the devices&apos; network. Devices answer a search by multicast: a switch or firewall that blocks it hides them, and devices in other subnets answer only where multicast reaches them.
Press Refresh to search again.</source>
        <translation>No device has answered yet.
Check the network cable, and that this computer is on the devices&apos; network. Devices answer a search by multicast: a switch or firewall that blocks it hides them, and devices in other subnets answer only where multicast reaches them.
Press Refresh to search again.</translation>
    </message>
</context>
<context>
    <name>VornTool::GuidAndQustionDialog</name>
    <message>
        <location filename="../password/GuidAndQustionDialog.cpp" line="+88"/>
        <source>guid</source>
        <translation>GUID File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>question</source>
        <translation>Security Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email</source>
        <translation>Reserved Email</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This device offers only this kind of recovery data.</source>
        <translation>This device offers only this kind of recovery data.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Guid File/Set Question/Email</source>
        <translation>Set Up Password Recovery</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Export GUID File:</source>
        <translation>Export GUID File:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Set Reserved Email：</source>
        <translation>Set Reserved Email:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>Used to reset the password: when you reset it, send the QR code to the server, and a verification code is sent to your reserved email address. Use that code to reset the administrator password.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>File path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not Suport</source>
        <translation>Not Supported</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Get GUID file failed.</source>
        <translation>Getting the GUID file failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export completed.</source>
        <translation>Export completed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export completed</source>
        <translation>Export Completed</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The text is too long: at most %1 bytes fit.</source>
        <translation>The text is too long: at most %1 bytes fit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Answer cannot be empty.</source>
        <translation>The answer cannot be empty.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The security questions cannot be same.</source>
        <translation>The security questions must be different.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Set security questions successed.</source>
        <translation>Security questions set.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set security questions failed.</source>
        <translation>Setting the security questions failed.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Email cannot be empty.</source>
        <translation>The email address cannot be empty.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>successed.</source>
        <translation>Succeeded.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set reserved email successed.</source>
        <translation>Reserved email set.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Password recovery</source>
        <translation>Password Recovery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip password recovery setup?
You can set it up later from the device&apos;s menu (right-click the device in the list).</source>
        <translation>Skip password recovery setup?
You can set it up later from the device&apos;s menu (right-click the device in the list).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Set reserved email failed.</source>
        <translation>Setting the reserved email failed.</translation>
    </message>
</context>
<context>
    <name>VornTool::HiddenDevicesQuestion</name>
    <message>
        <location filename="../devicelist/HiddenDevicesQuestion.cpp" line="+14"/>
        <source>Hidden devices</source>
        <translation>Hidden Devices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on</source>
        <translation>Go On</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The search or the state filter hides %1 of the %2 devices this reaches:</source>
        <translation>The search or the state filter hides %1 of the %2 devices this reaches:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on with all %1 devices, the hidden ones included?</source>
        <translation>Go on with all %1 devices, the hidden ones included?</translation>
    </message>
</context>
<context>
    <name>VornTool::ModifyResultText</name>
    <message>
        <location filename="../configure/ModifyResultText.cpp" line="+9"/>
        <source>Succeed</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Part Succeed</source>
        <translation>Partly Succeeded</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Succeed (confirmed by the device)</source>
        <translation>Succeeded (confirmed by the device)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No answer: the device may or may not have changed. Check it before retrying.</source>
        <translation>No answer: the device may or may not have changed. Check it before retrying.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Changed, not confirmed: the device did not answer at its new address. Look for it there before retrying.</source>
        <translation>Changed, not confirmed: the device did not answer at its new address. Look for it there before retrying.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Succeed (takes effect after the device restarts)</source>
        <translation>Succeed (takes effect after the device restarts)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Succeed (the device restarted)</source>
        <translation>Succeed (the device restarted)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Succeed, but the restart it needs failed: %1</source>
        <translation>Succeed, but the restart it needs failed: %1</translation>
    </message>
</context>
<context>
    <name>VornTool::OnvifDriver</name>
    <message>
        <location filename="../devices/onvif/OnvifDriver.cpp" line="+44"/>
        <source>The device is no longer in the list. Refresh the list and try again.</source>
        <translation>The device is no longer in the list. Refresh the list and try again.</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>%1 is not a subnet mask.</source>
        <translation>%1 is not a subnet mask.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device reports no network interface to change.</source>
        <translation>The device reports no network interface to change.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The device took the new HTTP port %1 but does not answer on it.</source>
        <translation>The device took the new HTTP port %1 but does not answer on it.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The device takes the new address settings when it restarts.</source>
        <translation>The device takes the new address settings when it restarts.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The device took the address %1 but does not answer there. Check that this computer is in its new subnet.</source>
        <translation>The device took the address %1 but does not answer there. Check that this computer is in its new subnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device stopped answering after the change and does not answer at %1. It may still have taken the new address: search again.</source>
        <translation>The device stopped answering after the change and does not answer at %1. It may still have taken the new address: search again.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is not a server name or IPv4 address.</source>
        <translation>&quot;%1&quot; is not a server name or IPv4 address.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No time and no NTP server to set.</source>
        <translation>No time and no NTP server to set.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device has no user &quot;%1&quot;.</source>
        <translation>The device has no user &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The device is not listed any more, or tells no service address.</source>
        <translation>The device is not listed any more, or tells no service address.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device left the list while it was read.</source>
        <translation>The device left the list while it was read.</translation>
    </message>
    <message>
        <location filename="../devices/onvif/OnvifEntry.cpp" line="-29"/>
        <source>%1 The device said: %2</source>
        <translation>%1 The device said: %2</translation>
    </message>
    <message>
        <location filename="../devices/onvif/OnvifJobs.cpp" line="+38"/>
        <source>The device refused the new address settings (address, prefix or DHCP).</source>
        <translation>The device refused the new address settings (address, prefix or DHCP).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new default gateway.</source>
        <translation>The device refused the new default gateway.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new HTTP port.</source>
        <translation>The device refused the new HTTP port.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new date and time.</source>
        <translation>The device refused the new date and time.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the NTP server.</source>
        <translation>The device refused the NTP server.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new password. Check that the user exists and that the password meets the device&apos;s rules.</source>
        <translation>The device refused the new password. Check that the user exists and that the password meets the device&apos;s rules.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused to restart.</source>
        <translation>The device refused to restart.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused to return to its factory settings.</source>
        <translation>The device refused to return to its factory settings.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device refused the request.</source>
        <translation>The device refused the request.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The device refused the password of user &quot;%1&quot;. Check the user name and password.</source>
        <translation>The device refused the password of user &quot;%1&quot;. Check the user name and password.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is locked after too many wrong passwords. Wait until it unlocks (often 30 minutes), then try again with the right password.</source>
        <translation>The device is locked after too many wrong passwords. Wait until it unlocks (often 30 minutes), then try again with the right password.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device refused the login because its clock is far from this computer&apos;s and it does not tell its time. Set its clock on the device itself, then try again.</source>
        <translation>The device refused the login because its clock is far from this computer&apos;s and it does not tell its time. Set its clock on the device itself, then try again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not answer in time. Check that it is powered and connected, then try again.</source>
        <translation>The device did not answer in time. Check that it is powered and connected, then try again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device cannot be reached at %1. Check its cable and that this computer is in its subnet.</source>
        <translation>The device cannot be reached at %1. Check its cable and that this computer is in its subnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device&apos;s answer could not be read.</source>
        <translation>The device&apos;s answer could not be read.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device says: &quot;%1&quot;.</source>
        <translation>The device says: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>VornTool::PasswordStrengthMeter</name>
    <message>
        <location filename="../ui/PasswordStrengthBars.cpp" line="+33"/>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
</context>
<context>
    <name>VornTool::RecoveryForm</name>
    <message>
        <location filename="../password/RecoveryForm.cpp" line="+49"/>
        <source>The path is too long: %1 characters, at most %2 fit. Choose a file or folder with a shorter path.</source>
        <translation>The path is too long: %1 characters, at most %2 fit. Choose a file or folder with a shorter path.</translation>
    </message>
</context>
<context>
    <name>VornTool::ResetPasswordDialog</name>
    <message>
        <location filename="../password/ResetPasswordDialog.cpp" line="+111"/>
        <source>Reset IPC</source>
        <translation>Also Reset Cameras</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Key authentication</source>
        <translation>Key Authentication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>guid</source>
        <translation>GUID File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>question</source>
        <translation>Security Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email</source>
        <translation>Reserved Email</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This device offers only this way to reset its password.</source>
        <translation>This device offers only this way to reset its password.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Security Mode:</source>
        <translation>Security Mode:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</source>
        <translation>Step 1: export the key request file (or use the QR code) and send it to the manufacturer to get the key.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QR code</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>Step 2: import the key information from the manufacturer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ManualInput</source>
        <translation>Type In</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AutoInput</source>
        <translation>From File</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+63"/>
        <location line="+47"/>
        <location line="+96"/>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+61"/>
        <location line="+46"/>
        <location line="+97"/>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+59"/>
        <location line="+45"/>
        <location line="+96"/>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <location line="-171"/>
        <source>Import GUID File:</source>
        <translation>Import GUID File:</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>1.  Export the QR code, and send it to</source>
        <translation>1.  Export the QR code and send it to</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>as attachment.</source>
        <translation>as an attachment.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.  You will receive a verification code within 5 Min in</source>
        <translation>2.  You receive a verification code within 5 minutes in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your reserved e-mail : </source>
        <translation>your reserved email: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>after the request is sent. </source>
        <translation>after the request is sent. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.  Enter verification code into the following text field.</source>
        <translation>3.  Enter the verification code in the field below.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export XML</source>
        <translation>Export XML</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No reserved e-mail address exists. You cannot use this way for verification.</source>
        <translation>No reserved email address is set. You cannot use this way to verify.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>The device&apos;s security questions could not be read. Choose another way, or close this dialog and try again.</source>
        <translation>The device&apos;s security questions could not be read. Choose another way, or close this dialog and try again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No security questions are set on this device. Choose another way to reset its password.</source>
        <translation>No security questions are set on this device. Choose another way to reset its password.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These are the questions set on the device. Answer each as it was set.</source>
        <translation>These are the questions set on the device. Answer each as it was set.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get questions failed.</source>
        <translation>Getting the questions failed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please set questions first.</source>
        <translation>Set the security questions first.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Generate QR code error.</source>
        <translation>Generating the QR code failed.</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+83"/>
        <source>Get key error.</source>
        <translation>Getting the key failed.</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+6"/>
        <location line="+73"/>
        <location line="+164"/>
        <source>Create device key file error.</source>
        <translation>Creating the device key file failed.</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+75"/>
        <source>Exported.</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Saved.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+5"/>
        <source>The password can not be empty.</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password you typed do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password can not contain userName.</source>
        <translation>The password cannot contain the user name.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>The password must have 8 to 16 characters and contain at least three of these kinds: digits, lowercase letters, uppercase letters and special characters.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>The password must have 8 to 16 characters and contain at least two of these kinds: digits, lowercase letters, uppercase letters and special characters.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The text is too long: at most %1 bytes fit.</source>
        <translation>The text is too long: at most %1 bytes fit.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please input the secret key.</source>
        <translation>Enter the key.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The chosen key file is not a regular file (it may be a folder, a pipe or a device). Choose the key file you received for this device.</source>
        <translation>The chosen key file is not a regular file (it may be a folder, a pipe or a device). Choose the key file you received for this device.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+56"/>
        <source>Open file failed.</source>
        <translation>Opening the file failed.</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The key file is too large: %1 bytes, and a key file holds at most %2. Check that you chose the key file you received for this device.</source>
        <translation>The key file is too large: %1 bytes, and a key file holds at most %2. Check that you chose the key file you received for this device.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The key file is empty. Check that you chose the key file you received for this device.</source>
        <translation>The key file is empty. Check that you chose the key file you received for this device.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please import file.</source>
        <translation>Import a file.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space.</source>
        <translation>8 to 16 characters, with at least two of these kinds: digits, uppercase letters, lowercase letters, special characters (!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer cannot be empty.</source>
        <translation>The answer cannot be empty.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The email code can not be empty.</source>
        <translation>The email code cannot be empty.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reset password Succeed.</source>
        <translation>Password reset.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset password failed.</source>
        <translation>Resetting the password failed.</translation>
    </message>
</context>
<context>
    <name>VornTool::RestorePasswordDialog</name>
    <message>
        <location filename="../password/RestorePasswordDialog.cpp" line="+29"/>
        <location line="+16"/>
        <source>Reset Default Password</source>
        <translation>Restore Default Password</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Security Code:</source>
        <translation>Security Code:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please input security code.</source>
        <translation>Enter the security code.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore password succeed.</source>
        <translation>Password restored.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore password failed.</source>
        <translation>Restoring the password failed.</translation>
    </message>
</context>
<context>
    <name>VornTool::SecurityQuestionRows</name>
    <message>
        <location filename="../password/SecurityQuestionRows.cpp" line="+16"/>
        <source>Security Question 1:</source>
        <translation>Security Question 1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Security Question 2:</source>
        <translation>Security Question 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Question 3:</source>
        <translation>Security Question 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer 1:</source>
        <translation>Answer 1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer 2:</source>
        <translation>Answer 2:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer 3:</source>
        <translation>Answer 3:</translation>
    </message>
</context>
<context>
    <name>VornTool::SecurityQuestions</name>
    <message>
        <location filename="../password/SecurityQuestions.cpp" line="+8"/>
        <source>You father&apos;s name.</source>
        <translation>Your father&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You mother&apos;s name.</source>
        <translation>Your mother&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your senior class teacher&apos;s name.</source>
        <translation>Your senior class teacher&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You junior class teacher&apos;s name.</source>
        <translation>Your junior class teacher&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name of the roommate you most familiar with.</source>
        <translation>The name of the roommate you were closest to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who influences your most.</source>
        <translation>The person who influenced you most.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite celebrity.</source>
        <translation>Your favorite celebrity.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite automobile brand.</source>
        <translation>Your favorite car brand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite game.</source>
        <translation>Your favorite game.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite book.</source>
        <translation>Your favorite book.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite color.</source>
        <translation>Your favorite color.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite movie.</source>
        <translation>Your favorite movie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite flower.</source>
        <translation>Your favorite flower.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The brand of your first mobile phone.</source>
        <translation>The brand of your first mobile phone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination of your first flight.</source>
        <translation>The destination of your first flight.</translation>
    </message>
</context>
<context>
    <name>VornTool::TipDialog</name>
    <message>
        <location filename="../ui/TipDialog.cpp" line="+14"/>
        <source>sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VornTool::TuvConnectWidget</name>
    <message>
        <location filename="../configure/TuvConnectWidget.cpp" line="+38"/>
        <source>Tips</source>
        <translation>Tip</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Verification Code</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm Verification Code</source>
        <translation>Confirm Verification Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6 to 12 letters or digits, case-sensitive. At least 8 letters or digits are recommended.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>To enable Orvane service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable the Orvane service, create a verification code or change the default one.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Orvane service will require internet access.Please read the </source>
        <translation>The Orvane service requires internet access. Please read the</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Orvane service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>The Orvane service requires internet access. Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To enable Quellnet service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable the Quellnet service, create a verification code or change the default one.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Quellnet service will require internet access.Please read the </source>
        <translation>The Quellnet service requires internet access. Please read the</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Quellnet service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>The Quellnet service requires internet access. Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To enable Tuv-connect service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable the Tuv-Connect service, create a verification code or change the default one.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Tuv-connect service will require internet access.Please read the </source>
        <translation>The Tuv-Connect service requires internet access. Please read the</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Tuv-connect service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>The Tuv-Connect service requires internet access. Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> &quot;Terms of Service&quot;</source>
        <translation> &quot;Terms of Service&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation> and</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> &quot;Privacy Policy&quot;</source>
        <translation> &quot;Privacy Policy&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> before enabling the service.</source>
        <translation> before enabling the service.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please input the verification code.</source>
        <translation>Enter the verification code.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input the confirm verification code.</source>
        <translation>Confirm the verification code.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password you typed do not match.</source>
        <translation>The verification codes do not match.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid verification code.</source>
        <translation>The verification code is not valid.</translation>
    </message>
</context>
<context>
    <name>VornTool::UnbundPollexDialog</name>
    <message>
        <location filename="../cloud/UnbundPollexDialog.cpp" line="+40"/>
        <source>Unbind Orvane Account</source>
        <translation>Unbind Orvane Account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unbind Quellnet Account</source>
        <translation>Unbind Quellnet Account</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unbind Tuv-Connect Account</source>
        <translation>Unbind Tuv-Connect Account</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>User name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verification Code:</source>
        <translation>Verification Code:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change One</source>
        <translation>New Picture</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+108"/>
        <source>The cloud service address is not set.</source>
        <translation>The cloud service address is not set.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>User name cannot be empty.</source>
        <translation>The user name cannot be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty.</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verify code cannot be empty.</source>
        <translation>The verification code cannot be empty.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Another device (%1) answers at %2, not %3: the list is out of date. Press Refresh, select the device again and retry.</source>
        <translation>Another device (%1) answers at %2, not %3: the list is out of date. Press Refresh, select the device again and retry.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This user is not an administrator of the device. Log in with an administrator account.</source>
        <translation>This user is not an administrator of the device. Log in with an administrator account.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Success.</source>
        <translation>Unbound.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The connection to the remote server timed out.</source>
        <translation>The connection to the remote server timed out.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error code: %1
Connect network error.</source>
        <translation>Error code: %1
Network connection error.</translation>
    </message>
</context>
<context>
    <name>VornTool::UnverifiedDeviceQuestion</name>
    <message>
        <location filename="../devicelist/UnverifiedDeviceQuestion.cpp" line="+18"/>
        <source>Unverified device</source>
        <translation>Unverified Device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and send</source>
        <translation>Trust and Send</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No maker this tool trusts vouches for the identity of %1 (%2): it may be another maker&apos;s device, old firmware, or a device posing as it. Compare this key fingerprint with the one on the device&apos;s label:</source>
        <translation>No maker this tool trusts vouches for the identity of %1 (%2): it may be another maker&apos;s device, old firmware, or a device posing as it. Compare this key fingerprint with the one on the device&apos;s label:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send the password to this device only if both match. The tool then trusts this device until it closes and remembers its key: if another key answers for this device later, the list marks it.</source>
        <translation>Send the password to this device only if both match. The tool then trusts this device until it closes and remembers its key: if another key answers for this device later, the list marks it.</translation>
    </message>
</context>
<context>
    <name>VornTool::UpgradeTool</name>
    <message>
        <location filename="../upgrade/UpgradeTool.cpp" line="+46"/>
        <location line="+1"/>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>New version found</source>
        <translation>New Version Found</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Prompt</source>
        <translation>Do Not Remind</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The update server address is not set.</source>
        <translation>The update server address is not set.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update server could not be reached.</source>
        <translation>The update server could not be reached.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update server did not answer in time.</source>
        <translation>The update server did not answer in time.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update information is not signed by the maker and was ignored.</source>
        <translation>The update information is not signed by the maker and was ignored.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update information cannot be read.</source>
        <translation>The update information cannot be read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No newer version to download.</source>
        <translation>No newer version to download.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded package has the wrong size and was deleted.</source>
        <translation>The downloaded package has the wrong size and was deleted.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded package is damaged or altered (checksum mismatch) and was deleted.</source>
        <translation>The downloaded package is damaged or altered (checksum mismatch) and was deleted.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The package cannot be saved in the download folder.</source>
        <translation>The package cannot be saved in the download folder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This build checks for no updates: it names no key to check them against.</source>
        <translation>This build checks for no updates: it names no key to check them against.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The update information was signed more than %n day(s) ago (or dated in the future) and was refused: the server may be hiding newer versions.</source>
        <translation>
            <numerusform>The update information was signed more than %n day(s) ago (or dated in the future) and was refused: the server may be hiding newer versions.</numerusform>
            <numerusform>The update information was signed more than %n day(s) ago (or dated in the future) and was refused: the server may be hiding newer versions.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update check was cancelled.</source>
        <translation>The update check was cancelled.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The package was downloaded and checked:
%1</source>
        <translation>The package was downloaded and checked:
%1</translation>
    </message>
</context>
<context>
    <name>VornTool::VORNToolMainPage</name>
    <message>
        <location filename="../app/VORNToolMainPage.cpp" line="+47"/>
        <source>VORN Tool</source>
        <translation>VORN Tool</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Update check off</source>
        <translation>Update check off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This build names no update key, so it never looks for updates.</source>
        <translation>This build names no update key, so it never looks for updates.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Currently the latest version.</source>
        <translation>You have the latest version.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initialization failed.</source>
        <translation>Initialization failed.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit the VORN software?</source>
        <translation>Exit VORN Tool?</translation>
    </message>
</context>
<context>
    <name>apt::LanguageChoice</name>
    <message>
        <location filename="../app/LanguageChoice.cpp" line="+25"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>apt::LanguageSwitch</name>
    <message>
        <location filename="../app/LanguageSwitch.cpp" line="+20"/>
        <source>The language could not be saved in your settings folder.</source>
        <translation>The language could not be saved in your settings folder.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tool shows the new language from its next start. Restart it now?</source>
        <translation>The tool shows the new language from its next start. Restart it now?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Now</source>
        <translation>Restart Now</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <location filename="../app/ToolsApplication.cpp" line="+197"/>
        <location line="+11"/>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>VORN is already running.</source>
        <translation>VORN is already running.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The display resolution is less than 1024x768. Start the program anyway?</translation>
    </message>
</context>
<context>
    <name>aptui::BaseDialog</name>
    <message>
        <location filename="../ui/BaseDialog.cpp" line="+49"/>
        <source>null content</source>
        <translation>No content</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>aptui::BoundedFile</name>
    <message>
        <location filename="../ui/BoundedFile.cpp" line="+99"/>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file (it may be a folder, a pipe or a device).</source>
        <translation>This is not a regular file (it may be a folder, a pipe or a device).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is larger than %1.</source>
        <translation>The file is larger than %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
</context>
<context>
    <name>aptui::CDlgAbout</name>
    <message>
        <location filename="../ui/CDlgAbout.cpp" line="+29"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+75"/>
        <source>VORNTool</source>
        <translation>VORNTool</translation>
    </message>
</context>
</TS>
