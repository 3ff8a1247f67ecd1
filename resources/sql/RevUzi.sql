-- The shipped template of the main database: every table of the client, the defaults row of the
-- settings and the record-schedule templates. Rows are read by column position: keep the order.
PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;
CREATE TABLE TInfo_Device (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    Address VARCHAR(64) DEFAULT '',
    UserName VARCHAR(128) DEFAULT '',
    UserPwd VARCHAR(128) DEFAULT '',
    Port INTEGER DEFAULT 8000,
    Identifier VARCHAR(256) DEFAULT '',
    IPServerAddr VARCHAR(64) DEFAULT '',
    MulticastAddr VARCHAR(40) DEFAULT '',
    LoginType INTEGER DEFAULT 0,
    InputChanNum INTEGER DEFAULT 0,
    InputIpChanNum INTEGER DEFAULT 0,
    RealChanNum INTEGER DEFAULT 0,
    RealIpChanNum INTEGER DEFAULT 0,
    ZeroChanNum INTEGER DEFAULT 0,
    StarChanNo INTEGER DEFAULT 1,
    DVRType INTEGER DEFAULT -1,
    IDForLoginIPServer VARCHAR(256) DEFAULT '',
    ServerPort INTEGER DEFAULT 80
);

CREATE TABLE TInfo_Channel (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    DeviceLSH INTEGER DEFAULT -1,
    ChannelType INTEGER DEFAULT 0,
    ChannelNo INTEGER DEFAULT -1,
    PicturePath VARCHAR(256) DEFAULT '',
    NVRLSH INTEGER DEFAULT -1
);
CREATE INDEX IX_Channel_Device ON TInfo_Channel (DeviceLSH);

CREATE TABLE TInfo_Preset (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    ChannelLSH INTEGER DEFAULT -1,
    PresetNo INTEGER DEFAULT -1
);
CREATE INDEX IX_Preset_Channel ON TInfo_Preset (ChannelLSH, PresetNo);

CREATE TABLE TInfo_NVR (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    Address VARCHAR(64) DEFAULT '',
    UserName VARCHAR(128) DEFAULT '',
    UserPwd VARCHAR(128) DEFAULT '',
    Port INTEGER DEFAULT 8000,
    Identifier VARCHAR(256) DEFAULT '',
    IPServerAddr VARCHAR(64) DEFAULT '',
    LoginType INTEGER DEFAULT 0,
    IDForLoginIPServer VARCHAR(256) DEFAULT ''
);

CREATE TABLE TInfo_SMS (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    Address VARCHAR(64) DEFAULT '',
    Port INTEGER DEFAULT 554,
    Protocol INTEGER DEFAULT 0
);

CREATE TABLE TInfo_AlarmGuard (
    DeviceLSH INTEGER DEFAULT -1,
    NVRLSH INTEGER DEFAULT -1,
    DecoderLSH INTEGER DEFAULT -1
);

CREATE TABLE TInfo_Group (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    GroupIndex VARCHAR(64) DEFAULT '',
    Sequence INTEGER DEFAULT -1
);

CREATE TABLE TInfo_Stream (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(128) DEFAULT '',
    GroupLSH INTEGER DEFAULT -1,
    ChannelLSH INTEGER DEFAULT -1,
    StreamType INTEGER DEFAULT 0,
    Protocol INTEGER DEFAULT 0,
    SMSLSH INTEGER DEFAULT -1,
    StreamIndex VARCHAR(64) DEFAULT '',
    IsInAlarm INTEGER DEFAULT 0,
    Sequence INTEGER DEFAULT -1
);
CREATE INDEX IX_Stream_Group ON TInfo_Stream (GroupLSH);

CREATE TABLE TInfo_Emap (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    GroupLSH INTEGER DEFAULT -1,
    MapFilePath VARCHAR(256) DEFAULT '',
    ViewXPos INTEGER DEFAULT 0,
    ViewYPos INTEGER DEFAULT 0,
    IsLockScale INTEGER DEFAULT 0,
    Scale REAL DEFAULT 1.0
);

CREATE TABLE TInfo_HotSpot (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    EmapLSH INTEGER DEFAULT -1,
    StreamLSH INTEGER DEFAULT -1,
    XPos INTEGER DEFAULT 0,
    YPos INTEGER DEFAULT 0,
    Color INTEGER DEFAULT -1,
    PicIndex INTEGER DEFAULT 0
);

CREATE TABLE TInfo_HotZone (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    XPos INTEGER DEFAULT 0,
    YPos INTEGER DEFAULT 0,
    Color INTEGER DEFAULT -1,
    PicIndex INTEGER DEFAULT 0,
    LocationEMapLSH INTEGER DEFAULT -1,
    AssociatedEMapLSH INTEGER DEFAULT -1
);

CREATE TABLE TCfg_SystemParam (
    TVWallCycleTime INTEGER DEFAULT 30,
    LogRetentionTime INTEGER DEFAULT 30,
    PictureQuality INTEGER DEFAULT 0,
    PlaybackPriority INTEGER DEFAULT 0,
    IsEnableToolBar INTEGER DEFAULT 0,
    IsAutoStart INTEGER DEFAULT 0,
    IsAutoLogin INTEGER DEFAULT 0,
    VideoFile VARCHAR(256) DEFAULT '',
    CaptureFile VARCHAR(256) DEFAULT '',
    DeviceConfigFile VARCHAR(256) DEFAULT '',
    MotionSoundFile VARCHAR(256) DEFAULT '',
    VideoAbnormalSoundFile VARCHAR(256) DEFAULT '',
    AlarmInputSoundFile VARCHAR(256) DEFAULT '',
    DeviceAbnormalSoundFile VARCHAR(256) DEFAULT '',
    ConfigType INTEGER DEFAULT 0,
    Reserved INTEGER DEFAULT 0,
    DatabaseVersion INTEGER DEFAULT 0,
    NetworkPerformance INTEGER DEFAULT 0,
    PlayPerformance INTEGER DEFAULT 0,
    DisplayScale INTEGER DEFAULT 0,
    IsAutoSyncTime INTEGER DEFAULT 0,
    SyncTime VARCHAR(8) DEFAULT '00:00:00',
    IsResumePreview INTEGER DEFAULT 0,
    InstantPlaybackTime INTEGER DEFAULT 300,
    COMJoystick INTEGER DEFAULT 0,
    EnableHighlight INTEGER DEFAULT 0,
    EnableRuleShow INTEGER DEFAULT 1,
    EnableAutoChangeStreamType INTEGER DEFAULT 1
);

CREATE TABLE TCfg_Email (
    SMTPAddr VARCHAR(256) DEFAULT '',
    SMTPPort INTEGER DEFAULT 25,
    SMTPUserName VARCHAR(128) DEFAULT '',
    SMTPPwd VARCHAR(128) DEFAULT '',
    EmailFrom VARCHAR(256) DEFAULT '',
    EmailTo VARCHAR(256) DEFAULT '',
    IsSSL INTEGER DEFAULT 0,
    IsSTARTTLS INTEGER DEFAULT 0
);

CREATE TABLE TInfo_User (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(128) DEFAULT '',
    Password VARCHAR(128) DEFAULT '',
    Type INTEGER DEFAULT 0,
    LoginTimes INTEGER DEFAULT 0,
    LastLoginTime VARCHAR(19) DEFAULT ''
);

CREATE TABLE TInfo_UserPermission (
    UserLSH INTEGER DEFAULT -1,
    DeviceLSH INTEGER DEFAULT -1,
    StreamLSH INTEGER DEFAULT -1,
    PermissionType INTEGER DEFAULT 0
);
CREATE INDEX IX_UserPermission_User ON TInfo_UserPermission (UserLSH, PermissionType);

CREATE TABLE TCfg_RecordScheduleTemplate (
    No INTEGER PRIMARY KEY,
    Name VARCHAR(64) DEFAULT ''
);

CREATE TABLE TCfg_RecordSchedule (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DayOfWeek INTEGER DEFAULT 0,
    TemplateNo INTEGER DEFAULT -1
);

CREATE TABLE TCfg_RecordingTime (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    BeginTime VARCHAR(8) DEFAULT '00:00:00',
    EndTime VARCHAR(8) DEFAULT '00:00:00',
    RecordType INTEGER DEFAULT 0,
    RecordScheduleLSH INTEGER DEFAULT -1
);
CREATE INDEX IX_RecordingTime_Schedule ON TCfg_RecordingTime (RecordScheduleLSH);

CREATE TABLE TInfo_Decoder (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    Address VARCHAR(64) DEFAULT '',
    UserName VARCHAR(128) DEFAULT '',
    UserPwd VARCHAR(128) DEFAULT '',
    Port INTEGER DEFAULT 8000,
    Identifier VARCHAR(256) DEFAULT '',
    IPServerAddr VARCHAR(64) DEFAULT '',
    LoginType INTEGER DEFAULT 0,
    BNCOutputNum INTEGER DEFAULT 0,
    VGAOutputNum INTEGER DEFAULT 0,
    HDMIOutputNum INTEGER DEFAULT 0,
    DVIOutputNum INTEGER DEFAULT 0,
    DecodingResolution INTEGER DEFAULT 1
);

CREATE TABLE TInfo_DecoderOutput (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) DEFAULT '',
    DecoderLSH INTEGER DEFAULT -1,
    OutputNo INTEGER DEFAULT -1,
    OutputType INTEGER DEFAULT 0,
    IsEnable INTEGER DEFAULT 0,
    DivideType INTEGER DEFAULT 1,
    XPos INTEGER DEFAULT 0,
    YPos INTEGER DEFAULT 0,
    Width INTEGER DEFAULT 0,
    Height INTEGER DEFAULT 0
);

CREATE TABLE TInfo_DecoderOutputRegion (
    DecoderOutputLSH INTEGER DEFAULT -1,
    RegionNo INTEGER DEFAULT -1,
    RegionIndex VARCHAR(64) DEFAULT '',
    Usage INTEGER DEFAULT 0
);

CREATE TABLE TInfo_DecoderOutputWndDivide (
    WndDivideType INTEGER DEFAULT 1,
    DecoderOutputLSH INTEGER DEFAULT -1
);

CREATE TABLE TInfo_StreamOnWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DecoderOutputLSH INTEGER DEFAULT -1,
    RegionNo INTEGER DEFAULT -1,
    GroupLSH INTEGER DEFAULT -1,
    StreamLSH INTEGER DEFAULT -1,
    StreamEnable INTEGER DEFAULT 0
);

CREATE TABLE TInfo_TVWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    CurOutputCfg INTEGER DEFAULT 0
);

CREATE TABLE TLog_Alarm (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH INTEGER DEFAULT -1,
    ChannelLSH INTEGER DEFAULT -1,
    NVRLSH INTEGER DEFAULT -1,
    DecoderLSH INTEGER DEFAULT -1,
    HappenTime VARCHAR(19) DEFAULT '0000-00-00 00:00:00',
    LogType INTEGER DEFAULT -1,
    Content VARCHAR(256) DEFAULT '',
    Details VARCHAR(256) DEFAULT '',
    CurrentUserLSH INTEGER DEFAULT -1,
    Comment VARCHAR(256) DEFAULT ''
);
CREATE INDEX IX_Alarm_HappenTime ON TLog_Alarm (HappenTime);
CREATE INDEX IX_Alarm_Type ON TLog_Alarm (LogType, HappenTime);
CREATE INDEX IX_Alarm_User ON TLog_Alarm (CurrentUserLSH, HappenTime);
CREATE INDEX IX_Alarm_Decoder ON TLog_Alarm (HappenTime) WHERE DecoderLSH <> -1;

CREATE TABLE TLog_Operation (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH INTEGER DEFAULT -1,
    GroupLSH INTEGER DEFAULT -1,
    StreamLSH INTEGER DEFAULT -1,
    HappenTime VARCHAR(19) DEFAULT '0000-00-00 00:00:00',
    LogType INTEGER DEFAULT 0,
    Content VARCHAR(256) DEFAULT '',
    CurrentUserLSH INTEGER DEFAULT -1,
    IsSnapshot INTEGER DEFAULT 0,
    SnapShotFileLSH INTEGER DEFAULT -1,
    IsClip INTEGER DEFAULT 0,
    ClipFileLSH INTEGER DEFAULT -1
);
CREATE INDEX IX_Operation_HappenTime ON TLog_Operation (HappenTime);
CREATE INDEX IX_Operation_Type ON TLog_Operation (LogType, HappenTime);
CREATE INDEX IX_Operation_User ON TLog_Operation (CurrentUserLSH, HappenTime);
CREATE INDEX IX_Operation_Group ON TLog_Operation (GroupLSH, HappenTime);
CREATE INDEX IX_Operation_Stream ON TLog_Operation (GroupLSH, StreamLSH, HappenTime);

CREATE TABLE TLog_System (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    HappenTime VARCHAR(19) DEFAULT '0000-00-00 00:00:00',
    LogType INTEGER DEFAULT -1,
    Content VARCHAR(256) DEFAULT '',
    CurrentUserLSH INTEGER DEFAULT -1
);
CREATE INDEX IX_System_HappenTime ON TLog_System (HappenTime);
CREATE INDEX IX_System_Type ON TLog_System (LogType, HappenTime);
CREATE INDEX IX_System_User ON TLog_System (CurrentUserLSH, HappenTime);

CREATE TABLE TInfo_ClipFile (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH INTEGER DEFAULT -1,
    StreamLSH INTEGER DEFAULT -1,
    FileType INTEGER DEFAULT 0,
    CreateTime VARCHAR(19) DEFAULT '0000-00-00 00:00:00',
    FileName VARCHAR(256) DEFAULT '',
    Picture VARCHAR(256) DEFAULT '',
    FilePath VARCHAR(256) DEFAULT '',
    FileStartTime VARCHAR(19) DEFAULT '0000-00-00 00:00:00',
    FileStopTime VARCHAR(19) DEFAULT '0000-00-00 00:00:00',
    FileSize INTEGER DEFAULT 0
);
CREATE INDEX IX_ClipFile_Stream ON TInfo_ClipFile (StreamLSH);

CREATE TABLE TInfo_SnapshotFile (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH INTEGER DEFAULT -1,
    StreamLSH INTEGER DEFAULT -1,
    CreateTime VARCHAR(19) DEFAULT '0000-00-00 00:00:00',
    FileName VARCHAR(256) DEFAULT '',
    FilePath VARCHAR(256) DEFAULT '',
    FileSize INTEGER DEFAULT 0
);
CREATE INDEX IX_SnapshotFile_Stream ON TInfo_SnapshotFile (StreamLSH);

CREATE TABLE TInfo_OpenApiToken (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Token VARCHAR(512) DEFAULT '',
    AreaDomain VARCHAR(256) DEFAULT '',
    UserName VARCHAR(128) DEFAULT '',
    AreaID INTEGER DEFAULT 0,
    ExpireTime INTEGER DEFAULT 0
);

CREATE TABLE TState_Module (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ModuleNo INTEGER DEFAULT 0,
    Param1 INTEGER DEFAULT 0,
    Param2 VARCHAR(1024) DEFAULT ''
);

CREATE TABLE TState_Stream (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ModuleNo INTEGER DEFAULT 0,
    StreamLSH INTEGER DEFAULT -1,
    Param1 INTEGER DEFAULT 0,
    Param2 VARCHAR(1024) DEFAULT ''
);

CREATE TABLE TState_Group (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ModuleNo INTEGER DEFAULT 0,
    GroupLSH INTEGER DEFAULT -1,
    Param1 INTEGER DEFAULT 0,
    Param2 VARCHAR(1024) DEFAULT ''
);

-- The defaults row; its DatabaseVersion is this template's version, 1.1.0.0.
INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime, PictureQuality, PlaybackPriority, IsEnableToolBar,
    IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, DeviceConfigFile, MotionSoundFile, VideoAbnormalSoundFile,
    AlarmInputSoundFile, DeviceAbnormalSoundFile, ConfigType, Reserved, DatabaseVersion, NetworkPerformance,
    PlayPerformance, DisplayScale, IsAutoSyncTime, SyncTime, IsResumePreview, InstantPlaybackTime, COMJoystick,
    EnableHighlight, EnableRuleShow, EnableAutoChangeStreamType)
VALUES (30, 30, 0, 0, 0, 0, 0, '', '', '', '', '', '', '', 0, 0, 101000000, 0, 0, 0, 0, '00:00:00', 0, 300, 0, 0, 1, 1);

-- 66 schedule templates in six groups of eleven: recording, motion, tampering, video loss,
-- alarm input, picture capture. Day rows are keyed 8 x (template - 1) + 1 + day.
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (1, 'All-day Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (2, 'Weekday Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (3, 'Event Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (4, 'Template 01');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (5, 'Template 02');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (6, 'Template 03');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (7, 'Template 04');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (8, 'Template 05');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (9, 'Template 06');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (10, 'Template 07');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (11, 'Template 08');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (12, 'All-day Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (13, 'Weekday Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (14, 'Template 01');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (15, 'Template 02');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (16, 'Template 03');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (17, 'Template 04');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (18, 'Template 05');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (19, 'Template 06');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (20, 'Template 07');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (21, 'Template 08');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (22, 'Template 09');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (23, 'All-day Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (24, 'Weekday Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (25, 'Template 01');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (26, 'Template 02');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (27, 'Template 03');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (28, 'Template 04');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (29, 'Template 05');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (30, 'Template 06');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (31, 'Template 07');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (32, 'Template 08');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (33, 'Template 09');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (34, 'All-day Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (35, 'Weekday Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (36, 'Template 01');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (37, 'Template 02');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (38, 'Template 03');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (39, 'Template 04');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (40, 'Template 05');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (41, 'Template 06');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (42, 'Template 07');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (43, 'Template 08');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (44, 'Template 09');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (45, 'All-day Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (46, 'Weekday Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (47, 'Template 01');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (48, 'Template 02');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (49, 'Template 03');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (50, 'Template 04');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (51, 'Template 05');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (52, 'Template 06');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (53, 'Template 07');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (54, 'Template 08');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (55, 'Template 09');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (56, 'All-day Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (57, 'Weekday Template');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (58, 'Template 01');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (59, 'Template 02');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (60, 'Template 03');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (61, 'Template 04');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (62, 'Template 05');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (63, 'Template 06');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (64, 'Template 07');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (65, 'Template 08');
INSERT INTO TCfg_RecordScheduleTemplate (No, Name) VALUES (66, 'Template 09');
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (1, 0, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (2, 1, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (3, 2, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (4, 3, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (5, 4, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (6, 5, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (7, 6, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (8, 7, 1);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (9, 0, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (10, 1, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (11, 2, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (12, 3, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (13, 4, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (14, 5, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (15, 6, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (16, 7, 2);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (17, 0, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (18, 1, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (19, 2, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (20, 3, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (21, 4, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (22, 5, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (23, 6, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (24, 7, 3);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (25, 0, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (26, 1, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (27, 2, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (28, 3, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (29, 4, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (30, 5, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (31, 6, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (32, 7, 4);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (33, 0, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (34, 1, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (35, 2, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (36, 3, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (37, 4, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (38, 5, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (39, 6, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (40, 7, 5);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (41, 0, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (42, 1, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (43, 2, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (44, 3, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (45, 4, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (46, 5, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (47, 6, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (48, 7, 6);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (49, 0, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (50, 1, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (51, 2, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (52, 3, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (53, 4, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (54, 5, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (55, 6, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (56, 7, 7);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (57, 0, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (58, 1, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (59, 2, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (60, 3, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (61, 4, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (62, 5, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (63, 6, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (64, 7, 8);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (65, 0, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (66, 1, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (67, 2, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (68, 3, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (69, 4, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (70, 5, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (71, 6, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (72, 7, 9);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (73, 0, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (74, 1, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (75, 2, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (76, 3, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (77, 4, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (78, 5, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (79, 6, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (80, 7, 10);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (81, 0, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (82, 1, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (83, 2, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (84, 3, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (85, 4, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (86, 5, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (87, 6, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (88, 7, 11);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (89, 0, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (90, 1, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (91, 2, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (92, 3, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (93, 4, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (94, 5, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (95, 6, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (96, 7, 12);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (97, 0, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (98, 1, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (99, 2, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (100, 3, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (101, 4, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (102, 5, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (103, 6, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (104, 7, 13);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (105, 0, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (106, 1, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (107, 2, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (108, 3, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (109, 4, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (110, 5, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (111, 6, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (112, 7, 14);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (113, 0, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (114, 1, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (115, 2, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (116, 3, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (117, 4, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (118, 5, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (119, 6, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (120, 7, 15);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (121, 0, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (122, 1, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (123, 2, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (124, 3, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (125, 4, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (126, 5, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (127, 6, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (128, 7, 16);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (129, 0, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (130, 1, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (131, 2, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (132, 3, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (133, 4, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (134, 5, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (135, 6, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (136, 7, 17);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (137, 0, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (138, 1, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (139, 2, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (140, 3, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (141, 4, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (142, 5, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (143, 6, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (144, 7, 18);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (145, 0, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (146, 1, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (147, 2, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (148, 3, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (149, 4, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (150, 5, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (151, 6, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (152, 7, 19);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (153, 0, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (154, 1, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (155, 2, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (156, 3, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (157, 4, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (158, 5, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (159, 6, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (160, 7, 20);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (161, 0, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (162, 1, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (163, 2, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (164, 3, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (165, 4, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (166, 5, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (167, 6, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (168, 7, 21);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (169, 0, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (170, 1, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (171, 2, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (172, 3, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (173, 4, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (174, 5, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (175, 6, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (176, 7, 22);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (177, 0, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (178, 1, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (179, 2, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (180, 3, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (181, 4, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (182, 5, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (183, 6, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (184, 7, 23);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (185, 0, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (186, 1, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (187, 2, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (188, 3, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (189, 4, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (190, 5, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (191, 6, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (192, 7, 24);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (193, 0, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (194, 1, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (195, 2, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (196, 3, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (197, 4, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (198, 5, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (199, 6, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (200, 7, 25);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (201, 0, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (202, 1, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (203, 2, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (204, 3, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (205, 4, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (206, 5, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (207, 6, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (208, 7, 26);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (209, 0, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (210, 1, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (211, 2, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (212, 3, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (213, 4, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (214, 5, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (215, 6, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (216, 7, 27);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (217, 0, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (218, 1, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (219, 2, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (220, 3, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (221, 4, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (222, 5, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (223, 6, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (224, 7, 28);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (225, 0, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (226, 1, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (227, 2, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (228, 3, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (229, 4, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (230, 5, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (231, 6, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (232, 7, 29);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (233, 0, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (234, 1, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (235, 2, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (236, 3, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (237, 4, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (238, 5, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (239, 6, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (240, 7, 30);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (241, 0, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (242, 1, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (243, 2, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (244, 3, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (245, 4, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (246, 5, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (247, 6, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (248, 7, 31);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (249, 0, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (250, 1, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (251, 2, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (252, 3, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (253, 4, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (254, 5, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (255, 6, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (256, 7, 32);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (257, 0, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (258, 1, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (259, 2, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (260, 3, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (261, 4, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (262, 5, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (263, 6, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (264, 7, 33);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (265, 0, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (266, 1, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (267, 2, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (268, 3, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (269, 4, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (270, 5, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (271, 6, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (272, 7, 34);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (273, 0, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (274, 1, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (275, 2, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (276, 3, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (277, 4, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (278, 5, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (279, 6, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (280, 7, 35);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (281, 0, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (282, 1, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (283, 2, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (284, 3, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (285, 4, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (286, 5, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (287, 6, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (288, 7, 36);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (289, 0, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (290, 1, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (291, 2, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (292, 3, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (293, 4, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (294, 5, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (295, 6, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (296, 7, 37);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (297, 0, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (298, 1, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (299, 2, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (300, 3, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (301, 4, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (302, 5, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (303, 6, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (304, 7, 38);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (305, 0, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (306, 1, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (307, 2, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (308, 3, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (309, 4, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (310, 5, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (311, 6, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (312, 7, 39);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (313, 0, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (314, 1, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (315, 2, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (316, 3, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (317, 4, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (318, 5, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (319, 6, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (320, 7, 40);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (321, 0, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (322, 1, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (323, 2, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (324, 3, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (325, 4, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (326, 5, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (327, 6, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (328, 7, 41);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (329, 0, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (330, 1, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (331, 2, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (332, 3, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (333, 4, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (334, 5, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (335, 6, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (336, 7, 42);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (337, 0, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (338, 1, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (339, 2, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (340, 3, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (341, 4, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (342, 5, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (343, 6, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (344, 7, 43);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (345, 0, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (346, 1, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (347, 2, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (348, 3, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (349, 4, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (350, 5, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (351, 6, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (352, 7, 44);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (353, 0, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (354, 1, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (355, 2, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (356, 3, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (357, 4, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (358, 5, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (359, 6, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (360, 7, 45);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (361, 0, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (362, 1, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (363, 2, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (364, 3, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (365, 4, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (366, 5, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (367, 6, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (368, 7, 46);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (369, 0, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (370, 1, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (371, 2, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (372, 3, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (373, 4, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (374, 5, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (375, 6, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (376, 7, 47);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (377, 0, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (378, 1, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (379, 2, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (380, 3, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (381, 4, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (382, 5, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (383, 6, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (384, 7, 48);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (385, 0, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (386, 1, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (387, 2, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (388, 3, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (389, 4, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (390, 5, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (391, 6, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (392, 7, 49);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (393, 0, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (394, 1, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (395, 2, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (396, 3, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (397, 4, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (398, 5, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (399, 6, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (400, 7, 50);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (401, 0, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (402, 1, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (403, 2, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (404, 3, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (405, 4, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (406, 5, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (407, 6, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (408, 7, 51);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (409, 0, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (410, 1, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (411, 2, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (412, 3, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (413, 4, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (414, 5, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (415, 6, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (416, 7, 52);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (417, 0, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (418, 1, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (419, 2, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (420, 3, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (421, 4, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (422, 5, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (423, 6, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (424, 7, 53);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (425, 0, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (426, 1, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (427, 2, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (428, 3, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (429, 4, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (430, 5, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (431, 6, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (432, 7, 54);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (433, 0, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (434, 1, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (435, 2, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (436, 3, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (437, 4, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (438, 5, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (439, 6, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (440, 7, 55);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (441, 0, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (442, 1, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (443, 2, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (444, 3, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (445, 4, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (446, 5, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (447, 6, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (448, 7, 56);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (449, 0, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (450, 1, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (451, 2, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (452, 3, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (453, 4, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (454, 5, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (455, 6, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (456, 7, 57);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (457, 0, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (458, 1, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (459, 2, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (460, 3, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (461, 4, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (462, 5, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (463, 6, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (464, 7, 58);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (465, 0, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (466, 1, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (467, 2, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (468, 3, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (469, 4, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (470, 5, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (471, 6, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (472, 7, 59);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (473, 0, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (474, 1, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (475, 2, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (476, 3, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (477, 4, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (478, 5, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (479, 6, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (480, 7, 60);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (481, 0, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (482, 1, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (483, 2, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (484, 3, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (485, 4, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (486, 5, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (487, 6, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (488, 7, 61);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (489, 0, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (490, 1, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (491, 2, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (492, 3, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (493, 4, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (494, 5, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (495, 6, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (496, 7, 62);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (497, 0, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (498, 1, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (499, 2, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (500, 3, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (501, 4, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (502, 5, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (503, 6, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (504, 7, 63);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (505, 0, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (506, 1, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (507, 2, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (508, 3, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (509, 4, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (510, 5, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (511, 6, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (512, 7, 64);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (513, 0, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (514, 1, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (515, 2, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (516, 3, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (517, 4, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (518, 5, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (519, 6, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (520, 7, 65);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (521, 0, 66);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (522, 1, 66);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (523, 2, 66);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (524, 3, 66);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (525, 4, 66);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (526, 5, 66);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (527, 6, 66);
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo) VALUES (528, 7, 66);

-- Spans of the ready-made templates.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 1);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 2);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 3);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 4);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 5);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 6);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 7);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 8);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 9);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 10);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 11);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 12);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 13);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 17);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 18);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 19);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 20);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 21);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 22);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 23);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 1, 24);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 89);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 90);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 91);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 92);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 93);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 94);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 95);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 3, 96);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 3, 97);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 3, 98);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 3, 99);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 3, 100);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 3, 101);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 177);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 178);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 179);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 180);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 181);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 182);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 183);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 4, 184);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 4, 185);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 4, 186);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 4, 187);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 4, 188);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 4, 189);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 265);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 266);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 267);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 268);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 269);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 270);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 271);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 5, 272);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 5, 273);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 5, 274);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 5, 275);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 5, 276);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 5, 277);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 353);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 354);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 355);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 356);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 357);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 358);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 359);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 6, 360);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 6, 361);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 6, 362);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 6, 363);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 6, 364);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 6, 365);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 441);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 442);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 443);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 444);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 445);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 446);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 447);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('00:00:00', '23:59:59', 0, 448);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 449);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 450);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 451);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 452);
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES ('08:00:00', '17:59:59', 0, 453);
COMMIT;
