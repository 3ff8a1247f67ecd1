#!/usr/bin/env python3
"""Writes the database seeds of corpus/startup_rows (run from anywhere: python3 make_startup_seeds.py).

Small main databases (512-byte pages) with the tables of the shipped one (resources/sql/RevUzi.sql)
and the rows the start-up loads: NVRs, devices with channels and presets, stream-media servers,
groups with camera entries, e-maps, settings and mail, users with rights, the saved live view.
Beside a consistent one: rows that point nowhere, values of the wrong type or out of range, texts
longer than their fields, missing rows and tables, a view and a trigger that would never end, and
a damaged page."""
import os
import sqlite3
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
schema = os.path.join(here, "..", "..", "resources", "sql", "RevUzi.sql")
out = os.path.join(here, "corpus", "startup_rows")
os.makedirs(out, exist_ok=True)

LONG = "x" * 300
ENDLESS = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r)"

CONSISTENT = [
    "INSERT INTO TInfo_NVR (LSH, Name, Address, Port) VALUES (1, 'nvr', '127.0.0.1', 8000)",
    "INSERT INTO TInfo_Device (LSH, Name, Address, Port, RealChanNum, StarChanNo, DVRType) "
    "VALUES (1, 'dvr', '127.0.0.1', 8000, 2, 1, 3)",
    "INSERT INTO TInfo_Device (LSH, Name, Address, Port, RealChanNum, StarChanNo, DVRType) "
    "VALUES (2, 'ipc', '127.0.0.1', 8001, 1, 1, 0)",
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelType, ChannelNo, NVRLSH) VALUES (1, 'c1', 1, 0, 1, -1)",
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelType, ChannelNo, NVRLSH) VALUES (2, 'c2', 1, 0, 2, 1)",
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelType, ChannelNo, NVRLSH) VALUES (3, 'c3', 2, 1, 1, -1)",
    "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES ('door', 1, 1)",
    "INSERT INTO TInfo_SMS (LSH, Name, Address, Port, Protocol) VALUES (1, 'sms', '127.0.0.1', 554, 0)",
    "INSERT INTO TInfo_Group (LSH, Name, GroupIndex, Sequence) VALUES (1, 'hall', '1', 0)",
    "INSERT INTO TInfo_Group (LSH, Name, GroupIndex, Sequence) VALUES (2, 'yard', '2', 1)",
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, StreamType, SMSLSH, Sequence) "
    "VALUES (1, 's1', 1, 1, 0, -1, 0)",
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, StreamType, SMSLSH, Sequence) "
    "VALUES (2, 's2', 1, 3, 1, 1, 1)",
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, StreamType, SMSLSH, Sequence) "
    "VALUES (3, 's3', 2, 2, 0, -1, 0)",
    "INSERT INTO TInfo_Emap (LSH, Name, GroupLSH, MapFilePath, Scale) VALUES (1, 'map', 1, '/maps/hall.png', 1.5)",
    "INSERT INTO TInfo_HotSpot (EmapLSH, StreamLSH) VALUES (1, 1)",
    "INSERT INTO TInfo_AlarmGuard (DeviceLSH, NVRLSH) VALUES (1, -1)",
    "INSERT INTO TCfg_SystemParam (ConfigType, VideoFile, NetworkPerformance, IsAutoSyncTime, SyncTime) "
    "VALUES (1, '/video/', 1, 0, '03:00:00')",
    "INSERT INTO TCfg_Email (SMTPAddr, SMTPPort, EmailFrom, EmailTo) VALUES ('127.0.0.1', 25, 'a@x', 'b@x')",
    "INSERT INTO TInfo_User (LSH, Name, Password, Type, LoginTimes, LastLoginTime) "
    "VALUES (1, 'cm9vdA==', 'cm9vdA==', 0, 3, '2024-02-29 23:59:59')",
    "INSERT INTO TInfo_User (LSH, Name, Password, Type, LoginTimes, LastLoginTime) "
    "VALUES (2, 'b3A=', 'b3A=', 2, 0, '')",
    "INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, PermissionType) VALUES (2, 1, -1, 101)",
    "INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, PermissionType) VALUES (2, -1, 2, 11)",
    "INSERT INTO TState_Module (ModuleNo, Param2) VALUES (1, '4,1,0')",
    "INSERT INTO TState_Stream (ModuleNo, StreamLSH, Param1) VALUES (1, 1, 0)",
    "INSERT INTO TState_Group (ModuleNo, GroupLSH, Param2) VALUES (1, 1, '1,2,3')",
]


def database(name, statements, damage=None):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "seed.db")
        c = sqlite3.connect(path)
        c.execute("PRAGMA page_size = 512")
        with open(schema, encoding="utf-8") as f:
            c.executescript(f.read())
        # The schedules are not loaded at start-up; without them the seeds stay small.
        for table in ("TCfg_RecordSchedule", "TCfg_RecordScheduleTemplate", "TCfg_RecordingTime"):
            c.execute('DELETE FROM "%s"' % table)
        for statement in statements:
            c.execute(statement)
        c.commit()
        c.execute("VACUUM")
        c.close()
        with open(path, "rb") as f:
            data = bytearray(f.read())
    if damage:
        data = damage(data)
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes(data))


def broken_page(data):
    page = 512
    middle = (len(data) // page // 2) * page
    return data[:middle] + b"\xff" * page + data[middle + page:]


for old in os.listdir(out):
    os.remove(os.path.join(out, old))

database("consistent", CONSISTENT)
database("pointing_nowhere", CONSISTENT + [
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelNo, NVRLSH) VALUES (9, 'orphan', 77, 1, 88)",
    "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES ('none', 99, -5)",
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, SMSLSH) VALUES (7, 'lost', 1, 99, 55)",
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH) VALUES (8, 'homeless', 66, 1)",
    "INSERT INTO TInfo_Emap (LSH, Name, GroupLSH) VALUES (2, 'gone', 42)",
    "INSERT INTO TInfo_HotSpot (EmapLSH, StreamLSH) VALUES (2, 99)",
    "INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, PermissionType) VALUES (9, 99, 99, 101)",
    "INSERT INTO TState_Stream (ModuleNo, StreamLSH, Param1) VALUES (1, 99, -1)",
    "INSERT INTO TState_Group (ModuleNo, GroupLSH, Param2) VALUES (1, 99, ',,-1,abc,99999999999999999999')",
    "INSERT INTO TInfo_AlarmGuard (DeviceLSH, NVRLSH) VALUES (99, 98)",
])
database("wrong_types_and_ranges", CONSISTENT + [
    "INSERT INTO TInfo_Device (LSH, Name, Address, Port, RealChanNum, StarChanNo, DVRType, LoginType) "
    "VALUES (3, x'00ff6b', 1e308, -1, 2147483647, -2147483648, 9223372036854775807, 'text')",
    "INSERT INTO TInfo_Device (LSH, Name, Port, RealChanNum) VALUES (4, NULL, NULL, NULL)",
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelType, ChannelNo) VALUES (4, '%s', 3, 99, 4294967296)" % LONG,
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelType, ChannelNo) VALUES (5, 'dup', 3, 0, 1)",
    "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelType, ChannelNo) VALUES (6, 'dup', 3, 0, 1)",
    "INSERT INTO TInfo_Group (LSH, Name, GroupIndex, Sequence) VALUES (3, '%s', x'01', 2.5)" % LONG,
    "INSERT INTO TInfo_Group (LSH, Name, GroupIndex, Sequence) VALUES (4, 'hall', '1', 0)",
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, StreamType, Protocol, Sequence) "
    "VALUES (4, '%s', 3, 4, 99, -7, -1)" % LONG,
    "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, StreamType) VALUES (5, 'twice', 3, 4, 0)",
    "INSERT INTO TInfo_Emap (LSH, Name, GroupLSH, ViewXPos, ViewYPos, Scale) VALUES (3, 'x', 3, 1e300, -1e300, 'nan')",
    "INSERT INTO TInfo_NVR (LSH, Name, Port, LoginType) VALUES (2, '%s', 70000, -3)" % LONG,
    "INSERT INTO TInfo_SMS (LSH, Name, Port, Protocol) VALUES (2, NULL, -1, 99)",
    "UPDATE TCfg_SystemParam SET NetworkPerformance = 7, SyncTime = '99:99:99', LogRetentionTime = -1, "
    "DeviceConfigFile = '%s' WHERE ConfigType = 1" % ("d" * 400),
    "INSERT INTO TCfg_Email (SMTPAddr, SMTPPort) VALUES (NULL, 'port')",
    "INSERT INTO TInfo_User (LSH, Name, Password, Type, LoginTimes, LastLoginTime) "
    "VALUES (3, '%s', 'not base64 !', 7, -1, 'yesterday')" % LONG,
    "INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, PermissionType) VALUES (3, -1, -1, -1)",
    "UPDATE TState_Module SET Param2 = '%s' WHERE ModuleNo = 1" % ("9," * 500),
])
database("settings_missing", CONSISTENT + ["DELETE FROM TCfg_SystemParam", "DELETE FROM TCfg_Email"])
database("operator_listed_first", CONSISTENT + ["UPDATE TInfo_User SET Type = 2 WHERE LSH = 1"])
database("tables_missing", CONSISTENT + ["DROP TABLE TInfo_Preset", "DROP TABLE TState_Group"])
database("endless_device_view", CONSISTENT + [
    "DROP TABLE TInfo_Device",
    "CREATE VIEW TInfo_Device AS " + ENDLESS + " SELECT n AS LSH, 'v' AS Name, '' AS Address, '' AS UserName, "
    "'' AS UserPwd, 8000 AS Port, '' AS Identifier, '' AS IPServerAddr, '' AS MulticastAddr, 0 AS LoginType, "
    "0 AS InputChanNum, 0 AS InputIpChanNum, 0 AS RealChanNum, 0 AS RealIpChanNum, 0 AS ZeroChanNum, "
    "1 AS StarChanNo, -1 AS DVRType, '' AS IDForLoginIPServer, 80 AS ServerPort FROM r",
])
database("endless_trigger_on_stop", CONSISTENT + [
    "CREATE TRIGGER kx_endless AFTER UPDATE ON TInfo_Group BEGIN "
    "INSERT INTO TLog_System (Content) " + ENDLESS + " SELECT n FROM r; END",
    "CREATE TRIGGER kx_endless_stream AFTER UPDATE ON TInfo_Stream BEGIN "
    "INSERT INTO TLog_System (Content) " + ENDLESS + " SELECT n FROM r; END",
])
database("broken_page", CONSISTENT, damage=broken_page)
