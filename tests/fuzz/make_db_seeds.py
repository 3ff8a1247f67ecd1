#!/usr/bin/env python3
"""Writes the database seeds of corpus/db_import (run from anywhere: python3 make_db_seeds.py).

Small files (512-byte pages) with the tables of the shipped main database (resources/sql/RevUzi.sql)
and only a few rows, whose values carry the marker text "kxmark" next to SQL that would do harm if
it were ever run; beside them files with hostile names, other versions, damage, or no database."""
import os
import sqlite3
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
schema = os.path.join(here, "..", "..", "resources", "sql", "RevUzi.sql")
out = os.path.join(here, "corpus", "db_import")
os.makedirs(out, exist_ok=True)
EVIL = "kxmark'); DROP TABLE TInfo_User; --"


def database(name, version, extra=(), damage=None):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "seed.db")
        c = sqlite3.connect(path)
        c.execute("PRAGMA page_size = 512")
        with open(schema, encoding="utf-8") as f:
            c.executescript(f.read())
        tables = [r[0] for r in c.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
        for table in tables:
            if table not in ("TCfg_SystemParam", "sqlite_sequence"):
                c.execute('DELETE FROM "%s"' % table)
        c.execute("DELETE FROM TCfg_SystemParam WHERE ConfigType != 0")
        c.execute("UPDATE TCfg_SystemParam SET DatabaseVersion = ?", (version,))
        c.execute("INSERT INTO TCfg_SystemParam (ConfigType, DatabaseVersion, SyncTime) VALUES (1, ?, ?)",
                  (version, EVIL))
        c.execute("INSERT INTO TInfo_Device (Name, Address, Port) VALUES (?, '127.0.0.1', 8000)", (EVIL,))
        c.execute("INSERT INTO TInfo_Device (Name, Address, Port) VALUES (x'6b786d61726b00ff', NULL, 1e308)")
        c.execute("INSERT INTO TInfo_User (Name, Password) VALUES ('admin', ?)", (EVIL,))
        c.execute("INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH) VALUES (1, 1)")
        c.execute("INSERT INTO TLog_Operation (Content) VALUES (?)", (EVIL,))
        c.execute("INSERT INTO TInfo_ClipFile (ChannelLSH) VALUES (1)")
        for statement in extra:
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


for old in os.listdir(out):
    os.remove(os.path.join(out, old))
database("same_version", 101000000)
database("older_version", 100009999)
database("between_versions", 100019999)
database("higher_version", 999999999)
database("hostile_names", 101000000, [
    'CREATE TABLE "TInfo_Group""; DROP TABLE TInfo_User; --" ("kxmark"")--" TEXT)',
    'INSERT INTO "TInfo_Group""; DROP TABLE TInfo_User; --" VALUES (\'kxmark\')',
    'CREATE TABLE TSpecial1 (Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 INTEGER)',
    "INSERT INTO TSpecial1 VALUES ('kxmark', 1, 'kxmark''); --', 2)",
    "DROP TABLE TInfo_Emap",
    "CREATE VIEW TInfo_Emap AS SELECT 'kxmark' AS Name",
    "CREATE TRIGGER kxmark_trigger AFTER INSERT ON TInfo_Device BEGIN DELETE FROM TInfo_User; END",
])
database("resource", 1, ["CREATE TABLE TMatrix (LSH INTEGER PRIMARY KEY, Name TEXT)",
                         "INSERT INTO TMatrix VALUES (1, 'kxmark')"])
database("cut_short", 101000000, damage=lambda d: d[:len(d) // 2])
database("broken_page", 101000000, damage=lambda d: d[:2048] + bytes(512) + d[2560:])
with open(os.path.join(out, "not_a_database"), "wb") as f:
    f.write(b"SQLite format 3\x00 but nothing else kxmark")
