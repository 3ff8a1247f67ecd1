#!/usr/bin/env python3
"""Writes the database seeds of corpus/db_import (run from anywhere: python3 make_db_seeds.py).

Small files (512-byte pages) in the layout of the main database, their values carrying the marker
text "kxmark" next to SQL that would do harm if it were ever run."""
import os
import sqlite3
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "corpus", "db_import")
os.makedirs(out, exist_ok=True)
EVIL = "kxmark'); DROP TABLE TInfo_User; --"


def database(name, version, extra=None, damage=None):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "seed.db")
        c = sqlite3.connect(path)
        c.execute("PRAGMA page_size = 512")
        c.execute("CREATE TABLE TCfg_SystemParam (ConfigType INTEGER DEFAULT 0, DatabaseVersion INTEGER,"
                  " NetworkPerformance INTEGER, SyncTime VARCHAR(8))")
        c.execute("INSERT INTO TCfg_SystemParam VALUES (0, ?, 0, '00:00:00')", (version,))
        c.execute("INSERT INTO TCfg_SystemParam VALUES (1, ?, 1, ?)", (version, EVIL))
        c.execute("CREATE TABLE TInfo_Device (LSH INTEGER PRIMARY KEY, Name VARCHAR(64), Address VARCHAR(64),"
                  " Port INTEGER)")
        c.execute("INSERT INTO TInfo_Device VALUES (1, ?, '127.0.0.1', 8000)", (EVIL,))
        c.execute("INSERT INTO TInfo_Device VALUES (2, x'6b786d61726b00ff', NULL, 1e308)")
        c.execute("CREATE TABLE TInfo_User (LSH INTEGER PRIMARY KEY, Name VARCHAR(128), Password VARCHAR(128),"
                  " Type INTEGER)")
        c.execute("INSERT INTO TInfo_User VALUES (1, 'admin', ?, 0)", (EVIL,))
        c.execute("CREATE TABLE TCfg_RecordSchedule (LSH INTEGER PRIMARY KEY, DayOfWeek INTEGER,"
                  " TemplateNo INTEGER)")
        c.executemany("INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) VALUES (?, ?)",
                      [(d, t) for t in (1, 2, 5) for d in range(7)])
        c.execute("CREATE TABLE TInfo_UserPermission (UserLSH INTEGER, DeviceLSH INTEGER, StreamLSH INTEGER,"
                  " PermissionType INTEGER)")
        c.execute("INSERT INTO TInfo_UserPermission VALUES (1, 1, -1, 3)")
        c.execute("CREATE TABLE TLog_Operation (LSH INTEGER PRIMARY KEY, HappenTime VARCHAR(19), LogType INTEGER,"
                  " Content VARCHAR(256))")
        c.execute("INSERT INTO TLog_Operation VALUES (1, '2024-01-01 00:00:00', 7, ?)", (EVIL,))
        if extra:
            for statement in extra:
                c.execute(statement)
        c.commit()
        c.close()
        with open(path, "rb") as f:
            data = bytearray(f.read())
    if damage:
        data = damage(data)
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes(data))


database("same_version", 101000000)
database("older_version", 100009999)
database("between_versions", 100019999)
database("higher_version", 999999999)
database("hostile_names", 101000000, [
    'CREATE TABLE "TInfo_Group""; DROP TABLE TInfo_User; --" ("kxmark"")--" TEXT)',
    'INSERT INTO "TInfo_Group""; DROP TABLE TInfo_User; --" VALUES (\'kxmark\')',
    'CREATE TABLE TSpecial1 ("Symbol1" TEXT, "kxmark""x" INTEGER)',
    "INSERT INTO TSpecial1 VALUES ('kxmark', 1)",
    "CREATE VIEW TInfo_Emap AS SELECT 'kxmark' AS Name",
    "CREATE TRIGGER kxmark_trigger AFTER INSERT ON TInfo_Device BEGIN DELETE FROM TInfo_User; END",
])
database("resource", 1, ["CREATE TABLE TMatrix (LSH INTEGER PRIMARY KEY, Name TEXT)",
                         "INSERT INTO TMatrix VALUES (1, 'kxmark')"])
database("cut_short", 101000000, damage=lambda d: d[:len(d) // 2])
database("broken_page", 101000000, damage=lambda d: d[:1024] + bytes(512) + d[1536:])
with open(os.path.join(out, "not_a_database"), "wb") as f:
    f.write(b"SQLite format 3\x00 but nothing else kxmark")
