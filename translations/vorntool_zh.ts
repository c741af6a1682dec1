<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>OnvifError</name>
    <message>
        <location filename="../platform/onvif/src/OnvifTypes.cpp" line="+13"/>
        <source>The device refused the user name or password, or this account may not read it.</source>
        <translation>设备拒绝了该用户名或密码，或此账户无权读取这些信息。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is locked after too many wrong passwords. Wait and try again.</source>
        <translation>密码错误次数过多，设备已锁定。请稍后再试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s clock is too far from this computer&apos;s for a password check. Set the device&apos;s time.</source>
        <translation>设备时钟与本机时钟相差太大，无法校验密码。请设置设备时间。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not answer in time.</source>
        <translation>设备未及时响应。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device cannot be reached at its service address.</source>
        <translation>无法通过设备的服务地址连接到设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s answer could not be read.</source>
        <translation>无法解析设备的应答。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device does not offer this information.</source>
        <translation>设备不提供此信息。</translation>
    </message>
</context>
<context>
    <name>VORN::ErrorMessages</name>
    <message>
        <location filename="../discovery/ErrorMessages.cpp" line="+53"/>
        <source>Device discovery is not running. Restart the program and try again.</source>
        <translation>设备搜索没有运行。请重新启动程序后再试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device discovery is already running. Press Refresh to ask the devices again.</source>
        <translation>设备搜索已在运行。请点击“刷新”重新搜索设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program could not open the network to reach the devices. Check the computer&apos;s network connection and firewall, then restart the program.</source>
        <translation>程序无法打开网络来访问设备。请检查电脑的网络连接和防火墙，然后重新启动程序。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is no longer in the list: it went offline or changed its address. Press Refresh, select it again and retry.</source>
        <translation>设备已不在列表中：它已离线或更改了地址。请点击“刷新”，重新勾选该设备后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not accept the values sent: one is out of range or is a setting this device does not support. Check the values against what the device offers, then retry.</source>
        <translation>设备未接受发送的参数：某个值超出范围，或该设备不支持此设置。请对照设备支持的功能检查参数后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The computer ran out of memory. Close other programs and retry.</source>
        <translation>电脑内存不足。请关闭其他程序后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+103"/>
        <source>The request could not be sent to the device. Check the network connection, then retry.</source>
        <translation>请求无法发送到设备。请检查网络连接后重试。</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>The device refused the request: it does not support it, or not in its present state. Press Refresh, check the device&apos;s state, then retry.</source>
        <translation>设备拒绝了请求：设备不支持该操作，或在当前状态下不允许。请点击“刷新”，检查设备状态后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not answer in time; it may or may not have made the change. Press Refresh and check the device before retrying.</source>
        <translation>设备未及时响应，修改可能已生效，也可能未生效。请点击“刷新”并检查设备后再重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device&apos;s answer did not arrive; it may or may not have made the change. Press Refresh and check the device before retrying.</source>
        <translation>未收到设备的响应，修改可能已生效，也可能未生效。请点击“刷新”并检查设备后再重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device is locked after too many wrong security codes. Wait %1 minutes, then retry with the right code.</source>
        <translation>安全码错误次数过多，设备已锁定。请等待 %1 分钟后使用正确的安全码重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is locked after too many wrong passwords. Wait %1 minutes, then retry with the right password.</source>
        <translation>密码错误次数过多，设备已锁定。请等待 %1 分钟后使用正确的密码重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is locked after too many wrong security codes. Wait until it unlocks (or restart it), then retry with the right code.</source>
        <translation>安全码错误次数过多，设备已锁定。请等待设备解锁（或重启设备）后使用正确的安全码重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is locked after too many wrong passwords. Wait until it unlocks (or restart it), then retry with the right password.</source>
        <translation>密码错误次数过多，设备已锁定。请等待设备解锁（或重启设备）后使用正确的密码重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is already activated. Press Refresh; to change it, select it and give its administrator password.</source>
        <translation>设备已激活。请点击“刷新”；如需修改，请勾选该设备并输入其管理员密码。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device takes only an encrypted key request. Export the request again from this dialog and get a new key for it.</source>
        <translation>设备只接受加密的密钥申请。请在此对话框中重新导出申请文件，并为其获取新的密钥。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key does not answer this device&apos;s latest key request (it is wrong or was made for an earlier one). Attempts left: %1. Export the request again and get a key for it.</source>
        <translation>该密钥与本设备最新的密钥申请不匹配（密钥错误或属于更早的申请）。剩余尝试次数：%1。请重新导出申请并为其获取密钥。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key does not answer this device&apos;s latest key request (it is wrong or was made for an earlier one). Export the request again and get a key for it.</source>
        <translation>该密钥与本设备最新的密钥申请不匹配（密钥错误或属于更早的申请）。请重新导出申请并为其获取密钥。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wrong security code. Attempts left before the device locks: %1. Check the code issued for this device&apos;s serial number and retry.</source>
        <translation>安全码错误。设备锁定前剩余尝试次数：%1。请核对为本设备序列号签发的安全码后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong security code. Check the code issued for this device&apos;s serial number and retry; repeated wrong codes lock the device.</source>
        <translation>安全码错误。请核对为本设备序列号签发的安全码后重试；多次输错会锁定设备。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong administrator password. Attempts left before the device locks: %1. Check the password and retry.</source>
        <translation>管理员密码错误。设备锁定前剩余尝试次数：%1。请核对密码后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong administrator password. Check the password and retry; repeated wrong passwords lock the device.</source>
        <translation>管理员密码错误。请核对密码后重试；多次输错会锁定设备。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The GUID file does not belong to this device. Attempts left: %1. Import the GUID file exported from this device and retry.</source>
        <translation>该 GUID 文件不属于本设备。剩余尝试次数：%1。请导入从本设备导出的 GUID 文件后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The GUID file does not belong to this device. Import the GUID file exported from this device and retry.</source>
        <translation>该 GUID 文件不属于本设备。请导入从本设备导出的 GUID 文件后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A security answer is wrong. Attempts left: %1. Check the answers, letter case included, and retry.</source>
        <translation>安全问题答案有误。剩余尝试次数：%1。请核对答案（包括大小写）后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A security answer is wrong. Check the answers, letter case included, and retry.</source>
        <translation>安全问题答案有误。请核对答案（包括大小写）后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not take the security questions. Choose three different questions, answer each, and retry.</source>
        <translation>设备未接受安全问题。请选择三个不同的问题并逐一作答后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device refused the password as too weak. Choose 8 to 16 characters mixing letters, digits and symbols, without the user name, and retry.</source>
        <translation>设备认为密码强度太弱而拒绝。请使用 8 到 16 位、混合字母、数字和符号且不含用户名的密码后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The verification code is wrong. Attempts left: %1. Check the code and retry.</source>
        <translation>验证码错误。剩余尝试次数：%1。请核对验证码后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The verification code is wrong. Check the code and retry.</source>
        <translation>验证码错误。请核对验证码后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device kept refusing the command as outdated. Retry; if it repeats, restart the device.</source>
        <translation>设备多次以命令过期为由拒绝执行。请重试；如仍出现，请重启设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s identity has changed. Accept its new identity in the device list first.</source>
        <translation>设备身份已变更。请先在设备列表中确认接受其新身份。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s maker certificate does not hold for it: it may be an impostor. Nothing was sent to it, and it is no longer listed.</source>
        <translation>该设备的厂商证书与其不符：它可能是冒充的设备。未向其发送任何内容，并已将其移出列表。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was sent: the device&apos;s identity is unverified and you did not confirm its key fingerprint.</source>
        <translation>未发送任何内容：该设备身份未验证，且您未确认其密钥指纹。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device call failed with error %1. Press Refresh, check the device and retry; if it repeats, give this number to support.</source>
        <translation>设备操作失败，错误码 %1。请点击“刷新”，检查设备后重试；如仍出现，请将此错误码提供给技术支持。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Wrong user name or password. Check both and retry; repeated wrong passwords lock the user. If both are right, check that this is the device you mean.</source>
        <translation>用户名或密码错误。请核对后重试；多次输错会锁定该用户。如果两者都正确，请确认这是您要操作的设备。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The device&apos;s answer could not be trusted. Check that this is the device you mean, then retry.</source>
        <translation>设备的响应不可信。请确认这是您要操作的设备后重试。</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>This user may not read the device&apos;s accounts. Log in as an administrator of the device.</source>
        <translation>该用户无权读取设备的账户信息。请使用设备的管理员账户登录。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The login to the device was lost. Retry; if it repeats, restart the program.</source>
        <translation>与设备的登录已失效。请重试；如仍出现，请重新启动程序。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not accept the request. Check the user name and password, then retry.</source>
        <translation>设备未接受该请求。请检查用户名和密码后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device could not be reached. Check that it is online and that its address and port are right (press Refresh), then retry.</source>
        <translation>无法连接设备。请确认设备在线且地址和端口正确（可点击“刷新”），然后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device closed the connection. Retry; if it repeats, restart the device.</source>
        <translation>设备关闭了连接。请重试；如仍出现，请重启设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not answer in time. Check the network connection, then retry.</source>
        <translation>设备未及时响应。请检查网络连接后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device cannot show its accounts to this program, so the administrator cannot be checked. Unbind it from the cloud account on the device itself.</source>
        <translation>设备无法向本程序提供账户信息，因此无法确认管理员身份。请在设备本机上解除其云账号绑定。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user is locked after too many wrong passwords. Wait a while (or restart the device), then retry with the right password.</source>
        <translation>密码错误次数过多，该用户已被锁定。请稍候（或重启设备）后使用正确的密码重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The login to the device failed with error %1. Check the device and retry; if it repeats, give this number to support.</source>
        <translation>登录设备失败，错误码 %1。请检查设备后重试；如仍出现，请将此错误码提供给技术支持。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The cloud service did not accept the request. Check the user name and the verification code, then retry.</source>
        <translation>云服务未接受该请求。请检查用户名和验证码后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The verification code has expired. Type the characters of the new picture and retry.</source>
        <translation>验证码已过期。请输入新图片中的字符后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The verification code is wrong. Type the characters of the new picture and retry.</source>
        <translation>验证码错误。请输入新图片中的字符后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cloud service had an internal error. Retry in a few minutes.</source>
        <translation>云服务内部错误。请几分钟后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This network has sent the cloud service too many unbind requests. Retry later (the limit resets within a day).</source>
        <translation>此网络向云服务发送的解绑请求过多。请稍后重试（限制会在一天内重置）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device reaches the internet through another network than this computer. Unbind it from a computer on the device&apos;s network.</source>
        <translation>设备与本电脑通过不同的网络访问互联网。请在与设备处于同一网络的电脑上解绑。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cloud service knows this device with other details. Press Refresh, check that this is the device you mean, then retry.</source>
        <translation>云服务记录的该设备信息与此不符。请点击“刷新”，确认这是您要操作的设备后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device belongs to another region of the cloud service and cannot be unbound from here. Use that region&apos;s service.</source>
        <translation>设备属于云服务的其他区域，无法在此解绑。请使用该区域的服务。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is not connected to the cloud service. Connect it to the internet, wait a minute, then retry.</source>
        <translation>设备未连接云服务。请将设备接入互联网，等待一分钟后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is not bound to any cloud account. There is nothing to unbind.</source>
        <translation>设备未绑定任何云账号，无需解绑。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cloud service gave no result. Retry in a few minutes.</source>
        <translation>云服务未返回结果。请几分钟后重试。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cloud service refused with code %1. Retry in a few minutes; if it repeats, give this code to support.</source>
        <translation>云服务拒绝了请求，代码 %1。请几分钟后重试；如仍出现，请将此代码提供给技术支持。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2</source>
        <translation>%1%2</translation>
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
        <translation>开源许可</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Open Source Software Licenses file directory failed.</source>
        <translation>打开开源软件许可文件目录失败。</translation>
    </message>
</context>
<context>
    <name>VornTool::AddressPlan</name>
    <message>
        <location filename="../configure/AddressPlan.cpp" line="+134"/>
        <source>Line %1: %2</source>
        <translation>第%1行：%2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file cannot be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+15"/>
        <source>The file is larger than %1 MB.</source>
        <translation>文件大于%1 MB。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file is not UTF-8 text.</source>
        <translation>文件不是UTF-8文本。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The line holds a NUL character.</source>
        <translation>该行包含NUL字符。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A quoted field is not closed properly.</source>
        <translation>带引号的字段未正确结束。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown column &quot;%1&quot;.</source>
        <translation>未知的列“%1”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The column &quot;%1&quot; appears twice.</source>
        <translation>列“%1”出现了两次。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The header line lacks the column &quot;%1&quot;.</source>
        <translation>标题行缺少列“%1”。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 fields where the header names %2.</source>
        <translation>该行有%1个字段，而标题行有%2个。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No device (serial number or MAC) is named.</source>
        <translation>未指明设备（序列号或MAC）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has no header line.</source>
        <translation>文件没有标题行。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The plan names no device.</source>
        <translation>规划中没有设备。</translation>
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
        <translation>本工具无法修改 %1 设备的网络参数。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device not found.</source>
        <translation>未找到设备。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DHCP must be yes or no.</source>
        <translation>DHCP必须为yes或no。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device does not support DHCP: give it an address.</source>
        <translation>该设备不支持 DHCP：请为其指定地址。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid IPv4 address.</source>
        <translation>IPv4地址无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid subnet mask.</source>
        <translation>子网掩码无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid gateway.</source>
        <translation>网关无效。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The address is the network or broadcast address of its subnet.</source>
        <translation>该地址是其子网的网络地址或广播地址。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The gateway is outside the subnet of the address and mask.</source>
        <translation>网关不在该地址和子网掩码所在的子网内。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid port (2000-65535).</source>
        <translation>端口无效（2000-65535）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid HTTP port (1-65535).</source>
        <translation>HTTP端口无效（1-65535）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device is already planned on line %1.</source>
        <translation>该设备已在第%1行规划。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address is already planned on line %1.</source>
        <translation>该地址已在第%1行规划。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address is in use by device %1.</source>
        <translation>该地址已被设备%1使用。</translation>
    </message>
</context>
<context>
    <name>VornTool::AddressPlanDialog</name>
    <message>
        <location filename="../configure/AddressPlanDialog.cpp" line="+36"/>
        <source>Address Plan</source>
        <translation>地址规划</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply plan</source>
        <translation>应用规划</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1: %n device(s) planned. Nothing is sent until you apply the plan.</source>
        <translation>
            <numerusform>%1：已规划%n台设备。应用规划前不会发送任何内容。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %n row(s) have problems. Correct the file and import it again; the plan cannot be applied.</source>
        <translation>
            <numerusform>%1：%n行有问题。请修改文件后重新导入；该规划无法应用。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present address</source>
        <translation>当前地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Planned address</source>
        <translation>规划地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>VornTool::AdminPasswordDialog</name>
    <message>
        <location filename="../configure/AdminPasswordDialog.cpp" line="+23"/>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Admin Password:</source>
        <translation>管理员密码：</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sorry, please enter the administrator password.</source>
        <translation>抱歉，请输入管理员密码。</translation>
    </message>
</context>
<context>
    <name>VornTool::BatchModifyPlan</name>
    <message>
        <location filename="../configure/BatchModifyPlan.cpp" line="+48"/>
        <source>From %1 with mask %2 only %3 devices fit in the subnet (without its network and broadcast addresses), but %4 are selected. No device was changed.</source>
        <translation>从 %1 起、子网掩码 %2 下，子网内（不含网络地址和广播地址）只能容纳 %3 台设备，但已选择 %4 台。未修改任何设备。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 (%2, gateway %3)</source>
        <translation>%1（%2，网关 %3）</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 台设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Nothing was sent: %n device(s) would get a gateway outside their new subnet: %1. Change the address, mask or gateway (0.0.0.0: none).</source>
        <translation>
            <numerusform>未发送任何设置：%n 台设备的网关将不在其新子网内：%1。请修改地址、子网掩码或网关（0.0.0.0 表示无网关）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VornTool::BatchProgressDialog</name>
    <message>
        <location filename="../configure/BatchProgressDialog.cpp" line="+25"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Preparing...</source>
        <translation>正在准备……</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 of %2 finished</source>
        <translation>已完成 %1 / %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 台</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelling: waiting for the devices already contacted: %1</source>
        <translation>正在取消：等待已联系的设备响应：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working on: %1</source>
        <translation>正在处理：%1</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceActivePage</name>
    <message>
        <location filename="../configure/DeviceActivePage.cpp" line="+89"/>
        <source>Device active</source>
        <translation>激活设备</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Batch devices active</source>
        <translation>批量激活设备</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Batch devices network parameters</source>
        <translation>批量设备网络参数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sorry,the devices you have chosen has not activated devices</source>
        <translation>抱歉，所选设备中有未激活的设备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 %3</source>
        <translation>%1%2%3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note: please activate</source>
        <translation>提示：请先激活</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>to perform other operations</source>
        <translation>再进行其他操作</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device not activated</source>
        <translation>设备未激活</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The network parameters can be modified after the device is activated</source>
        <translation>设备激活后才能修改网络参数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active now</source>
        <translation>立即激活</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceDetailsPanel</name>
    <message>
        <location filename="../configure/DeviceDetailsPanel.cpp" line="+22"/>
        <source>Device Details</source>
        <translation>设备详情</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read Details</source>
        <translation>读取详情</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Read Device Details</source>
        <translation>读取设备详情</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The details could not be read.</source>
        <translation>无法读取详情。</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n of the selected devices tell their serial number, MAC address and network settings only to a login.</source>
        <translation>
            <numerusform>所选设备中有 %n 台仅在登录后才提供序列号、MAC 地址和网络参数。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading details: %1 of %2 devices done.</source>
        <translation>正在读取详情：已完成 %1/%2 台设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read %1 of %2 devices.</source>
        <translation>已读取 %1/%2 台设备。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceDisplayPage</name>
    <message>
        <location filename="../devicelist/DeviceDisplayPage.cpp" line="+180"/>
        <source>Search serial number, MAC, address, model, firmware</source>
        <translation>搜索序列号、MAC、地址、型号、固件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All states</source>
        <translation>全部状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not activated</source>
        <translation>未激活</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total number of online devices:</source>
        <translation>在线设备总数：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unbund</source>
        <translation>解绑</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+85"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export %1</source>
        <translation>导出 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 selected</source>
        <translation>已选 %1 台</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 selected (%2 hidden by the filter)</source>
        <translation>已选 %1 台（其中 %2 台被筛选隐藏）</translation>
    </message>
    <message>
        <location line="+448"/>
        <source>This device&apos;s protocol offers no cloud account to unbind it from.</source>
        <translation>此设备的协议不提供可解绑的云账号。</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Accept new identity</source>
        <translation>接受新身份</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy serial number</source>
        <translation>复制序列号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy MAC address</source>
        <translation>复制MAC地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy IPv4 address</source>
        <translation>复制IPv4地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open web page</source>
        <translation>打开网页</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set up password recovery...</source>
        <translation>设置密码找回...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select all shown rows</source>
        <translation>选中所有显示的行</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Set up password recovery</source>
        <translation>设置密码找回</translation>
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
        <translation>支持 Orvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="+1"/>
        <source>Orvane Status</source>
        <translation>Orvane 状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Support Quellnet</source>
        <translation>支持 Quellnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quellnet Status</source>
        <translation>Quellnet 状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Support Tuv-Connect</source>
        <translation>支持 Tuv-Connect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuv-Connect Status</source>
        <translation>Tuv-Connect 状态</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-2"/>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>激活状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Address</source>
        <translation>IPv4 地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced SDK Service Port</source>
        <translation>增强 SDK 服务端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Vision</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 GateWay</source>
        <translation>IPv4 网关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HttpPort</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-1"/>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Mask</source>
        <translation>IPv4 子网掩码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel NO</source>
        <translation>通道数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DSP Vision</source>
        <translation>DSP 版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Address</source>
        <translation>IPv6 地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 GateWay</source>
        <translation>IPv6 网关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6 前缀长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support IPv6</source>
        <translation>是否支持 IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support Mod IPv6</source>
        <translation>是否支持修改 IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support DHCP</source>
        <translation>是否支持 DHCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service Address</source>
        <translation>服务地址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ticks or unticks every row the search and the state filter show</source>
        <translation>勾选或取消勾选搜索和状态筛选所显示的所有行</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 lies in none of this computer&apos;s subnets (%2): the computer cannot reach the device until its address or the computer&apos;s is changed.</source>
        <translation>%1 不在本计算机的任何子网（%2）中：在更改该设备或本计算机的地址之前，本计算机无法访问该设备。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has no IPv4 address</source>
        <translation>本计算机没有 IPv4 地址</translation>
    </message>
    <message>
        <location filename="../devices/vorn/VornEntry.cpp" line="-91"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../devices/onvif/OnvifEntry.cpp" line="-28"/>
        <location filename="../devices/vorn/VornEntry.cpp" line="+3"/>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../devices/vorn/VornEntry.cpp" line="+1"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../devices/vorn/VornEntry.cpp" line="+7"/>
        <source>Not activated</source>
        <translation>未激活</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Unverified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certified</source>
        <translation>已认证</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="-17"/>
        <source>No maker this tool trusts vouches for this device&apos;s identity (another maker&apos;s device, or old firmware).
Key fingerprint: %1
Compare it with the device&apos;s label before you send it a password.</source>
        <translation>本工具信任的厂商均未为此设备的身份作保（其他厂商的设备或旧版固件）。
密钥指纹：%1
向其发送密码前，请将其与设备标签上的指纹核对。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its maker certified this device&apos;s identity.
Key fingerprint: %1</source>
        <translation>此设备的身份已由其厂商认证。
密钥指纹：%1</translation>
    </message>
    <message>
        <location filename="../devices/vorn/VornEntry.cpp" line="-85"/>
        <location filename="../devicelist/DeviceFilterModel.cpp" line="+171"/>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="+3"/>
        <source>This device answers under another identity (key) than before: it was reset to its factory state, or another device poses as it. Commands to it are refused until you accept the new identity (right-click the row).</source>
        <translation>此设备以不同于之前的身份（密钥）应答：它已恢复出厂设置，或有其他设备冒充它。在您接受新身份之前（右键单击该行），发往它的命令将被拒绝。</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceLoginDialog</name>
    <message>
        <location filename="../configure/DeviceLoginDialog.cpp" line="+41"/>
        <source>Devices:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remember until the tool closes</source>
        <translation>记住，直到关闭本工具</translation>
    </message>
    <message numerus="yes">
        <location line="+57"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 台</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorry, please enter the user name.</source>
        <translation>抱歉，请输入用户名。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry, please enter the password.</source>
        <translation>抱歉，请输入密码。</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceMaintenance</name>
    <message>
        <location filename="../configure/DeviceMaintenance.cpp" line="+17"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>The device is no longer listed. Refresh the list and try again.</source>
        <translation>该设备已不在列表中。请刷新列表后重试。</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Set Date and Time</source>
        <translation>设置日期和时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factory Default</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 等另外 %n 台</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This tool cannot do this on %1 devices.</source>
        <translation>本工具无法对 %1 设备执行此操作。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reaches %1 of the %2 selected devices. Left out (%3 devices cannot do this): %4</source>
        <translation>将作用于所选 %2 台设备中的 %1 台。未包含（%3 设备无法执行此操作）：%4</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Restore the factory settings of %n device(s): %1? Their users, passwords and settings are reset; their network settings stay.</source>
        <translation>
            <numerusform>恢复 %n 台设备的出厂设置：%1？其用户、密码和设置将被重置，网络设置保持不变。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Reboot %n device(s): %1? They stop recording and streaming for about a minute.</source>
        <translation>
            <numerusform>重启 %n 台设备：%1？它们将停止录像和取流约一分钟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n device(s) apply the change only after a restart: %1. Reboot them now?</source>
        <translation>
            <numerusform>%n 台设备需重启后才能应用更改：%1。现在重启吗？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The device does not offer this action.</source>
        <translation>该设备不支持此操作。</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceModifyPage</name>
    <message>
        <location filename="../configure/ActivationCheck.cpp" line="+72"/>
        <location filename="../configure/DeviceModifyPage.cpp" line="+694"/>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围[8-16]，可使用数字、小写字母、大写字母和特殊字符组合，至少包含其中两种。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password can not contain userName.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is too long: a device takes at most %1 characters, and a character that is not an English letter, digit or symbol counts as two or more.</source>
        <translation>密码过长：设备最多接受 %1 个字符，英文字母、数字和符号以外的字符按两个或更多字符计算。</translation>
    </message>
    <message>
        <location filename="../configure/ActivationResults.cpp" line="+14"/>
        <source>Set error:device does not support channel default password.</source>
        <translation>设置错误：设备不支持通道默认密码。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Activate Succeed. Enable Orvane Succeed.</source>
        <translation>激活成功。启用Orvane成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate Succeed. Enable Orvane failed.</source>
        <translation>激活成功。启用Orvane失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activate Succeed. Enable Quellnet Succeed.</source>
        <translation>激活成功。启用Quellnet成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate Succeed. Enable Quellnet failed.</source>
        <translation>激活成功。启用Quellnet失败。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Activate Succeed. Enable Tuv-connect Succeed.</source>
        <translation>激活成功。启用 Tuv-Connect 成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate Succeed. Enable Tuv-connect failed.</source>
        <translation>激活成功。启用 Tuv-Connect 失败。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set wifi region succeed.</source>
        <translation>设置Wi-Fi区域成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set wifi region failed.</source>
        <translation>设置Wi-Fi区域失败。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set wifi enhancement succeed.</source>
        <translation>开启Wi-Fi增强成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set wifi enhancement failed.</source>
        <translation>开启Wi-Fi增强失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wifi enhancement succeed.</source>
        <translation>关闭Wi-Fi增强成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close wifi enhancement failed.</source>
        <translation>关闭Wi-Fi增强失败。</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPage.cpp" line="-589"/>
        <source>Admin Password:</source>
        <translation>管理员密码：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget Password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Tick a device in the list first.</source>
        <translation>请先在列表中勾选设备。</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>This tool cannot change the network parameters of %1 devices.</source>
        <translation>本工具无法修改 %1 设备的网络参数。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This tool cannot recover the password of %1 devices.</source>
        <translation>本工具无法找回 %1 设备的密码。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sorry, please select the equipment.</source>
        <translation>抱歉，请选择设备。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../configure/DeviceModifyPagePlan.cpp" line="+25"/>
        <source>Sorry, please enter the administrator password.</source>
        <translation>抱歉，请输入管理员密码。</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+71"/>
        <source>Modify network parameters succeed.</source>
        <translation>修改网络参数成功。</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Setting network parameters succeeded.</source>
        <translation>设置网络参数成功。</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+14"/>
        <location filename="../configure/DeviceModifyPageMaintenance.cpp" line="+43"/>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Orvane service enabled.</source>
        <translation>Orvane 服务已启用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabling Orvane service Failed.</source>
        <translation>启用 Orvane 服务失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane service disabled.</source>
        <translation>Orvane 服务已禁用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabling Orvane service Failed.</source>
        <translation>禁用 Orvane 服务失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quellnet service enabled.</source>
        <translation>Quellnet 服务已启用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabling Quellnet service Failed.</source>
        <translation>启用 Quellnet 服务失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quellnet service disabled.</source>
        <translation>Quellnet 服务已禁用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabling Quellnet service Failed.</source>
        <translation>禁用 Quellnet 服务失败。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tuv-Connect service enabled.</source>
        <translation>Tuv-Connect 服务已启用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enabling Tuv-Connect service Failed.</source>
        <translation>启用 Tuv-Connect 服务失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuv-Connect service disabled.</source>
        <translation>Tuv-Connect 服务已禁用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabling Tuv-Connect service Failed.</source>
        <translation>禁用 Tuv-Connect 服务失败。</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+20"/>
        <source>Batch Modify Network parameters</source>
        <translation>批量修改网络参数</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Retry failed devices</source>
        <translation>重试失败的设备</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed devices: %1</source>
        <translation>失败的设备：%1 台</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPageActivation.cpp" line="+121"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel Password:</source>
        <translation>通道密码：</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Wifi</source>
        <translation>Wi-Fi增强</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area/Country:</source>
        <translation>地区/国家：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable Orvane service</source>
        <translation>启用Orvane服务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Quellnet service</source>
        <translation>启用Quellnet服务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Tuv-Connect service</source>
        <translation>启用Tuv-Connect服务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+649"/>
        <source>set wifi sid</source>
        <translation>设置Wi-Fi网络</translation>
    </message>
    <message>
        <location line="-619"/>
        <source>ssid:</source>
        <translation>网络名称：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cofigure</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>check</source>
        <translation>检测</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Not every selected device can switch the cloud service on (some lack it or have it on already). Select devices alike to set it.</source>
        <translation>并非所有所选设备都能开启云服务（部分设备不支持或已开启）。如需设置，请选择情况相同的设备。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not every selected device supports Wi-Fi enhancement. Select only devices that do to set it.</source>
        <translation>并非所有所选设备都支持 Wi-Fi 增强。如需设置，请只选择支持它的设备。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NorthAmerica</source>
        <translation>北美</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>World</source>
        <translation>全球</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The selected devices do not offer the same Wi-Fi regions. Select devices of one kind to set the region.</source>
        <translation>所选设备支持的 Wi-Fi 区域不同。如需设置区域，请选择同一类型的设备。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This tool cannot activate %1 devices.</source>
        <translation>本工具无法激活 %1 设备。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This tool cannot give %1 devices a Wi-Fi network.</source>
        <translation>本工具无法为 %1 设备设置 Wi-Fi 网络。</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Activate Succeed.</source>
        <translation>激活成功。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Batch devices active</source>
        <translation>批量激活设备</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device active</source>
        <translation>激活设备</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Activation</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Batch activate devices</source>
        <translation>批量激活设备数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate fail numbers</source>
        <translation>激活失败数：</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Not Exported</source>
        <translation>未导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Not Suport</source>
        <translation>不支持</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The ssid can not be empty.</source>
        <translation>网络名称不能为空。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The WiFi password can not be empty.</source>
        <translation>Wi-Fi密码不能为空。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valid password range [8-64].</source>
        <translation>密码长度范围[8-64]。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Check Failed.</source>
        <translation>检测失败。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+50"/>
        <source>Not Support.</source>
        <translation>不支持。</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Succeed</source>
        <translation>成功</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPagePlan.cpp" line="+4"/>
        <source>Import plan</source>
        <translation>导入规划</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address plan (*.csv);;All files (*)</source>
        <translation>地址规划 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The plan cannot be used. %1</source>
        <translation>无法使用该规划。%1</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPageMaintenance.cpp" line="-13"/>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Factory Default</source>
        <translation>恢复出厂</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceModifyResultPage</name>
    <message>
        <location filename="../configure/DeviceModifyResultPage.cpp" line="+155"/>
        <source>Confirmation List</source>
        <translation>确认列表</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Devices Number:</source>
        <translation>设备数量：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed Number:</source>
        <translation>失败数量：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable Orvane</source>
        <translation>启用 Orvane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Quellnet service</source>
        <translation>启用 Quellnet 服务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Tuv-Connect service</source>
        <translation>启用 Tuv-Connect 服务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPv4 Address</source>
        <translation>IPv4地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification</source>
        <translation>修改结果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export GUID</source>
        <translation>导出GUID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wifi Set</source>
        <translation>Wi-Fi设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel Password</source>
        <translation>通道密码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reserved Email</source>
        <translation>预留邮箱</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Export results...</source>
        <translation>导出结果...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry failed devices</source>
        <translation>重试失败的设备</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Devices without an answer: %1. They may have changed: check them before you run them again; a retry leaves them out.</source>
        <translation>未应答的设备：%1 台。这些设备可能已被修改：请先检查后再重新执行；重试不包括这些设备。</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export results</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The results could not be saved: %1</source>
        <translation>无法保存结果：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceNetParaPage</name>
    <message>
        <location filename="../configure/DeviceNetParaPage.cpp" line="+76"/>
        <source>Enable Orvane service</source>
        <translation>启用 Orvane 服务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Quellnet service</source>
        <translation>启用 Quellnet 服务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Tuv-Connect service</source>
        <translation>启用 Tuv-Connect 服务</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inport DevciePara</source>
        <translation>导入设备参数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import plan...</source>
        <translation>导入规划...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give each device its own address from a CSV plan</source>
        <translation>按CSV规划为每台设备设置各自的地址</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>StartIp:</source>
        <translation>起始IP：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>请设置起始IP地址，之后的设备依次加一</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device Serial:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service Port:</source>
        <translation>服务端口：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Address:</source>
        <translation>IPv6地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 Gateway:</source>
        <translation>IPv6网关：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 Prefix Length:</source>
        <translation>IPv6子网前缀长度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Http Port:</source>
        <translation>HTTP端口：</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>Enable DHCP</source>
        <translation>启用DHCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Security Verification</source>
        <translation>安全验证</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Modify Network parameters</source>
        <translation>修改网络参数</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Batch Modify Network parameters</source>
        <translation>批量修改网络参数</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The cloud service is switched one device at a time: select a single device to change it.</source>
        <translation>云服务需逐台设备开关：如需修改，请只选择一台设备。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tick a device in the list first.</source>
        <translation>请先在列表中勾选设备。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DHCP is on: the address comes from the DHCP server. Untick &quot;Enable DHCP&quot; to set it by hand.</source>
        <translation>已启用 DHCP：地址由 DHCP 服务器分配。如需手动设置，请取消勾选“启用DHCP”。</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+65"/>
        <source>This device does not tell its HTTP port, so it cannot be changed here.</source>
        <translation>该设备未报告其 HTTP 端口，因此无法在此修改。</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>This device does not let its IPv6 settings be changed.</source>
        <translation>该设备不允许修改其 IPv6 设置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This device has no IPv6 settings.</source>
        <translation>该设备没有 IPv6 设置。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This device does not support DHCP: give it its address by hand.</source>
        <translation>该设备不支持 DHCP：请手动设置其地址。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 devices have no device port: change the HTTP port instead.</source>
        <translation>%1 设备没有设备端口：请改为修改 HTTP 端口。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This tool changes only the IPv4 settings of %1 devices.</source>
        <translation>本工具只修改 %1 设备的 IPv4 设置。</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 devices have no device port, so each device keeps its own.</source>
        <translation>%1 设备没有设备端口，因此各设备保留自己的端口。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selected devices use different ports, so each keeps its own. Select devices that share a port, or one device, to change it.</source>
        <translation>所选设备的端口不同，因此各自保留原端口。如需修改，请选择端口相同的设备或单台设备。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A selected device does not tell its HTTP port, so each device keeps its own.</source>
        <translation>所选设备中有设备未报告其 HTTP 端口，因此各设备保留各自的 HTTP 端口。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 settings are changed one device at a time.</source>
        <translation>IPv6 设置需逐台设备修改。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This device does not support the cloud service.</source>
        <translation>该设备不支持云服务。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>DHCP is on: each device gets its address from the DHCP server. Untick &quot;Enable DHCP&quot; to give them addresses.</source>
        <translation>已启用 DHCP：各设备的地址由 DHCP 服务器分配。如需为其设置地址，请取消勾选“启用DHCP”。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>In a batch of recorders each keeps its own address and mask. Select one recorder to change them.</source>
        <translation>批量修改录像机时，各录像机保留各自的地址和子网掩码。如需修改，请只选择一台录像机。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None of the selected devices takes a gateway in a batch, so each keeps its own. Select one device to change it.</source>
        <translation>所选设备都不支持批量设置网关，因此各自保留原网关。如需修改，请只选择一台设备。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not every selected device supports DHCP (without it: %1). Select only devices that support it to switch DHCP on.</source>
        <translation>并非所有所选设备都支持 DHCP（不支持的设备：%1）。如需启用 DHCP，请只选择支持它的设备。</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+5"/>
        <source>Please input IP Address.</source>
        <translation>请输入IP地址。</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>IP Address not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Subnet mask can not be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subnet Mask not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gateway can not be empty</source>
        <translation>网关不能为空</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gateway not correct.</source>
        <translation>网关不正确。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway %1 is outside the subnet of %2 with mask %3. Enter a gateway in that subnet, or 0.0.0.0 for none.</source>
        <translation>网关 %1 不在 %2（子网掩码 %3）所在的子网内。请输入该子网内的网关，没有网关时输入 0.0.0.0。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000到65535。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP端口范围为1到65535。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SDK Service Port ranges from 2000 to 65535.</source>
        <translation>SDK服务端口范围为2000到65535。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>IPv6 Address not correct.</source>
        <translation>IPv6地址不正确。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IPv6 gateway not correct.</source>
        <translation>IPv6网关不正确。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation>IPv6子网前缀长度范围为0到127。</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceTimeDialog</name>
    <message>
        <location filename="../configure/DeviceTimeDialog.cpp" line="+46"/>
        <source>Devices: %1</source>
        <translation>设备：%1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Set to this computer&apos;s time</source>
        <translation>设为本机时间</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Now: %1</source>
        <translation>当前：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the time from an NTP server</source>
        <translation>从 NTP 服务器获取时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NTP Server:</source>
        <translation>NTP 服务器：</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Set Date and Time</source>
        <translation>设置日期和时间</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enter the NTP server&apos;s name or IPv4 address, such as pool.ntp.org.</source>
        <translation>请输入 NTP 服务器的名称或 IPv4 地址，例如 pool.ntp.org。</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceUserPasswordDialog</name>
    <message>
        <location filename="../configure/DeviceUserPasswordDialog.cpp" line="+73"/>
        <source>Devices: %1</source>
        <translation>设备：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present Password:</source>
        <translation>当前密码：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Enter the user whose password changes.</source>
        <translation>请输入要修改密码的用户。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The password can not contain the user name.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the user&apos;s present password.</source>
        <translation>请输入该用户的当前密码。</translation>
    </message>
</context>
<context>
    <name>VornTool::DevicesInfoSavePage</name>
    <message>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-101"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Device Serial Number</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please input file name.</source>
        <translation>请输入文件名。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input file path.</source>
        <translation>请输入文件路径。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>文件名不能包含&quot;/&quot;或&quot;\&quot;。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file name has been used, please change it</source>
        <translation>文件名已被使用，请更换</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Saving failed.</source>
        <translation>保存失败。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Saving succeed.</source>
        <translation>保存成功。</translation>
    </message>
</context>
<context>
    <name>VornTool::EmailSecurityTipDialog</name>
    <message>
        <location filename="../password/EmailSecurityTipDialog.cpp" line="+39"/>
        <source>To reset the password by Reserved Email, you should provide your email address and the requesting information to Tuvcorp. Please click on the link and read our &lt;Privacy Policy&gt; carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types.</source>
        <translation>通过预留邮箱重置密码时，您需要向设备制造商提供您的邮箱地址和请求信息。请点击链接并仔细阅读我们的隐私政策，点击“下一步”即视为您已完全接受。如有疑问，请关闭本页面并选择其他方式。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VornTool::EmptyListHint</name>
    <message>
        <location filename="../devicelist/EmptyListHint.cpp" line="+20"/>
        <source>No device has answered yet.
Check the network cable, and that this computer is on the devices&apos; network. Devices answer a search by multicast: a switch or firewall that blocks it hides them, and devices in other subnets answer only where multicast reaches them.
Press Refresh to search again.</source>
        <translation>尚无设备应答。
请检查网线，并确认本机与设备处于同一网络。设备通过组播应答搜索：交换机或防火墙若阻断组播，设备将无法显示；其他子网中的设备只有在组播可达时才会应答。
请按“刷新”重新搜索。</translation>
    </message>
</context>
<context>
    <name>VornTool::GuidAndQustionDialog</name>
    <message>
        <location filename="../password/GuidAndQustionDialog.cpp" line="+88"/>
        <source>guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>question</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This device offers only this kind of recovery data.</source>
        <translation>该设备只提供这一种找回密码的数据。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Guid File/Set Question/Email</source>
        <translation>导出GUID文件/设置安全问题/邮箱</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Mode:</source>
        <translation>方式：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Export GUID File:</source>
        <translation>导出GUID文件：</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Set Reserved Email：</source>
        <translation>设置预留邮箱：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>用于重置密码。重置密码时，将二维码发送至服务器，验证码将发送到您的预留邮箱，使用该验证码即可重置admin密码。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not Suport</source>
        <translation>不支持</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Get GUID file failed.</source>
        <translation>获取GUID文件失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export completed.</source>
        <translation>导出完成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The text is too long: at most %1 bytes fit.</source>
        <translation>文字过长：最多容纳%1字节。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Answer cannot be empty.</source>
        <translation>答案不能为空。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The security questions cannot be same.</source>
        <translation>安全问题不能相同。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Set security questions successed.</source>
        <translation>设置安全问题成功。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set security questions failed.</source>
        <translation>设置安全问题失败。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Email cannot be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>successed.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set reserved email successed.</source>
        <translation>设置预留邮箱成功。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Password recovery</source>
        <translation>密码找回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip password recovery setup?
You can set it up later from the device&apos;s menu (right-click the device in the list).</source>
        <translation>跳过密码找回设置？
之后可在设备菜单中设置（在列表中右键单击该设备）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Set reserved email failed.</source>
        <translation>设置预留邮箱失败。</translation>
    </message>
</context>
<context>
    <name>VornTool::HiddenDevicesQuestion</name>
    <message>
        <location filename="../devicelist/HiddenDevicesQuestion.cpp" line="+14"/>
        <source>Hidden devices</source>
        <translation>隐藏的设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The search or the state filter hides %1 of the %2 devices this reaches:</source>
        <translation>此操作将作用于 %2 台设备，其中 %1 台被搜索或状态筛选隐藏：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on with all %1 devices, the hidden ones included?</source>
        <translation>是否对全部 %1 台设备（包括隐藏的设备）继续？</translation>
    </message>
</context>
<context>
    <name>VornTool::ModifyResultText</name>
    <message>
        <location filename="../configure/ModifyResultText.cpp" line="+9"/>
        <source>Succeed</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Part Succeed</source>
        <translation>部分成功</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Succeed (confirmed by the device)</source>
        <translation>成功（设备已确认）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No answer: the device may or may not have changed. Check it before retrying.</source>
        <translation>无应答：设备可能已修改，也可能未修改。请先检查设备再重试。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Changed, not confirmed: the device did not answer at its new address. Look for it there before retrying.</source>
        <translation>已更改，未确认：设备在新地址上没有应答。重试前请先在该地址查找它。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Succeed (takes effect after the device restarts)</source>
        <translation>成功（设备重启后生效）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Succeed (the device restarted)</source>
        <translation>成功（设备已重启）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Succeed, but the restart it needs failed: %1</source>
        <translation>成功，但所需的重启失败：%1</translation>
    </message>
</context>
<context>
    <name>VornTool::OnvifDriver</name>
    <message>
        <location filename="../devices/onvif/OnvifDriver.cpp" line="+44"/>
        <source>The device is no longer in the list. Refresh the list and try again.</source>
        <translation>设备已不在列表中。请刷新列表后重试。</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>%1 is not a subnet mask.</source>
        <translation>%1 不是有效的子网掩码。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device reports no network interface to change.</source>
        <translation>设备未报告可修改的网络接口。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The device took the new HTTP port %1 but does not answer on it.</source>
        <translation>设备已接受新的 HTTP 端口 %1，但在该端口上无应答。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The device takes the new address settings when it restarts.</source>
        <translation>设备将在重启后启用新的地址设置。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The device took the address %1 but does not answer there. Check that this computer is in its new subnet.</source>
        <translation>设备已接受地址 %1，但在该地址上无应答。请确认本计算机位于设备的新子网中。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device stopped answering after the change and does not answer at %1. It may still have taken the new address: search again.</source>
        <translation>修改后设备停止应答，且在 %1 上也无应答。设备可能已启用新地址：请重新搜索。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is not a server name or IPv4 address.</source>
        <translation>“%1”不是服务器名称或 IPv4 地址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No time and no NTP server to set.</source>
        <translation>没有要设置的时间或 NTP 服务器。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device has no user &quot;%1&quot;.</source>
        <translation>设备上没有用户“%1”。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The device is not listed any more, or tells no service address.</source>
        <translation>该设备已不在列表中，或未提供服务地址。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device left the list while it was read.</source>
        <translation>读取期间该设备已离开列表。</translation>
    </message>
    <message>
        <location filename="../devices/onvif/OnvifEntry.cpp" line="-29"/>
        <source>%1 The device said: %2</source>
        <translation>%1 设备返回：%2</translation>
    </message>
    <message>
        <location filename="../devices/onvif/OnvifJobs.cpp" line="+38"/>
        <source>The device refused the new address settings (address, prefix or DHCP).</source>
        <translation>设备拒绝了新的地址设置（地址、前缀长度或 DHCP）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new default gateway.</source>
        <translation>设备拒绝了新的默认网关。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new HTTP port.</source>
        <translation>设备拒绝了新的 HTTP 端口。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new date and time.</source>
        <translation>设备拒绝了新的日期和时间。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the NTP server.</source>
        <translation>设备拒绝了该 NTP 服务器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused the new password. Check that the user exists and that the password meets the device&apos;s rules.</source>
        <translation>设备拒绝了新密码。请确认该用户存在，且密码符合设备的规则。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused to restart.</source>
        <translation>设备拒绝重启。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused to return to its factory settings.</source>
        <translation>设备拒绝恢复出厂设置。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device refused the request.</source>
        <translation>设备拒绝了该请求。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The device refused the password of user &quot;%1&quot;. Check the user name and password.</source>
        <translation>设备拒绝了用户“%1”的密码。请检查用户名和密码。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device is locked after too many wrong passwords. Wait until it unlocks (often 30 minutes), then try again with the right password.</source>
        <translation>密码错误次数过多，设备已锁定。请等待解锁（通常为 30 分钟），然后使用正确的密码重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device refused the login because its clock is far from this computer&apos;s and it does not tell its time. Set its clock on the device itself, then try again.</source>
        <translation>设备时钟与本计算机相差太大且设备不提供其时间，因此拒绝了登录。请在设备上直接设置时钟，然后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not answer in time. Check that it is powered and connected, then try again.</source>
        <translation>设备未及时应答。请检查设备已通电并已连接，然后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device cannot be reached at %1. Check its cable and that this computer is in its subnet.</source>
        <translation>无法通过 %1 访问设备。请检查网线，并确认本计算机与设备在同一子网。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device&apos;s answer could not be read.</source>
        <translation>无法读取设备的应答。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device says: &quot;%1&quot;.</source>
        <translation>设备返回：“%1”。</translation>
    </message>
</context>
<context>
    <name>VornTool::PasswordStrengthMeter</name>
    <message>
        <location filename="../ui/PasswordStrengthBars.cpp" line="+33"/>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Strong</source>
        <translation>强</translation>
    </message>
</context>
<context>
    <name>VornTool::RecoveryForm</name>
    <message>
        <location filename="../password/RecoveryForm.cpp" line="+49"/>
        <source>The path is too long: %1 characters, at most %2 fit. Choose a file or folder with a shorter path.</source>
        <translation>路径过长：%1 个字符，最多只能容纳 %2 个。请选择路径较短的文件或文件夹。</translation>
    </message>
</context>
<context>
    <name>VornTool::ResetPasswordDialog</name>
    <message>
        <location filename="../password/ResetPasswordDialog.cpp" line="+111"/>
        <source>Reset IPC</source>
        <translation>重置IPC</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Key authentication</source>
        <translation>密钥认证</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>question</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This device offers only this way to reset its password.</source>
        <translation>该设备只提供这一种重置密码的方式。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Security Mode:</source>
        <translation>安全模式：</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</source>
        <translation>第一步，请使用二维码或直接导出密钥申请文件，联系并发送给软件厂商以获取密钥；</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>第二步，导入厂商提供的密钥信息；</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ManualInput</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AutoInput</source>
        <translation>自动导入</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+63"/>
        <location line="+47"/>
        <location line="+96"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+61"/>
        <location line="+46"/>
        <location line="+97"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+59"/>
        <location line="+45"/>
        <location line="+96"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="-171"/>
        <source>Import GUID File:</source>
        <translation>导入GUID文件：</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>1.  Export the QR code, and send it to</source>
        <translation>1.  导出二维码，并发送至</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>as attachment.</source>
        <translation>（作为附件）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.  You will receive a verification code within 5 Min in</source>
        <translation>2.  您将在5分钟内收到验证码，</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your reserved e-mail : </source>
        <translation>接收邮箱为您的预留邮箱：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>after the request is sent. </source>
        <translation>（自请求发送时起计）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.  Enter verification code into the following text field.</source>
        <translation>3.  在下面的输入框中输入验证码。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export XML</source>
        <translation>导出XML</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No reserved e-mail address exists. You cannot use this way for verification.</source>
        <translation>不存在预留邮箱地址，无法使用此方式验证。</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>The device&apos;s security questions could not be read. Choose another way, or close this dialog and try again.</source>
        <translation>无法读取设备的安全问题。请选择其他方式，或关闭此对话框后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No security questions are set on this device. Choose another way to reset its password.</source>
        <translation>该设备未设置安全问题。请选择其他方式重置密码。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Question %1</source>
        <translation>问题%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These are the questions set on the device. Answer each as it was set.</source>
        <translation>这些是设备上设置的问题。请按设置时的答案逐一作答。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get questions failed.</source>
        <translation>获取安全问题失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please set questions first.</source>
        <translation>请先设置安全问题。</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+35"/>
        <source>Generate QR code error.</source>
        <translation>生成二维码错误。</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+83"/>
        <source>Get key error.</source>
        <translation>获取密钥错误。</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+6"/>
        <location line="+73"/>
        <location line="+164"/>
        <source>Create device key file error.</source>
        <translation>创建设备密钥文件错误。</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+75"/>
        <source>Exported.</source>
        <translation>已导出。</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+5"/>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password can not contain userName.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>密码长度范围[8-16]。密码可由数字、小写字母、大写字母和特殊字符组合，至少包含其中三种。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围[8-16]。密码可由数字、小写字母、大写字母和特殊字符组合，至少包含其中两种。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The text is too long: at most %1 bytes fit.</source>
        <translation>文字过长：最多容纳%1字节。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please input the secret key.</source>
        <translation>请输入密钥。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The chosen key file is not a regular file (it may be a folder, a pipe or a device). Choose the key file you received for this device.</source>
        <translation>所选密钥文件不是普通文件（可能是文件夹、管道或设备）。请选择您为此设备收到的密钥文件。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+56"/>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The key file is too large: %1 bytes, and a key file holds at most %2. Check that you chose the key file you received for this device.</source>
        <translation>密钥文件过大：%1 字节，而密钥文件最多 %2 字节。请确认所选的是为此设备收到的密钥文件。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The key file is empty. Check that you chose the key file you received for this device.</source>
        <translation>密钥文件为空。请确认所选的是为此设备收到的密钥文件。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please import file.</source>
        <translation>请导入文件。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space.</source>
        <translation>8到16位。至少包含以下两种类型：数字、大写字母、小写字母、特殊字符（!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ 及空格）。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer cannot be empty.</source>
        <translation>答案不能为空。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The email code can not be empty.</source>
        <translation>邮箱验证码不能为空。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reset password Succeed.</source>
        <translation>重置密码成功。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset password failed.</source>
        <translation>重置密码失败。</translation>
    </message>
</context>
<context>
    <name>VornTool::RestorePasswordDialog</name>
    <message>
        <location filename="../password/RestorePasswordDialog.cpp" line="+29"/>
        <location line="+16"/>
        <source>Reset Default Password</source>
        <translation>恢复默认密码</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Security Code:</source>
        <translation>安全码：</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please input security code.</source>
        <translation>请输入安全码。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore password succeed.</source>
        <translation>恢复密码成功。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore password failed.</source>
        <translation>恢复密码失败。</translation>
    </message>
</context>
<context>
    <name>VornTool::SecurityQuestionRows</name>
    <message>
        <location filename="../password/SecurityQuestionRows.cpp" line="+16"/>
        <source>Security Question 1:</source>
        <translation>安全问题1：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Security Question 2:</source>
        <translation>安全问题2：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Question 3:</source>
        <translation>安全问题3：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer 1:</source>
        <translation>答案1：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer 2:</source>
        <translation>答案2：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer 3:</source>
        <translation>答案3：</translation>
    </message>
</context>
<context>
    <name>VornTool::SecurityQuestions</name>
    <message>
        <location filename="../password/SecurityQuestions.cpp" line="+8"/>
        <source>You father&apos;s name.</source>
        <translation>您父亲的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You mother&apos;s name.</source>
        <translation>您母亲的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your senior class teacher&apos;s name.</source>
        <translation>您高中班主任的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You junior class teacher&apos;s name.</source>
        <translation>您初中班主任的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name of the roommate you most familiar with.</source>
        <translation>您最熟悉的室友的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who influences your most.</source>
        <translation>对您影响最大的人。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite celebrity.</source>
        <translation>您最喜欢的明星。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite automobile brand.</source>
        <translation>您最喜欢的汽车品牌。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite game.</source>
        <translation>您最喜欢的游戏。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite book.</source>
        <translation>您最喜欢的书。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite color.</source>
        <translation>您最喜欢的颜色。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite movie.</source>
        <translation>您最喜欢的电影。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite flower.</source>
        <translation>您最喜欢的花。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The brand of your first mobile phone.</source>
        <translation>您第一部手机的品牌。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination of your first flight.</source>
        <translation>您第一次乘飞机的目的地。</translation>
    </message>
</context>
<context>
    <name>VornTool::TipDialog</name>
    <message>
        <location filename="../ui/TipDialog.cpp" line="+14"/>
        <source>sure</source>
        <translation>确定吗？</translation>
    </message>
</context>
<context>
    <name>VornTool::TuvConnectWidget</name>
    <message>
        <location filename="../configure/TuvConnectWidget.cpp" line="+38"/>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm Verification Code</source>
        <translation>确认验证码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6到12位字母或数字，区分大小写。建议使用不少于8位的字母和数字组合。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>To enable Orvane service,you need to create a verification code or edit the default verification code.</source>
        <translation>启用Orvane服务需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Orvane service will require internet access.Please read the </source>
        <translation>Orvane服务需要访问互联网。启用服务前请阅读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Orvane service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>Orvane服务需要访问互联网。启用服务前请阅读“服务条款”和“隐私政策”。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To enable Quellnet service,you need to create a verification code or edit the default verification code.</source>
        <translation>启用Quellnet服务需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Quellnet service will require internet access.Please read the </source>
        <translation>Quellnet服务需要访问互联网。启用服务前请阅读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Quellnet service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>Quellnet服务需要访问互联网。启用服务前请阅读“服务条款”和“隐私政策”。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To enable Tuv-connect service,you need to create a verification code or edit the default verification code.</source>
        <translation>启用 Tuv-Connect 服务需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Tuv-connect service will require internet access.Please read the </source>
        <translation>Tuv-Connect 服务需要访问互联网。启用服务前请阅读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Tuv-connect service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>Tuv-Connect 服务需要访问互联网。启用服务前请阅读“服务条款”和“隐私政策”。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> &quot;Terms of Service&quot;</source>
        <translation>“服务条款”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> &quot;Privacy Policy&quot;</source>
        <translation>“隐私政策”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> before enabling the service.</source>
        <translation>。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please input the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input the confirm verification code.</source>
        <translation>请输入确认验证码。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的验证码不一致。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid verification code.</source>
        <translation>验证码无效。</translation>
    </message>
</context>
<context>
    <name>VornTool::UnbundPollexDialog</name>
    <message>
        <location filename="../cloud/UnbundPollexDialog.cpp" line="+40"/>
        <source>Unbind Orvane Account</source>
        <translation>解绑Orvane账号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unbind Quellnet Account</source>
        <translation>解绑Quellnet账号</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unbind Tuv-Connect Account</source>
        <translation>解绑Tuv-Connect账号</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verification Code:</source>
        <translation>验证码：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change One</source>
        <translation>换一张</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+108"/>
        <source>The cloud service address is not set.</source>
        <translation>未设置云服务地址。</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verify code cannot be empty.</source>
        <translation>验证码不能为空。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Another device (%1) answers at %2, not %3: the list is out of date. Press Refresh, select the device again and retry.</source>
        <translation>%2 处应答的是另一台设备（%1），而不是 %3：列表已过时。请按“刷新”，重新选择该设备后重试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This user is not an administrator of the device. Log in with an administrator account.</source>
        <translation>该用户不是设备的管理员。请使用管理员账户登录。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Success.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The connection to the remote server timed out.</source>
        <translation>连接远程服务器超时。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error code: %1
Connect network error.</source>
        <translation>错误码：%1
网络连接错误。</translation>
    </message>
</context>
<context>
    <name>VornTool::UnverifiedDeviceQuestion</name>
    <message>
        <location filename="../devicelist/UnverifiedDeviceQuestion.cpp" line="+18"/>
        <source>Unverified device</source>
        <translation>未验证的设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and send</source>
        <translation>信任并发送</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No maker this tool trusts vouches for the identity of %1 (%2): it may be another maker&apos;s device, old firmware, or a device posing as it. Compare this key fingerprint with the one on the device&apos;s label:</source>
        <translation>本工具信任的厂商均未为 %1（%2）的身份作保：它可能是其他厂商的设备、旧版固件，或冒充它的设备。请将此密钥指纹与设备标签上的指纹核对：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send the password to this device only if both match. The tool then trusts this device until it closes and remembers its key: if another key answers for this device later, the list marks it.</source>
        <translation>仅当两者一致时才向此设备发送密码。之后本工具在关闭前将信任此设备，并记住它的密钥：日后若有另一个密钥以此设备的名义应答，列表中会标出。</translation>
    </message>
</context>
<context>
    <name>VornTool::UpgradeTool</name>
    <message>
        <location filename="../upgrade/UpgradeTool.cpp" line="+46"/>
        <location line="+1"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Prompt</source>
        <translation>不再提示</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The update server address is not set.</source>
        <translation>未设置升级服务器地址。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update server could not be reached.</source>
        <translation>无法连接升级服务器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update server did not answer in time.</source>
        <translation>升级服务器响应超时。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update information is not signed by the maker and was ignored.</source>
        <translation>升级信息未经厂商签名，已忽略。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update information cannot be read.</source>
        <translation>无法读取升级信息。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No newer version to download.</source>
        <translation>没有可下载的新版本。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded package has the wrong size and was deleted.</source>
        <translation>下载的升级包大小不正确，已删除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded package is damaged or altered (checksum mismatch) and was deleted.</source>
        <translation>下载的升级包已损坏或被篡改（校验值不符），已删除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The package cannot be saved in the download folder.</source>
        <translation>无法将升级包保存到下载文件夹。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This build checks for no updates: it names no key to check them against.</source>
        <translation>此版本不检查更新：它未指定用于校验更新的密钥。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The update information was signed more than %n day(s) ago (or dated in the future) and was refused: the server may be hiding newer versions.</source>
        <translation>
            <numerusform>更新信息的签名时间早于 %n 天前（或日期在未来），已被拒绝：服务器可能在隐藏更新的版本。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update check was cancelled.</source>
        <translation>更新检查已取消。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The package was downloaded and checked:
%1</source>
        <translation>升级包已下载并校验通过：
%1</translation>
    </message>
</context>
<context>
    <name>VornTool::VORNToolMainPage</name>
    <message>
        <location filename="../app/VORNToolMainPage.cpp" line="+47"/>
        <source>VORN Tool</source>
        <translation>VORN 工具</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Update check off</source>
        <translation>更新检查已关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This build names no update key, so it never looks for updates.</source>
        <translation>此版本未指定更新密钥，因此从不检查更新。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Currently the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initialization failed.</source>
        <translation>初始化失败。</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit the VORN software?</source>
        <translation>确定退出 VORN 软件吗？</translation>
    </message>
</context>
<context>
    <name>apt::LanguageChoice</name>
    <message>
        <location filename="../app/LanguageChoice.cpp" line="+25"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>apt::LanguageSwitch</name>
    <message>
        <location filename="../app/LanguageSwitch.cpp" line="+20"/>
        <source>The language could not be saved in your settings folder.</source>
        <translation>无法将语言保存到您的设置文件夹。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tool shows the new language from its next start. Restart it now?</source>
        <translation>工具将在下次启动时使用新语言。现在重新启动吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Now</source>
        <translation>立即重启</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <location filename="../app/ToolsApplication.cpp" line="+197"/>
        <location line="+11"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>VORN is already running.</source>
        <translation>VORN 已在运行。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示分辨率低于 1024*768，确定要启动程序吗？</translation>
    </message>
</context>
<context>
    <name>aptui::BaseDialog</name>
    <message>
        <location filename="../ui/BaseDialog.cpp" line="+49"/>
        <source>null content</source>
        <translation>无内容</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>aptui::BoundedFile</name>
    <message>
        <location filename="../ui/BoundedFile.cpp" line="+99"/>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file (it may be a folder, a pipe or a device).</source>
        <translation>这不是普通文件（可能是文件夹、管道或设备）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is larger than %1.</source>
        <translation>文件大于 %1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
</context>
<context>
    <name>aptui::CDlgAbout</name>
    <message>
        <location filename="../ui/CDlgAbout.cpp" line="+29"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Name: </source>
        <translation>名称：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version: </source>
        <translation>版本：</translation>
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
