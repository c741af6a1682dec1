<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VORN::VornHandler</name>
    <message>
        <location filename="../discovery/VornHandler.cpp" line="+347"/>
        <source>Incorrect parameters.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending the data failed.</source>
        <translation>发送数据失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device rejected.</source>
        <translation>设备拒绝。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time out.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending failed.</source>
        <translation>发送失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receiving failed.</source>
        <translation>接收失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device is locked.</source>
        <translation>设备已锁定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encrypted string is required.</source>
        <translation>需要加密串。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The exported file is expired.</source>
        <translation>导出的文件已过期。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid GUID.</source>
        <translation>GUID 无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect answer.</source>
        <translation>答案错误。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting the number of security questions failed.</source>
        <translation>设置安全问题数量失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid verification code.</source>
        <translation>验证码无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device refused an outdated command.</source>
        <translation>设备拒绝了过期的命令。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s identity has changed. Accept its new identity in the device list first.</source>
        <translation>设备的身份已更改。请先在设备列表中接受其新身份。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error%1:others</source>
        <translation>错误%1：其他</translation>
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
        <location line="+1"/>
        <source>v3.0.0.21build</source>
        <translation>v3.0.0.21build</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location filename="../configure/AddressPlan.cpp" line="+74"/>
        <source>Line %1: %2</source>
        <translation>第%1行：%2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The file cannot be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <location line="+7"/>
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
        <location line="+16"/>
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
        <location filename="../configure/AddressPlanCheck.cpp" line="+30"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Device not found.</source>
        <translation>未找到设备。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DHCP must be yes or no.</source>
        <translation>DHCP必须为yes或no。</translation>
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
        <location line="+5"/>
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
    <name>VornTool::BatchModifyPlan</name>
    <message>
        <location filename="../configure/BatchModifyPlan.cpp" line="+44"/>
        <source>From %1 with mask %2 only %3 devices fit in the subnet (without its network and broadcast addresses), but %4 are selected. No device was changed.</source>
        <translation>从 %1 起、子网掩码 %2 下，子网内（不含网络地址和广播地址）只能容纳 %3 台设备，但已选择 %4 台。未修改任何设备。</translation>
    </message>
</context>
<context>
    <name>VornTool::BatchProgressDialog</name>
    <message>
        <location filename="../configure/BatchProgressDialog.cpp" line="+18"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Preparing...</source>
        <translation>正在准备……</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Device %1 of %2: %3</source>
        <translation>第 %1 台，共 %2 台：%3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancelling: waiting for the devices already contacted...</source>
        <translation>正在取消：等待已联系的设备应答……</translation>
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
    <name>VornTool::DeviceDisplayPage</name>
    <message>
        <location filename="../devicelist/DeviceDisplayPage.cpp" line="+154"/>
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
        <location line="+4"/>
        <source>Unbund</source>
        <translation>解绑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+405"/>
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
        <location line="+2"/>
        <source>Select all shown rows</source>
        <translation>选中所有显示的行</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceInfoModel</name>
    <message>
        <location line="-73"/>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="+241"/>
        <location line="+9"/>
        <location line="+50"/>
        <location line="+7"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="-141"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="+138"/>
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
        <location line="+2"/>
        <source>Support Quellnet</source>
        <translation>支持 Quellnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quellnet Status</source>
        <translation>Quellnet 状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support Tuv-Connect</source>
        <translation>支持 Tuv-Connect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuv-Connect Status</source>
        <translation>Tuv-Connect 状态</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location line="+25"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not activated</source>
        <translation>未激活</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceFilterModel.cpp" line="+153"/>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="+0"/>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="+281"/>
        <source>This device answers under another identity (key) than before: it was reset to its factory state, or another device poses as it. Commands to it are refused until you accept the new identity (right-click the row).</source>
        <translation>此设备以不同于之前的身份（密钥）应答：它已恢复出厂设置，或有其他设备冒充它。在您接受新身份之前（右键单击该行），发往它的命令将被拒绝。</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceModifyPage</name>
    <message>
        <location filename="../configure/ActivationCheck.cpp" line="+66"/>
        <location filename="../configure/DeviceModifyPage.cpp" line="+449"/>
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
        <location filename="../configure/ActivationResults.cpp" line="+16"/>
        <source>Device deny.</source>
        <translation>设备拒绝。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time out.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Error%1:others</source>
        <translation>错误%1：其他</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Error%1:Device deny.</source>
        <translation>错误%1：设备拒绝。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error%1:reactive</source>
        <translation>错误%1：设备已激活</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error%1:parameter error.</source>
        <translation>错误%1：参数错误。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error%1:send data failed.</source>
        <translation>错误%1：发送数据失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error%1:device deny.</source>
        <translation>错误%1：设备拒绝。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error%1:time out.</source>
        <translation>错误%1：超时。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error%1:Incorrect password.</source>
        <translation>错误%1：密码错误。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error%1:Incorrect verification code.</source>
        <translation>错误%1：验证码错误。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error%1:other.</source>
        <translation>错误%1：其他。</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <translation>激活成功。启用Tuv-connect成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate Succeed. Enable Tuv-connect failed.</source>
        <translation>激活成功。启用Tuv-connect失败。</translation>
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
        <location filename="../configure/DeviceModifyPage.cpp" line="-362"/>
        <source>Admin Password:</source>
        <translation>管理员密码：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget Password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Sorry, please select the equipment.</source>
        <translation>抱歉，请选择设备。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../configure/DeviceModifyPagePlan.cpp" line="+24"/>
        <source>Sorry, please enter the administrator password.</source>
        <translation>抱歉，请输入管理员密码。</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Modify network parameters succeed.</source>
        <translation>修改网络参数成功。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Setting network parameters succeeded.</source>
        <translation>设置网络参数成功。</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <location line="+23"/>
        <source>Batch Modify Network parameters</source>
        <translation>批量修改网络参数</translation>
    </message>
    <message>
        <location filename="../configure/DeviceModifyPageActivation.cpp" line="+135"/>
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
        <location line="+623"/>
        <source>set wifi sid</source>
        <translation>设置Wi-Fi网络</translation>
    </message>
    <message>
        <location line="-595"/>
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
        <location line="+136"/>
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
        <location line="+211"/>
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
        <location line="+7"/>
        <source>Batch activate devices</source>
        <translation>批量激活设备数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate fail numbers</source>
        <translation>激活失败数：</translation>
    </message>
    <message>
        <location line="+27"/>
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
        <location line="+39"/>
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
</context>
<context>
    <name>VornTool::DeviceModifyResultPage</name>
    <message>
        <location filename="../configure/DeviceModifyResultPage.cpp" line="+72"/>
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
        <location line="+7"/>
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
        <location line="+71"/>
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
        <location line="+23"/>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceNetParaPage</name>
    <message>
        <location filename="../configure/DeviceNetParaPage.cpp" line="+69"/>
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
        <location line="+2"/>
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
        <location line="+295"/>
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
        <location line="+7"/>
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
        <location line="+12"/>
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
    <name>VornTool::DevicesInfoSavePage</name>
    <message>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-84"/>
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
        <location line="+68"/>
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
        <location line="-68"/>
        <source>Saving failed.</source>
        <translation>保存失败。</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Saving succeed.</source>
        <translation>保存成功。</translation>
    </message>
</context>
<context>
    <name>VornTool::EmailSecurityTipDialog</name>
    <message>
        <location filename="../password/EmailSecurityTipDialog.cpp" line="+36"/>
        <source>To reset the password by Reserved Email, you should provide your email address and the requesting information to Tuvcorp. Please click on the link and read our &lt;Privacy Policy&gt; carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types.</source>
        <translation>通过预留邮箱重置密码时，您需要向Tuvcorp提供您的邮箱地址和请求信息。请点击链接并仔细阅读我们的&lt;隐私政策&gt;，点击“下一步”即视为您已完全接受。如有疑问，请关闭本页面并选择其他方式。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <location line="+15"/>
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
    <name>VornTool::GuidAndQustionDialog</name>
    <message>
        <location filename="../password/GuidAndQustionDialog.cpp" line="+64"/>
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
        <location line="+10"/>
        <source>Export Guid File/Set Question/Email</source>
        <translation>导出GUID文件/设置安全问题/邮箱</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Mode:</source>
        <translation>方式：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Export GUID File:</source>
        <translation>导出GUID文件：</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set Reserved Email：</source>
        <translation>设置预留邮箱：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>用于重置密码。重置密码时，将二维码发送至服务器，验证码将发送到您的预留邮箱，使用该验证码即可重置admin密码。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not Suport</source>
        <translation>不支持</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Get GUID file failed.</source>
        <translation>获取GUID文件失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export completed.</source>
        <translation>导出完成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <location line="+26"/>
        <source>Set security questions successed.</source>
        <translation>设置安全问题成功。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set security questions failed.</source>
        <translation>设置安全问题失败。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Email cannot be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>successed.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set reserved email successed.</source>
        <translation>设置预留邮箱成功。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set reserved email failed.</source>
        <translation>设置预留邮箱失败。</translation>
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
        <location line="+7"/>
        <source>Error%1:device deny</source>
        <translation>错误%1：设备拒绝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error%1:time out</source>
        <translation>错误%1：超时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locked,lock time:%1minutes</source>
        <translation>已锁定，锁定时间：%1分钟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Locked.</source>
        <translation>已锁定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error password, retry times:%1</source>
        <translation>密码错误，剩余尝试次数：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Error%1:others</source>
        <translation>错误%1：其他</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Device deny.</source>
        <translation>设备拒绝。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time out.</source>
        <translation>超时。</translation>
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
    <name>VornTool::ResetPasswordDialog</name>
    <message>
        <location filename="../password/ResetPasswordDialog.cpp" line="+100"/>
        <source>Reset IPC</source>
        <translation>重置IPC</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <location line="+51"/>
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
        <location line="+45"/>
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
        <location line="+7"/>
        <source>ManualInput</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AutoInput</source>
        <translation>自动导入</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+68"/>
        <location line="+47"/>
        <location line="+96"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="-201"/>
        <location line="+66"/>
        <location line="+46"/>
        <location line="+97"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="-197"/>
        <location line="+64"/>
        <location line="+45"/>
        <location line="+96"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Import GUID File:</source>
        <translation>导入GUID文件：</translation>
    </message>
    <message>
        <location line="+103"/>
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
        <location line="+115"/>
        <source>Question %1</source>
        <translation>问题%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Get questions failed.</source>
        <translation>获取安全问题失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please set questions first.</source>
        <translation>请先设置安全问题。</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+34"/>
        <source>Generate QR code error.</source>
        <translation>生成二维码错误。</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+88"/>
        <source>Get key error.</source>
        <translation>获取密钥错误。</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+6"/>
        <location line="+80"/>
        <location line="+120"/>
        <source>Create device key file error.</source>
        <translation>创建设备密钥文件错误。</translation>
    </message>
    <message>
        <location line="-197"/>
        <location line="+82"/>
        <source>Exported.</source>
        <translation>已导出。</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <location line="+54"/>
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
        <location line="+22"/>
        <location line="+42"/>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Please import file.</source>
        <translation>请导入文件。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space.</source>
        <translation>8到16位。至少包含以下两种类型：数字、大写字母、小写字母、特殊字符（!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ 及空格）。</translation>
    </message>
    <message>
        <location line="+27"/>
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
        <location line="+9"/>
        <source>Reset password failed,device deny.</source>
        <translation>重置密码失败，设备拒绝。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset password failed,time out.</source>
        <translation>重置密码失败，超时。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset password failed,device locked,lock time:%1minutes</source>
        <translation>重置密码失败，设备已锁定，锁定时间：%1分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset password failed,device locked.</source>
        <translation>重置密码失败，设备已锁定。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset password failed,invalid guid, retry times:%1</source>
        <translation>重置密码失败，GUID无效，剩余尝试次数：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset password failed,answer error,retry times:%1</source>
        <translation>重置密码失败，答案错误，剩余尝试次数：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset password failed,invalid verification code, retry times:%1</source>
        <translation>重置密码失败，验证码无效，剩余尝试次数：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset password failed,error id:%1</source>
        <translation>重置密码失败，错误码：%1</translation>
    </message>
</context>
<context>
    <name>VornTool::RestorePasswordDialog</name>
    <message>
        <location filename="../password/RestorePasswordDialog.cpp" line="+26"/>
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
        <location line="+10"/>
        <source>Restore password succeed.</source>
        <translation>恢复密码成功。</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location filename="../configure/TuvConnectWidget.cpp" line="+48"/>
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
        <translation>启用Tuv-connect服务需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Tuv-connect service will require internet access.Please read the </source>
        <translation>Tuv-connect服务需要访问互联网。启用服务前请阅读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Tuv-connect service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>Tuv-connect服务需要访问互联网。启用服务前请阅读“服务条款”和“隐私政策”。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> &quot;Terms of Service&quot;</source>
        <translation>“服务条款”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location filename="../cloud/UnbundPollexDialog.cpp" line="+39"/>
        <source>Unbind Orvane Account</source>
        <translation>解绑Orvane账号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unbind Quellnet Account</source>
        <translation>解绑Quellnet账号</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+104"/>
        <source>The cloud service address is not set.</source>
        <translation>未设置云服务地址。</translation>
    </message>
    <message>
        <location line="-70"/>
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
        <location line="+41"/>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Connect the device failed.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+4"/>
        <source>The user is not administrator.</source>
        <translation>该用户不是管理员。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Success.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameter error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verification code is invalid.</source>
        <translation>验证码已失效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verification code error.</source>
        <translation>验证码错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server internal error.</source>
        <translation>服务器内部错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device unbind with IP exceeds limit.</source>
        <translation>该IP解绑设备次数超过限制。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device unbinds the external network IP does not match.</source>
        <translation>设备解绑的外网IP不匹配。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device unbinding parameters do not match.</source>
        <translation>设备解绑参数不匹配。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unbundling of equipment cannot cross areas.</source>
        <translation>设备解绑不能跨区域。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is not online.</source>
        <translation>设备不在线。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is not bound.</source>
        <translation>设备未绑定。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <location line="+18"/>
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
    <name>VornTool::UpgradeTool</name>
    <message>
        <location filename="../upgrade/UpgradeTool.cpp" line="+44"/>
        <location line="+1"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Prompt</source>
        <translation>不再提示</translation>
    </message>
    <message>
        <location line="+84"/>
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
        <location filename="../app/VORNToolMainPage.cpp" line="+39"/>
        <source>VORN Tool</source>
        <translation>VORN 工具</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Currently the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initialization failed.</source>
        <translation>初始化失败。</translation>
    </message>
    <message>
        <location line="+85"/>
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
    <name>apt::ToolsApplication</name>
    <message>
        <location filename="../app/ToolsApplication.cpp" line="+194"/>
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
        <location filename="../app/main.cpp" line="+13"/>
        <source>VORNTool</source>
        <translation>VORNTool</translation>
    </message>
</context>
</TS>
