#!/usr/bin/env python3
"""Writes a pseudo-translation catalogue: every message of the lupdate catalogue translated to its
source text between the markers "[~" and "~]".

Rich text keeps its markup: the markers go inside its first and last runs of text. Place markers
(%1, %n), accelerators (&) and tags stay as they are, so the text still works where the program
fills it in.

    pseudo_ts.py <lupdate output .ts> <pseudo .ts> [context named by a translated text ...]
"""

import re
import sys
import xml.etree.ElementTree as ET

OPEN = "[~"
CLOSE = "~]"
# Markup as the toolkit's rich text knows it; any other "<...>" is text.
TAG = re.compile(r"<(?:!DOCTYPE[^>]*|!--.*?--|/?(?:html|head|body|p|span|b|i|u|s|br|hr|font|a|div|table|tr|td|th|img|"
                 r"h[1-6]|ul|ol|li|qt|center|strong|em|big|small|sub|sup|pre|code|nobr|meta|style)\b[^>]*)>",
                 re.IGNORECASE | re.DOTALL)
HIDDEN = re.compile(r"<(head|style)\b.*?</\1\s*>", re.IGNORECASE | re.DOTALL)


def pseudo(source):
    """The source text with the markers around what the user reads: around the whole of a plain
    text, inside the first and the last run of text of rich text (its markup kept)."""
    if not source.strip():
        return source
    # Spans of markup and of parts never shown; what lies between them is read.
    hidden = [m.span() for m in HIDDEN.finditer(source)]
    tags = [m.span() for m in TAG.finditer(source)
            if not any(a <= m.start() < b for a, b in hidden)]
    covered = sorted(hidden + tags)
    shown = []
    at = 0
    for a, b in covered:
        if a > at:
            shown.append((at, a))
        at = max(at, b)
    if at < len(source):
        shown.append((at, len(source)))
    shown = [(a, b) for a, b in shown if source[a:b].strip()]
    if not shown:
        return OPEN + source + CLOSE
    first = shown[0][0] + len(source[shown[0][0]:shown[0][1]]) - len(source[shown[0][0]:shown[0][1]].lstrip())
    last = shown[-1][1] - (len(source[shown[-1][0]:shown[-1][1]]) - len(source[shown[-1][0]:shown[-1][1]].rstrip()))
    return source[:first] + OPEN + source[first:last] + CLOSE + source[last:]


def copy_context(context):
    return ET.fromstring(ET.tostring(context))


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    tree = ET.parse(argv[1])
    root = tree.getroot()
    # English plural rules: two forms for a numerus message.
    root.set("language", "en_US")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        translation.text = None
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    # Contexts the program names with a translated text (the tab names translate under the
    # window title as shown) are there under that text's pseudo translation too.
    for context in list(root.findall("context")):
        name = context.findtext("name")
        if name in argv[3:]:
            copy = copy_context(context)
            copy.find("name").text = pseudo(name)
            root.append(copy)
    with open(argv[2], "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
