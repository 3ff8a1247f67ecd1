#!/usr/bin/env python3
"""Draws the time-bar artwork (plain shapes) next to this script. Standard library only."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, rows):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(png)


def image(width, height, paint):
    return [[paint(x, y) for x in range(width)] for y in range(height)]


CLEAR = (0, 0, 0, 0)


def groove(x, y):
    shade = 60 + 8 * min(y, 10 - y)
    return (shade, shade, shade, 255)


def background(x, y):
    shade = 48 - y // 4
    return (shade, shade, shade + 2, 255)


def arrow(left, fg):
    def paint(x, y):
        dx = x if left else (18 - x)
        if 5 <= dx <= 13 and abs(y - 9) <= (dx - 5):
            return fg + (255,)
        return (70, 70, 70, 255) if x in (0, 18) or y in (0, 18) else (40, 40, 40, 255)
    return paint


def magnifier(plus, ring, back):
    def paint(x, y):
        cx, cy = 13, 12
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if 49 <= d2 <= 81:
            return ring + (255,)
        if abs(y - cy) <= 1 and abs(x - cx) <= 4:
            return ring + (255,)
        if plus and abs(x - cx) <= 1 and abs(y - cy) <= 4:
            return ring + (255,)
        if x >= 19 and y >= 18 and abs((x - 19) - (y - 18)) <= 1:
            return ring + (255,)
        return back
    return paint


def small(sign):
    def paint(x, y):
        edge = x in (0, 18) or y in (0, 18)
        if edge:
            return (90, 90, 90, 255)
        if sign in "+-" and abs(y - 9) <= 1 and 4 <= x <= 14:
            return (220, 220, 220, 255)
        if sign == "+" and abs(x - 9) <= 1 and 4 <= y <= 14:
            return (220, 220, 220, 255)
        if sign in "<>":
            dx = (x - 4) if sign == "<" else (14 - x)
            if 0 <= dx <= 9 and abs(y - 9) <= dx // 2:
                return (220, 220, 220, 255)
        return (45, 45, 45, 255)
    return paint


def flag(x, y):
    if x in (3, 4) and 2 <= y <= 16:
        return (200, 200, 200, 255)
    if 5 <= x <= 15 and 2 <= y <= 9 - abs(x - 10) // 3:
        return (230, 160, 40, 255)
    return CLEAR


def menu(x, y):
    if 1 <= x <= 10 and y in (2, 3, 6, 7, 10):
        return (200, 200, 200, 255)
    return CLEAR


write_png("slider-left-bar.png", image(2, 11, groove))
write_png("slider-bar.png", image(2, 11, groove))
write_png("slider-right-bar.png", image(2, 11, groove))
write_png("timeslider_Background.png", image(6, 78, background))
write_png("move-left.png", image(19, 19, arrow(True, (210, 210, 210))))
write_png("move-right.png", image(19, 19, arrow(False, (210, 210, 210))))
write_png("zoomin.png", image(32, 26, magnifier(True, (210, 210, 210), CLEAR)))
write_png("zoomout.png", image(32, 26, magnifier(False, (210, 210, 210), CLEAR)))
write_png("zoom_hover.png", image(32, 26, lambda x, y: (80, 80, 80, 120)))
write_png("zoom_in.png", image(32, 26, lambda x, y: (40, 40, 40, 160)))
write_png("MultiMoveLeft.png", image(19, 19, small("<")))
write_png("MultiMoveRight.png", image(19, 19, small(">")))
write_png("MultiZoomin.png", image(19, 19, small("+")))
write_png("MultiZoomout.png", image(19, 19, small("-")))
write_png("Tag.png", image(18, 18, flag))
write_png("Menu.png", image(12, 12, menu))
