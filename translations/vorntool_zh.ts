<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VORN::VornHandler</name>
    <message>
        <location filename="../discovery/VornHandler.cpp" line="+312"/>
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
        <source>Error%1:others</source>
        <translation>错误%1：其他</translation>
    </message>
</context>
<context>
    <name>VornTool::AboutDialog</name>
    <message>
        <location filename="../app/AboutDialog.cpp" line="+25"/>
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
    <name>VornTool::DeviceDisplayPage</name>
    <message>
        <location filename="../devicelist/DeviceDisplayPage.cpp" line="+117"/>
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
        <location line="+335"/>
        <source>Succeed</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceInfoModel</name>
    <message>
        <location line="-43"/>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="+225"/>
        <location line="+9"/>
        <location line="+50"/>
        <location line="+7"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location filename="../devicelist/DeviceInfoModel.cpp" line="-141"/>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="+126"/>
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
        <location line="+0"/>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
</context>
<context>
    <name>VornTool::DeviceModifyPage</name>
    <message>
        <location filename="../configure/DeviceModifyPage.cpp" line="+63"/>
        <source>No device selected</source>
        <translation>未选择设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick devices in the list to work on them.</source>
        <translation>请在列表中勾选要操作的设备。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Modify network parameters</source>
        <translation>修改网络参数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modify network parameters of several devices</source>
        <translation>批量修改网络参数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activate the device</source>
        <translation>激活设备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activate several devices</source>
        <translation>批量激活设备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activated and inactive devices selected</source>
        <translation>已选择已激活和未激活的设备</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 device selected, activated.</source>
        <translation>已选择 1 台设备，已激活。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 device selected, not activated.</source>
        <translation>已选择 1 台设备，未激活。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 devices selected: %2 activated, %3 not.</source>
        <translation>已选择 %1 台设备：%2 台已激活，%3 台未激活。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>and %1 more</source>
        <translation>另有 %1 台</translation>
    </message>
</context>
<context>
    <name>VornTool::DevicesInfoSavePage</name>
    <message>
        <location filename="../devicelist/DevicesInfoSavePage.cpp" line="-72"/>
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
        <location line="+56"/>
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
        <location line="+9"/>
        <source>The file name has been used, please change it</source>
        <translation>文件名已被使用，请更换</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Saving failed.</source>
        <translation>保存失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving succeed.</source>
        <translation>保存成功。</translation>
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
    <name>VornTool::VORNToolMainPage</name>
    <message>
        <location filename="../app/main.cpp" line="+29"/>
        <location filename="../app/VORNToolMainPage.cpp" line="+36"/>
        <source>VORN Tool</source>
        <translation>VORN 工具</translation>
    </message>
    <message>
        <location filename="../app/VORNToolMainPage.cpp" line="+107"/>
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
        <location filename="../app/main.cpp" line="+19"/>
        <source>VORNTool</source>
        <translation>VORNTool</translation>
    </message>
</context>
</TS>
