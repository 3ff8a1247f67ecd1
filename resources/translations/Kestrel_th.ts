<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>ระยะเวลาต้องอยู่ระหว่าง 0 ถึง 60</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>ไม่บันทึกล่วงหน้า</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 วินาที</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 วินาที</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>ไม่จำกัด</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>ระยะเวลาต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>บิตเรต:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>เต็มเฟรม</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>วิดีโอและเสียง</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>แปรผัน</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>กำหนดเอง</translation>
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
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>บิตเรตสูงสุดต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>ต้องระบุช่วง I-เฟรม</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>ช่วง I-เฟรมต้องอยู่ระหว่าง 1 ถึง 400</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>ต้องระบุบิตเรตสูงสุด</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดต้องอยู่ระหว่าง 32 ถึง 16384</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 วินาที</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 วินาที</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 วินาที</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 วินาที</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>ช่วงเวลาต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>จำนวนต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>รหัสผ่านต้องมี 8-16 ตัวอักษร ใช้ตัวเลข ตัวพิมพ์เล็ก ตัวพิมพ์ใหญ่ และอักขระพิเศษผสมกันอย่างน้อยสองประเภท</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>ใช้เฉพาะอักขระ ASCII ที่พิมพ์ได้: ตัวอักษร ตัวเลข ช่องว่าง และสัญลักษณ์บนแป้นพิมพ์ภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>อ่อน</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>แข็งแรง</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>เพิ่ม NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>สร้างกลุ่มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเรียก</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>เพิ่มแล้ว</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>โปรดเข้าสู่ระบบบัญชี %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ยินดีต้อนรับ</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>ดึงรายการภูมิภาคไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>โปรดเลือกภูมิภาค</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>เข้าสู่ระบบ %1 ไม่สำเร็จ: ไคลเอนต์นี้ไม่รองรับภูมิภาคของบัญชีนี้</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>โปรดเข้าสู่ระบบ %1 ก่อน</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ต้องระบุชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>ต้องระบุรหัสผ่าน</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>โปรดเลือกอุปกรณ์อย่างน้อยหนึ่งเครื่อง</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>ชื่ออุปกรณ์ / หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID อุปกรณ์:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>ชื่อโดเมนอุปกรณ์:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>แก้ไขอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>เพิ่มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>อุปกรณ์ที่ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>มีช่องของอุปกรณ์นี้กำลังดูสดหรือบันทึกอยู่ โปรดหยุดก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>อุปกรณ์นี้กำลังกระจายเสียงอยู่ โปรดหยุดก่อน</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ต้องระบุชื่อเรียก</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>มีชื่อเรียกนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>ต้องระบุที่อยู่</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>ต้องระบุ ID อุปกรณ์</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>ต้องระบุชื่อโดเมนอุปกรณ์</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>มี ID อุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>โดเมนส่วนตัว</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>ที่อยู่ DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>แก้ไข NVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>มี NVR นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>ต้องระบุรหัสระบุอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>แก้ไขเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>เปิดดูสดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>ล้างข้อมูล</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>ซ่อนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>ขยายใหญ่สุด</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ปักหมุด</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>ปิดดูสดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>ต้องการล้างข้อมูลสัญญาณเตือนหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>ต้องการล้างข้อมูลเหตุการณ์หรือไม่?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>ดูสดเมื่อมีสัญญาณเตือน: ฟีเจอร์นี้จะมีในไคลเอนต์รุ่นถัดไป</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>ต้องการตั้งค่าอีเมลหรือไม่?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>ไม่ได้บันทึกหมายเหตุลงในล็อกสัญญาณเตือน: สัญญาณเตือนนี้ถูกบันทึกให้ผู้ใช้อื่นหรือไม่ได้ถูกบันทึกเลย</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>เวลาสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>แหล่งสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>รายละเอียดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>เนื้อหาสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุสัญญาณเตือน</translation>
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
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการวนแสดงภาพทั้งหมด ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>เครื่องเล่น</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>เริ่มเล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>เลือกไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>ไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>จับภาพนิ่งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>เริ่มเล่นไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>หยุดเล่นไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>ไม่สามารถถอดรหัสภาพของไฟล์วิดีโอได้</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>เริ่มบันทึกจากการดูสด</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>หยุดบันทึกจากการดูสด</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>กระจายเสียง</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>เริ่มกระจายเสียงสำเร็จ</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>หยุดกระจายเสียงสำเร็จ</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>กำลังกระจายเสียงไปยังอุปกรณ์ %1 เครื่อง</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>ไม่มีการกระจายเสียง เลือกอุปกรณ์ที่ต้องการกระจายเสียง</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>จำนวนเส้นทางลาดตระเวนทั้งหมดถึงขีดสูงสุดแล้ว</translation>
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
        <translation>ไม่มีสิทธิ์นำเข้าไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>โปรดเลือกไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>ไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>กำลังนำเข้าฐานข้อมูล</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ ไม่อนุญาตให้นำเข้าไฟล์นี้ </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>กำลังนำเข้าฐานข้อมูล</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>นำเข้าฐานข้อมูลสำเร็จ โปรดเริ่มโปรแกรมใหม่</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์ส่งออกไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>ส่งออกไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>ไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>มี %1 อยู่แล้ว
ต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>กำลังส่งออกฐานข้อมูล</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>ส่งออกฐานข้อมูลสำเร็จ</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1 ไม่ใช่ข้อความ</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1 ยาวเกิน %2 ไบต์</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>หมายเลขพอร์ตไม่ใช่ตัวเลขระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>ประเภทการเข้าสู่ระบบไม่ใช่ตัวเลข</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>ไม่รู้จักประเภทการเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>ชื่อเรียก</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>ที่อยู่เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID อุปกรณ์</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>ที่อยู่มัลติแคสต์</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>อุปกรณ์ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>ไม่สามารถอ่านอุปกรณ์ในฐานข้อมูลได้: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ แถวต่อไปนี้มีค่าที่ใช้ไม่ได้:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>และอีก %1 รายการ</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>หมายเลขพอร์ตไม่ใช่ตัวเลขระหว่าง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>ผู้ใช้ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>กลุ่ม &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ต้องระบุชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>ต้องระบุรหัสผ่าน</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>ไม่ทราบระดับผู้ใช้</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>ดัชนีกลุ่ม</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>ไม่สามารถอ่านคำจำกัดความตารางของไคลเอนต์ได้: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>ตาราง &quot;%1&quot; มีค่าที่ไม่พอดีกับคอลัมน์ (จำนวนแถว): %2</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>ไม่สามารถอ่านตาราง &quot;%1&quot; ได้: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการวนแสดงภาพทั้งหมด ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>มุมมองหลัก: ดูสดและเล่นย้อนหลัง ดำเนินการกับวิดีโอ </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(เช่น จับภาพ บันทึก ควบคุม PTZ ฯลฯ)</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>มุมมองแผนที่: จัดการและแสดงแผนที่อิเล็กทรอนิกส์และฮอตสปอต ดำเนินการกับแผนที่ </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(เช่น ซูมเข้า/ออกแผนที่ ดูฮอตสปอต แสดงสัญญาณเตือน ฯลฯ)</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>ค้นหาเหตุการณ์: ค้นหาและเล่นย้อนหลังไฟล์บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>เล่นย้อนหลัง: ค้นหาและเล่นไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>นำเข้ากล้อง: เพิ่ม แก้ไข และลบกลุ่ม นำเข้า/ส่งออกกล้อง</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>ค้นหาล็อกในเครื่อง: ค้นหา ดู และสำรองล็อกในเครื่อง (ล็อกสัญญาณเตือน การทำงาน ระบบ)</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>จัดการผู้ใช้: เพิ่ม แก้ไข และลบผู้ใช้ กำหนดสิทธิ์การใช้งานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>จัดการ DVR: เพิ่ม แก้ไข และลบอุปกรณ์เข้ารหัส ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(เช่น เครือข่าย อินพุต/เอาต์พุตสัญญาณเตือน HDD ฯลฯ) ของอุปกรณ์ที่เพิ่มไว้</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>จัดการ NVR: เพิ่ม แก้ไข และลบเซิร์ฟเวอร์จัดเก็บ ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(เช่น ตารางการบันทึก เครือข่าย HDD ฯลฯ) ของเซิร์ฟเวอร์จัดเก็บที่เพิ่มไว้</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย: เพิ่ม แก้ไข และลบเซิร์ฟเวอร์สตรีมมีเดีย ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>ตั้งค่ากล้อง: ตั้งค่าพารามิเตอร์ของกล้อง </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(เช่น คุณภาพภาพ ตารางการบันทึก ตรวจจับการเคลื่อนไหว ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไป </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(เช่น ตำแหน่งจัดเก็บไฟล์ เสียงสัญญาณเตือน อีเมล ฯลฯ)</translation>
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
        <translation>แก้ไขเลย์เอาต์กำหนดเอง</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>ชื่อเลย์เอาต์</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>มีชื่อเลย์เอาต์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>ไม่สามารถเขียนไฟล์เลย์เอาต์กำหนดเองได้</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>ต้องการบันทึกการตั้งค่าเลย์เอาต์ที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>ต้องการลบเลย์เอาต์กำหนดเองที่เลือกหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่สามารถจัดการไฟล์ได้ </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่สามารถจัดการโฟลเดอร์ได้ </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่มีไฟล์ฐานข้อมูล </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่ได้จัดการไฟล์ฐานข้อมูล </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ บีบอัดไฟล์ฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>พารามิเตอร์ไม่ถูกต้อง: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ คลายการบีบอัดไฟล์ฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>ไม่มีฐานข้อมูลที่นำเข้า </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>ไม่รู้จักฐานข้อมูล: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>ไม่มีไฟล์ที่นำเข้าได้</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>กำลังเพิ่ม...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>เพิ่มสำเร็จ</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>อุปกรณ์ที่นำเข้าไม่สำเร็จ:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>เพิ่ม DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>การตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>ไม่มีสิทธิ์ลบอุปกรณ์</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>มีช่องของอุปกรณ์นี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>ต้องการลบอุปกรณ์ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>ลบอุปกรณ์</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>การเข้าสู่ระบบ %1 หมดอายุ โปรดเข้าสู่ระบบอีกครั้ง</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>กำลังเปิดใช้งาน...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>ดำเนินการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>เปิดใช้งานอุปกรณ์แล้ว</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>สร้างกลุ่มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>โปรดเลือกอุปกรณ์หนึ่งเครื่อง</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>โปรดเลือกอุปกรณ์ก่อน</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>เปิดใช้งานได้เฉพาะอุปกรณ์ที่ยังไม่เปิดใช้งาน</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>สถานะการเฝ้าระวัง</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>ตั้งค่าเฝ้าระวังอุปกรณ์</translation>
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
        <translation>เฝ้าระวังอยู่</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>ไม่ได้เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>เปิดเฝ้าระวัง</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>ปิดเฝ้าระวัง</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>นำเข้าไปยังกลุ่ม</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>ดึงข้อมูลอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>ความจุดิสก์ทั้งหมด(GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>พื้นที่ว่างทั้งหมด(GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>ดึงข้อมูลความจุดิสก์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>บอนดิง:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>ส่ง:%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>รับ:%1kbps</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>ภาพนิ่งในเครื่อง</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>ค้นหาภาพนิ่งได้ในช่วงไม่เกินหนึ่งเดือนเท่านั้น</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>เส้นทาง:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>เวลาที่สร้าง:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>ขนาด(KB):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>โปรดเลือกรูปภาพ</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์ภาพที่จับไว้</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>มีบางไฟล์อยู่แล้ว ต้องการเขียนทับหรือไม่?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>ไฟล์รูปภาพ</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>ไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>ไฟล์:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>บันทึกเป็นสำเร็จ</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>บันทึกเป็นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>ลบไฟล์</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>ต้องการลบไฟล์ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>ลบไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>ขนาดไฟล์ต้องน้อยกว่า 5M</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>คลิปในเครื่อง</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>ขนาด(MB):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>โปรดเลือกคลิป</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>คลิป</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>ขนาดไฟล์ต้องน้อยกว่า 5M</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>กล้องที่เชื่อมโยง</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>ชื่อฮอตสปอต</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>สีฮอตสปอต</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>ข้อมูลแผนที่</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>เปิดไฟล์รูปภาพ</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>เส้นทางไฟล์ยาวเกิน %1 ไบต์</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>ไฟล์แผนที่ใหญ่เกิน %1 MiB</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>ภาพแผนที่ใหญ่เกิน %1 x %1 พิกเซล</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>โหลดไฟล์แผนที่ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>ต้องระบุเส้นทางไฟล์</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>ไฟล์แผนที่ไม่ใช่ภาพ PNG, JPEG หรือ BMP</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>ไฟล์แผนที่ถูกตัด: ภาพไม่สมบูรณ์</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>แผนที่ที่เชื่อมโยง</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>ชื่อพื้นที่ลิงก์</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>สีพื้นที่ลิงก์</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>ชื่อไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>เทา</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ดำ</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ กำลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>การสนทนาสองทางผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>ใช้หลายคำค้นโดยคั่นด้วยช่องว่าง</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>ค้นหาฮอตสปอต...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>เพิ่มแผนที่</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>ฮอตสปอตและพื้นที่ลิงก์บนแผนที่นี้จะถูกลบ ต้องการลบแผนที่นี้หรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>ต้องการลบฮอตสปอตนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>ต้องการลบพื้นที่ลิงก์หรือไม่?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>ไม่มีแผนที่</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>เพิ่มพื้นที่ลิงก์</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>ไม่มีแผนที่ หรือแผนที่ทั้งหมดเชื่อมโยงกับพื้นที่ลิงก์แล้ว</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>ไม่มีกล้อง</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>เพิ่มฮอตสปอต</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>ไม่มีกล้อง หรือกล้องทั้งหมดเชื่อมโยงกับฮอตสปอตแล้ว</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>แก้ไขฮอตสปอต</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>แก้ไขพื้นที่ลิงก์</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>อุปกรณ์ </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> ซิงค์เวลาไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>สลับช่อง</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>เลือกช่อง</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพนิ่งระยะไกล</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพนิ่งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>ช่อง_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>กำลังซิงค์</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>เริ่มบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>หยุดบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>เล่นจบแล้ว</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>เครือข่ายผิดปกติระหว่าง VOD จึงหยุด VOD</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>รับสตรีมหมดเวลา</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>ไม่สามารถถอดรหัสภาพของไฟล์วิดีโอได้</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>ต้องการหยุดเล่นย้อนหลังหรือไม่?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>ต้องการหยุดเล่นย้อนหลังและดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>ช่องศูนย์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>ไม่พบไฟล์</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>ไม่มีช่องที่ใช้งานได้</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>ทุกช่องไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>โปรดเลือกไฟล์ที่จะดาวน์โหลด</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>เริ่มดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>หยุดดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>ตัวกรอง</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>ล้างข้อความ</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>มีชื่อกลุ่มนี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>ตัวช่วย</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>เริ่มตัวช่วย</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>ยินดีต้อนรับสู่ </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> ตัวช่วยเพิ่มกล้องวงจรปิด</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>ตัวช่วยนี้จะช่วยตั้งค่าที่จำเป็นในการเพิ่มกล้องวงจรปิด เพื่อให้ทำงานได้ตามปกติ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>อัปเดตชื่อกล้อง</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>สร้างกลุ่มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขกลุ่ม</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>แก้ไขกลุ่ม</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขสตรีม</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>แก้ไขกล้อง</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>ไม่มีสิทธิ์ลบสตรีม</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>กล้องนี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>ไม่มีสิทธิ์ลบกลุ่ม</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>มีกล้องในกลุ่มนี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>ลบกล้อง</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>ลบกลุ่ม</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>อัปเดตชื่อกล้องไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>ไม่มีสิทธิ์จัดการสตรีม</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>มีกล้องในกลุ่มนี้กำลังดูสดหรือเล่นย้อนหลังอยู่</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>ย้ายกล้องไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>กล้องที่ไม่สำเร็จ:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>กลุ่มนี้กำลังวนแสดงภาพ ต้องการหยุดหรือไม่?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>ทุกช่องของอุปกรณ์นี้มีอยู่ในกลุ่มแล้ว</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>โปรดเลือกกลุ่ม</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>โปรดเลือกกลุ่มเดียว</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>โปรดเลือกกล้อง</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>มีกล้องในกลุ่มนี้กำลังดูสดอยู่ ต้องการหยุดหรือไม่?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>ช่องที่เลือกมีอยู่ในกลุ่มแล้ว</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>เพิ่ม DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>การตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>ไม่มีสิทธิ์ลบอุปกรณ์</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>มีช่องของอุปกรณ์นี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>ต้องการลบอุปกรณ์ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>ลบอุปกรณ์</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>โปรดหยุดการดาวน์โหลดก่อน</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>เพิ่มแท็กไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>เล่นปกติ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>เล่นย้อนหลังจบแล้ว</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>เกิดข้อผิดพลาดระหว่างเล่นย้อนหลังกล้อง %1 จึงหยุดเล่น</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>เกิดข้อผิดพลาดระหว่างดาวน์โหลดกล้อง %1 จึงหยุดดาวน์โหลด</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>แป้นควบคุมอยู่ในโหมดสลับหน้าต่าง</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>แป้นควบคุมอยู่ในโหมดควบคุม PTZ</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>ไม่ใช่ตารางเดียวกัน:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>ไม่มีตาราง:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>กล้อง IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>กล้องศูนย์</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>สัญญาณเตือนจากเซนเซอร์</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>สัญญาณเตือน HDD เต็ม</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>สัญญาณเตือนสัญญาณภาพหาย</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>สัญญาณเตือนตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>สัญญาณเตือน VCA ข้ามเส้น</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>สัญญาณเตือน VCA บุกรุกพื้นที่</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>สัญญาณเตือนภาพไม่ชัด</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>สัญญาณเตือนตรวจจับใบหน้า</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>สัญญาณเตือนฉากเปลี่ยน</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>สัญญาณเตือนเสียงผิดปกติ</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>สัญญาณเตือนเสียงเปลี่ยนฉับพลัน</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>สัญญาณเตือน HDD ยังไม่ฟอร์แมต</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>สัญญาณเตือน HDD อ่าน/เขียนผิดพลาด</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>สัญญาณเตือนการปิดบังภาพ</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>สัญญาณเตือนมาตรฐานวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>สัญญาณเตือนการเข้าถึงโดยมิชอบ</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>สัญญาณวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>สัญญาณเตือนการบันทึกผิดพลาด</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>อาร์เรย์ผิดปกติ</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>ความละเอียดอินพุต/การบันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>ตั้งค่าสัญญาณเตือนไม่สำเร็จ ชื่ออุปกรณ์: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>ตั้งค่าสัญญาณเตือนไม่สำเร็จ ชื่อ NVR: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>ตั้งค่าสัญญาณเตือนไม่สำเร็จ ชื่อตัวถอดรหัส: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>สัญญาณเตือนสวิตช์</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>สัญญาณเตือนแอนะล็อก</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>สัญญาณเตือนความขัดข้อง</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>ถอดบอร์ดย่อยออก</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>ใส่บอร์ดย่อย</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>อุณหภูมิเกินขีดสูงสุด</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>อุณหภูมิต่ำกว่าขีดต่ำสุด</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>สถานะพัดลมผิดปกติ</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>ระบบย่อยผิดปกติ</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>ออปติคัลผิดปกติ</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>แผงด้านหน้าผิดปกติ</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>ฐานข้อมูลผิดปกติ โปรดติดตั้งฐานข้อมูลใหม่ รหัส:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>กำลังอัปเกรดฐานข้อมูล</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>อิมเมจดิสก์ของฐานข้อมูลเสียหาย กำลังพยายามซ่อมแซม</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>มีผลหลังรีบูต</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>กำลังเริ่มต้นพารามิเตอร์ โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>กำลังเริ่มต้นไคลเอนต์...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>กำลังคืนสถานะ...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>ไคลเอนต์กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>ความละเอียดหน้าจอต่ำกว่า 1024*768 ต้องการเริ่มโปรแกรมหรือไม่?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>ไม่สามารถเริ่มไคลเอนต์ได้: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>จัดสรรหน่วยความจำไม่สำเร็จ โปรดเริ่มโปรแกรมใหม่</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>พบข้อผิดพลาดของฐานข้อมูล โปรดเริ่มโปรแกรมใหม่ รหัสข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>พบข้อผิดพลาดที่ไม่รู้จัก โปรดเริ่มโปรแกรมใหม่ รหัสข้อผิดพลาดระดับแรก: %1 รหัสข้อผิดพลาดระดับที่สอง: %2</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>ชื่อเลย์เอาต์</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>เพิ่มเลย์เอาต์กำหนดเอง</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>มีชื่อเลย์เอาต์นี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>คืนค่า</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>ต้องระบุรหัสผ่าน</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>คืนค่ารหัสผ่านเริ่มต้นสำเร็จ</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>คืนค่ารหัสผ่านเริ่มต้นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>รีเซ็ตรหัสผ่านแล้ว</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>ดำเนินการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>ส่งออกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>ส่งออกไฟล์</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>ส่งออกเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>นำเข้าไฟล์</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>เส้นทางไฟล์ยาวเกินไป โปรดเลือกไฟล์ที่มีเส้นทางสั้นกว่า 260 ไบต์</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>นำเข้าสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>เวลาแท็ก:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>ชื่อแท็ก:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>ต้องระบุชื่อแท็ก</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>รายละเอียดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การดำเนินการ</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>ค้นหาล็อกได้ในช่วงไม่เกินหนึ่งเดือนเท่านั้น</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>ค้นหาล็อกในเครื่อง</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>ไม่มีล็อกที่จะสำรอง</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>สำรองล็อกในเครื่อง</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>สำรองข้อมูลสำเร็จ</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>สำรองข้อมูลไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>แถวมีข้อความที่ไม่สามารถเขียนลงไฟล์ได้</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>ใช้ช่องว่างคั่นคำค้น</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>สำรองล็อก</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>เลือกไฟล์สำรองล็อก</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>ต้องระบุเส้นทางไฟล์</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>สัญญาณเตือนจากเซนเซอร์</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>สัญญาณเตือน HDD เต็ม</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>สัญญาณเตือนสัญญาณภาพหาย</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>สัญญาณเตือนตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>สัญญาณเตือน HDD ยังไม่ฟอร์แมต</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>สัญญาณเตือน HDD อ่าน/เขียนผิดพลาด</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>สัญญาณเตือนการปิดบังภาพ</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>สัญญาณเตือนมาตรฐานวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>สัญญาณเตือนการเข้าถึงโดยมิชอบ</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>สัญญาณเตือนสัญญาณวิดีโอผิดพลาด</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>สัญญาณเตือนการบันทึกผิดพลาด</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>สัญญาณเตือน VCA ข้ามเส้น</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>สัญญาณเตือน VCA บุกรุกพื้นที่</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>สัญญาณเตือนตรวจจับใบหน้า</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>สัญญาณเตือนภาพไม่ชัด</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>สัญญาณเตือนฉากเปลี่ยน</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>สัญญาณเตือนเสียงผิดปกติ</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>สัญญาณเตือนเสียงเปลี่ยนฉับพลัน</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>จัดการกลุ่ม</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>ดูสดผ่านเครือข่าย</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>การซิงค์</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ช่อง</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>เปิดดูไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>เล่นไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>สำรองไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>ค้นหาล็อก</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>สำรองล็อก</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>จัดการแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>ตั้งค่าเฝ้าระวังอุปกรณ์</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อกผู้ใช้</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>ปลดล็อก</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>ล็อกสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>ล็อกการทำงาน</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>ล็อกระบบ</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>แสดงแผงกลุ่ม</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>ซ่อนแผงกลุ่ม</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>หยุดวนแสดงภาพ</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>เริ่มวนแสดงภาพ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>ต้องการตั้งค่าอีเมลหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>ค้นหาไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>โปรดหยุดดาวน์โหลดแท็กก่อน</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการดูสด ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการวนแสดงภาพของกลุ่มปัจจุบัน ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>กลุ่มนี้กำลังวนแสดงภาพ ต้องการหยุดหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>ดึงสถานะสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>ซิงค์เวลาสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>ไม่มีสิทธิ์ปิดโปรแกรม</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>คลิปในเครื่อง</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>ภาพนิ่ง</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>สตรีมหลัก</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>สตรีมย่อย</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>สตรีมหลักทั้งหมด</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>สตรีมย่อยทั้งหมด</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>ตั้งค่าสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>เริ่มเล่น</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>หยุดเล่น</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>จำนวนช่องดิจิทัลถึงขีดสูงสุดแล้ว</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>ข้อมูลช่อง</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ช่อง</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>ช่องของอุปกรณ์</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>ช่อง IP %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>เพิ่มช่อง</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>ไม่มีกลุ่มที่มีกล้องของช่องนี้</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>กลุ่มที่มีกล้องของช่องนี้: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>บันทึกช่อง IP ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>ค้นหาไฟล์บันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>พารามิเตอร์ NVR</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>อ่านช่อง IP ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>จำนวน NVR ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>เพิ่ม NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>การตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>ต้องการลบ NVR ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>เรียกพรีเซ็ต</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>เพิ่ม/แก้ไขพรีเซ็ต</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>ลบพรีเซ็ต</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>เรียกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>หยุดแพทเทิร์น</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>เริ่มบันทึกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>หยุดบันทึกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>เรียกการลาดตระเวน</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>หยุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>แก้ไขจุดลาดตระเวน</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>กำหนดตำแหน่ง 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ไฟ</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>ที่ปัดน้ำฝน</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>เพิ่มพรีเซ็ต</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>แก้ไขพรีเซ็ต</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>มีชื่อพรีเซ็ตนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>ลบพรีเซ็ตสำเร็จ</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>ลบพรีเซ็ตไม่สำเร็จ: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>โปรดหยุดบันทึกแพทเทิร์นก่อน</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>แพทเทิร์น</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>เวลาลาดตระเวนต้องอยู่ระหว่าง 1 ถึง 30</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>ความเร็วลาดตระเวนต้องอยู่ระหว่าง 1 ถึง 40</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>เพิ่มจุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>พรีเซ็ต </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>กล้องนี้ไม่มี PTZ</translation>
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
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>ค้นหาไม่ได้ โปรดเลือกกล้องก่อน</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>ต้องระบุหมายเลขบัตร</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>ต้องการหยุดเล่นย้อนหลังหรือไม่?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>จำนวนหน้าต่างเล่นย้อนหลังต้องไม่เกิน %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>ตั้งค่าการเล่นย้อนหลังพร้อมกันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>ตั้งค่าระดับเสียงไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>ตั้งค่าควบคุมการไหลข้อมูลระหว่างดาวน์โหลด</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>ตั้งค่าควบคุมการไหลข้อมูลสำเร็จ</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>ตั้งค่าควบคุมการไหลข้อมูลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>ช่วงเวลาทับซ้อนกัน</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>ดาวน์โหลดช่วงเวลา 1 ไม่สำเร็จ ไม่มีวิดีโอให้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>ดาวน์โหลดช่วงเวลา 2 ไม่สำเร็จ ไม่มีวิดีโอให้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>ดาวน์โหลดช่วงเวลา 3 ไม่สำเร็จ ไม่มีวิดีโอให้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>ดาวน์โหลดช่วงเวลา 4 ไม่สำเร็จ ไม่มีวิดีโอให้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>เริ่มดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>หยุดดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>ต้องการลบแท็กหรือไม่?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>โปรดหยุดดาวน์โหลดแท็กก่อน</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>แท็ก</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>ค้นหาไฟล์แท็กไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>ค้นหาไฟล์ไม่สำเร็จในกล้องต่อไปนี้:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>ค้นหาเสร็จสิ้น</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>ไม่มีไฟล์อัจฉริยะ</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>เพิ่มแท็กไม่สำเร็จ ไม่มีวิดีโอที่กำลังเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>โปรดหยุดการดาวน์โหลดก่อน</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>ทีละเฟรม</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>ควบคุมแท็ก</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>แก้ภาพฟิชอาย</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>กำลังซิงค์</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>เล่นย้อนหลังจบแล้ว</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>เครือข่ายผิดปกติระหว่าง VOD จึงหยุด VOD</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>ค้นหาไม่ได้ โปรดวาดพื้นที่ก่อน</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>แก้ไขไฟล์แท็ก</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพนิ่งระยะไกล</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพนิ่งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>ไม่สามารถถอดรหัสภาพของไฟล์วิดีโอได้</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูสด</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>ทีละเฟรม</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>เล่นปกติ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>ปิดเสียง</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>ดูสดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูสด</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูสด</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ กำลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>พื้นที่ว่างบนดิสก์ไม่พอสำหรับการบันทึก</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>กล้องนี้กำลังบันทึกอยู่ หากดำเนินการต่อจะหยุดการบันทึกก่อน ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>ปิดซูม</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>เปิดซูม</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>ไม่รองรับการแก้ภาพฟิชอายระหว่างวนแสดงภาพ</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>เริ่มกำหนดตำแหน่ง 3D ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูสด</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>แก้ภาพฟิชอาย</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>เล่นทีละเฟรม</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>ตามตาราง</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>สัญญาณเตือนการเข้าใกล้</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>สัญญาณเตือน | การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>สัญญาณเตือนการถอนเงิน</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>สัญญาณเตือน &amp; การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>สัญญาณเตือนการฝากเงิน</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>คำสั่ง</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>บันทึกด้วยตนเอง</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>บันทึกอัจฉริยะ</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>สัญญาณเตือนการสั่นสะเทือน</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>สัญญาณเตือนสภาพแวดล้อม</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>สัญญาณเตือนอัจฉริยะ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>เครื่องเล่น</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>ไม่สามารถถอดรหัสภาพของไฟล์วิดีโอได้</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>ควบคุมการไหลข้อมูล(kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>โปรดเลือกไฟล์ที่จะดาวน์โหลด</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>ตั้งค่าควบคุมการไหลข้อมูลสำเร็จ</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>ตั้งค่าควบคุมการไหลข้อมูลไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>ตั้งค่าเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>ตั้งค่าระยะไกลไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>จำนวนเซิร์ฟเวอร์สตรีมมีเดียถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>เพิ่มเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>มีกล้องกำลังดูสดผ่านเซิร์ฟเวอร์สตรีมมีเดียนี้</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>การตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>แก้ไขเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>มีกล้องกำลังดูสดผ่านเซิร์ฟเวอร์สตรีมมีเดีย ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>ต้องการลบเซิร์ฟเวอร์สตรีมมีเดียที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>ลบเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>ลบสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>เลย์เอาต์หน้าจอมาตรฐาน:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>เลย์เอาต์หน้าจอกำหนดเอง</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>ไฟล์วิดีโอนี้ไม่รองรับเสียง</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>วาดพื้นที่</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>ทุกพื้นที่</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>ล้างพื้นที่</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>เหตุการณ์ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>เหตุการณ์ถัดไป</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>เริ่มสนทนาสองทางไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>ไมค์อิน</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>ไลน์อิน</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>ที่อยู่ PTZ ต้องอยู่ระหว่าง 0 ถึง 255</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>ตั้งค่าพารามิเตอร์วิดีโอ </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(เช่น ความสว่าง โทนสี คอนทราสต์ ความอิ่มสี ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>ตั้งค่าคุณภาพภาพ ความละเอียด และพารามิเตอร์อื่นของวิดีโอ</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>ตั้งค่าตารางการบันทึก</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>ตั้งค่าพารามิเตอร์การแสดงผล รวมถึง OSD พื้นที่ปิดบังความเป็นส่วนตัว ฯลฯ</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์ตรวจจับการเคลื่อนไหว </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(เช่น ตารางเฝ้าระวัง การดำเนินการเมื่อเกิดสัญญาณเตือน พื้นที่ตรวจจับ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การปิดบังภาพ </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์ตรวจจับสัญญาณภาพหาย </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(เช่น เวลาเฝ้าระวัง การดำเนินการเมื่อเกิดสัญญาณเตือน ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>ตั้งค่าพารามิเตอร์ PTZ (เช่น อัตราบอด โปรโตคอล ที่อยู่ PTZ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การเชื่อมต่อ </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(เช่น โปรโตคอล ประเภทสตรีม เปิด/ปิดเซิร์ฟเวอร์สตรีมมีเดีย ฯลฯ)</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าของหน้านี้จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าคุณภาพ ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการบันทึก ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการแสดงผล ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการเคลื่อนไหว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการปิดบังภาพ ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าสัญญาณภาพหาย ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่า PTZ ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการเชื่อมต่อ ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>การตั้งค่าตรวจจับการปิดบังภาพ</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>การตั้งค่าตรวจจับสัญญาณภาพหาย</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>จัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>การตั้งค่าการเชื่อมต่อเครือข่าย</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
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
        <translation>การตั้งค่า OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>การตั้งค่าการแสดงข้อความ</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>การตั้งค่าพื้นที่ปิดบังความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>ความไว(%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>กล้อง IP</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>การตั้งค่าตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>โหมด1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>โหมด2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>โหมด3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>การตั้งค่าภาพ: ความสว่าง</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>การตั้งค่าภาพ: คอนทราสต์</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>การตั้งค่าภาพ: ความอิ่มสี</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>การตั้งค่าภาพ: โทนสี</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>ตั้งค่าพารามิเตอร์กล้องไม่สำเร็จ </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>การตั้งค่า PTZ</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>การตั้งค่าคุณภาพ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>การตั้งค่าขั้นสูง</translation>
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
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังรีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>บันทึกไม่สำเร็จ กล้องที่ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>กำลังตั้งค่าข้อมูลกล้องที่เชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>ตั้งค่าข้อมูลกล้องที่เชื่อมต่อสำเร็จ</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>ตั้งค่าข้อมูลกล้องที่เชื่อมต่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>ยังไม่ได้เพิ่มกล้องใน NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>ไม่รองรับประเภทการบันทึกนี้</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>การตั้งค่าการบันทึก</translation>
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
        <translation>วาดพื้นที่ปิดบังความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>วาด OSD/ชื่อ/ข้อความ</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 ชั่วโมง</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 ชั่วโมง</translation>
    </message>
    <message>
        <source>small</source>
        <translation>เล็ก</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>large</source>
        <translation>ใหญ่</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>โปร่งใส กะพริบ</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>โปร่งใส ไม่กะพริบ</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>กะพริบ ไม่โปร่งใส</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>ไม่โปร่งใส ไม่กะพริบ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>คี่</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>คู่</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>สตรีมหลัก</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>สตรีมย่อย</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>การตั้งค่าภาพ: ความคมชัด</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>การตั้งค่าภาพ: ลดสัญญาณรบกวน</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ กำลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>สถานะการบันทึก</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>สถานะสัญญาณ</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>สถานะฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>บิตเรต(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>จำนวนการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>กล้อง IP ที่เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>สูญหาย</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ต SMTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>ไม่ได้บันทึกการตั้งค่าต่อไปนี้: %1</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>มีการแก้ไขเส้นทางไฟล์วิดีโอ โปรดเริ่มไคลเอนต์ใหม่</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>มีการแก้ไขประสิทธิภาพ CPU โปรดเล่นวิดีโอใหม่</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>มีการแก้ไขประสิทธิภาพเครือข่าย โปรดเริ่มดูสดใหม่</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>มีการเปลี่ยนการตัดการเชื่อมต่อวิดีโอเบื้องหลังในการดูสดหน้าต่างเดียว การตั้งค่าใหม่จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>การตั้งค่าใหม่จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>การตั้งค่าระบบคืนค่าเป็นค่าเริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>เสียงสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>ตั้งค่าพารามิเตอร์ที่ใช้บ่อย</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(เวลาหมดอายุของล็อก คุณภาพภาพ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>ตั้งค่าภาพ</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(อัตราส่วนการแสดงผล ประสิทธิภาพการเล่น ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>ตั้งค่าตำแหน่งจัดเก็บไฟล์บันทึก ภาพที่จับไว้</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>ไฟล์การตั้งค่าระยะไกล ฯลฯ</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>ตั้งค่าเสียงสัญญาณเตือนสำหรับการตรวจจับการเคลื่อนไหว วิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>อินพุตสัญญาณเตือน และอุปกรณ์ผิดปกติ</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์การส่ง/รับอีเมล</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 นาที</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>1 สัปดาห์</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>ครึ่งเดือน</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>1 เดือน</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>เปิดไฟล์เสียง</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>ไฟล์เสียง</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>พื้นที่ในโฟลเดอร์ไฟล์วิดีโอไม่พอ</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>พื้นที่ในโฟลเดอร์ไฟล์รูปภาพไม่พอ</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>ยังต้องการบันทึกเส้นทางหรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>ต้องการบันทึกการตั้งค่าระบบที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>ไม่มีไฟล์</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>ทดสอบอีเมล</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>ส่งอีเมลทดสอบสำเร็จ</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>ชื่อไฟล์แนบ</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>เนื้อหาไฟล์แนบ</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>กำลังส่ง...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>ยาวเกิน %1 ไบต์</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>ไม่รู้จักชื่อเซิร์ฟเวอร์อีเมล</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>เซิร์ฟเวอร์อีเมลปฏิเสธการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>เซิร์ฟเวอร์อีเมลไม่รองรับ STARTTLS</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์อีเมลไม่น่าเชื่อถือ</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>เชื่อมต่อแบบปลอดภัยกับเซิร์ฟเวอร์อีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>ติดต่อเซิร์ฟเวอร์อีเมลไม่ได้</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>เซิร์ฟเวอร์อีเมลไม่ตอบสนองภายในเวลาที่กำหนด</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>เซิร์ฟเวอร์อีเมลปฏิเสธการเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>จะไม่ส่งข้อมูลเข้าสู่ระบบโดยไม่เข้ารหัส: โปรดเลือก SSL หรือ STARTTLS</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>เซิร์ฟเวอร์อีเมลปฏิเสธอีเมล</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>ไม่สามารถเขียนไฟล์แนบได้</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>มีช่องข้อมูลในการตั้งค่าอีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>ไลบรารีอีเมลส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>ยาวเกินไปสำหรับพาธของไฟล์ในนั้น ไม่เกิน %1 ไบต์</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>ควบคุมแท็ก</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>เพิ่มแท็กเริ่มต้น</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>ลบแท็ก</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>ต้องการลบแท็กหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>ยุบ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>ขยาย</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ต้องระบุชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>มีชื่อผู้ใช้นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>ต้องระบุรหัสผ่าน</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 6 ตัวอักษร</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>ลงทะเบียนไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>เพิ่มสิทธิ์ผู้ใช้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>แก้ไขระดับผู้ใช้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>แก้ไขชื่อผู้ใช้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>แก้ไขรหัสผ่านผู้ใช้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>แก้ไขสิทธิ์ผู้ใช้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>แก้ไขผู้ใช้</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>ลงทะเบียนผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>ลงทะเบียน</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>สลับผู้ใช้</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>ล็อกผู้ใช้</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>โปรดลงทะเบียนผู้ใช้สูงสุด</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>ต้องระบุรหัสผ่าน</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 6 ตัวอักษร</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>ลงทะเบียนผู้ใช้สูงสุดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>มีกล้องกำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการหยุดหรือไม่</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ต้องระบุชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>ไม่มีผู้ใช้นี้</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>ปลดล็อกผู้ใช้</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>เพิ่มผู้ใช้</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>แก้ไขผู้ใช้</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>ต้องการลบผู้ใช้ที่เลือกหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>ห้ามป้อนอักขระต่อไปนี้:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>ห้ามป้อนอักขระต่อไปนี้:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>กำลังโหลด...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>โหลดหน้าเว็บสำเร็จ</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>โหลดหน้าเว็บไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>เปิดไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>เปิดไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>เปิดไฟล์ล็อก</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>ระบบ(&amp;S)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อกผู้ใช้</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>สลับผู้ใช้</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>มุมมอง(&amp;V)</translation>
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
        <translation>หน้าจอใหญ่สุด</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>มุมมองหลัก</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>เครื่องมือ(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>จัดการ DVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>ตั้งค่าเฝ้าระวังอุปกรณ์</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>กระจายเสียง</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>เปิดตัวช่วย</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>สัญญาอนุญาตซอฟต์แวร์โอเพนซอร์ส</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>ขนาดหน้าต่าง</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>คืนขนาด</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>มีอุปกรณ์กำลังกระจายเสียงหรือสนทนาสองทางอยู่ โปรดหยุดก่อน</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>เพดาน</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>ผนัง</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>โต๊ะ</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>ซูมเข้า (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>ซูมออก (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>เรียกพรีเซ็ต</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>ตั้งตำแหน่งพรีเซ็ต</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>เรียก/หยุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>แก้ไขการลาดตระเวน</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>เพิ่มพรีเซ็ต</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>พรีเซ็ต </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>ลาดตระเวน </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>ฟิชอาย</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>อ่านรูปแบบการติดตั้งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>ตั้งค่ารูปแบบการติดตั้งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>พรีเซ็ต %1 : %2 วินาที</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>เปลี่ยนเส้นทางลาดตระเวนได้ไม่ครบ แสดงเส้นทางที่กล้องมีอยู่ขณะนี้</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>ลาดตระเวนไม่สำเร็จ โปรดเลือกหน้าต่าง PTZ ก่อน</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>ฟิชอาย</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>พาโนรามา 180°</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>พาโนรามา 360°</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>พาโนรามา 360° + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>พาโนรามา 360° + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>พาโนรามา 360° + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>พาโนรามา 360° + 8 PTZ</translation>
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
        <translation>ฟิชอาย + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>ฟิชอาย + 8 PTZ</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>พาโนรามา</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>พาโนรามา + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>พาโนรามา + 8 PTZ</translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation>ตั้งค่าพรีเซ็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>ลบพรีเซ็ตไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>เริ่มกระจายเสียง</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>หยุดกระจายเสียง</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์กระจายเสียง</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>เริ่มกระจายเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>เลือกเพื่อกระจายเสียงไปยังทุกอุปกรณ์ ยกเลิกเพื่อหยุด</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: เลือกเพื่อกระจายเสียงไปยังอุปกรณ์นี้ ยกเลิกเพื่อหยุด</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเรียก</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>หมายเลขซีเรียลอุปกรณ์</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>สถานะความปลอดภัย</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>สถานะเครือข่าย</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>ความเสี่ยง</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>อ่อน</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>แข็งแรง</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>เปิดใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>ยังไม่เปิดใช้งาน</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>ดาวน์โหลดผิดปกติ: ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถเขียนไฟล์ได้ (%1)</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>ดาวน์โหลดผิดปกติ: การเชื่อมต่อกับอุปกรณ์ขาดหาย</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>ดาวน์โหลดผิดปกติ: อุปกรณ์ไม่ได้เริ่มไฟล์ถัดไป</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถสร้างไฟล์ถัดไปได้ (%1)</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถจัดเก็บการบันทึกเป็น MP4 ได้ จึงเก็บไว้ในรูปแบบสตรีม</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถเขียนไฟล์ MP4 ได้ (%1) การบันทึกถูกเก็บไว้ในรูปแบบสตรีม</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถตั้งชื่อให้ไฟล์ที่เสร็จแล้วได้ (%1) ไฟล์ถูกเก็บไว้เป็น %2</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถเริ่มเธรดดาวน์โหลดได้</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถเริ่มเธรดดาวน์โหลดได้ (%1)</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>หยุดดาวน์โหลดแล้ว: กล้องออฟไลน์</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>หยุดดาวน์โหลดแล้ว: กล้องถูกลบแล้ว</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>หยุดดาวน์โหลดแล้ว: อุปกรณ์ออกจากระบบแล้ว</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>หยุดดาวน์โหลดแล้ว: อุปกรณ์ถูกลบแล้ว</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>ดาวน์โหลดผิดปกติ: ไม่สามารถอ่านการบันทึกของ %1 ได้ จึงไม่ได้เก็บไว้</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>หยุดดาวน์โหลดแล้ว: หน้าต่างกำลังเล่นกล้องอื่นอยู่</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>หยุดดาวน์โหลดแล้ว: หน้าต่างไม่ได้เล่นกล้องใดอยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>แก้ไขหมายเลขลาดตระเวน</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>ไม่มีสิทธิ์เขียนในตำแหน่งนั้น</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>ดิสก์เป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>ไม่มีโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>มีโฟลเดอร์ชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>ไม่ใช่ไฟล์ที่เขียนได้</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>เส้นทางยาวเกินไป</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>เส้นทาง</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>แก้ภาพฟิชอาย</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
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
        <translation>ทุกกลุ่ม</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>แผง
ควบคุม</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>มุมมอง
หลัก</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>มุมมองหลัก</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>มุมมองหลัก(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>มุมมองหลัก(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>มุมมองหลัก(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>มุมมอง
แผนที่</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>ค้นหา
เหตุการณ์</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>นำเข้า
กล้อง</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>จัดการกลุ่ม</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>ค้นหา
ล็อกในเครื่อง</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>ค้นหาล็อก</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>จัดการ
ผู้ใช้</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>จัดการ
อุปกรณ์</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>จัดการ
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>เซิร์ฟเวอร์
สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>ตั้งค่า
กล้อง</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>ตัวเลือก
ระบบ</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>สัญญาณเตือน
และเหตุการณ์</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>สัญญาณเตือนและเหตุการณ์</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 ผ่านเซิร์ฟเวอร์ %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 บนเซิร์ฟเวอร์ IP %2</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 บน DDNS %2</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>ประเภท %1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ต้องระบุชื่อเรียก</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>มีชื่อเรียกนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ต้องระบุชื่อ</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>มีชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>ต้องระบุ IP</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>มี IP นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 554 ถึง 65535</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>บันทึกพารามิเตอร์พูลพอร์ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>ช่วงของพูลพอร์ตต้องไม่น้อยกว่า 200</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>พอร์ตรับฟังต้องไม่ซ้ำกับพอร์ตส่วนตัว</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/โดเมน</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>เซิร์ฟเวอร์ IP</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>ชื่อเรียก:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/ชื่อโดเมน:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>นำเข้าไปยังกลุ่ม</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>โปรดเข้าสู่ระบบบัญชี %1</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>ภูมิภาค</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>บัญชีปัจจุบัน</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>เข้าสู่ระบบใหม่</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>สร้างกลุ่มใหม่ตามชื่อ</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>ชื่อเรียก:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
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
        <translation>บันทึกล่วงหน้า:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>บันทึกต่อท้าย:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>ระยะเวลา:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>บันทึกสำรอง:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>บันทึกเสียง:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>เปิดใช้ CABAC:</translation>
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
        <translation>ประเภทสตรีม:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>ประเภทบิตเรต:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>อัตราเฟรม:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>ประเภทเฟรม:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>ช่วง I-เฟรม:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>ประเภทการเข้ารหัสวิดีโอ:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>ความซับซ้อนการเข้ารหัสวิดีโอ:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>เปิดใช้การข้ามเฟรม</translation>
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
        <translation>ต่อเนื่อง</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>ต่อเนื่อง:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>คุณภาพ:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>ช่วงเวลา:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>เหตุการณ์:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>จำนวน:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>รหัสผ่านต้องมี 8-16 ตัวอักษร ใช้ตัวเลข ตัวพิมพ์เล็ก ตัวพิมพ์ใหญ่ และอักขระพิเศษผสมกันอย่างน้อยสองประเภท</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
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
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>วิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>อุปกรณ์ผิดปกติ</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>ที่อยู่สัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>ประเภทสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>เลือกด่วน</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>ชื่อเลย์เอาต์:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>รวม</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>ยกเลิกการรวม</translation>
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
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>แสดงอุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>เปิดใช้งาน</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>ชื่อฮอตสปอต:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>กล้องที่เชื่อมโยง:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>สีฮอตสปอต:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>ไอคอนฮอตสปอต:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>ชื่อพื้นที่ลิงก์:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>แผนที่ที่เชื่อมโยง:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>สีพื้นที่ลิงก์:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>ไอคอนพื้นที่ลิงก์:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>ชื่อแผนที่:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>เส้นทางแผนที่:</translation>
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
        <translation>เพิ่มแผนที่</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>ไม่มีไฟล์แผนที่</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>กลับไปแผนที่หลัก</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>แก้ไขแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>ลบแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>เพิ่มกล้อง</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>แก้ไขกล้อง</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>ลบกล้อง</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>เพิ่มพื้นที่ลิงก์</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>แก้ไขพื้นที่ลิงก์</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>ลบพื้นที่ลิงก์</translation>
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
        <translation>ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>เริ่ม:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>สิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>ผลการค้นหา</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>เดินหน้าทีละเฟรม</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>ยินดีต้อนรับ</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>เพิ่มสำเร็จ</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>เพิ่มอุปกรณ์ได้ทั้งจากการจัดการอุปกรณ์และการนำเข้ากล้อง</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>ซอฟต์แวร์นี้เป็นชุดโปรแกรมสำหรับจัดการและควบคุมกล้อง</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>โปรดเลือกกลุ่มที่จะนำเข้ากล้องวงจรปิด</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>เพิ่มกล้องสำเร็จ</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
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
        <translation>เลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>นำเข้าที่เลือก</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>นำเข้าทั้งหมด</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>ชื่อเลย์เอาต์:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>ไฟล์ที่จะส่งออก:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>ไฟล์ที่จะนำเข้า:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>รหัสความปลอดภัย:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>รหัสผ่านต้องมี 8-16 ตัวอักษร ใช้ตัวเลข ตัวพิมพ์เล็ก ตัวพิมพ์ใหญ่ และอักขระพิเศษผสมกันอย่างน้อยสองประเภท</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>ประเภทล็อก:</translation>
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
        <translation>ประเภทล็อก:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>ประเภทย่อย:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรองข้อมูล</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>ซ่อนแผงกลุ่ม</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>อีเมล(น้อยกว่า 5M)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>หน้าจอ</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>เริ่มดู</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>เริ่มวนแสดงภาพ</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>ตั้งค่าการวนแสดงภาพ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>พรีเซ็ต:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>เวลาลาดตระเวน:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>ความเร็วลาดตระเวน:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>กำหนดตำแหน่ง 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ไฟ</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>ที่ปัดน้ำฝน</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>เรียกพรีเซ็ต</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>เพิ่ม/แก้ไขพรีเซ็ต</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>ลบพรีเซ็ต</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>แพทเทิร์น</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>เรียกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>หยุดแพทเทิร์น</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>เริ่มบันทึกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>หยุดบันทึกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>ลาดตระเวน</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>เรียกการลาดตระเวน</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>หยุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>แก้ไขจุดลาดตระเวน</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>ดาวน์โหลดตามไฟล์</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>ดาวน์โหลดตามเวลา</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>ช่วงเวลา 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>ช่วงเวลา 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>ช่วงเวลา 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>ช่วงเวลา 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>ขนาดไฟล์ที่เลือกทั้งหมด:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>พื้นที่ดิสก์ที่เหลือ:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>ควบคุมการไหลข้อมูล(kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>ช่วง 0 ถึง 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>วาดพื้นที่</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>ทุกพื้นที่</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>ล้างพื้นที่</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>เหตุการณ์ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>เหตุการณ์ถัดไป</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>ปิดการวิเคราะห์</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>ปิดแท็ก</translation>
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
        <translation>ค้นหาตามหมายเลขบัตร</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>ประเภทไฟล์:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>พร้อมกัน</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>เล่นย้อนหลังพร้อมกัน</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>หน้าจอ</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>หยุดทั้งหมด</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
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
        <translation>ต้องการออกจากโปรแกรมหรือไม่?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>ความสว่าง:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>คอนทราสต์:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>ความอิ่มสี:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>โทนสี:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>ความคมชัด:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>ลดสัญญาณรบกวน:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>องค์ประกอบวิดีโอ:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>ข้อมูลกล้อง:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>ประเภทอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>คุณภาพภาพหลัก:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>สตรีมหลัก(ปกติ):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>ขนาดไฟล์ต่อวัน:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>คุณภาพภาพย่อย:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>สตรีมย่อย:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>เปิดใช้พารามิเตอร์เหตุการณ์</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>คุณภาพภาพเหตุการณ์:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>สตรีมหลัก(เหตุการณ์):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>องค์ประกอบเสียง:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>ประเภทการเข้ารหัสเสียง:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>ประเภทอินพุตเสียง:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>คัดลอกไปยัง...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>ใช้ DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>ตารางการบันทึก:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>ใช้ NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>ตารางการจับภาพนิ่ง:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>แสดงชื่อกล้อง</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>ชื่อกล้อง:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>แสดงวันที่</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>รูปแบบวันที่:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>รูปแบบเวลา:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>แสดงวันในสัปดาห์</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>คุณสมบัติ OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>ขนาดตัวอักษร OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>เปิดใช้พื้นที่ปิดบังความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>การแสดงข้อความ:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>เปิดใช้การตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเฝ้าระวัง:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การดำเนินการ</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>ส่งอีเมลแจ้ง</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>แจ้งเตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>อัปโหลดภาพไปยัง FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>สั่งเอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>สั่งบันทึก</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>เปิดใช้การตรวจจับการปิดบังภาพ</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>เปิดใช้การตรวจจับสัญญาณภาพหาย</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>บิตต่อวินาที:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>ดาต้าบิต:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>สต็อปบิต:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>พาริตี:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>ควบคุมการไหลข้อมูล:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>โปรโตคอล:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>ที่อยู่ PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ทดสอบ</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>ประเภทกล้อง:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>ใช้เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>ความไว </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>ทั้งพื้นที่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>การตั้งค่า
ภาพ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ตามตาราง</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>การแสดงผล</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>การปิดบังภาพ</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>สัญญาณภาพหาย</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>อุปกรณ์หลัก</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>ชื่อกลุ่ม:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>ชื่อกล้อง:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>เวลาแสดงต่อภาพบน TV Wall:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>ล็อกหมดอายุหลังจาก:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>อัตราส่วนการแสดงผล:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>เวลาเล่นย้อนหลังทันที:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>จอยสติก COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>คุณภาพภาพ:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>ประสิทธิภาพเครือข่าย:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>ประสิทธิภาพ CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>เปิดใช้แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>เข้าสู่ระบบอัตโนมัติ</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>เล่นย้อนหลังจาก NVR ก่อน</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>เริ่มอัตโนมัติ</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>ดูสดต่อจากเดิม</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>ซิงค์เวลาอัตโนมัติ:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>เปิดใช้การเน้นสี</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>กฎ VCA</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>สลับประเภทสตรีมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>บันทึกไฟล์วิดีโอไปที่:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>บันทึกภาพไปที่:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>บันทึกไฟล์การตั้งค่าระยะไกลไปที่:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>การเคลื่อนไหว:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>วิดีโอผิดปกติ:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>อินพุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>อุปกรณ์ผิดปกติ:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>เซิร์ฟเวอร์ SMTP:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>ประเภทการเข้ารหัส:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>ไม่เข้ารหัส</translation>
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
        <translation>พอร์ต SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>อีเมลผู้ส่ง:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>อีเมลผู้รับ:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>ทดสอบอีเมล</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ประเภทผู้ใช้:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>สิทธิ์</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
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
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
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
        <translation>รูปแบบการติดตั้ง</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>โหมดแก้ภาพ</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>ลาดตระเวน</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>วนแสดงหน้าต่างเดียว</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>วนแสดงหลายหน้าต่าง</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>เวลาแสดงต่อภาพ</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 วินาที</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>ไม่สามารถตั้งค่าระหว่างดูสด</translation>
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
        <translation>พรีเซ็ต:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>เวลาแสดงต่อภาพ(วินาที):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;ข้อมูลพื้นฐาน&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>ที่อยู่ MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>เวอร์ชันซอฟต์แวร์:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;ข้อมูลเครือข่าย&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>ป้อนรหัสผ่านเพื่อแก้ไขข้อมูลเครือข่าย:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;คืนค่ารหัสผ่านเริ่มต้น:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>คืนค่า</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>รีเฟรช(Lddp อัปเดตทุก 15 วินาที)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>เลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>เพิ่มช่อง</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>พารามิเตอร์ NVR</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>สถานะอุปกรณ์</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>หมายเลขซีเรียล:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>เวอร์ชันซอฟต์แวร์:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>ประเภทอุปกรณ์:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>ช่องแอนะล็อก:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>ช่อง IP:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>ช่อง IP แรก:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>ช่องที่ใช้งาน:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>ดิสก์:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>อินพุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>เอาต์พุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>ช่อง IP</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>เพิ่มช่อง</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>ข้อมูลช่อง</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>ไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>วันที่:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>ตั้งค่าเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>ตั้งค่าพอร์ต</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>พอร์ตรับฟัง RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>พอร์ตส่วนตัว:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>ขีดบนของพูลพอร์ต:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>ขีดล่างของพูลพอร์ต:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>ตั้งค่าช่อง</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>วันหยุด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>ต่อเนื่อง</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>คำสั่ง</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>เหตุการณ์/คำสั่ง</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ประเภทผู้ใช้:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>เวลาเข้าสู่ระบบ:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>คัดลอกไปยัง:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>เส้นทางไฟล์:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>โปรดสร้างผู้ใช้สูงสุดเพื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>ผู้ใช้สูงสุด:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>เข้าสู่ระบบอัตโนมัติ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>กำลังโหลด...</translation>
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
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>จำนวนกล้องที่จัดการได้:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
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
        <translation>ไฟล์ล็อก</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>เปิดไฟล์ล็อก</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>ไฟล์ล็อก (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การดำเนินการ</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>ประเภทหลัก</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>ประเภทย่อย</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>ผู้ดำเนินการระยะไกล</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>ผู้ดำเนินการในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>ที่อยู่โฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>ไฟล์ล็อกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>ล็อกระยะไกล</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>ล็อกในเครื่อง</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>รายละเอียดสัญญาณเตือน</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>กำลังอ่าน %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>ไฟล์ล็อกถูกตัด: สิ้นสุดกลางคัน แสดงแถวก่อนจุดที่ถูกตัด</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>ไฟล์ล็อกเสียหายที่บรรทัด %1 แสดงแถวก่อนหน้านั้น</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>ไฟล์ล็อกว่างเปล่า</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>ไฟล์นี้ไม่ใช่ไฟล์ล็อก: ไม่มีเอกสาร XML</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>ไฟล์นี้ประกาศเอนทิตี ซึ่งไฟล์ล็อกไม่มี จึงไม่อ่านไฟล์</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>ไฟล์ล็อกใหญ่เกิน %1 MB จึงไม่อ่านไฟล์</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>มีช่องข้อมูลในไฟล์ล็อกยาวเกิน %1 อักขระ จึงไม่อ่านไฟล์</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ล็อกได้</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเรียก</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>หมายเลขซีเรียล NVR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>วาง(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>ส่งอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>เริ่มดูสด</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูสด</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>ภาพนิ่งจากการดูสด</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>เริ่มบันทึกจากการดูสด</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>หยุดบันทึกจากการดูสด</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>เริ่มสนทนาสองทาง</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>หยุดสนทนาสองทาง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>เริ่มเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>หยุดเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>เริ่มดาวน์โหลดจากการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>หยุดดาวน์โหลดจากการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>ภาพนิ่งจากการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>เพิ่มแผนที่</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>ลบแผนที่</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>เพิ่มฮอตสปอต</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>แก้ไขฮอตสปอต</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>ลบฮอตสปอต</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>เพิ่มพื้นที่ลิงก์</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>แก้ไขพื้นที่ลิงก์</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>ลบพื้นที่ลิงก์</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>ส่งอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>ส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>เริ่มหมุนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>หยุดหมุนอัตโนมัติ</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>การดำเนินการพรีเซ็ต PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>การดำเนินการแพทเทิร์น PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>การดำเนินการลาดตระเวน PTZ</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>เริ่มดูสดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพนิ่งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>ภาพนิ่งจากการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>เกิดข้อผิดพลาดระหว่างดาวน์โหลดกล้อง %1 จึงหยุดดาวน์โหลด</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>เกิดข้อผิดพลาดระหว่างเล่นย้อนหลังกล้อง %1 จึงหยุดเล่น</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูสด</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>ไม่มีสิทธิ์ควบคุม PTZ</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพนิ่ง</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึก</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>ไม่มีสิทธิ์สนทนาสองทาง</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>ไม่มีสิทธิ์ซิงค์เวลา</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์ภาพนิ่งในเครื่อง</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์กระจายเสียง</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>กล้องบางตัวไม่มีสิทธิ์ดูสด</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>กล้องไม่มีสิทธิ์ดูสด</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>แสดงประวัติสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>ไปที่แผนที่</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกลได้ในช่วงไม่เกินหนึ่งวันเท่านั้น</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>จำนวนหน้าต่างเล่นย้อนหลังต้องไม่เกิน %1</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>ซิงค์เวลาไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>เริ่มบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>หยุดบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>ควบคุม PTZ ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>จำนวนเส้นทางลาดตระเวนทั้งหมดถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>ต้องระบุเวลา</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>ต้องระบุความเร็ว</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>ฐานข้อมูลกำลังถูกใช้งานหรืออ่านไม่ได้ จึงเริ่มไคลเอนต์ไม่ได้: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>อ่านฐานข้อมูลไม่ได้ และย้ายออกไปไม่ได้: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>อ่านฐานข้อมูลไม่ได้ ได้ย้ายไปที่ %1 และสามารถซ่อมแซมได้</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>ไม่ได้ใช้ฐานข้อมูลที่เตรียมไว้ เนื่องจากเวอร์ชันไม่ตรงกับฐานข้อมูลอ้างอิง เก็บไว้ที่: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>คัดลอกฐานข้อมูลอ้างอิงไม่สำเร็จ ไม่มีฐานข้อมูลอ้างอิง</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>คัดลอกฐานข้อมูลอ้างอิงไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>แทนที่ฐานข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>อัปเกรดฐานข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ เวอร์ชันฐานข้อมูลไม่ถูกต้อง เส้นทางฐานข้อมูล: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ เวอร์ชันฐานข้อมูลสูงกว่าฐานข้อมูลอ้างอิง</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>ต้องซ่อมแซมฐานข้อมูล</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>ซ่อมแซมฐานข้อมูลไม่สำเร็จ ไม่สามารถสร้างฐานข้อมูลที่เสียหายขึ้นใหม่ได้</translation>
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
        <translation>ฐานข้อมูลผิดพลาดเชิงตรรกะ</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>เปรียบเทียบฐานข้อมูลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>ค้นหาในฐานข้อมูลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>ยังไม่ได้เข้าสู่ระบบอุปกรณ์</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS ของอุปกรณ์ล้มเหลว</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>เข้าสู่ระบบอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>พารามิเตอร์อินพุตของอุปกรณ์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>ชื่ออุปกรณ์ต้องไม่ซ้ำ และที่อยู่กับหมายเลขพอร์ตของอุปกรณ์ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>ชื่ออุปกรณ์ต้องไม่ซ้ำ และรหัสระบุอุปกรณ์ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>หมายเลขช่องอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>หมายเลขอุปกรณ์อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>อุปกรณ์นี้ไม่ใช่อุปกรณ์เข้ารหัส</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>อุปกรณ์ที่ที่อยู่นี้ยังอยู่ระหว่างการลบ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>ชื่อช่องไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>ความเร็ว PTZ ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>หมายเลขพรีเซ็ตอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>ช่องว่างเปล่า</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>จับภาพนิ่งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>ไม่มีช่องนี้</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>มีกล้องอยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>พารามิเตอร์อินพุตของกลุ่มไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>หมายเลขกลุ่มต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>หมายเลขกล้องอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>พารามิเตอร์อินพุตของกล้องไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>ยังไม่ได้เข้าสู่ระบบตัวถอดรหัส</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS ของตัวถอดรหัสล้มเหลว</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>เข้าสู่ระบบตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>พารามิเตอร์อินพุตของตัวถอดรหัสไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>ชื่อตัวถอดรหัสต้องไม่ซ้ำ และที่อยู่กับหมายเลขพอร์ตของตัวถอดรหัสต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>ชื่อตัวถอดรหัสต้องไม่ซ้ำ และรหัสระบุตัวถอดรหัสต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>หมายเลขช่องของตัวถอดรหัสอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>หมายเลขเอาต์พุตของตัวถอดรหัสอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>หมายเลขตัวถอดรหัสอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>อุปกรณ์นี้ไม่ใช่ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>มีตัวถอดรหัสนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>พารามิเตอร์อินพุตของเอาต์พุตตัวถอดรหัสไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>ดึงค่าความละเอียดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>พารามิเตอร์อินพุตของแผนที่อิเล็กทรอนิกส์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>พารามิเตอร์อินพุตของฮอตสปอตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>ยังไม่ได้เข้าสู่ระบบ NVR</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS ของ NVR ล้มเหลว</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>เข้าสู่ระบบ NVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>พารามิเตอร์อินพุตของ NVR ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>ชื่อ NVR ต้องไม่ซ้ำ และที่อยู่กับหมายเลขพอร์ตของ NVR ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>ชื่อ NVR ต้องไม่ซ้ำ และรหัสระบุ NVR ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>หมายเลข NVR อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>อุปกรณ์นี้ไม่ใช่ NVR</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>มี NVR นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>พารามิเตอร์อินพุตของเซิร์ฟเวอร์สตรีมมีเดียไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>ที่อยู่กับหมายเลขพอร์ตของเซิร์ฟเวอร์สตรีมมีเดียต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>การตั้งค่าที่อยู่เซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>ชื่อผู้ใช้สำหรับเข้าสู่ระบบเซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>รหัสผ่านเซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>ที่อยู่อีเมลผู้รับไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>ที่อยู่อีเมลผู้ส่งไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>เส้นทางไฟล์วิดีโอไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>เส้นทางไฟล์ภาพนิ่งไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>เส้นทางไฟล์การตั้งค่าระยะไกลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>เส้นทางไฟล์เสียงตรวจจับการเคลื่อนไหวไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>เส้นทางไฟล์เสียงสัญญาณเตือนวิดีโอผิดปกติไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>เส้นทางไฟล์เสียงสัญญาณเตือนของอินพุตสัญญาณเตือนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>เส้นทางไฟล์เสียงสัญญาณเตือนอุปกรณ์ผิดปกติไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>ชื่อผู้ใช้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>สิทธิ์ผู้ใช้ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>ระดับผู้ใช้ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>ระดับผู้ใช้นี้ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>ไม่มีกล้องนี้</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>ไม่มีอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>ภาษาของอุปกรณ์และไคลเอนต์ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>ลบไฟล์ภาพนิ่งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>ลบไฟล์ดาวน์โหลด/คลิปไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>ต้องหยุดการเล่นก่อน</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>กล้องไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>ค้นหาไฟล์ใน DVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>ค้นหาไฟล์ใน NVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>ค้นหาไฟล์ใน NAS ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>ไม่มีไฟล์ที่จะเล่น</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>เครื่องเล่นยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>พารามิเตอร์อินพุตของการเล่นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>ยังไม่ได้เริ่มเล่น</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>ตัดคลิปไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>รับสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>ดาวน์โหลดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>ไม่พบไฟล์ในขณะนี้</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>เริ่มต้นเครื่องเล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>กล้องถูกปิดใช้งานหรือไม่มีอยู่</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>ไม่มีทรัพยากรสำหรับวิเคราะห์ข้อมูล</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>ไม่มีอินพุตสัญญาณเตือนนี้</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>ผู้ใช้ยกเลิกการดำเนินการ</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>ไม่พบแท็กการบันทึก</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>แทรกแท็กการบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>ดึงทรัพยากรควบคุมการเล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>ค้นหาไฟล์อัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>อุปกรณ์ DVR ออฟไลน์</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>อุปกรณ์ NVR ออฟไลน์</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>โมดูลดูสดยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>ยังไม่ได้กำหนดสตรีมให้โมดูลดูสด</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>แฮนเดิลของหน้าต่างว่างเปล่า</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>หน้าต่างนี้กำลังดูสดอยู่แล้ว</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>ไม่มีช่องหรืออุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>ยังไม่ได้เข้าสู่ระบบอุปกรณ์ หรือเข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>ที่อยู่ของอุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>ส่วนหัวของข้อมูลสตรีมผิดพลาด</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>ค้นหาพารามิเตอร์ของสตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>เริ่มดูสดในโหมดช่อง</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>เริ่มดูสดในโหมดสตรีม</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>รับข้อมูลจากอุปกรณ์มีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>ยังไม่ได้เริ่มดูสด</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>แฮนเดิลผิดพลาด</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>กำลังเล่นเสียงอยู่</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>เริ่มเล่นเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>สตรีมนี้ไม่ได้เล่นเสียงอยู่</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>หยุดเล่นเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>เริ่มการบันทึกแล้ว</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>ยังไม่ได้เริ่มการบันทึก</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>สตรีมมีเดียไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>ช่องไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>ไม่ได้รับสตรีม</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>อุปกรณ์ไม่มีการตั้งค่าความสามารถด้านภาพ</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>สร้างอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>เพิ่มไฟล์แนบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>ส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>มีชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>พื้นที่ฮาร์ดดิสก์ไม่พอ</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>ดึงข้อมูลฮาร์ดดิสก์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>ไม่พบช่องถอดรหัสที่ใช้งานได้</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>รหัสข้อผิดพลาดคือ %1</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านผิด โปรดตรวจสอบชื่อผู้ใช้หรือรหัสผ่าน</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>ไม่มีสิทธิ์ ผู้ใช้ที่ลงทะเบียนไม่มีสิทธิ์ดำเนินการนี้บนอุปกรณ์</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK ยังไม่ได้เริ่มต้น โปรดเรียกอินเทอร์เฟซ NET_KX_Init() ก่อนเรียกอินเทอร์เฟซอื่น</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>หมายเลขช่องผิดพลาด อุปกรณ์ไม่มีช่องนี้ หรือช่องนี้ถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>จำนวนไคลเอนต์ที่เชื่อมต่อกับอุปกรณ์เกินขีดสูงสุด</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>เวอร์ชันของ SDK และอุปกรณ์ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>ส่งข้อมูลไปยังอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>รับข้อมูลจากอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>อุปกรณ์หรือเครือข่ายไม่ว่าง การตอบสนองคำขอหมดเวลา</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>ข้อมูลที่ส่งไม่ถูกต้อง ข้อมูลที่ส่งไปหรือรับจากอุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>ลำดับการเรียกผิดพลาด</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>คำสั่งอุปกรณ์หมดเวลา</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>หมายเลขพอร์ตอนุกรมผิดพลาด ไม่มีพอร์ตอนุกรมที่ระบุเมื่อส่งข้อมูล</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>หมายเลขพอร์ตสัญญาณเตือนผิดพลาด</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>พารามิเตอร์ผิดพลาด</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>ช่องอยู่ในสถานะผิดพลาด</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>ไม่มีฮาร์ดดิสก์</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>หมายเลข HDD ผิดพลาด ไม่มี HDD หมายเลขนี้เมื่อฟอร์แมต HDD</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>ฮาร์ดดิสก์ของอุปกรณ์เต็ม</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>HDD ของอุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>อุปกรณ์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>อุปกรณ์ไม่ว่าง ใช้เฉพาะสำหรับมัลติดีโคเดอร์</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>แก้ไขในอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>รูปแบบรหัสผ่านที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>กำลังฟอร์แมตฮาร์ดดิสก์ ไม่สามารถดำเนินการได้</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>จัดสรรทรัพยากรผิดพลาด หน่วยความจำของอุปกรณ์อาจไม่พอ</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>การดำเนินการของอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>ซอฟต์แวร์จับเสียงหรือเปิดเอาต์พุตเสียงไม่สำเร็จระหว่างสนทนาสองทางหรือกระจายเสียง</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>อุปกรณ์กำลังสนทนาสองทางกับซอฟต์แวร์ไคลเอนต์อื่น</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>เวลาที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>ไม่มีไฟล์ที่ระบุสำหรับการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>สร้างไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>การดำเนินการก่อนหน้ายังไม่เสร็จ</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>ดึงเวลาเล่นปัจจุบันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>เล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>รูปแบบไฟล์ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>เส้นทางผิดพลาด</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>จัดสรรทรัพยากรผิดพลาด หน่วยความจำของ PC อาจไม่พอ</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>โหมดการ์ดเสียงผิดพลาด โหมดเล่นเสียงที่ใช้ไม่ตรงกับการตั้งค่า</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>บัฟเฟอร์ไม่พอ</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>สร้างซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>ตั้งค่าซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>จำนวนการเชื่อมต่อลงทะเบียนหรือการเชื่อมต่อดูสดเกินจำนวนสูงสุดที่ SDK รองรับ</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>ไม่มีผู้ใช้นี้ ID ผู้ใช้ที่ลงทะเบียนถูกยกเลิกหรือใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>เขียนแฟลชของอุปกรณ์ไม่สำเร็จระหว่างอัปเกรด</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>อัปเกรดอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>การ์ดถอดรหัสเริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>จำนวนผู้ใช้ที่เข้าสู่ระบบถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>ดึง IP หรือ MAC ของ PC ในเครื่องไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>ช่องของอุปกรณ์ยังไม่เริ่มเข้ารหัส</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>ที่อยู่ IP ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>ที่อยู่ MAC ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>ภาษาไม่ตรงกัน ภาษาของเฟิร์มแวร์ไม่ตรงกับภาษาของอุปกรณ์</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>จำนวนช่องเล่นถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>พื้นที่ไม่พอสำหรับสำรองไฟล์</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>ไม่มีอุปกรณ์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>จำนวนบิตของภาพไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>ขนาดเกิน 128*256</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>ขนาดภาพเกิน 100K</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>โหลด Player SDK จากโฟลเดอร์ปัจจุบันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>โหลด Vemrid ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>การ์ดเสียงถูกใช้งานโดยแอปพลิเคชันอื่นแต่เพียงผู้เดียว</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>เข้าร่วมกลุ่มมัลติแคสต์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>สร้างไฟล์ล็อกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>ผูกซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>ซ็อกเก็ตถูกปิด</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>ID ผู้ใช้นี้กำลังดำเนินการอยู่</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>รับฟังการเชื่อมต่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>โปรแกรม SDK ผิดปกติ</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>เขียนไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>ห้ามฟอร์แมต HDD แบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>มีผู้ใช้ชื่อเดียวกันในการตั้งค่าผู้ใช้ระยะไกลอยู่แล้ว</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>รุ่นอุปกรณ์ไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>ภาษาไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>เวอร์ชันซอฟต์แวร์ไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>ช่อง IP ไม่ออนไลน์ขณะดูสด</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>ไฟล์บันทึกนี้มีแท็กการบันทึกครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>มีชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>จำนวนอาร์เรย์ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>จำนวนดิสก์เสมือนถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>ช่องดิสก์เสมือนเต็ม</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่อยู่ในสถานะผิดพลาด</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่ถูกกำหนดเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่ไม่ว่าง</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>ไม่สามารถย้ายจากประเภทอาร์เรย์ปัจจุบันไปเป็นประเภทอาร์เรย์ใหม่ได้</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>การย้ายข้อมูลถูกหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>การย้ายข้อมูลถูกยกเลิก</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>ดำเนินการไม่สำเร็จ โปรดลบดิสก์เสมือนที่มีอยู่ในอาร์เรย์ก่อน</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>ดิสก์จริงเป้าหมายเป็นส่วนหนึ่งของดิสก์เสมือนและทำงานอยู่</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>ดิสก์จริงที่ระบุถูกกำหนดให้ดิสก์เสมือนแล้ว</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>จำนวนดิสก์จริงไม่ตรงกับระดับ RAID ที่ระบุ</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>ดิสก์เสมือนที่ระบุทำงานอยู่</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA กำลังทำงาน</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>ไม่สามารถสร้างดิสก์เสมือนด้วยไดรฟ์ ATAPI</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>ไม่จำเป็นต้องย้ายข้อมูล</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>ดิสก์จริงไม่ใช่ประเภทเดียวกัน</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>ไม่มีดิสก์เสมือนในอาร์เรย์ที่ระบุ</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>พื้นที่ดิสก์เล็กเกินไปที่จะกำหนดเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>ดิสก์ถูกกำหนดเป็นดิสก์สำรองของอาร์เรย์แล้ว</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>ดิสก์หายไปจากอาร์เรย์</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>สิทธิ์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>พารามิเตอร์อินพุตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>จัดสรรหน่วยความจำไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>สร้างเธรดหรือเหตุการณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>ไม่รู้จักข้อมูลไฟล์</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>อ่านไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>ดึงข้อมูลไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>ไม่พบไฟล์ที่ตรงกัน</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>ไม่สามารถไปยังตำแหน่งที่ระบุได้</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>ดึงขนาดสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>ดึงส่วนหัวสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>โฟลเดอร์ไฟล์ผิดพลาด</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>ไม่รองรับเวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>เชื่อมต่อมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียโหลดเริ่มต้นผิดพลาด</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียผิดพลาด</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>คำสั่ง SQL สำหรับค้นหาผิดพลาด</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>ฐานข้อมูลถูกล็อก</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>ฐานข้อมูลผิดพลาด</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>รีบูตเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>ดึงสถานะเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>เครือข่ายผิดพลาด</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>พารามิเตอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>การดำเนินการกับไฟล์วิดีโอผิดพลาด</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>ช่องวิดีโอในวิดีโอผิดพลาด</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>ไลบรารีวิเคราะห์เฟรมผิดพลาด</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>ยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>สร้างเธรดตรวจสอบดิสก์ผิดพลาด</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>ต้องซ่อมแซมดัชนี</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>เริ่มต้นออบเจกต์จัดการดัชนีผิดพลาด</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>สร้างออบเจกต์จัดการดัชนีผิดพลาด</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>พารามิเตอร์ว่างเปล่าหรือรูปแบบไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>โทเค็นการเข้าถึงผิดปกติหรือหมดอายุ โปรดขอโทเค็นการเข้าถึงใหม่</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>ไม่มีอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>หมายเลขซีเรียลอุปกรณ์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>การเรียก API ผิดปกติ</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>ทรัพยากรระบบไม่พอ จะหยุดการดูสดทั้งหมด</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>ตั้งค่าตารางการบันทึก</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>เล่นไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>ดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>สำรองไฟล์ภาพนิ่งในเครื่อง</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>สำรองไฟล์บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>จัดการกลุ่ม</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>จัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>ปิดโปรแกรม</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์แผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>นำเข้า | ส่งออกไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>จัดการล็อกทั้งหมด</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>จัดการผู้ใช้ทั้งหมด</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>ผู้ใช้สูงสุด</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>ผู้ใช้ถูกล็อกหลังจากเข้าสู่ระบบไม่สำเร็จหลายครั้งเกินไป โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>ไม่สามารถส่งคำขอไปยังเซิร์ฟเวอร์สตรีมมีเดียได้</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียไม่ตอบกลับภายในเวลา</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>คำตอบของเซิร์ฟเวอร์สตรีมมีเดียมีรูปแบบไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียปิดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียไม่สามารถใช้พอร์ตเหล่านี้ได้</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>เริ่มบันทึกจากการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>หยุดบันทึกจากการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>ไม่มีฐานข้อมูลหรือฐานข้อมูลเป็นแบบอ่านอย่างเดียว</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์ต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>return</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>ยังไม่เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>เปิดใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>โปรดเลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>ต้องระบุที่อยู่ IP</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>ต้องระบุซับเน็ตมาสก์</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>แก้ไขพารามิเตอร์เครือข่ายไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>แก้ไขพารามิเตอร์เครือข่ายสำเร็จ</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>กำลังเปิดใช้งาน...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>ดำเนินการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>เปิดใช้งานอุปกรณ์แล้ว</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>มีอุปกรณ์เหล่านี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>ต้องการเพิ่มอุปกรณ์นี้หรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>ต้องการเพิ่มอุปกรณ์เหล่านี้หรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>QtLddpItemModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>เพิ่มแล้ว</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>ประเภทอุปกรณ์</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>สถานะความปลอดภัย</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเรียก</translation>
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
        <translation>วันหยุด</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>ทั้งวัน</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>วันทำการ</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>เทมเพลต %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>เลือกเทมเพลต</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>จับภาพตามตาราง</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>จับภาพตามเหตุการณ์</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>เทมเพลตทั้งวัน</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>วันทำการ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>เทมเพลตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>เทมเพลต01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>เทมเพลต02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>เทมเพลต03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>เทมเพลต04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>เทมเพลต05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>เทมเพลต06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>เทมเพลต07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>เทมเพลต08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>เทมเพลต09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>แก้ไขเทมเพลต</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>ต้องระบุชื่อเทมเพลต</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>มีชื่อเทมเพลตนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>บันทึกเทมเพลตตารางเวลาไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>มีการแก้ไขเทมเพลตตารางเวลา ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>ต้องการเปลี่ยนเทมเพลตหรือไม่?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>ช่องที่ไม่สำเร็จ:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>ไฟล์รูปภาพ(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>เปิดดูไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>ไฟล์รูปภาพว่างเปล่า</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>ไฟล์รูปภาพใหญ่เกิน %1 MiB</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>ไฟล์นี้ไม่ใช่รูปภาพ</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>ไฟล์นี้ไม่ใช่รูปภาพ PNG, JPEG หรือ BMP</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>รูปภาพใหญ่เกิน %1 x %1 พิกเซล</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>ไฟล์รูปภาพถูกตัด: รูปภาพไม่สมบูรณ์</translation>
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
        <translation>เครือข่าย</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>ทุกกล้อง</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูสด</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>ทุกผู้ใช้</translation>
    </message>
</context>
</TS>
