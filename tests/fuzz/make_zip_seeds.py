#!/usr/bin/env python3
"""Writes the .zip seeds of corpus/zip_import (run from anywhere: python3 make_zip_seeds.py)."""
import io
import os
import stat
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "corpus", "zip_import")
os.makedirs(out, exist_ok=True)


def archive(name, entries):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
        for entry in entries:
            if isinstance(entry, zipfile.ZipInfo):
                z.writestr(entry, b"target")
            else:
                z.writestr(entry[0], entry[1])
    with open(os.path.join(out, name), "wb") as f:
        f.write(buf.getvalue())


archive("one_db", [("RevUzi.db", b"SQLite format 3\x00" + b"\x00" * 84)])
archive("folder_entries", [("maintain/", b""), ("maintain/RevUzi.db", b"x" * 200)])
archive("dot_dot", [("../escape.txt", b"bad"), ("ok.txt", b"good")])
archive("absolute", [("/tmp/kestrel-abs.txt", b"bad")])
link = zipfile.ZipInfo("link")
link.create_system = 3
link.external_attr = (stat.S_IFLNK | 0o777) << 16
archive("symlink", [link])
