#!/usr/bin/env python3
"""Draws the placeholder artwork of the client (plain shapes, no outside images).

Run from any folder; writes the PNG files next to this script and the resource list
KestrelUi.qrc (the images under ":/images/", the style sheet as ":/qss/Kestrel.qss").
Standard library only.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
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
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(png)


def canvas(width, height, colour=(0, 0, 0, 0)):
    return [[colour for _ in range(width)] for _ in range(height)]


def solid(width, height, colour):
    return canvas(width, height, colour + (255,))


def framed(width, height, fill, border, radius=0):
    img = canvas(width, height)
    for y in range(height):
        for x in range(width):
            if radius and not inside_rounded(x, y, width, height, radius):
                continue
            edge = x == 0 or y == 0 or x == width - 1 or y == height - 1
            img[y][x] = (border if edge else fill) + (255,)
    return img


def inside_rounded(x, y, width, height, radius):
    cx = min(max(x, radius), width - 1 - radius)
    cy = min(max(y, radius), height - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 0.5


def gradient(width, height, top, bottom, border=None):
    img = canvas(width, height)
    for y in range(height):
        t = y / max(1, height - 1)
        c = tuple(int(round(top[i] + (bottom[i] - top[i]) * t)) for i in range(3))
        for x in range(width):
            edge = border is not None and (x == 0 or y == 0 or x == width - 1 or y == height - 1)
            img[y][x] = (border if edge else c) + (255,)
    return img


def disc(width, height, fill, border, dot=None):
    img = canvas(width, height)
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    r = min(width, height) / 2.0 - 0.5
    for y in range(height):
        for x in range(width):
            d = math.hypot(x - cx, y - cy)
            if d <= r - 1:
                img[y][x] = fill + (255,)
                if dot is not None and d <= r / 2.5:
                    img[y][x] = dot + (255,)
            elif d <= r:
                img[y][x] = border + (255,)
    return img


def arrow(size, direction, colour):
    """A filled triangle pointing 'up', 'down', 'left' or 'right'."""
    img = canvas(size, size)
    half = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            u, v = {"down": (x, y), "up": (x, size - 1 - y), "right": (y, x), "left": (y, size - 1 - x)}[direction]
            top = size * 0.3
            depth = v - top
            if 0 <= depth <= size * 0.4 and abs(u - half) <= (size * 0.4 - depth) * 1.1:
                img[y][x] = colour + (255,)
    return img


def overlay(base, top):
    for y, row in enumerate(top):
        for x, px in enumerate(row):
            if px[3]:
                base[y][x] = px
    return base


def cross(size, colour, thickness=1.2):
    img = canvas(size, size)
    for y in range(size):
        for x in range(size):
            if abs(x - y) <= thickness / 2 or abs(x + y - (size - 1)) <= thickness / 2:
                if size * 0.25 <= x <= size * 0.75:
                    img[y][x] = colour + (255,)
    return img


def check_mark(size, colour):
    img = canvas(size, size)
    pts = [(size * 0.25, size * 0.5), (size * 0.42, size * 0.7), (size * 0.75, size * 0.3)]
    for y in range(size):
        for x in range(size):
            for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
                if math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= 1.0:
                    img[y][x] = colour + (255,)
    return img


GREY = (128, 128, 128)
DARK = (70, 70, 70)
LIGHT = (236, 236, 236)
WHITE = (255, 255, 255)
BLUE = (74, 144, 217)
PALE_BLUE = (200, 222, 245)


def save(path, img):
    write_png(path, len(img[0]), len(img), img)


def main():
    # Progress bar: grey groove, green filled part.
    save("public/ProgressBar/ProgressBarLeft.png", solid(4, 8, (90, 90, 90)))
    save("public/ProgressBar/ProgressBar.png", solid(4, 8, (120, 120, 120)))
    save("public/ProgressBar/ProgressBarRight.png", solid(4, 8, (90, 90, 90)))
    save("public/ProgressBar/ProgressBarLeftChunk.png", solid(4, 8, (40, 140, 40)))
    save("public/ProgressBar/ProgressBarChunk.png", solid(4, 8, (60, 180, 60)))
    save("public/ProgressBar/ProgressBarRightChunk.png", solid(4, 8, (30, 110, 30)))
    # Slider: grey groove, blue filled part, round handle.
    save("public/Slider/RightSlider.png", solid(6, 10, (150, 150, 150)))
    save("public/Slider/LeftSlider.png", solid(5, 10, BLUE))
    save("public/Slider/RadiobtnOff.png", disc(12, 14, WHITE, DARK))
    save("ControlPanel/ListView-hover.png", framed(80, 70, PALE_BLUE, BLUE, 4))
    # Buttons.
    save("button/button.png", gradient(16, 16, (250, 250, 250), (215, 215, 215), (150, 150, 150)))
    save("button/button_hover.png", gradient(16, 16, (235, 244, 253), (190, 215, 240), BLUE))
    save("button/button_disable.png", gradient(16, 16, (205, 205, 205), (185, 185, 185), (150, 150, 150)))
    save("button/config_right-arrow.png", arrow(9, "right", DARK))
    save("button/down-arrow.png", arrow(9, "down", DARK))
    # Line edits.
    save("public/lineEdit/edit_background.png", framed(8, 8, WHITE, (160, 160, 160)))
    save("public/lineEdit/editbox_hover.png", framed(8, 8, WHITE, BLUE))
    save("public/lineEdit/Editbox_disable.png", framed(8, 8, LIGHT, (190, 190, 190)))
    save("public/lineEdit/EditClear.png", overlay(disc(16, 16, (180, 180, 180), (180, 180, 180)), cross(16, WHITE, 1.6)))
    # Scroll bars.
    save("public/scrollbar/scrollbar-vertical-panel.png", solid(13, 16, (232, 232, 232)))
    save("public/scrollbar/scroll-horizontal-panel.png", solid(16, 13, (232, 232, 232)))
    save("public/scrollbar/scrollbar-vertical-handle.png", framed(13, 32, (190, 190, 190), (150, 150, 150), 3))
    save("public/scrollbar/scrollbar-horizontal-handle.png", framed(32, 13, (190, 190, 190), (150, 150, 150), 3))
    for name, direction in (("up", "up"), ("down", "down"), ("left", "left"), ("right", "right")):
        save("public/scrollbar/scrollbar-%sarrow.png" % name, arrow(15, direction, GREY))
        save("public/scrollbar/scrollbar-%sarrow-hover.png" % name, arrow(15, direction, DARK))
    # Check boxes.
    box = lambda border: framed(16, 16, WHITE, border)
    # Search box and busy box.
    for name, colour in (("SearchEdit", (160, 160, 160)), ("SearchEditHover", BLUE), ("SearchEditDisable", (190, 190, 190))):
        save("public/lineEdit/%s.png" % name, framed(8, 8, WHITE if name != "SearchEditDisable" else LIGHT, colour))
    save("public/lineEdit/Search.png", magnifier(23, DARK, LIGHT))
    save("public/lineEdit/SearchHover.png", magnifier(23, BLUE, PALE_BLUE))
    loading_gif("Loading.gif", 44, 8)
    save("public/CheckBox/uncheckbox.png", box(GREY))
    save("public/CheckBox/uncheckbox_hover.png", box(BLUE))
    save("public/CheckBox/checkbox.png", overlay(box(GREY), check_mark(16, DARK)))
    save("public/CheckBox/checkbox_hover.png", overlay(box(BLUE), check_mark(16, DARK)))
    partial = lambda border: overlay(box(border), [[(DARK + (255,)) if 4 <= x <= 11 and 4 <= y <= 11 else (0, 0, 0, 0)
                                                    for x in range(16)] for y in range(16)])
    save("public/CheckBox/PartiallyCheckBox.png", partial(GREY))
    save("public/CheckBox/PartiallyCheckBoxHover.png", partial(BLUE))
    # Tree views.
    save("public/TreeView/table_bg.png", framed(8, 8, WHITE, (193, 193, 193)))
    save("public/TreeView/tree_bg.png", framed(8, 8, WHITE, (170, 170, 170)))
    save("public/TreeView/ViewMidItem.png", solid(8, 26, PALE_BLUE))
    # Combo boxes.
    save("public/ComboBox/combox.png", framed(10, 10, WHITE, (160, 160, 160)))
    save("public/ComboBox/combox_hover.png", framed(10, 10, WHITE, BLUE))
    save("public/ComboBox/combox_disable.png", framed(10, 10, LIGHT, (160, 160, 160)))
    save("public/ComboBox/down_arrow.png", arrow(7, "down", DARK))
    save("public/ComboBox/down_arrow_disable.png", arrow(7, "down", (170, 170, 170)))
    save("public/ComboBox/comboBoxPathBtn_normal.png", overlay(framed(18, 18, LIGHT, GREY, 2),
         [[(DARK + (255,)) if y == 12 and x in (5, 9, 13) else (0, 0, 0, 0) for x in range(18)] for y in range(18)]))
    for name, colour in (("dateBox", DARK), ("dateBox_dis", (170, 170, 170)),
                         ("scheduleBox", BLUE), ("scheduleBox_dis", (170, 170, 170))):
        img = framed(18, 18, WHITE, colour)
        for x in range(18):
            img[4][x] = colour + (255,)
        save("public/ComboBox/%s.png" % name, img)
    # Spin boxes.
    save("public/SpinBox/spinBox_normal.png", framed(10, 10, WHITE, (160, 160, 160)))
    for state, fill, colour in (("normal", LIGHT, DARK), ("hover", PALE_BLUE, DARK), ("dis", LIGHT, (170, 170, 170))):
        save("public/SpinBox/spinBox_up_%s.png" % state, overlay(framed(23, 13, fill, (160, 160, 160)),
             shifted(arrow(9, "up", colour), 23, 13)))
        save("public/SpinBox/spinBox_down_%s.png" % state, overlay(framed(23, 13, fill, (160, 160, 160)),
             shifted(arrow(9, "down", colour), 23, 13)))
    # Radio buttons.
    save("public/Radio/RideoboxNoSelect.png", disc(16, 16, WHITE, GREY))
    save("public/Radio/RideoboxNoSelectHover.png", disc(16, 16, WHITE, BLUE))
    save("public/Radio/RideoboxSelect.png", disc(16, 16, WHITE, GREY, DARK))
    save("public/Radio/RideoboxSelectHover.png", disc(16, 16, WHITE, BLUE, DARK))
    # Dialog frames and title-bar buttons.
    save("Dialog/dialog_bg.png", dialog_frame(341, 309, 58))
    save("Dialog/dialog_bg2.png", dialog_frame(341, 309, 34))
    save("title/close.png", overlay(solid(20, 20, (64, 64, 64)), cross(20, WHITE, 1.6)))
    save("title/close_hover.png", overlay(solid(20, 20, (200, 50, 50)), cross(20, WHITE, 1.6)))
    save("title/full-screen.png", overlay(solid(20, 20, (64, 64, 64)), hollow(20, 5, WHITE)))
    save("title/back.png", overlay(solid(20, 20, (64, 64, 64)), hollow(20, 7, WHITE)))
    save("Player/Cif.png", framed(34, 20, (64, 64, 64), (120, 120, 120), 3))
    save("Player/4cif.png", framed(34, 20, (40, 80, 130), (120, 120, 120), 3))
    # Message box icon and the picture of a snapshot notice whose file is missing.
    save("Dialog/Info.png", info_icon(54))
    save("Import/importStream.png", missing_picture(120, 93))
    # Tab strip of the page container windows.
    save("Tab/tab_bg.png", gradient(8, 42, (58, 58, 58), (34, 34, 34)))
    save("Tab/TabSelect.png", gradient(16, 39, (96, 120, 150), (60, 80, 110), (40, 50, 70)))
    save("Tab/TabUnselect.png", gradient(16, 39, (80, 80, 80), (52, 52, 52), (40, 40, 40)))
    save("Tab/TabClose.png", cross(20, (210, 210, 210), 1.6))
    save("Tab/TabCloseHover.png", overlay(disc(20, 20, (200, 50, 50), (200, 50, 50)), cross(20, WHITE, 1.6)))
    save("Tab/DetailBtn.png", arrow(13, "down", (220, 220, 220)))
    # Volume pop-up.
    save("public/Volume/VolumeBg.png", framed(27, 128, (60, 60, 60), (30, 30, 30), 3))
    save("public/Volume/VolumeGroove.png", framed(6, 16, (120, 120, 120), (90, 90, 90)))
    save("public/Volume/VolumeThumb.png", disc(17, 19, LIGHT, GREY))
    save("public/Volume/VolumeThumbPress.png", disc(17, 19, PALE_BLUE, BLUE))
    # Photo strip.
    for side in ("left", "right"):
        save("public/PhotoBrowser/Photo-%s-btn.png" % side, overlay(solid(27, 42, (70, 70, 70)),
             shifted(arrow(13, side, (200, 200, 200)), 27, 42)))
        save("public/PhotoBrowser/Photo-%s-btn_hover.png" % side, overlay(solid(27, 42, (90, 90, 90)),
             shifted(arrow(13, side, WHITE), 27, 42)))
    save("public/PhotoBrowser/PhotoBrowser_bg_left.png", solid(6, 43, (50, 50, 50)))
    save("public/PhotoBrowser/PhotoBrowser_bg_mid.png", gradient(8, 43, (64, 64, 64), (44, 44, 44)))
    save("public/PhotoBrowser/PhotoBrowser_bg_right.png", solid(6, 43, (50, 50, 50)))
    # Camera picture of the photo strip's caption.
    save("MainView/Preview/Switchcamera.png", overlay(framed(30, 20, (88, 166, 220), (40, 100, 170), 3),
         shifted(disc(10, 10, WHITE, (40, 100, 170)), 30, 20)))
    # Picture group browser: the status button, the busy animation of a picture and the fold arrows.
    save("Import/Status.png", info_icon(16))
    for frame in range(1, 9):
        save("Import/Animation%d.png" % frame, busy_frame(32, frame))
    save("public/TreeView/TreeArrowUp.png", arrow(12, "up", GREY))
    save("public/TreeView/TreeArrowDown.png", arrow(12, "down", GREY))
    calendar_images()


def calendar_images():
    """Day cells, header pieces and arrows of the calendar, the time pickers and the date tile."""
    save("public/Calendar/CalendarNormal.png", framed(25, 22, (170, 170, 170), (150, 150, 150)))
    save("public/Calendar/CalendarHover.png", framed(25, 22, (200, 214, 230), BLUE))
    save("public/Calendar/CalendarFocus.png", framed(25, 22, (88, 166, 220), (40, 100, 170), 2))
    save("public/Calendar/WeekLeft.png", gradient(25, 20, (120, 120, 118), (100, 100, 98)))
    save("public/Calendar/WeekMiddle.png", gradient(25, 20, (120, 120, 118), (100, 100, 98)))
    save("public/Calendar/WeekRight.png", gradient(25, 20, (120, 120, 118), (100, 100, 98)))
    save("public/Calendar/CalendarPre.png", arrow(12, "left", WHITE))
    save("public/Calendar/CalendarNext.png", arrow(12, "right", WHITE))
    save("public/Calendar/TimeSelectBg.png", framed(12, 12, (230, 230, 230), (150, 150, 150), 2))
    save("public/Calendar/TimeSelectHover.png", framed(12, 12, (200, 214, 230), BLUE))
    save("public/calendar-background.png", gradient(100, 50, (235, 235, 230), (200, 200, 195), (120, 120, 120)))
    # Cursors of the schedule bar, one per kind of new period.
    for name, colour in (("Continuous", (103, 121, 254)), ("Event", (197, 113, 43)), ("Command", (141, 239, 41)),
                         ("Motion", (243, 186, 112)), ("OtherEvent", (155, 190, 255)), ("Alarm", (187, 63, 72)),
                         ("EventCommand", (245, 150, 125)), ("IPCOtherEvent", (170, 111, 254))):
        save("public/Schedule/%s.png" % name, framed(12, 16, colour, DARK))


def busy_frame(size, frame):
    """Eight dots on a ring, the one of this frame bright: one step of a busy animation."""
    import math
    img = canvas(size, size)
    centre = (size - 1) / 2.0
    for dot in range(8):
        angle = dot * math.pi / 4
        cx, cy = centre + size * 0.32 * math.cos(angle), centre + size * 0.32 * math.sin(angle)
        colour = WHITE if dot == frame % 8 else GREY
        for y in range(size):
            for x in range(size):
                if (x - cx) ** 2 + (y - cy) ** 2 <= (size * 0.09) ** 2:
                    img[y][x] = colour + (255,)
    return img


def shifted(img, width, height):
    out = canvas(width, height)
    oy = (height - len(img)) // 2
    ox = (width - len(img[0])) // 2
    for y, row in enumerate(img):
        for x, px in enumerate(row):
            if 0 <= y + oy < height and 0 <= x + ox < width:
                out[y + oy][x + ox] = px
    return out


def hollow(size, inset, colour):
    img = canvas(size, size)
    for y in range(inset, size - inset):
        for x in range(inset, size - inset):
            if x in (inset, size - inset - 1) or y in (inset, size - inset - 1):
                img[y][x] = colour + (255,)
    return img


def info_icon(size):
    """A blue disc with a white "i"."""
    img = disc(size, size, BLUE, (40, 100, 170))
    cx = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            dot = math.hypot(x - cx, y - size * 0.3) <= size * 0.07
            stem = abs(x - cx) <= size * 0.06 and size * 0.42 <= y <= size * 0.75
            if dot or stem:
                img[y][x] = WHITE + (255,)
    return img


def missing_picture(width, height):
    """A dark frame with a grey mountain outline: no picture to show."""
    img = framed(width, height, (40, 40, 40), GREY)
    for x in range(1, width - 1):
        peak = height * 0.3 + abs(x - width * 0.45) * 0.8
        for y in range(max(1, int(peak)), height - 1):
            if y >= height * 0.25:
                img[y][x] = (90, 90, 90, 255)
    return img


def dialog_frame(width, height, band):
    img = framed(width, height, (246, 246, 246), (90, 90, 90), 4)
    for y in range(1, min(band, height - 1)):
        for x in range(1, width - 1):
            if inside_rounded(x, y, width, height, 4):
                img[y][x] = (64, 64, 64, 255)
    return img


def magnifier(size, colour, background=None):
    """A lens with a handle towards the bottom right, on an optional framed background."""
    img = framed(size, size, background, (160, 160, 160)) if background else canvas(size, size)
    cx = cy = size * 0.42
    r = size * 0.22
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - cx, y - cy)
            ring = abs(d - r) <= 1.0
            t = (x - cx + y - cy) / 2.0
            handle = r + 0.5 <= t * math.sqrt(2) <= size * 0.5 and abs((x - cx) - (y - cy)) <= 1.6
            if ring or handle:
                img[y][x] = colour + (255,)
    return img


def write_gif(path, width, height, palette, frames, delay_cs):
    """An endlessly looping GIF; frames are lists of rows of palette indexes. LZW with a clear
    code before the code width could grow, so every code stays 9 bits wide."""
    def sub_blocks(data):
        out = bytearray()
        for i in range(0, len(data), 255):
            out.append(len(data[i:i + 255]))
            out += data[i:i + 255]
        return bytes(out) + b"\x00"

    def lzw(indexes):
        clear, end = 256, 257
        codes, run = [], 0
        for index in indexes:
            if run == 0:
                codes.append(clear)
            codes.append(index)
            run = (run + 1) % 250
        codes.append(end)
        bits, nbits, out = 0, 0, bytearray()
        for code in codes:
            bits |= code << nbits
            nbits += 9
            while nbits >= 8:
                out.append(bits & 0xFF)
                bits >>= 8
                nbits -= 8
        if nbits:
            out.append(bits & 0xFF)
        return bytes(out)

    table = bytearray()
    for i in range(256):
        table += bytes(palette[i] if i < len(palette) else (0, 0, 0))
    gif = b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF7, 0, 0) + bytes(table)
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        gif += b"\x21\xF9\x04" + struct.pack("<BHB", 0x09, delay_cs, 0) + b"\x00"
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        gif += b"\x08" + sub_blocks(lzw([i for row in frame for i in row]))
    gif += b"\x3B"
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(gif)


def loading_gif(path, size, count):
    """A ring of dots, one of them dark, moving round one step a frame (palette 0 transparent)."""
    palette = [(255, 255, 255), (200, 200, 200), BLUE]
    frames = []
    c = (size - 1) / 2.0
    for step in range(count):
        frame = [[0] * size for _ in range(size)]
        for k in range(count):
            a = 2 * math.pi * k / count
            dx, dy = c + size * 0.36 * math.cos(a), c + size * 0.36 * math.sin(a)
            for y in range(size):
                for x in range(size):
                    if math.hypot(x - dx, y - dy) <= size * 0.08:
                        frame[y][x] = 2 if k == step else 1
        frames.append(frame)
    write_gif(path, size, size, palette, frames, 10)


def write_qrc():
    images = []
    for folder, _, files in os.walk(HERE):
        for name in files:
            if name.endswith((".png", ".gif")):
                images.append(os.path.relpath(os.path.join(folder, name), HERE).replace(os.sep, "/"))
    lines = ['<RCC>', '  <qresource prefix="/">', '    <file alias="qss/Kestrel.qss">../qss/Kestrel.qss</file>']
    lines += ['    <file alias="images/%s">%s</file>' % (image, image) for image in sorted(images)]
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(HERE, "KestrelUi.qrc"), "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
    write_qrc()
