<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VARD_H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigTransfer</name>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomLayoutEdit</name>
    <message>
        <source>3 x 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 x 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 x 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Custom Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OggVorbis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G711_U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G711_A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G726</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FishEye + 3 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0000-00-00 00-00-00</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmEventClass</name>
    <message>
        <source>CAlarmEvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSMSManageClass</name>
    <message>
        <source>CNVRManage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUserConfigWidget</name>
    <message>
        <source>CUserConfigWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUserManagementClass</name>
    <message>
        <source>CUserManagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CVolumeWidgetUi</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CutModeWidget</name>
    <message>
        <source>Mounting Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::EditPatrolDlg</name>
    <message>
        <source>FishEyeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::VardConnectLoginWidgetClass</name>
    <message>
        <source>VardConnectLoginWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ViewBorder</name>
    <message>
        <source>FishEyeDialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ViewWidget</name>
    <message>
        <source>ViewWidget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::pAboutWnd</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halden VMS for Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vard-Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation></translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation></translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtLddpItemModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
