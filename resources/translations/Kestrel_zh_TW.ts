<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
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
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分鐘</translation>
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
        <translation>時長範圍為0到60。</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>不預錄</translation>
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
        <translation>時長範圍為%1到%2。</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>最大位元速率：</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>位元速率：</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>全影格率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>影音</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可變位元速率</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>固定位元速率</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>自訂</translation>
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
        <translation>最大位元速率範圍為%1到%2。</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I影格間隔不能為空。</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I影格間隔範圍為1到400。</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>最大位元速率不能為空。</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>最大位元速率範圍為32到16384。</translation>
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
        <translation>間隔範圍為%1到%2。</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>數量範圍為%1到%2。</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密碼長度範圍為8到16位。密碼可由數字、小寫字母、大寫字母和特殊字元組合而成，且至少包含其中兩種。</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>只能使用可列印的ASCII字元：字母、數字、空格以及英文鍵盤上的符號。</translation>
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
        <translation>強</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>新增NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>匯入攝影機</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>群組數量已達上限。</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>建立群組失敗！</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>線上裝置</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>請登入%1帳號。</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>取得區域清單失敗。</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>請選擇區域</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>%1登入失敗：本用戶端不支援該帳號所在區域。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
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
        <translation>請先登入%1。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>請至少選擇一個裝置。</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>連接埠號範圍為2000到65535。</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>裝置名稱/序號</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>裝置ID：</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>伺服器位址：</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>裝置網域名稱：</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>修改裝置失敗！</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>新增失敗！</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>裝置數量已達上限。</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>失敗的裝置：</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>該裝置有通道正在預覽或錄影，請先停止後再操作！</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>該裝置正在進行語音對講廣播，請先停止。</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>該名稱已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>位址不能為空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>位址不能包含符號(&apos;)。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>該裝置已存在。</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>裝置ID不能為空。</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>裝置網域名稱不能為空。</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>該裝置ID已存在。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號(&apos;)。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號(&apos;)。</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>線上裝置</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有網域名稱</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS位址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>修改NVR失敗！</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>該NVR已存在。</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>裝置識別碼不能為空。</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>修改串流媒體伺服器失敗！</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>開啟自動預覽</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>清除資訊</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>自動隱藏</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>關閉自動預覽</translation>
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
        <translation>確定要清除警報資訊嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>確定要清除事件資訊嗎？</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>警報預覽：該功能將在用戶端後續版本中提供。</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>無郵件權限。</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否設定郵件？</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>備註未儲存到警報日誌：該警報記錄屬於其他使用者或未被記錄。</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>警報時間</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>警報來源</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>警報詳情</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>警報內容</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>警報備註</translation>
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
        <translation>開始</translation>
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
        <translation>預覽</translation>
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
        <translation>該操作將停止所有輪巡預覽，是否繼續？</translation>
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
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>開始回放失敗！</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>選擇視訊檔案</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>視訊檔案</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>快照失敗！</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>開始本機回放</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>停止本機回放</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>無法解碼該視訊檔案的影像。</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>開始預覽錄影</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>停止預覽錄影</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>廣播</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>開始廣播成功。</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>停止廣播成功。</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>正在向%1個裝置廣播。</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>目前沒有廣播。請勾選要廣播的裝置。</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>巡航路徑總數已達上限。</translation>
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
        <translation>無匯入設定檔權限。</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>請選擇資料庫檔案</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>資料庫檔案</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>正在匯入資料庫</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>匯入資料庫失敗，不允許匯入該檔案。 </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>正在匯入資料庫。</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>匯入資料庫成功。請重新啟動軟體。</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>匯入用戶端設定檔</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>無匯出設定檔權限。</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>匯出資料庫檔案</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1已存在。
是否替換？</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>正在匯出資料庫</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>匯出資料庫成功。</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>匯出用戶端設定檔</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1不是文字。</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1超過%2位元組。</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>連接埠號不是1到65535之間的數字。</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>登入類型不是數字。</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>未知的登入類型。</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>裝置ID</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>多點傳送位址</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR「%1」：%2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>裝置「%1」：%2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>無法讀取資料庫中的裝置：%1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>匯入資料庫失敗，以下行包含無法使用的值：</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>另有%1條。</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>連接埠號不是0到65535之間的數字。</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>串流媒體伺服器「%1」：%2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>使用者「%1」：%2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>群組「%1」：%2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>使用者等級未知。</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>群組索引</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>無法讀取用戶端的資料表定義：%1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>資料表「%1」中有超出其欄位限制的值（列數）：%2。</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取資料表「%1」：%2</translation>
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
        <translation>該操作將停止所有輪巡預覽，是否繼續？</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>主預覽：即時預覽和回放；進行視訊操作 </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>（如快照、錄影、PTZ控制等）。</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>電子地圖：管理並顯示電子地圖和熱點；進行電子地圖操作 </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>（如地圖放大/縮小、查看熱點、顯示警報等）。</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>事件搜尋：搜尋並回放事件錄影檔案；進行回放操作。</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>遠端回放：搜尋並回放遠端錄影檔案；進行回放操作。</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>攝影機匯入：新增、修改和刪除群組；匯入/匯出攝影機。</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>本機日誌查詢：搜尋、查看和備份本機日誌（警報、操作、系統日誌）。</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>使用者管理：新增、修改和刪除使用者，為每個使用者分配操作權限。</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR管理：新增、修改和刪除編碼裝置；設定已新增裝置的參數 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>（如網路、警報輸入/輸出、硬碟等）。</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR管理：新增、修改和刪除儲存伺服器；設定已新增儲存伺服器的參數 </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>（如錄影排程、網路、硬碟等）。</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>串流媒體伺服器：新增、修改和刪除串流媒體伺服器；設定參數 </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>攝影機設定：設定攝影機參數 </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>（如影像品質、錄影排程、移動偵測等）。</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>設定一般參數 </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>（如檔案儲存路徑、警報聲音、郵件等）。</translation>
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
        <translation>編輯自訂版面</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>版面名稱</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>版面名稱已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>無法寫入自訂版面檔案。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已儲存。</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>是否儲存修改後的版面設定？</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>確定要刪除所選的自訂版面嗎？</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>匯出資料庫失敗，無法操作檔案。 </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>匯出資料庫失敗，無法操作目錄。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>匯出資料庫失敗，資料庫檔案不存在。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>匯出資料庫失敗，資料庫檔案無法操作。 </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>匯出資料庫失敗，壓縮資料庫檔案失敗。錯誤碼： </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>參數無效： </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>匯入資料庫失敗，解壓資料庫檔案失敗。錯誤碼： </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>沒有匯入的資料庫。 </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>無法識別的資料庫： </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>沒有可匯入的檔案。</translation>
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
        <translation>連接埠號範圍為2000到65535。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>新增中...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>新增成功！</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>匯入成功！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>匯入失敗的裝置：</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>無新增裝置權限。</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>裝置數量已達上限。</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>新增DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改裝置</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>無刪除裝置權限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>該裝置有通道正在預覽或回放。確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>確定要刪除所選裝置嗎？</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>刪除裝置</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>無遠端設定權限。</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>遠端設定</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>線上裝置</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1登入已過期，請重新登入。</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>無修改裝置權限。</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>啟用中...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>操作失敗！</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>裝置已啟用。</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>匯入攝影機</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>匯入成功！</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>群組數量已達上限。</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>建立群組失敗！</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>請選擇一個裝置。</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>請先選擇裝置。</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>只能啟用未啟用的裝置。</translation>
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
        <translation>設防狀態</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>裝置設防</translation>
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
        <translation>已設防</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>已解除設防</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>設防</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>解除設防</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>匯入到群組</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>取得裝置資訊失敗。</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>磁碟總容量(GB)：</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>剩餘總空間(GB)：</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>取得磁碟容量資訊失敗。</translation>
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
        <translation>傳送：%1kbps</translation>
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
        <translation>本機快照</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>僅支援查詢一個月內的快照。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>建立時間：</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>大小(KB)：</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>請選擇一張圖片。</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>無備份快照檔案權限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>部分檔案已存在，是否覆蓋？</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>寫入中...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>視訊檔案</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>另存新檔成功。</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>另存新檔失敗！</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>確定要刪除所選檔案嗎？</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>刪除檔案失敗！</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>檔案大小應小於5M。</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>本機剪輯</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>大小(MB)：</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>請選擇一個剪輯。</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>無備份錄影檔案權限。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>剪輯</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>檔案大小應小於5M。</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>關聯攝影機</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>熱點名稱</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>熱點顏色</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>地圖資訊</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>開啟圖片檔案</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>該檔案不存在。</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>檔案路徑超過%1位元組。</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>地圖檔案大於%1 MiB。</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>地圖圖片大於%1 x %1像素。</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>載入地圖檔案失敗。</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>檔案路徑不能為空。</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>地圖檔案不是PNG、JPEG或BMP圖片。</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>地圖檔案不完整：圖片已截斷。</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>關聯地圖</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>熱區名稱</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>熱區顏色</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>名稱無效。</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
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
        <translation>重新連線成功。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取得串流失敗，開始重新連線。</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>語音對講異常。</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>多個關鍵字請用空格分隔。</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>搜尋熱點...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改地圖</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>將刪除該地圖上的熱點和熱區。確定要刪除該地圖嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>確定要刪除該熱點嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>確定要刪除這些熱區嗎？</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>沒有地圖。</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>新增熱區</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>沒有地圖，或所有地圖均已關聯熱區。</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>沒有攝影機。</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>新增熱點</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>沒有攝影機，或所有攝影機均已關聯熱點。</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>修改熱點</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改熱區</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>裝置 </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> 同步時間成功。</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步時間</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> 同步時間失敗。</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>切換通道</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>選擇通道</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>無遠端快照權限。</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>無遠端錄影權限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>開啟聲音失敗。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>通道_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>離開全螢幕</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>遠端開始錄影</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>遠端停止錄影</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>播放完畢。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>隨選播放過程中發生網路異常，隨選播放已終止。</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>取得串流逾時。</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>無法解碼該視訊檔案的影像。</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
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
        <translation>停止遠端回放</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>是否停止回放並繼續？</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>零通道不支援該功能。</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>遠端錄影檔案查詢</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>未找到檔案。</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>所有通道均不可用。</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>所有通道均無遠端回放權限。</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>開始遠端回放</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>開始遠端回放失敗！</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>手動停止</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下載完成。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下載異常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>檔案下載</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>請選擇下載檔案。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>開始遠端下載失敗！</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>開始遠端檔案下載</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止遠端檔案下載</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>清除文字</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>該群組名稱已存在。</translation>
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
        <translation>精靈</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>進入精靈</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>歡迎使用 </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> 監控攝影機新增精靈</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>本精靈協助您完成新增監控攝影機所需的設定，以確保其正常運作。</translation>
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
        <translation>警報</translation>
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
        <translation>登入失敗！</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>更新攝影機名稱</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>無新增群組權限。</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>群組數量已達上限。</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>建立群組失敗！</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>無修改群組權限。</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改群組</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>無修改監控點權限。</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改攝影機</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>無刪除監控點權限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>該攝影機正在預覽或回放。確定要刪除嗎？</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>無刪除群組權限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>該群組中有攝影機正在預覽或回放。確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>刪除攝影機</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>更新攝影機名稱失敗！</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>無操作監控點權限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>該群組中有攝影機正在預覽或回放。</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>移動攝影機失敗！</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>該群組的攝影機數量已達上限。</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>失敗的攝影機：</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>匯入攝影機</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>匯入成功！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>該群組正在輪巡預覽。確定要停止嗎？</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>該裝置的所有通道均已在群組中。</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>請選擇群組。</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>請只選擇一個群組。</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>無新增群組權限。</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>請選擇攝影機。</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>該群組下有攝影機正在預覽。確定要停止嗎？</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>所選通道已在群組中。</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>無新增裝置權限。</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>裝置數量已達上限。</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>新增DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>無修改裝置權限。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改裝置</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>無刪除裝置權限。</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>該裝置有通道正在預覽或回放。確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>確定要刪除所選裝置嗎？</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>刪除裝置</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>無遠端設定權限。</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>遠端設定</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>請先停止下載。</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>新增標籤失敗！</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>新增自訂標籤</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>檔案下載</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> 無遠端錄影權限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>正常播放</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>回放結束。</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>下載完成！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>攝影機%1回放時發生異常，停止回放！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>攝影機%1下載時發生異常，停止下載！</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>鍵盤目前為切換視窗模式。</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>鍵盤目前為PTZ控制模式。</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>使用者登出</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>表不一致：</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>無此表：</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>網路攝影機</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>零通道</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>感測器警報</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬碟滿警報</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>視訊遺失警報</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移動偵測警報</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>越線偵測警報</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>區域入侵警報</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>失焦警報</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>人臉偵測警報</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>場景變更警報</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>音訊異常警報</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>聲音強度突變警報</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>硬碟未格式化警報</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>硬碟讀寫錯誤警報</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>視訊遮蔽警報</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>視訊制式不符警報</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法存取警報</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>視訊訊號異常</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>錄影異常警報</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>陣列異常</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>輸入/錄影解析度不符</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>設防失敗，裝置名稱：%s，錯誤碼：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>設防失敗，NVR名稱：%s，錯誤碼：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>設防失敗，解碼器名稱：%s，錯誤碼：%d。</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>開關量警報</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>類比量警報</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>故障警報</translation>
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
        <translation>溫度超過上限</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>溫度低於下限</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>風扇狀態異常</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>子系統異常</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>光纖埠異常</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>前面板異常</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>資料庫異常，請重新安裝資料庫。錯誤碼：</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>資料庫正在升級。</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>資料庫磁碟映像已損壞，正在嘗試修復。</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>重新啟動後生效。</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>正在初始化參數，請稍候...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>正在初始化用戶端...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>正在恢復狀態...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>用戶端已在執行。</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>顯示解析度低於1024*768，確定要啟動程式嗎？</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>用戶端無法啟動：%1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>記憶體分配失敗，請重新啟動程式。</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>偵測到資料庫異常，請重新啟動程式。錯誤碼：%1。</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>偵測到未知錯誤，請重新啟動程式。一級錯誤碼：%1。二級錯誤碼：%2。</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>版面名稱</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>新增自訂版面</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>版面名稱已存在。</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>恢復預設密碼成功。</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>恢復預設密碼失敗！</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>密碼已重設。</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>操作失敗！</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>匯出失敗。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>匯出檔案</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>匯出完成。</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>匯入檔案</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>檔案路徑過長。請選擇路徑短於260位元組的檔案。</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>匯入成功。</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>標籤時間：</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>標籤名稱：</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>標籤名稱不能為空。</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>警報詳情</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>警報備註</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>僅支援查詢一個月內的日誌。</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>本機日誌查詢</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>沒有可備份的日誌。</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>寫入中...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>本機日誌備份</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>備份成功。</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>開啟檔案失敗！</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>備份失敗：%1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>這些列包含無法寫入檔案的文字。</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>請用空格分隔關鍵字。</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>備份日誌</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>選擇日誌備份檔案</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>檔案路徑不能為空。</translation>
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
        <translation>感測器警報</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬碟滿警報</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>視訊遺失警報</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移動偵測警報</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>硬碟未格式化警報</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>硬碟讀寫錯誤警報</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>視訊遮蔽警報</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>視訊制式不符警報</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法存取警報</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>視訊訊號異常警報</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>錄影異常警報</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>越線偵測警報</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>區域入侵警報</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>人臉偵測警報</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>失焦警報</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>場景變更警報</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>音訊異常警報</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>聲音強度突變警報</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>群組管理</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>網路預覽</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>通道參數設定</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>檢視快照檔案</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本機回放</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>本機檔案備份</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>裝置參數設定</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>日誌查詢</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>日誌備份</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>電子地圖管理</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本機參數設定</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>裝置設防</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>使用者登出</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>解鎖</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>警報日誌</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日誌</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>系統日誌</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>顯示群組面板</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>隱藏群組面板</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>停止輪巡</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>開始輪巡</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>無郵件權限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否設定郵件？</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>搜尋失敗！</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>請先停止下載標籤。</translation>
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
        <translation>該操作將停止預覽，是否繼續？</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>該操作將停止目前群組輪巡，是否繼續？</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>該群組正在輪巡預覽。確定要停止嗎？</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>取得串流狀態失敗。</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>同步時間成功。</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>無關閉軟體權限。</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>本機剪輯</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>快照</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步時間</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主串流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子串流</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>全部主串流</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>全部子串流</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>儲存成功，重新連線後生效。</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>設定成功，重新連線後生效。</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>開始播放</translation>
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
        <translation>數位通道數量已達上限。</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>通道資訊</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>裝置通道</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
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
        <translation>新增通道</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>沒有群組包含該通道的攝影機。</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>包含該通道攝影機的群組：%1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>儲存IP通道失敗！</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>搜尋錄影檔案失敗！</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR參數</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>讀取IP通道失敗！</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR數量已達上限。</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>新增NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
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
        <translation>確定要刪除所選NVR嗎？</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>呼叫預設點</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>新增/修改預設點</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>刪除預設點</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>呼叫軌跡</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止軌跡</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>開始記錄軌跡</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止記錄軌跡</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>呼叫巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>修改巡航點</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>新增預設點</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>修改預設點</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>該預設點名稱已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>刪除預設點成功。</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>刪除預設點失敗： </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>請停止記錄軌跡！</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>巡航時間範圍為1到30。</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>巡航速度範圍為1到40。</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>新增巡航點</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>預設點 </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>該攝影機沒有PTZ。</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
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
        <translation>選擇目錄</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>無遠端回放權限。</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>請選擇要搜尋的攝影機。</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>卡號不能為空。</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>單格</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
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
        <translation>回放視窗數不能超過%1。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>設定同步回放失敗！</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>開啟聲音失敗。</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>設定音量失敗！</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>標籤時間</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>檔案下載</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>下載時已設定流量控制。</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制設定成功。</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制設定失敗。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>時段交叉。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>開始遠端下載失敗！</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>時段1下載失敗，沒有可下載的錄影。</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>時段2下載失敗，沒有可下載的錄影。</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>時段3下載失敗，沒有可下載的錄影。</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>時段4下載失敗，沒有可下載的錄影。</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>開始遠端檔案下載</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止遠端檔案下載</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下載完成。</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手動停止</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>下載異常。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下載異常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下載完成</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>標籤時間</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>確定要刪除該標籤嗎？</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>請先停止下載標籤。</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>遠端錄影檔案查詢</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智慧搜尋</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>搜尋標籤檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>尋找檔案失敗的攝影機：</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>搜尋完成。</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>無智慧檔案。</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>新增標籤失敗，目前沒有錄影回放。</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>請先停止下載。</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>無遠端回放權限。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>單格</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>標籤控制</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智慧搜尋</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>魚眼展開</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>回放完畢。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>隨選播放過程中發生網路異常，隨選播放已終止。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>請先繪製搜尋區域。</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>新增自訂標籤</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>標籤檔案編輯</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>無遠端快照權限。</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>遠端快照</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>無遠端錄影權限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>離開全螢幕</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>無法解碼該視訊檔案的影像。</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速新增標籤</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自訂新增標籤</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>下載標籤</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止預覽</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>開啟聲音</translation>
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
        <translation>快轉</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>單格</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>正常播放</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>關閉聲音</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>預覽失敗！</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>無預覽權限。</translation>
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
        <translation>無預覽權限。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取得串流失敗，開始重新連線。</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>磁碟剩餘空間不足，無法錄影。</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>重新連線成功。</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>該攝影機正在錄影，繼續將先停止錄影。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>開啟聲音失敗。</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>同步時間成功。</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>關閉數位變焦</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>開啟數位變焦</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>輪巡時不支援魚眼展開。</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>開始3D定位失敗。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ控制</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步時間</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止預覽</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>魚眼展開</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>離開全螢幕</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>單格播放</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速新增標籤</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自訂新增標籤</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>下載標籤</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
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
        <translation>定時</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>接近警報</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>警報 | 移動偵測</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>出鈔警報</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>警報 &amp; 移動偵測</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>進鈔警報</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令觸發</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手動錄影</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>智慧錄影</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>震動警報</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>環境警報</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>智慧警報</translation>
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
        <translation>開始遠端回放失敗！</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>開始遠端回放</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止遠端回放</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>無法解碼該視訊檔案的影像。</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>檔案下載</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>標籤時間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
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
        <translation>請選擇下載檔案。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>開始遠端下載失敗！</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手動停止</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下載異常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制設定成功。</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制設定失敗。</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>串流媒體伺服器設定</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>儲存成功，重新連線後生效。</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>遠端設定失敗！</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>串流媒體伺服器數量已達上限。</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>新增串流媒體伺服器</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>有攝影機正在透過該串流媒體伺服器預覽。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>修改串流媒體伺服器</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>有攝影機正在透過串流媒體伺服器預覽。確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>確定要刪除所選串流媒體伺服器嗎？</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>刪除串流媒體伺服器</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>刪除成功，重新連線後生效。</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>標準分割畫面：</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>自訂分割畫面</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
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
        <translation>快轉</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>單格</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>該視訊檔案不支援聲音。</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>智慧搜尋</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>繪製區域</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>全部區域</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>清除區域</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>上一個事件</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>下一個事件</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>開始語音對講失敗。</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>麥克風輸入</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>線路輸入</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ位址範圍為0到255。</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>設定視訊參數 </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>（如亮度、色度、對比度、飽和度等）。</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>設定視訊的影像品質、解析度等參數。</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>設定錄影排程。</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>設定顯示參數，包括OSD、隱私遮罩等。</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>設定移動偵測參數 </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>（如設防時間、警報連動方式、偵測區域等）。</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>設定視訊遮蔽參數 </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>設定視訊遺失偵測參數 </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>（如設防時間、警報連動方式等）。</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>設定PTZ參數（如鮑率、通訊協定、PTZ位址等）。</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>設定連線參數 </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>（如通訊協定、串流類型、啟用/停用串流媒體伺服器等）。</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>無法從裝置讀取本頁面的設定。</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>品質設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>錄影設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>顯示設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>移動偵測設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>遮蔽設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>視訊遺失設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>連線設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>遮蔽偵測設定</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>視訊遺失偵測設定</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>遠端設定</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>串流媒體伺服器管理</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>網路連線設定</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>儲存成功，重新連線後生效。</translation>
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
        <translation>OSD設定</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>文字顯示設定</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>隱私遮罩設定</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>靈敏度(%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>網路攝影機</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>移動偵測設定</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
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
        <translation>自訂</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>影像設定：亮度</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>影像設定：對比度</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>影像設定：飽和度</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>影像設定：色度</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>設定攝影機參數失敗。 </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ設定</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>品質設定</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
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
        <translation>儲存成功。參數將在裝置重新啟動後生效。</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>儲存失敗！失敗的攝影機：</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>正在設定接入攝影機資訊...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>設定接入攝影機資訊成功。</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>設定接入攝影機資訊失敗。</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>攝影機未新增到NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>不支援的錄影類型。</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>錄影設定</translation>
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
        <translation>繪製隱私遮罩區域</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>繪製OSD/名稱/文字</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24小時制</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12小時制</translation>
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
        <translation>透明，閃爍</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>透明，不閃爍</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>閃爍，不透明</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>不透明，不閃爍</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇數</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶數</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主串流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子串流</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>影像設定：銳利度</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>影像設定：降噪</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取得串流失敗，開始重新連線。</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>重新連線成功。</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>錄影狀態</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>訊號狀態</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>硬體狀態</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>位元速率(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>連線數</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>已連線的網路攝影機</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>未錄影</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>遺失</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>異常</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP連接埠號範圍為1到65535。</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP不能包含符號(&apos;)。</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>名稱不能包含符號(&apos;)。</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號(&apos;)。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>位址不能包含符號(&apos;)。</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>以下設定未儲存：%1。</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>視訊檔案路徑已修改，請重新啟動用戶端。</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>CPU效能設定已修改，請重新播放視訊。</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>網路效能設定已修改，請重新預覽。</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>「單畫面預覽時斷開背景視訊」設定已更改，新設定將在重新連線後生效。</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>新設定將在重新連線後生效。</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>系統設定已恢復為預設設定。</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>警報聲音</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>設定常用參數</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>（日誌過期時間、影像品質等）。</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>設定影像設定</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>（顯示比例、播放效能等）。</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>設定錄影檔案、快照檔案、</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>遠端設定檔等的儲存路徑。</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>設定移動偵測、視訊異常、</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>警報輸入和裝置異常的警報聲音。</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>設定郵件傳送/接收參數。</translation>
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
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分鐘</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分鐘</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>一週</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>半個月</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>一個月</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>開啟音訊檔案</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>音訊檔案</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>視訊檔案目錄空間不足。</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>圖片檔案目錄空間不足。</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>是否仍要儲存路徑？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本機參數設定</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>是否儲存修改後的系統設定？</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>郵件測試</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>測試郵件傳送成功。</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>附件名稱</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>附件內容。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>傳送中...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>超過%1位元組</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>無法識別郵件伺服器名稱。</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>郵件伺服器拒絕連線。</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>郵件伺服器不支援STARTTLS。</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>郵件伺服器的憑證不受信任。</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>與郵件伺服器的安全連線失敗。</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>無法連線郵件伺服器。</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>郵件伺服器未及時回應。</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>郵件伺服器拒絕登入。</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>登入資訊不會以未加密方式傳送：請選擇SSL或STARTTLS。</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>郵件伺服器拒收該郵件。</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>無法寫入附件。</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>郵件設定中有欄位無效。</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>郵件程式庫無法傳送該郵件。</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>其中檔案的路徑會過長，最多%1位元組</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>標籤控制</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>新增預設標籤</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>新增自訂標籤</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>編輯標籤</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>刪除標籤</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>確定要刪除該標籤嗎？</translation>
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
        <translation>確定</translation>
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
        <translation>展開</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>該使用者名稱已存在。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>密碼長度不能少於6位。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>註冊失敗！</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>新增使用者權限失敗！</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>修改使用者等級失敗！</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>修改使用者名稱失敗！</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>修改使用者密碼失敗！</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>修改使用者權限失敗！</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改使用者</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>儲存成功！</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>註冊管理員</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>切換使用者</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>鎖定使用者</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>請註冊超級使用者。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>密碼長度不能少於6位。</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>註冊超級使用者失敗。</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>有攝影機正在預覽或回放，是否停止？</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>使用者不存在。</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>密碼錯誤。</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>登入失敗。</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>使用者解鎖</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>使用者登出</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改使用者</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>確定要刪除所選使用者嗎？</translation>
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
        <translation>輸入內容不能包含以下字元：</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>輸入內容不能包含以下字元：</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>載入中...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>頁面載入成功</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>頁面載入失敗</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>開啟快照檔案</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>開啟視訊檔案</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>開啟日誌檔案</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系統(&amp;S)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>切換使用者</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>匯入用戶端設定檔</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>匯出用戶端設定檔</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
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
        <translation>最大化螢幕</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主預覽</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>電子地圖</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜尋</translation>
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
        <translation>攝影機匯入</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>使用者管理</translation>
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
        <translation>串流媒體伺服器</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>裝置設防</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>語音廣播</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>開啟精靈</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>開放原始碼軟體授權</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>有裝置正在進行語音廣播或語音對講，請先停止。</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>吸頂</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁裝</translation>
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
        <translation>縮小(-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>呼叫預設點</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>設定預設點位置</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>呼叫/停止巡航</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>編輯巡航</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>新增預設點</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>預設點 </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>巡航 </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>魚眼</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>讀取安裝方式失敗。</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>設定安裝方式失敗。</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>預設點%1：%2秒</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>巡航路徑未能全部修改；目前顯示的是攝影機中實際儲存的路徑。</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>巡航失敗，請先選擇一個PTZ視窗。</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>魚眼</translation>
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
        <translation>魚眼 + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>魚眼 + 8 PTZ</translation>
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
        <translation>設定預設點失敗。</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>刪除預設點失敗。</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>開始廣播</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>停止廣播</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>無廣播權限。</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>開始廣播失敗！</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>勾選以向所有裝置廣播，取消勾選以停止</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1：勾選以向該裝置廣播，取消勾選以停止</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>裝置序號</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>安全狀態</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>網路狀態</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>風險</translation>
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
        <translation>強</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未啟用</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>下載異常：磁碟已滿。</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>下載異常：無法寫入檔案（%1）。</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>下載異常：與裝置的連線已中斷。</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>下載異常：裝置未開始傳送下一個檔案。</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>下載異常：無法建立下一個檔案（%1）。</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>下載異常：錄影無法儲存為 MP4，已以串流格式保留。</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>下載異常：無法寫入 MP4 檔案（%1），錄影已以串流格式保留。</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>下載異常：無法為已完成的檔案命名（%1），檔案已保留為 %2。</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>下載異常：無法啟動下載執行緒。</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>下載異常：無法啟動下載執行緒（%1）。</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>下載已停止：攝影機已離線。</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>下載已停止：攝影機已被刪除。</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>下載已停止：裝置已登出。</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>下載已停止：裝置已被刪除。</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>下載異常：%1 的錄影無法讀取，未保留。</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>下載已停止：視窗正在播放另一台攝影機。</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>下載已停止：視窗不再播放攝影機。</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>編輯巡航路徑編號</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>無權寫入該位置。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁碟為唯讀。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>已有同名資料夾。</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>這不是可寫入的檔案。</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>路徑過長。</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>路徑</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>魚眼展開</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>單格</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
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
        <translation>全部群組</translation>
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
預覽</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主預覽</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>主預覽(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>主預覽(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>主預覽(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>電子
地圖</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>電子地圖</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>事件
搜尋</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜尋</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>攝影機
匯入</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>群組管理</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>本機
日誌查詢</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>日誌查詢</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>使用者
管理</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>裝置
管理</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>裝置管理</translation>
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
        <translation>串流媒體
伺服器</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>串流媒體伺服器</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>攝影機
設定</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>系統
設定</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>警報
事件</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>警報事件</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1（透過伺服器%2）</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1（IP伺服器%2）</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1（DDNS %2）</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>類型%1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>該名稱已存在。</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>該名稱已存在。</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP不能為空。</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>該IP已存在。</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>連接埠號範圍為554到65535。</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>儲存連接埠池參數失敗！</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>連接埠池間隔不能小於200。</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>監聽連接埠不能與私有連接埠相同。</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/網域名稱</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard-Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP伺服器</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/網域名稱：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>匯入到群組</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>裝置序號：</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>請登入%1帳號。</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>目前帳號</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>重新登入</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>按名稱新增群組</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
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
        <translation>預錄：</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>延錄：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>冗餘錄影：</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>錄音：</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>啟用CABAC：</translation>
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
        <translation>串流類型：</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>位元速率類型：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>最大位元速率：</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>影格類型：</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I影格間隔：</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>視訊編碼類型：</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>視訊編碼複雜度：</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>啟用抽格</translation>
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
        <translation>定時</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>定時：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔：</translation>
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
        <translation>數量：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密碼長度範圍為8到16位。密碼可由數字、小寫字母、大寫字母和特殊字元組合而成，且至少包含其中兩種。</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>確認密碼：</translation>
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
        <translation>警報</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除警報</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>視訊異常</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>裝置異常</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>警報位址：</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>警報類型：</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>線上裝置</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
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
        <translation>快速選擇</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>版面名稱：</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>取消合併</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>顯示線上裝置</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>熱點名稱：</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>關聯攝影機：</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>熱點顏色：</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>熱點圖示：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>熱區名稱：</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>關聯地圖：</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>熱區顏色：</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>熱區圖示：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>地圖名稱：</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>地圖路徑：</translation>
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
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>地圖檔案不存在。</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除警報</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>返回上層地圖</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>地圖檢視</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>編輯地圖</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>修改電子地圖</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>刪除電子地圖</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改攝影機</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>刪除攝影機</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>新增熱區</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改熱區</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>刪除熱區</translation>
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
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>結束：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>單格前進</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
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
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>新增成功</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>在裝置管理或攝影機匯入中均可新增裝置</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>本軟體是一套基於攝影機管理與控制的軟體</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>請選擇要將監控攝影機匯入到的群組</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>新增攝影機成功！</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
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
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>匯入所選</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部匯入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>版面名稱：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>匯出檔案：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>匯入檔案：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>安全碼：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密碼長度範圍為8到16位。密碼可由數字、小寫字母、大寫字母和特殊字元組合而成，且至少包含其中兩種。</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>確認密碼：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>日誌類型：</translation>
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
        <translation>日誌類型：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>次類型：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>隱藏群組面板</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>郵件(小於5M)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>分割畫面</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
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
        <translation>開始輪巡</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>輪巡設定</translation>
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
        <translation>預設點：</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>巡航時間：</translation>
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
        <translation>燈光</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設點</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>呼叫預設點</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>新增/修改預設點</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>刪除預設點</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>呼叫軌跡</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止軌跡</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>開始記錄軌跡</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止記錄軌跡</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>呼叫巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>修改巡航點</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>按檔案下載</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>按時間下載</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>時段1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>時段2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>時段3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>時段4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>下載標籤</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>所選檔案總大小：</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>磁碟剩餘空間：</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>範圍為0到32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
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
        <translation>智慧搜尋</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>繪製區域</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>全部區域</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>清除區域</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>上一個事件</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>下一個事件</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>關閉分析</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速新增標籤</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自訂新增標籤</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>關閉標籤</translation>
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
        <translation>按卡號查詢</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>檔案類型：</translation>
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
        <translation>搜尋</translation>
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
        <translation>慢速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>單格</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>分割畫面</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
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
        <translation>確定要結束嗎？</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>對比度：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色度：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>銳利度：</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>降噪：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>視訊參數：</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>攝影機資訊：</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>介面類型：</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>主串流影像品質：</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>主串流(定時)：</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>每天檔案大小：</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>子串流影像品質：</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>子串流：</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>啟用事件參數</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>事件影像品質：</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>主串流(事件)：</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>音訊參數：</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>音訊編碼類型：</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>音訊輸入類型：</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>複製到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>使用DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>錄影排程：</translation>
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
        <translation>快照</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>快照排程：</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>顯示攝影機名稱</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>攝影機名稱：</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>顯示日期</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日期格式：</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>時間格式：</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>顯示星期</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD屬性</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD字型大小：</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>啟用隱私遮罩</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>文字顯示：</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>啟用移動偵測</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>設防時間：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>連動方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>聲音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>郵件連動</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上傳中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>監視器上警告</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上傳圖片到FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>觸發警報輸出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>觸發錄影</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>啟用遮蔽偵測</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>啟用視訊遺失偵測</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>鮑率：</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>資料位元：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位元：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>同位檢查：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流量控制：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>通訊協定：</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ位址：</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>攝影機類型：</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>使用串流媒體伺服器</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>串流媒體伺服器：</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>串流媒體伺服器</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>靈敏度 </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>全部區域</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>影像
設定</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>遮蔽</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>視訊遺失</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私遮罩</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>所屬裝置</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>群組名稱：</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>攝影機名稱：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>電視牆停留時間：</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>日誌保留時間：</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>顯示比例：</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>即時回放時長：</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>序列埠鍵盤：</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>影像品質：</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>網路效能：</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU效能：</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>啟用工具列</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>優先NVR回放</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>恢復預覽</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>自動校時：</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>啟用醒目提示</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>智慧規則</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>自動切換串流類型</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>視訊檔案儲存路徑：</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>圖片儲存路徑：</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>遠端設定檔儲存路徑：</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>移動偵測：</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>視訊異常：</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>警報輸入：</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>裝置異常：</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP伺服器：</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>加密類型：</translation>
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
        <translation>SMTP連接埠：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>寄件者：</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>收件者：</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>測試郵件</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>基本資訊</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>使用者類型：</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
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
        <translation>安裝方式</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>展開模式</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ控制</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設點</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>單視窗輪巡</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>多視窗輪巡</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>停留時間</translation>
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
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>預覽時無法設定。</translation>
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
        <translation>預設點：</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>停留時間(秒)：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;基本資訊&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC位址：</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>軟體版本：</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>裝置序號：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;網路資訊&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>輸入密碼以修改網路資訊：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;恢復預設密碼：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>重新整理（Lddp每15秒更新一次）</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>新增通道</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR參數</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>序號：</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>軟體版本：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>裝置類型：</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>類比通道：</translation>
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
        <translation>磁碟：</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>警報輸入：</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>警報輸出：</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>IP通道</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>新增通道</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>通道資訊</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>錄影檔案</translation>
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
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>串流媒體伺服器設定</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>連接埠設定</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP監聽連接埠：</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>私有連接埠：</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>連接埠池上限：</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>連接埠池下限：</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>通道設定</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>確定</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令觸發</translation>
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
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>使用者類型：</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>登入時間：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>複製到：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>檔案路徑：</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>請建立用於登入的超級使用者。</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>超級使用者：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自動登入</translation>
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
        <translation>載入中...</translation>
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
        <translation>關於</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 Kestrel專案。保留所有權利。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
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
        <translation>可管理攝影機數量：</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>日誌檔案</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>開啟日誌檔案</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>日誌檔案 (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>警報備註</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主類型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次類型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>遠端操作員</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本機操作員</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>遠端主機位址</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>日誌檔案不符！</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>遠端日誌</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>本機日誌</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>警報詳情</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>正在讀取 %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>日誌檔案已截斷：檔案在中途結束。僅顯示截斷之前的行。</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>日誌檔案在第%1行損壞。僅顯示該行之前的內容。</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>日誌檔案為空。</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>該檔案不是日誌檔案：其中沒有XML文件。</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>該檔案宣告了實體，而日誌檔案從不包含實體；不予讀取。</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>日誌檔案大於%1 MB，不予讀取。</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>日誌檔案中有欄位超過%1個字元；不予讀取該檔案。</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>無法讀取日誌檔案。</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR序號</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>無郵件權限。</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>郵件傳送成功。</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止預覽</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>預覽快照</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>開始預覽錄影</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>停止預覽錄影</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ控制</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>開始語音對講</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>停止語音對講</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步時間</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>開始遠端回放</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止遠端回放</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>開始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>開始回放下載</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>停止回放下載</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>回放快照</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改地圖</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>刪除地圖</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>新增熱點</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>修改熱點</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>刪除熱點</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>新增熱區</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>修改熱區</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>刪除熱區</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>郵件傳送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>郵件傳送失敗</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>開始自動掃描</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>停止自動掃描</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ預設點操作</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ軌跡操作</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ巡航操作</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>開始預覽失敗。</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>開始遠端回放失敗！</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>遠端回放快照</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>攝影機%1下載時發生異常，停止下載！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>攝影機%1回放時發生異常，停止回放！</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>無預覽權限。</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>無PTZ控制權限。</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>無快照權限。</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>無錄影權限。</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>無攝影機設定權限。</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>無遠端回放權限。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>無回放視訊檔案權限。</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>無語音對講權限。</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>無同步時間權限。</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>無本機快照檔案備份權限。</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>無本機錄影檔案備份權限。</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>無語音廣播權限。</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>無電子地圖設定權限。</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>部分攝影機無預覽權限。</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>攝影機無預覽權限。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>顯示警報歷史</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除警報</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>轉到地圖</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>遠端快照</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>僅支援查詢一天內的遠端錄影檔案。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>回放視窗數不能超過%1。</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>登入失敗。</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>同步時間失敗。</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>遠端開始錄影</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>遠端停止錄影</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>PTZ控制失敗。</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>巡航路徑總數已達上限。</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>時間不能為空。</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>速度不能為空。</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>資料庫正在使用或無法讀取，用戶端無法啟動：%1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>無法讀取資料庫，也無法將其移走：%1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>無法讀取資料庫。已將其移至%1，可進行修復。</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>未使用待匯入的資料庫，其版本與基準資料庫不一致。該資料庫儲存在：%1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>複製基準資料庫失敗，基準資料庫不存在。</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>複製基準資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>替換資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>升級資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>匯入資料庫失敗，資料庫版本無效。資料庫路徑： </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>匯入資料庫失敗，資料庫版本高於基準資料庫。</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>匯入資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>匯入資料庫失敗，錯誤碼：</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>需要由程式修復資料庫。</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>修復資料庫失敗，無法重建已損壞的資料庫。</translation>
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
        <translation>資料庫邏輯異常！</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>匯入資料庫失敗！</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>比較資料庫失敗！</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>查詢資料庫失敗！</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>裝置未登入。</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>裝置網域名稱解析失敗。</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>登入裝置失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>裝置輸入參數無效。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>裝置名稱不能重複，或裝置位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>裝置名稱不能重複，或裝置識別碼不能重複。</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>通道索引超出範圍。</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>裝置索引超出範圍。</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>該裝置不是編碼裝置。</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>該裝置已存在。</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>該位址的裝置仍在刪除中，請稍後重試。</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>通道名稱輸入無效。</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>PTZ速度無效。</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>預設點索引超出範圍。</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>通道為空。</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>通道不存在。</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>攝影機已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>群組輸入參數無效。</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>群組索引不能相同。</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>攝影機索引超出範圍。</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>攝影機輸入參數無效。</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>解碼器未登入。</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>解碼器網域名稱解析失敗。</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>登入解碼器失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>解碼器輸入參數無效。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>解碼器名稱不能重複，或解碼器位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>解碼器名稱不能重複，或解碼器識別碼不能重複。</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>解碼器通道索引超出範圍。</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>解碼器輸出索引超出範圍。</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>解碼器索引超出範圍。</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>該裝置不是解碼器。</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>該解碼器已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>解碼器輸出輸入參數無效。</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>取得解析度失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>電子地圖輸入參數無效。</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>熱點輸入參數無效。</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR未登入。</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>NVR網域名稱解析失敗。</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>登入NVR失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>NVR輸入參數無效。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR名稱不能重複，或NVR位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR名稱不能重複，或NVR識別碼不能重複。</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR索引超出範圍。</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>該裝置不是NVR。</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>該NVR已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>串流媒體伺服器輸入參數無效。</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>串流媒體伺服器位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>SMTP伺服器位址設定無效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>SMTP伺服器登入使用者名稱無效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>SMTP伺服器密碼無效。</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>收件者地址無效。</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>寄件者地址無效。</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>視訊檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>快照檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>遠端設定檔路徑無效。</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>移動偵測聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>視訊異常警報聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>警報輸入警報聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>裝置異常警報聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>使用者名稱無效。</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>密碼無效。</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>輸入的使用者權限無效。</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>輸入的使用者等級錯誤。</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>該使用者等級無此權限。</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>該攝影機不存在。</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>該裝置不存在。</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>裝置與用戶端語言不符。</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>刪除快照檔案失敗！</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>刪除下載/剪輯檔案失敗！</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>需要停止播放。</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>攝影機不可用。</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR檔案尋找失敗。</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR檔案尋找失敗。</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS檔案尋找失敗。</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>沒有播放檔案。</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>播放器未初始化。</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>播放輸入參數無效。</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>未開始播放。</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>剪輯失敗。</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>取得串流失敗。</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>下載失敗。</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>暫時無法找到該檔案。</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>初始化播放器失敗。</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>攝影機已停用或不存在。</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>分析資料無資源。</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>警報輸入不存在。</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>使用者取消了操作。</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>未找到錄影標籤。</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>插入錄影標籤失敗。</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>取得播放控制資源失敗。</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>智慧檔案尋找失敗。</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR裝置離線。</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR裝置離線。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知錯誤。</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>預覽模組未初始化。</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>尚未向預覽模組設定串流。</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>視窗控制代碼為空。</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>該視窗正在預覽。</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>通道或裝置不存在。</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>裝置未登入或登入操作失敗。</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>裝置位址錯誤。</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>串流資料標頭錯誤。</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>尋找串流媒體參數失敗。</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>已按通道方式開始預覽。</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>已按串流方式開始預覽。</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>從媒體裝置取得資料失敗。</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>尚未開始預覽。</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>控制代碼錯誤。</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>聲音正在播放。</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>開始播放聲音失敗。</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>該串流未在播放聲音。</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>停止播放聲音失敗。</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>錄影已開始。</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>錄影尚未開始。</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>串流媒體不支援該操作。</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>該通道不可用。</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>未取到串流。</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>裝置未設定圖片能力集。</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>建立郵件失敗。</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>新增附件失敗。</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>傳送郵件失敗。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>該名稱已存在。</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>硬碟空間不足。</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>取得硬碟資訊失敗。</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>無法取得可用的解碼通道！</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>錯誤碼為%1。</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>使用者名稱或密碼錯誤。請檢查使用者名稱或密碼。</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>無權限。該註冊使用者無權執行裝置的目前操作。</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK未初始化。請先呼叫NET_KX_Init()介面，再呼叫其他介面。</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>通道號錯誤。裝置沒有對應的通道，或該通道已被停用。</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>連線到裝置的用戶端數量超過上限。</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>SDK與裝置版本不符。</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>向裝置傳送資料失敗。</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>從裝置接收資料失敗。</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>裝置或網路繁忙，請求回應逾時。</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>傳輸的資料有誤。傳送給裝置或從裝置接收的資料錯誤。</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>呼叫次序錯誤。</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>裝置命令逾時。</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>序列埠號錯誤。向序列埠傳送資料時，指定的序列埠不存在。</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>警報連接埠號錯誤。</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>參數錯誤。</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>通道處於錯誤狀態。</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>沒有硬碟。</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>硬碟號錯誤。格式化硬碟時，指定的硬碟號不存在。</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>裝置硬碟已滿。</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>裝置硬碟錯誤。</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>裝置不支援該功能。</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>裝置忙。多路解碼器專用。</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>裝置修改失敗。</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>輸入的密碼格式不正確。</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>硬碟正在格式化，無法執行操作。</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>資源分配錯誤。裝置記憶體可能不足。</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>裝置操作失敗。</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>語音對講或語音廣播時，軟體擷取聲音或開啟音訊輸出失敗。</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>裝置正在與其他用戶端軟體進行語音對講。</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>輸入的時間不正確。</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>回放時沒有指定的檔案。</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>建立檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>上一個操作尚未完成。</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>取得目前播放時間失敗。</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>播放失敗。</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>輸入的檔案格式不正確。</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>路徑錯誤。</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>資源分配錯誤。電腦記憶體可能不足。</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>音效卡模式錯誤。目前使用的音訊播放模式與設定不符。</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>緩衝區不足。</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>建立通訊端失敗。</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>設定通訊端失敗。</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>註冊連線數或預覽連線數超過SDK支援的上限。</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>使用者不存在。註冊的使用者ID已登出或不可用。</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>升級時寫入裝置快閃記憶體失敗。</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>升級裝置失敗。</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>解碼卡已初始化。</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>登入使用者數已達上限。</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>取得本機IP或MAC失敗。</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>裝置的該通道未開始編碼。</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP位址不符。</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC位址不符。</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>語言不符。韌體語言與裝置語言不一致。</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>播放通道數已達上限。</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>沒有足夠的空間備份檔案。</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>沒有備份裝置。</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>圖片位數不符。</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>尺寸超過128*256。</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>圖片大小超過100K。</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>從目前目錄載入播放程式庫失敗。</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>載入Vemrid失敗。</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>音效卡被其他應用程式獨佔。</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>加入多點傳送群組失敗。</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>建立日誌檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>繫結通訊端失敗。</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>通訊端已關閉。</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>該使用者ID正在操作。</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>監聽失敗。</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK程式異常。</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>寫檔案失敗。</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>禁止格式化唯讀硬碟。</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>遠端使用者設定中已存在同名使用者。</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>匯入參數時裝置型號不符。</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>匯入參數時語言不符。</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>匯入參數時軟體版本不符。</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>預覽時IP通道未上線。</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>該錄影檔案的錄影標籤數已達上限。</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>名稱已存在。</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>陣列數量已達上限。</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>虛擬磁碟數量已達上限。</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>虛擬磁碟槽位已滿。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>用於重建陣列的實體磁碟處於錯誤狀態。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>用於重建陣列的實體磁碟被指定為熱備援磁碟。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>用於重建陣列的實體磁碟不是空閒狀態。</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>無法從目前陣列類型遷移到新陣列類型。</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>遷移操作已暫停。</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>遷移操作已取消。</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>操作失敗！請先刪除陣列中已有的虛擬磁碟。</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>目標實體磁碟屬於虛擬磁碟且運作正常。</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>指定的實體磁碟已分配給虛擬磁碟。</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>實體磁碟數量不符合指定的RAID等級。</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>指定的虛擬磁碟運作正常。</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>背景初始化正在執行。</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>無法使用ATAPI磁碟機建立虛擬磁碟。</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>無需遷移。</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>實體磁碟類型不一致。</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>指定的陣列上沒有虛擬磁碟。</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>磁碟空間太小，無法指定為熱備援磁碟。</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>該磁碟已被指定為某陣列的熱備援磁碟。</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>陣列中缺少磁碟。</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>權限不足。</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>輸入參數無效。</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>記憶體分配失敗。</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>建立執行緒或事件失敗。</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>未知的檔案資料。</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>讀檔案失敗。</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>取得檔案資訊失敗。</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>未找到符合的檔案。</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>無法定位到指定位置。</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>取得串流大小失敗。</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>取得串流標頭失敗。</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>檔案目錄錯誤。</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>不支援的版本。</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>連線媒體失敗。</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>串流媒體伺服器初始化載入錯誤。</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>串流媒體伺服器錯誤。</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>工作階段已結束。</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>查詢SQL錯誤。</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>資料庫已鎖定。</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>資料庫錯誤。</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>重新啟動串流媒體伺服器失敗。</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>取得串流媒體伺服器狀態失敗。</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>網路錯誤。</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>參數不正確。</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>視訊檔案操作錯誤。</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>視訊通道正在錄影。</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>影格分析程式庫錯誤。</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>未初始化。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>磁碟檢測執行緒建立錯誤。</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>需要修復索引。</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>索引管理物件初始化錯誤。</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>建立索引管理物件錯誤。</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>參數為空或格式不正確。</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>存取權杖異常或已過期，請重新取得存取權杖。</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>裝置不存在。</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>裝置序號非法。</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>API呼叫異常。</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>系統資源不足，將停止所有預覽。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>設定錄影排程</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>回放遠端檔案</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>下載遠端檔案</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>遠端錄影</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>備份本機快照檔案</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>備份本機錄影檔案</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>裝置參數設定</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>群組管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>串流媒體伺服器管理</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>關閉軟體</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本機參數設定</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>電子地圖參數設定</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>匯入 | 匯出設定檔</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>操作所有日誌</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>管理所有使用者</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>超級使用者</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>登入失敗次數過多，使用者已被鎖定。請稍後再試。</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>無法向串流媒體伺服器傳送請求。</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>串流媒體伺服器未及時回應。</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>串流媒體伺服器的回應格式錯誤。</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>串流媒體伺服器關閉了連線。</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>串流媒體伺服器無法使用這些連接埠。</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>開始遠端回放錄影</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>停止遠端回放錄影</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>資料庫不存在或為唯讀。</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>裝置連接埠範圍為2000到65535。</translation>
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
        <translation>未啟用</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>請選擇裝置。</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP位址不能為空。</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>子網路遮罩不能為空。</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>子網路遮罩不正確。</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>修改網路參數失敗！</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>修改網路參數成功。</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>啟用中...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>操作失敗！</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>裝置已啟用。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>該裝置已存在。</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>這些裝置已存在。</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>確定要新增該裝置嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>確定要新增這些裝置嗎？</translation>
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
        <translation>編號</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>安全狀態</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>名稱</translation>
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
        <translation>全天範本</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>工作日範本</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>事件範本</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>範本%1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>範本選擇</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>定時快照</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>事件快照</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>全天範本</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>警報範本</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>範本01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>範本02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>範本03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>範本04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>範本05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>範本06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>範本07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>範本08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>範本09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>範本編輯</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>範本名稱不能為空。</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>範本名稱已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>儲存排程範本失敗。</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>排程範本已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>是否更換範本？</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>該群組的攝影機數量已達上限。</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>攝影機數量已達上限。</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>失敗的通道：</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>圖片檔案(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>檢視快照檔案</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>該檔案不存在。</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>圖片檔案為空。</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>圖片檔案大於%1 MiB。</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>該檔案不是圖片。</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>該檔案不是PNG、JPEG或BMP圖片。</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>圖片大於%1 x %1像素。</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>圖片檔案不完整：圖片已截斷。</translation>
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
        <translation>網路</translation>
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
        <translation>全部攝影機</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>無預覽權限。</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>全部使用者</translation>
    </message>
</context>
</TS>
