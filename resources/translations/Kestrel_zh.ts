<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>时长范围为0到60。</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>不预录</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25秒</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>不限制</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>时长范围为%1到%2。</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>最大码率：</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>码率：</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>全帧率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>音视频</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>BBP</source>
        <translation>BBP</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>VARD_H264</source>
        <translation>VARD_H264</translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation>STD_H264</translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation>STD_MPEG4</translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation>M_JPEG</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>最大码率范围为%1到%2。</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I帧间隔不能为空。</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I帧间隔范围为1到400。</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>最大码率不能为空。</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>最大码率范围为32到16384。</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2秒</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4秒</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>间隔范围为%1到%2。</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>数量范围为%1到%2。</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围为8到16位。密码可由数字、小写字母、大写字母和特殊字符组合而成，且至少包含其中两种。</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>只能使用可打印的ASCII字符：字母、数字、空格以及英文键盘上的符号。</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>添加NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>分组数量已达上限。</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>创建分组失败！</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>请登录%1账号。</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>获取区域列表失败。</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>请选择区域</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>%1登录失败：本客户端不支持该账号所在区域。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>请先登录%1。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>请至少选择一个设备。</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>端口号范围为2000到65535。</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>设备名称/序列号</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备ID：</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>设备域名：</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>修改设备失败！</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>添加失败！</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>失败的设备：</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>该设备有通道正在预览或录像，请先停止后再操作！</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>该设备正在进行语音对讲广播，请先停止。</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>地址不能为空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含符号(&apos;)。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>设备ID不能为空。</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>设备域名不能为空。</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>该设备ID已存在。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含符号(&apos;)。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含符号(&apos;)。</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有域名</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS地址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>修改NVR失败！</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>该NVR已存在。</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>设备标识不能为空。</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>修改流媒体服务器失败！</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>开启自动预览</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>清除信息</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>自动隐藏</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>关闭自动预览</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>确定要清除报警信息吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>确定要清除事件信息吗？</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>报警预览：该功能将在客户端后续版本中提供。</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>无邮件权限。</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否配置邮件？</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>备注未保存到报警日志：该报警记录属于其他用户或未被记录。</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>报警内容</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>报警备注</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>该操作将停止所有轮巡预览，是否继续？</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>开始回放失败！</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>选择视频文件</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>抓图失败！</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>开始本地回放</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>停止本地回放</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>无法解码该视频文件的图像。</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>开始预览录像</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>停止预览录像</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>处理中...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>开始广播成功。</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>停止广播成功。</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>正在向%1个设备广播。</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>当前没有广播。请勾选要广播的设备。</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>巡航路径总数已达上限。</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Camera01</translation>
    </message>
</context>
<context>
    <name>CConfigTransfer</name>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>无导入配置文件权限。</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>请选择数据库文件</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>数据库文件</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>正在导入数据库</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>导入数据库失败，不允许导入该文件。 </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>正在导入数据库。</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>导入数据库成功。请重启软件。</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>导入客户端配置文件</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>无导出配置文件权限。</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>导出数据库文件</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1已存在。
是否替换？</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>正在导出数据库</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>导出数据库成功。</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>导出客户端配置文件</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1不是文本。</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1超过%2字节。</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>端口号不是1到65535之间的数字。</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>登录类型不是数字。</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>未知的登录类型。</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备ID</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>组播地址</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR“%1”：%2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>设备“%1”：%2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>无法读取数据库中的设备：%1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>导入数据库失败，以下行包含无法使用的值：</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>另有%1条。</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>端口号不是0到65535之间的数字。</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>流媒体服务器“%1”：%2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>用户“%1”：%2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>分组“%1”：%2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>用户级别未知。</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>分组索引</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>无法读取客户端的表定义：%1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>表“%1”中有超出其列限制的值（行数）：%2。</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取表“%1”：%2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>该操作将停止所有轮巡预览，是否继续？</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>主预览：实时预览和回放；进行视频操作 </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>（如抓图、录像、云台控制等）。</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>电子地图：管理并显示电子地图和热点；进行电子地图操作 </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>（如地图放大/缩小、查看热点、显示报警等）。</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>事件搜索：搜索并回放事件录像文件；进行回放操作。</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>远程回放：搜索并回放远程录像文件；进行回放操作。</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>摄像机导入：添加、修改和删除分组；导入/导出摄像机。</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>本地日志查询：搜索、查看和备份本地日志（报警、操作、系统日志）。</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>用户管理：添加、修改和删除用户，为每个用户分配操作权限。</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR管理：添加、修改和删除编码设备；配置已添加设备的参数 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>（如网络、报警输入/输出、硬盘等）。</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR管理：添加、修改和删除存储服务器；配置已添加存储服务器的参数 </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>（如录像计划、网络、硬盘等）。</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>流媒体服务器：添加、修改和删除流媒体服务器；配置参数 </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>摄像机配置：配置摄像机参数 </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>（如图像质量、录像计划、移动侦测等）。</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>配置常规参数 </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>（如文件保存路径、报警声音、邮件等）。</translation>
    </message>
</context>
<context>
    <name>CCustomLayoutEdit</name>
    <message>
        <source>3 x 3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation>4 x 4</translation>
    </message>
    <message>
        <source>5 x 5</source>
        <translation>5 x 5</translation>
    </message>
    <message>
        <source>6 x 6</source>
        <translation>6 x 6</translation>
    </message>
    <message>
        <source>Edit Custom Layout</source>
        <translation>编辑自定义布局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>布局名称</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>布局名称已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>无法写入自定义布局文件。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>是否保存修改后的布局设置？</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>确定要删除所选的自定义布局吗？</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>导出数据库失败，无法操作文件。 </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>导出数据库失败，无法操作目录。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>导出数据库失败，数据库文件不存在。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>导出数据库失败，数据库文件无法操作。 </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>导出数据库失败，压缩数据库文件失败。错误码： </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>参数无效： </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>导入数据库失败，解压数据库文件失败。错误码： </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>没有导入的数据库。 </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>无法识别的数据库： </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>没有可导入的文件。</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>端口号范围为2000到65535。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>添加中...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>添加成功！</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>导入失败的设备：</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>无添加设备权限。</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>添加DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改设备</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>无删除设备权限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>该设备有通道正在预览或回放。确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>确定要删除所选设备吗？</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>无远程配置权限。</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1登录已过期，请重新登录。</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>无修改设备权限。</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>激活中...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>操作失败！</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>设备已激活。</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>分组数量已达上限。</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>创建分组失败！</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>请先选择设备。</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>只能激活未激活的设备。</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>布防状态</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>设备布防</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>已布防</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>已撤防</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>撤防</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>导入到分组</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>获取设备信息失败。</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>磁盘总容量(GB)：</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>剩余总空间(GB)：</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>获取磁盘容量信息失败。</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>bonding：</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1：</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2：</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>发送：%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>接收：%1kbps</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>本地抓图</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>仅支持查询一个月内的抓图。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>大小(KB)：</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>请选择一张图片。</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>无备份抓图文件权限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>部分文件已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>写入中...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>另存为成功。</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>另存为失败！</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>确定要删除所选文件吗？</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>删除文件失败！</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>文件大小应小于5M。</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>本地剪辑</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>大小(MB)：</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>请选择一个剪辑。</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>无备份录像文件权限。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>剪辑</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>文件大小应小于5M。</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>关联摄像机</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>热点名称</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>热点颜色</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>地图信息</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>打开图片文件</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>文件路径超过%1字节。</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>地图文件大于%1 MiB。</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>地图图片大于%1 x %1像素。</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>加载地图文件失败。</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>地图文件不是PNG、JPEG或BMP图片。</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>地图文件不完整：图片已截断。</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>关联地图</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>热区名称</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>热区颜色</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>名称无效。</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>重连成功。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取流失败，开始重连。</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>语音对讲异常。</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>多个关键字请用空格分隔。</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>搜索热点...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改地图</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>将删除该地图上的热点和热区。确定要删除该地图吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>确定要删除该热点吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>确定要删除这些热区吗？</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>没有地图。</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>没有地图，或所有地图均已关联热区。</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>没有摄像机。</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>添加热点</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>没有摄像机，或所有摄像机均已关联热点。</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>修改热点</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改热区</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>设备 </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> 同步时间成功。</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> 同步时间失败。</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>切换通道</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>无远程抓图权限。</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>无远程录像权限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>开始录像失败。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>开启声音失败。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>通道_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>远程开始录像</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>远程停止录像</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>播放完毕。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>点播过程中发生网络异常，点播已终止。</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>取流超时。</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>无法解码该视频文件的图像。</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>是否停止回放？</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止远程回放</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>是否停止回放并继续？</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>零通道不支持该功能。</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>远程录像文件查询</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>未找到文件。</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>所有通道均不可用。</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>所有通道均无远程回放权限。</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>开始远程回放</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>开始远程回放失败！</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>手动停止</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下载异常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>请选择下载文件。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>开始远程下载失败！</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>开始远程文件下载</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止远程文件下载</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>清除文本</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部折叠</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>该分组名称已存在。</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>进入向导</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>欢迎使用 </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> 监控摄像机添加向导</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>本向导帮助您完成添加监控摄像机所需的配置，以确保其正常运行。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>更新摄像机名称</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>无添加分组权限。</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>分组数量已达上限。</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>创建分组失败！</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>无修改分组权限。</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改分组</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>无修改监控点权限。</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改摄像机</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>无删除监控点权限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>该摄像机正在预览或回放。确定要删除吗？</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>无删除分组权限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>该分组中有摄像机正在预览或回放。确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>删除摄像机</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>更新摄像机名称失败！</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>无操作监控点权限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>该分组中有摄像机正在预览或回放。</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>移动摄像机失败！</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>该分组的摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>失败的摄像机：</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>该分组正在轮巡预览。确定要停止吗？</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>该设备的所有通道均已在分组中。</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>请选择分组。</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>请只选择一个分组。</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>无添加分组权限。</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>请选择摄像机。</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>该分组下有摄像机正在预览。确定要停止吗？</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>所选通道已在分组中。</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>无添加设备权限。</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>添加DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>无修改设备权限。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改设备</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>无删除设备权限。</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>该设备有通道正在预览或回放。确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>确定要删除所选设备吗？</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>无远程配置权限。</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>远程配置</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>请先停止下载。</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>添加标签失败！</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>添加自定义标签</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> 无远程录像权限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>开始录像失败。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>正常播放</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>回放结束。</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>下载完成！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>摄像机%1回放时发生异常，停止回放！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>摄像机%1下载时发生异常，停止下载！</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>键盘当前为切换窗口模式。</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>键盘当前为云台控制模式。</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>用户注销</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>表不一致：</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>无此表：</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>网络摄像机</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>零通道</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>传感器报警</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬盘满报警</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>视频丢失报警</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>越界侦测报警</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>区域入侵报警</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>虚焦报警</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>人脸侦测报警</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>场景变更报警</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>音频异常报警</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>声强突变报警</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>硬盘未格式化报警</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>硬盘读写错误报警</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>视频遮挡报警</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>视频制式不匹配报警</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法访问报警</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>视频信号异常</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>录像异常报警</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>阵列异常</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>输入/录像分辨率不匹配</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>布防失败，设备名称：%s，错误码：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>布防失败，NVR名称：%s，错误码：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>布防失败，解码器名称：%s，错误码：%d。</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>开关量报警</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>模拟量报警</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>故障报警</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>子板拔出</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>子板插入</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>温度超过上限</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>温度低于下限</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>风扇状态异常</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>子系统异常</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>光口异常</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>前面板异常</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>数据库异常，请重新安装数据库。错误码：</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>数据库正在升级。</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>数据库磁盘映像已损坏，正在尝试修复。</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>重启后生效。</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>正在初始化参数，请稍候...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>正在初始化客户端...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>正在恢复状态...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>客户端已在运行。</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示分辨率低于1024*768，确定要启动程序吗？</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>客户端无法启动：%1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>内存分配失败，请重启程序。</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>捕获到数据库异常，请重启程序。错误码：%1。</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>捕获到未知错误，请重启程序。一级错误码：%1。二级错误码：%2。</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>布局名称</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>添加自定义布局</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>布局名称已存在。</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>恢复默认密码成功。</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>恢复默认密码失败！</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>密码已重置。</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>操作失败！</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>导出完成。</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>文件路径过长。请选择路径短于260字节的文件。</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>导入成功。</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>标签时间：</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>标签名称：</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>标签名称不能为空。</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>报警备注</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>仅支持查询一个月内的日志。</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>本地日志查询</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>没有可备份的日志。</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>写入中...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>本地日志备份</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>备份成功。</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>打开文件失败！</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>备份失败：%1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>这些行包含无法写入文件的文本。</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>请用空格分隔关键字。</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>备份日志</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>选择日志备份文件</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>传感器报警</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬盘满报警</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>视频丢失报警</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>硬盘未格式化报警</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>硬盘读写错误报警</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>视频遮挡报警</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>视频制式不匹配报警</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法访问报警</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>视频信号异常报警</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>录像异常报警</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>越界侦测报警</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>区域入侵报警</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>人脸侦测报警</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>虚焦报警</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>场景变更报警</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>音频异常报警</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>声强突变报警</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>网络预览</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>通道参数配置</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>查看抓图文件</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>本地文件备份</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>日志查询</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>日志备份</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>电子地图管理</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本地参数配置</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>设备布防</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>用户注销</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>报警日志</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>系统日志</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>显示分组面板</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>隐藏分组面板</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>停止轮巡</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>开始轮巡</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>无邮件权限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否配置邮件？</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>搜索失败！</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>请先停止下载标签。</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>该操作将停止预览，是否继续？</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>该操作将停止当前分组轮巡，是否继续？</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>该分组正在轮巡预览。确定要停止吗？</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>获取码流状态失败。</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>同步时间成功。</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>无关闭软件权限。</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>本地剪辑</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>抓图</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>全部主码流</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>全部子码流</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>保存成功，重新连接后生效。</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>设置成功，重新连接后生效。</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>开始播放</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>数字通道数量已达上限。</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>通道信息</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>设备通道</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>IP通道%1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>没有分组包含该通道的摄像机。</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>包含该通道摄像机的分组：%1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>保存IP通道失败！</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>搜索录像文件失败！</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR参数</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>读取IP通道失败！</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR数量已达上限。</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>添加NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>确定要删除所选NVR吗？</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>添加/修改预置点</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>调用轨迹</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止轨迹</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>开始记录轨迹</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止记录轨迹</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>调用巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>修改巡航点</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>修改预置点</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>该预置点名称已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>删除预置点成功。</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>删除预置点失败： </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>请停止记录轨迹！</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>巡航时间范围为1到30。</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>巡航速度范围为1到40。</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>添加巡航点</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>预置点 </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>该摄像机没有云台。</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台控制</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>无远程回放权限。</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>请选择要搜索的摄像机。</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>卡号不能为空。</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>是否停止回放？</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>回放窗口数不能超过%1。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>设置同步回放失败！</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>开启声音失败。</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>设置音量失败！</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>下载时已设置流量控制。</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制设置成功。</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制设置失败。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>时间段交叉。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>开始远程下载失败！</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>时间段1下载失败，没有可下载的录像。</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>时间段2下载失败，没有可下载的录像。</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>时间段3下载失败，没有可下载的录像。</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>时间段4下载失败，没有可下载的录像。</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>开始远程文件下载</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止远程文件下载</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手动停止</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>下载异常。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下载异常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下载完成</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>确定要删除该标签吗？</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>请先停止下载标签。</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>远程录像文件查询</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智能搜索</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>搜索标签文件失败。</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>查找文件失败的摄像机：</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>搜索完成。</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>无智能文件。</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>添加标签失败，当前没有录像回放。</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>请先停止下载。</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>无远程回放权限。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>标签控制</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智能搜索</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>鱼眼展开</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>回放完毕。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>点播过程中发生网络异常，点播已终止。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>请先绘制搜索区域。</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>添加自定义标签</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>标签文件编辑</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>无远程抓图权限。</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>远程抓图</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>无远程录像权限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>开始录像失败。</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>无法解码该视频文件的图像。</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速添加标签</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自定义添加标签</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>正常播放</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>关闭声音</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>预览失败！</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>无预览权限。</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>无预览权限。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取流失败，开始重连。</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>磁盘剩余空间不足，无法录像。</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>重连成功。</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>该摄像机正在录像，继续将先停止录像。确定要继续吗？</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>开始录像失败。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>开启声音失败。</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>同步时间成功。</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>关闭电子放大</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>开启电子放大</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>轮巡时不支持鱼眼展开。</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>开始3D定位失败。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>鱼眼展开</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>单帧播放</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速添加标签</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自定义添加标签</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>接近报警</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>报警 | 移动侦测</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>出钞报警</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>报警 &amp; 移动侦测</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>进钞报警</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令触发</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>智能录像</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>振动报警</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>环境报警</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>开始远程回放失败！</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>开始远程回放</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止远程回放</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>无法解码该视频文件的图像。</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>请选择下载文件。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>开始远程下载失败！</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手动停止</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下载异常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制设置成功。</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制设置失败。</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>流媒体服务器配置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>保存成功，重新连接后生效。</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>远程配置失败！</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>流媒体服务器数量已达上限。</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>添加流媒体服务器</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>有摄像机正在通过该流媒体服务器预览。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>修改流媒体服务器</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>有摄像机正在通过流媒体服务器预览。确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>确定要删除所选流媒体服务器吗？</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>删除流媒体服务器</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>删除成功，重新连接后生效。</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>标准画面分割：</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>自定义画面分割</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>该视频文件不支持声音。</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>智能搜索</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>绘制区域</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>全部区域</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>清除区域</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>上一个事件</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>下一个事件</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>开始语音对讲失败。</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>麦克风输入</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>线路输入</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>云台地址范围为0到255。</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>配置视频参数 </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>（如亮度、色度、对比度、饱和度等）。</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>配置视频的图像质量、分辨率等参数。</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>配置录像计划。</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>配置显示参数，包括OSD、隐私遮蔽等。</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>配置移动侦测参数 </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>（如布防时间、报警联动方式、侦测区域等）。</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>配置视频遮挡参数 </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>配置视频丢失侦测参数 </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>（如布防时间、报警联动方式等）。</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>配置云台参数（如波特率、协议、云台地址等）。</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>配置连接参数 </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>（如协议、码流类型、启用/禁用流媒体服务器等）。</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>无法从设备读取本页面的设置。</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>质量设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>录像设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>显示设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>移动侦测设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>遮挡设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>视频丢失设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>云台设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>连接设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>遮挡侦测配置</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>视频丢失侦测配置</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>网络连接配置</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>保存成功，重新连接后生效。</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>MCAST</source>
        <translation>MCAST</translation>
    </message>
    <message>
        <source>RTP</source>
        <translation>RTP</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD配置</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>文本显示配置</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>隐私遮蔽配置</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>灵敏度(%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>网络摄像机</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>移动侦测配置</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>模式3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>图像设置：亮度</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>图像设置：对比度</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>图像设置：饱和度</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>图像设置：色度</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>设置摄像机参数失败。 </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>质量配置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>OggVorbis</source>
        <translation>OggVorbis</translation>
    </message>
    <message>
        <source>G711_U</source>
        <translation>G711_U</translation>
    </message>
    <message>
        <source>G711_A</source>
        <translation>G711_A</translation>
    </message>
    <message>
        <source>G726</source>
        <translation>G726</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>保存成功。参数将在设备重启后生效。</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>保存失败！失败的摄像机：</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>正在设置接入摄像机信息...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>设置接入摄像机信息成功。</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>设置接入摄像机信息失败。</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>摄像机未添加到NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>不支持的录像类型。</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-YYYY</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-YYYY</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>YYYY MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD YYYY</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM YYYY</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>绘制隐私遮蔽区域</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>绘制OSD/名称/文本</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24小时制</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12小时制</translation>
    </message>
    <message>
        <source>small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>透明，闪烁</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>透明，不闪烁</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>闪烁，不透明</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>不透明，不闪烁</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>图像设置：锐度</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>图像设置：降噪</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取流失败，开始重连。</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>重连成功。</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>信号状态</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>硬件状态</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>码率(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>已连接的网络摄像机</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>未录像</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>丢失</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP端口号范围为1到65535。</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP不能包含符号(&apos;)。</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>名称不能包含符号(&apos;)。</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>密码不能包含符号(&apos;)。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含符号(&apos;)。</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>以下设置未保存：%1。</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>视频文件路径已修改，请重启客户端。</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>CPU性能设置已修改，请重新播放视频。</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>网络性能设置已修改，请重新预览。</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>“单画面预览时断开后台视频”设置已更改，新设置将在重新连接后生效。</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>新设置将在重新连接后生效。</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>系统配置已恢复为默认配置。</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>设置常用参数</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>（日志过期时间、图像质量等）。</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>配置图像设置</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>（显示比例、播放性能等）。</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>配置录像文件、抓图文件、</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>远程配置文件等的保存路径。</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>配置移动侦测、视频异常、</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>报警输入和设备异常的报警声音。</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>配置邮件发送/接收参数。</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>一周</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>半个月</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>一个月</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>打开音频文件</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>视频文件目录空间不足。</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>图片文件目录空间不足。</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>是否仍要保存路径？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本地参数配置</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>是否保存修改后的系统设置？</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>邮件测试</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>测试邮件发送成功。</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>附件名称</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>附件内容。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>发送中...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>超过%1字节</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>无法识别邮件服务器名称。</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>邮件服务器拒绝连接。</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>邮件服务器不支持STARTTLS。</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>邮件服务器的证书不受信任。</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>与邮件服务器的安全连接失败。</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>无法连接邮件服务器。</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>邮件服务器未及时响应。</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>邮件服务器拒绝登录。</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>登录信息不会以未加密方式发送：请选择SSL或STARTTLS。</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>邮件服务器拒收该邮件。</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>无法写入附件。</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>邮件设置中有字段无效。</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>邮件库无法发送该邮件。</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>其中文件的路径会过长，最多%1字节</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>标签控制</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>添加默认标签</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>添加自定义标签</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>编辑标签</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>删除标签</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>确定要删除该标签吗？</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>该用户名已存在。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>密码长度不能少于6位。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>注册失败！</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>添加用户权限失败！</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>修改用户级别失败！</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>修改用户名失败！</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>修改用户密码失败！</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>修改用户权限失败！</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>保存成功！</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>注册管理员</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>锁定用户</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>请注册超级用户。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>密码长度不能少于6位。</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>注册超级用户失败。</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>有摄像机正在预览或回放，是否停止？</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>用户不存在。</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>用户解锁</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>用户注销</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>确定要删除所选用户吗？</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>输入内容不能包含以下字符：</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>输入内容不能包含以下字符：</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>加载中...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>页面加载成功</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>页面加载失败</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>打开抓图文件</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>打开视频文件</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>打开日志文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>导入客户端配置文件</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>导出客户端配置文件</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation>1024*768</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>Maximum Screen</source>
        <translation>最大化屏幕</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主预览</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜索</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>摄像机导入</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR管理</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>流媒体服务器</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>设备布防</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>语音广播</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>打开向导</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>开源软件许可</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>有设备正在进行语音广播或语音对讲，请先停止。</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁装</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>放大(+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>缩小(-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>设置预置点位置</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>调用/停止巡航</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>编辑巡航</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>预置点 </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>巡航 </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>鱼眼</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>读取安装方式失败。</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>设置安装方式失败。</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>预置点%1：%2秒</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>巡航路径未能全部修改；当前显示的是摄像机中实际保存的路径。</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>巡航失败，请先选择一个云台窗口。</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>鱼眼</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>180°全景</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>360°全景</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>360°全景 + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>360°全景 + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>360°全景 + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>360°全景 + 8 PTZ</translation>
    </message>
    <message>
        <source>2 PTZ</source>
        <translation>2 PTZ</translation>
    </message>
    <message>
        <source>4 PTZ</source>
        <translation>4 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 3 PTZ</source>
        <translation>鱼眼 + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>鱼眼 + 8 PTZ</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>全景</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>全景 + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>全景 + 8 PTZ</translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation>设置预置点失败。</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>删除预置点失败。</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>开始广播</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>停止广播</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>无广播权限。</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>开始广播失败！</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>勾选以向所有设备广播，取消勾选以停止</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1：勾选以向该设备广播，取消勾选以停止</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>安全状态</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>网络状态</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>风险</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已激活</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未激活</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>下载异常：磁盘已满。</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>下载异常：无法写入文件（%1）。</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>下载异常：与设备的连接已断开。</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>下载异常：设备未开始发送下一个文件。</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>下载异常：无法创建下一个文件（%1）。</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>下载异常：录像无法保存为 MP4，已按码流格式保留。</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>下载异常：无法写入 MP4 文件（%1），录像已按码流格式保留。</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>下载异常：无法为已完成的文件命名（%1），文件已保留为 %2。</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>下载异常：无法启动下载线程。</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>下载异常：无法启动下载线程（%1）。</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>下载已停止：摄像机已离线。</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>下载已停止：摄像机已被删除。</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>下载已停止：设备已注销。</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>下载已停止：设备已被删除。</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>下载异常：%1 的录像无法读取，未保留。</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>下载已停止：窗口正在播放另一台摄像机。</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>下载已停止：窗口不再播放摄像机。</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>编辑巡航路径编号</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>无权写入该位置。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁盘为只读。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>已有同名文件夹。</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>这不是可写入的文件。</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>路径过长。</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>路径</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>鱼眼展开</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>0000-00-00 00-00-00</source>
        <translation>0000-00-00 00-00-00</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>全部分组</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>控制
面板</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>主
预览</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主预览</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>主预览(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>主预览(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>主预览(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>电子
地图</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>事件
搜索</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜索</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>摄像机
导入</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>本地
日志查询</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>日志查询</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>用户
管理</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>设备
管理</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR
管理</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>流媒体
服务器</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>流媒体服务器</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>摄像机
配置</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>系统
配置</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>报警
事件</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>报警事件</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1（通过服务器%2）</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1（IP服务器%2）</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1（DDNS %2）</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>类型%1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP不能为空。</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>该IP已存在。</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>端口号范围为554到65535。</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>保存端口池参数失败！</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>端口池间隔不能小于200。</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>监听端口不能与私有端口相同。</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard-Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP服务器</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/域名：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>导入到分组</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>请登录%1账号。</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>当前账号</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>按名称新建分组</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>AdvancedRecordCfg</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>预录：</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>延录：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>冗余录像：</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>录音：</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>启用CABAC：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>AdvancedResolutionCfg</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>码率类型：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>最大码率：</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>帧类型：</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I帧间隔：</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>视频编码类型：</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>视频编码复杂度：</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>启用抽帧</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>AdvancedSnapshotCfg</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>定时：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>事件：</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>数量：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围为8到16位。密码可由数字、小写字母、大写字母和特殊字符组合而成，且至少包含其中两种。</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>确认密码：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmEventClass</name>
    <message>
        <source>CAlarmEvent</source>
        <translation>CAlarmEvent</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>视频异常</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>设备异常</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>报警地址：</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>报警类型：</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>CBasePlayWnd</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>CComplexCalendarTimePopup</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>快速选择</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>布局名称：</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>取消合并</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>CDeviceManage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>显示在线设备</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>热点名称：</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>关联摄像机：</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>热点颜色：</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>热点图标：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>热区名称：</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>关联地图：</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>热区颜色：</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>热区图标：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>地图名称：</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>地图路径：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>CElectronicMap</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>地图文件不存在。</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>返回上级地图</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>地图查看</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>编辑地图</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>修改电子地图</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>删除电子地图</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改摄像机</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>删除摄像机</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改热区</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>删除热区</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>CEventSearch</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>单帧前进</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>添加成功</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>在设备管理或摄像机导入中均可添加设备</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>本软件是一套基于摄像机管理与控制的软件</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>请选择要将监控摄像机导入到的分组</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>添加摄像机成功！</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>CImportStream</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>导入所选</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>布局名称：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>导出文件：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>导入文件：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>安全码：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围为8到16位。密码可由数字、小写字母、大写字母和特殊字符组合而成，且至少包含其中两种。</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>确认密码：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>日志类型：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>CLocalLogWidget</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>日志类型：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>隐藏分组面板</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>邮件(小于5M)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面分割</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>开始轮巡</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>轮巡设置</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>巡航时间：</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>巡航速度：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>添加/修改预置点</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>调用轨迹</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止轨迹</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>开始记录轨迹</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止记录轨迹</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>调用巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>修改巡航点</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>按文件下载</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>按时间下载</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>时间段1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>时间段2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>时间段3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>时间段4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>所选文件总大小：</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>磁盘剩余空间：</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>范围为0到32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>智能搜索</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>绘制区域</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>全部区域</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>清除区域</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>上一个事件</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>下一个事件</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>关闭分析</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速添加标签</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自定义添加标签</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>关闭标签</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>CPlayBackWidget</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>按卡号查询</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面分割</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>CQuit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSMSManageClass</name>
    <message>
        <source>CNVRManage</source>
        <translation>CNVRManage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>CStreamConfig</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色度：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>锐度：</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>降噪：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>视频参数：</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>摄像机信息：</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>接口类型：</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>主码流图像质量：</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>主码流(定时)：</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>每天文件大小：</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>子码流图像质量：</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>子码流：</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>启用事件参数</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>事件图像质量：</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>主码流(事件)：</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>音频参数：</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>音频编码类型：</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>音频输入类型：</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>复制到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>使用DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>录像计划：</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>使用NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>抓图计划：</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>显示摄像机名称</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>摄像机名称：</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>显示日期</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日期格式：</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>时间格式：</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>显示星期</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD属性</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD字体大小：</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>启用隐私遮蔽</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>文本显示：</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>启用移动侦测</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防时间：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>联动方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>邮件联动</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>监视器上警告</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上传图片到FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>触发录像</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>启用遮挡侦测</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>启用视频丢失侦测</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流控：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>云台地址：</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>摄像机类型：</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>使用流媒体服务器</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>流媒体服务器：</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>流媒体服务器</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>灵敏度 </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>全部区域</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>图像
设置</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私遮蔽</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>所属设备</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>分组名称：</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>摄像机名称：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>电视墙停留时间：</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>日志保存时间：</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>显示比例：</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>即时回放时长：</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>串口键盘：</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>图像质量：</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>网络性能：</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU性能：</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>启用工具栏</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>优先NVR回放</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>开机自启动</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>恢复预览</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>自动校时：</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>启用高亮</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>智能规则</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>自动切换码流类型</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>视频文件保存路径：</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>图片保存路径：</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>远程配置文件保存路径：</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>移动侦测：</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>视频异常：</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>报警输入：</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>设备异常：</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP服务器：</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>加密类型：</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>不加密</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP端口：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>发件人：</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>收件人：</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>测试邮件</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUserConfigWidget</name>
    <message>
        <source>CUserConfigWidget</source>
        <translation>CUserConfigWidget</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>用户类型：</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUserManagementClass</name>
    <message>
        <source>CUserManagement</source>
        <translation>CUserManagement</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CVolumeWidgetUi</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation>CWarmDlg</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CutModeWidget</name>
    <message>
        <source>Mounting Type</source>
        <translation>安装方式</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>展开模式</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>单窗口轮巡</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>多窗口轮巡</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>预览时无法配置。</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::EditPatrolDlg</name>
    <message>
        <source>FishEyeDialog</source>
        <translation>FishEyeDialog</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>停留时间(秒)：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;基本信息&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC地址：</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;网络信息&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>输入密码以修改网络信息：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;恢复默认密码：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>刷新（Lddp每15秒更新一次）</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR参数</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>模拟通道：</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>IP通道：</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>起始IP通道：</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>已用通道：</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>磁盘：</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>报警输入：</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>报警输出：</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>IP通道</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>通道信息</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>流媒体服务器配置</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>端口配置</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP监听端口：</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>私有端口：</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>端口池上限：</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>端口池下限：</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>通道配置</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令触发</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>事件/命令</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>用户类型：</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>登录时间：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>复制到：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>文件路径：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>请创建用于登录的超级用户。</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>超级用户：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::VardConnectLoginWidgetClass</name>
    <message>
        <source>VardConnectLoginWidget</source>
        <translation>VardConnectLoginWidget</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ViewBorder</name>
    <message>
        <source>FishEyeDialog</source>
        <translation>FishEyeDialog</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ViewWidget</name>
    <message>
        <source>ViewWidget</source>
        <translation>ViewWidget</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 Kestrel项目。保留所有权利。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>可管理摄像机数量：</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>ControlPanelFrame</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>打开日志文件</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>日志文件 (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>报警备注</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主类型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次类型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>远程操作员</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本地操作员</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>远程主机地址</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>日志文件不匹配！</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>远程日志</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>本地日志</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>正在读取 %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>日志文件已截断：文件在中途结束。仅显示截断之前的行。</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>日志文件在第%1行损坏。仅显示该行之前的内容。</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>日志文件为空。</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>该文件不是日志文件：其中没有XML文档。</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>该文件声明了实体，而日志文件从不包含实体；不予读取。</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>日志文件大于%1 MB，不予读取。</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>日志文件中有字段超过%1个字符；不予读取该文件。</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>无法读取日志文件。</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR序列号</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>无邮件权限。</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>邮件发送成功。</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>预览抓图</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>开始预览录像</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>停止预览录像</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>开始语音对讲</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>停止语音对讲</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>开始远程回放</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止远程回放</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>开始回放下载</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>停止回放下载</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>回放抓图</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改地图</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>删除地图</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>添加热点</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>修改热点</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>删除热点</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>修改热区</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>删除热区</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>邮件发送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>邮件发送失败</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>开始自动扫描</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>停止自动扫描</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>云台预置点操作</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>云台轨迹操作</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>云台巡航操作</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>开始预览失败。</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>开始远程回放失败！</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>远程回放抓图</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>摄像机%1下载时发生异常，停止下载！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>摄像机%1回放时发生异常，停止回放！</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>无预览权限。</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>无云台控制权限。</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>无抓图权限。</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>无录像权限。</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>无摄像机配置权限。</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>无远程回放权限。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>无回放视频文件权限。</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>无语音对讲权限。</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>无同步时间权限。</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>无本地抓图文件备份权限。</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>无本地录像文件备份权限。</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>无语音广播权限。</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>无电子地图配置权限。</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>部分摄像机无预览权限。</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>摄像机无预览权限。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>显示报警历史</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>转到地图</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>远程抓图</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>仅支持查询一天内的远程录像文件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>回放窗口数不能超过%1。</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>同步时间失败。</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>远程开始录像</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>远程停止录像</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>云台控制失败。</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>巡航路径总数已达上限。</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>时间不能为空。</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>速度不能为空。</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>数据库正在使用或无法读取，客户端无法启动：%1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>无法读取数据库，也无法将其移走：%1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>无法读取数据库。已将其移至%1，可进行修复。</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>未使用待导入的数据库，其版本与基准数据库不一致。该数据库保存在：%1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>复制基准数据库失败，基准数据库不存在。</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>复制基准数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>替换数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>升级数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>导入数据库失败，数据库版本无效。数据库路径： </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>导入数据库失败，数据库版本高于基准数据库。</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>导入数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>导入数据库失败，错误码：</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>需要由程序修复数据库。</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>修复数据库失败，无法重建已损坏的数据库。</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Halden VMS for Mac</source>
        <translation>Halden VMS for Mac</translation>
    </message>
    <message>
        <source>Vard-Connect</source>
        <translation>Vard-Connect</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>数据库逻辑异常！</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>导入数据库失败！</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>比较数据库失败！</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>查询数据库失败！</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>设备未登录。</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>设备域名解析失败。</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>登录设备失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>设备输入参数无效。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>设备名称不能重复，或设备地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>设备名称不能重复，或设备标识不能重复。</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>通道索引超出范围。</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>设备索引超出范围。</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>该设备不是编码设备。</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>该地址的设备仍在删除中，请稍后重试。</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>通道名称输入无效。</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>云台速度无效。</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>预置点索引超出范围。</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>通道为空。</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>通道不存在。</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>摄像机已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>分组输入参数无效。</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>分组索引不能相同。</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>摄像机索引超出范围。</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>摄像机输入参数无效。</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>解码器未登录。</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>解码器域名解析失败。</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>登录解码器失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>解码器输入参数无效。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>解码器名称不能重复，或解码器地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>解码器名称不能重复，或解码器标识不能重复。</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>解码器通道索引超出范围。</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>解码器输出索引超出范围。</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>解码器索引超出范围。</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>该设备不是解码器。</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>该解码器已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>解码器输出输入参数无效。</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>获取分辨率失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>电子地图输入参数无效。</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>热点输入参数无效。</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR未登录。</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>NVR域名解析失败。</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>登录NVR失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>NVR输入参数无效。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR名称不能重复，或NVR地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR名称不能重复，或NVR标识不能重复。</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR索引超出范围。</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>该设备不是NVR。</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>该NVR已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>流媒体服务器输入参数无效。</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>流媒体服务器地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>SMTP服务器地址设置无效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>SMTP服务器登录用户名无效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>SMTP服务器密码无效。</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>收件人地址无效。</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>发件人地址无效。</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>视频文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>抓图文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>远程配置文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>移动侦测声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>视频异常报警声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>报警输入报警声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>设备异常报警声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>用户名无效。</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>密码无效。</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>输入的用户权限无效。</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>输入的用户级别错误。</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>该用户级别无此权限。</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>该摄像机不存在。</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>该设备不存在。</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>设备与客户端语言不匹配。</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>删除抓图文件失败！</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>删除下载/剪辑文件失败！</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>需要停止播放。</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>摄像机不可用。</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR文件查找失败。</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR文件查找失败。</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS文件查找失败。</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>没有播放文件。</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>播放器未初始化。</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>播放输入参数无效。</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>未开始播放。</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>剪辑失败。</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>取流失败。</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>暂时无法找到该文件。</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>初始化播放器失败。</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>摄像机已禁用或不存在。</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>分析数据无资源。</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>报警输入不存在。</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>用户取消了操作。</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>未找到录像标签。</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>插入录像标签失败。</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>获取播放控制资源失败。</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>智能文件查找失败。</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR设备离线。</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR设备离线。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>预览模块未初始化。</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>尚未向预览模块设置码流。</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>窗口句柄为空。</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>该窗口正在预览。</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>通道或设备不存在。</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>设备未登录或登录操作失败。</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>设备地址错误。</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>码流数据头错误。</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>查找流媒体参数失败。</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>已按通道方式开始预览。</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>已按码流方式开始预览。</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>从媒体设备获取数据失败。</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>尚未开始预览。</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>句柄错误。</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>声音正在播放。</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>开始播放声音失败。</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>该码流未在播放声音。</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>停止播放声音失败。</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>录像已开始。</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>录像尚未开始。</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>流媒体不支持该操作。</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>该通道不可用。</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>未取到码流。</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>设备未设置图片能力集。</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>构建邮件失败。</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>添加附件失败。</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>发送邮件失败。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>硬盘空间不足。</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>获取硬盘信息失败。</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>无法获取可用的解码通道！</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>错误码为%1。</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>用户名或密码错误。请检查用户名或密码。</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>无权限。该注册用户无权执行设备的当前操作。</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK未初始化。请先调用NET_KX_Init()接口，再调用其他接口。</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>通道号错误。设备没有对应的通道，或该通道已被禁用。</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>连接到设备的客户端数量超过上限。</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>SDK与设备版本不匹配。</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>向设备发送数据失败。</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>从设备接收数据失败。</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>设备或网络繁忙，请求响应超时。</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>传输的数据有误。发送给设备或从设备接收的数据错误。</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>调用次序错误。</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>设备命令超时。</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>串口号错误。向串口发送数据时，指定的串口不存在。</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>报警端口号错误。</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>通道处于错误状态。</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>没有硬盘。</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>硬盘号错误。格式化硬盘时，指定的硬盘号不存在。</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>设备硬盘已满。</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>设备硬盘错误。</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>设备不支持该功能。</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>设备忙。多路解码器专用。</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>设备修改失败。</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>输入的密码格式不正确。</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>硬盘正在格式化，无法执行操作。</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>资源分配错误。设备内存可能不足。</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>设备操作失败。</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>语音对讲或语音广播时，软件采集声音或打开音频输出失败。</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>设备正在与其他客户端软件进行语音对讲。</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>输入的时间不正确。</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>回放时没有指定的文件。</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>创建文件失败。</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>上一个操作尚未完成。</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>获取当前播放时间失败。</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>播放失败。</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>输入的文件格式不正确。</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>路径错误。</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>资源分配错误。计算机内存可能不足。</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>声卡模式错误。当前使用的音频播放模式与配置不符。</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>缓冲区不足。</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>创建套接字失败。</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>设置套接字失败。</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>注册连接数或预览连接数超过SDK支持的上限。</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>用户不存在。注册的用户ID已注销或不可用。</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>升级时写入设备闪存失败。</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>升级设备失败。</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>解码卡已初始化。</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>登录用户数已达上限。</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>获取本机IP或MAC失败。</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>设备的该通道未开始编码。</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP地址不匹配。</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC地址不匹配。</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>语言不匹配。固件语言与设备语言不一致。</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>播放通道数已达上限。</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>没有足够的空间备份文件。</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>没有备份设备。</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>图片位数不匹配。</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>尺寸超过128*256。</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>图片大小超过100K。</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>从当前目录加载播放库失败。</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>加载Vemrid失败。</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>声卡被其他应用程序独占。</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>加入组播组失败。</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>创建日志文件失败。</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>绑定套接字失败。</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>套接字已关闭。</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>该用户ID正在操作。</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>监听失败。</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK程序异常。</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>写文件失败。</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>禁止格式化只读硬盘。</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>远程用户配置中已存在同名用户。</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>导入参数时设备型号不匹配。</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>导入参数时语言不匹配。</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>导入参数时软件版本不匹配。</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>预览时IP通道不在线。</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>该录像文件的录像标签数已达上限。</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>名称已存在。</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>阵列数量已达上限。</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>虚拟磁盘数量已达上限。</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>虚拟磁盘槽位已满。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>用于重建阵列的物理磁盘处于错误状态。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>用于重建阵列的物理磁盘被指定为热备盘。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>用于重建阵列的物理磁盘不是空闲状态。</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>无法从当前阵列类型迁移到新阵列类型。</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>迁移操作已暂停。</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>迁移操作已取消。</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>操作失败！请先删除阵列中已有的虚拟磁盘。</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>目标物理磁盘属于虚拟磁盘且运行正常。</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>指定的物理磁盘已分配给虚拟磁盘。</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>物理磁盘数量不符合指定的RAID级别。</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>指定的虚拟磁盘运行正常。</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>后台初始化正在运行。</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>无法使用ATAPI驱动器创建虚拟磁盘。</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>无需迁移。</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>物理磁盘类型不一致。</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>指定的阵列上没有虚拟磁盘。</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>磁盘空间太小，无法指定为热备盘。</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>该磁盘已被指定为某阵列的热备盘。</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>阵列中缺少磁盘。</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>权限不足。</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>输入参数无效。</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>内存分配失败。</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>创建线程或事件失败。</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>未知的文件数据。</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>读文件失败。</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>获取文件信息失败。</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>未找到匹配的文件。</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>无法定位到指定位置。</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>获取码流大小失败。</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>获取码流头失败。</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>文件目录错误。</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>不支持的版本。</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>连接媒体失败。</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>流媒体服务器初始化加载错误。</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>流媒体服务器错误。</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>会话已结束。</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>查询SQL错误。</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>数据库已锁定。</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>数据库错误。</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>重启流媒体服务器失败。</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>获取流媒体服务器状态失败。</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>网络错误。</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>参数不正确。</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>视频文件操作错误。</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>视频通道正在录像。</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>帧分析库错误。</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>未初始化。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>磁盘检测线程创建错误。</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>需要修复索引。</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>索引管理对象初始化错误。</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>创建索引管理对象错误。</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>参数为空或格式不正确。</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>访问令牌异常或已过期，请重新获取访问令牌。</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>设备不存在。</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>设备序列号非法。</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>API调用异常。</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>系统资源不足，将停止所有预览。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>设置录像计划</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>回放远程文件</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>下载远程文件</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>远程录像</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>备份本地抓图文件</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>备份本地录像文件</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>关闭软件</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本地参数配置</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>电子地图参数配置</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>导入 | 导出配置文件</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>操作所有日志</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>管理所有用户</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>超级用户</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>登录失败次数过多，用户已被锁定。请稍后再试。</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>无法向流媒体服务器发送请求。</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>流媒体服务器未及时应答。</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>流媒体服务器的应答格式错误。</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>流媒体服务器关闭了连接。</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>流媒体服务器无法使用这些端口。</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>开始远程回放录像</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>停止远程回放录像</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>数据库不存在或为只读。</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000到65535。</translation>
    </message>
    <message>
        <source>return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已激活</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>修改网络参数失败！</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>修改网络参数成功。</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>激活中...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>操作失败！</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>设备已激活。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>这些设备已存在。</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>确定要添加该设备吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>确定要添加这些设备吗？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>QtLddpItemModel</name>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>安全状态</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>全天模板</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>工作日模板</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>事件模板</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>模板%1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>模板选择</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>定时抓图</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>事件抓图</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>全天模板</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>报警模板</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>模板01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>模板02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>模板03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>模板04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>模板05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>模板06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>模板07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>模板08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>模板09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>模板编辑</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>模板名称不能为空。</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>模板名称已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>保存计划模板失败。</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>计划模板已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>是否更换模板？</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>该分组的摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>失败的通道：</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>查看抓图文件</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>图片文件为空。</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>图片文件大于%1 MiB。</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>该文件不是图片。</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>该文件不是PNG、JPEG或BMP图片。</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>图片大于%1 x %1像素。</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>图片文件不完整：图片已截断。</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>全部摄像机</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>无预览权限。</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>全部用户</translation>
    </message>
</context>
</TS>
