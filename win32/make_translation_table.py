#!/usr/bin/env python3
"""Writes the Windows program's translation table from a Qt Linguist .ts
file, the same source as the Qt window's translations: one row per finished
translation, as UTF-16 literals of context, English text and translation.

Usage: make_translation_table.py TS_FILE OUTPUT_INC
"""

import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    # Every code unit outside printable ASCII escaped, so that the table's
    # bytes never depend on the compiler's source character set.
    out = []
    for unit in text.encode("utf-16-le").decode("utf-16-le"):
        code = ord(unit)
        if 0x20 <= code < 0x7F and unit not in '"\\?':
            out.append(unit)
        elif code > 0xFFFF:
            out.append(f"\\U{code:08X}")
        else:
            # An octal escape ends after three digits, whatever follows it.
            out.append(f"\\u{code:04X}" if code >= 0xA0 else f"\\{code:03o}")
    return 'u"' + "".join(out) + '"'


def main():
    ts_file, output = sys.argv[1:3]
    rows = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if not translation.text:
                continue
            rows.append((name, message.findtext("source") or "", translation.text))
    with open(output, "w", encoding="ascii") as table:
        table.write("// Made by make_translation_table.py from translations/mirong_id.ts.\n")
        for context, source, translation in rows:
            table.write(f"{{{literal(context)}, {literal(source)}, {literal(translation)}}},\n")


if __name__ == "__main__":
    main()
