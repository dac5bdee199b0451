#!/usr/bin/python3
"""Builds the composing font from Noto Sans Batak.

The editor stores the letter KA as U+1BF4 and a consonant followed by vowel
sign U as one Lepcha-block code point; the composing font draws those as
Batak. This derives such a font from Noto Sans Batak (SIL Open Font License):
every Noto glyph is kept as it is, U+1BF4 takes the glyph of U+1BC2, and each
syllable code point gets a composite of the consonant and vowel sign U placed
where Noto's own mark anchors put it, so it looks like the letter followed by
U+1BEE shaped normally. The final consonant signs attach to a syllable as they
do to its letter.

Only python3 and fontTools (Debian's python3-fonttools) are needed.
"""

import argparse
import copy
import re
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables
from fontTools.ttLib.tables._g_l_y_f import (
    Glyph, GlyphComponent, ROUND_XY_TO_GRID, USE_MY_METRICS)

FAMILY = "Kelimantra FreeSerif Medium"
POSTSCRIPT_NAME = "KelimantraFreeSerifMedium"
VERSION = "1.000"

KA = 0x1BF4
HA = 0x1BC2
VOWEL_U = 0x1BEE

# Lepcha code point -> the Batak consonant it stands for, followed by U.
# U+1C0E (PA-2 with U) is left out: PA-2 (U+1BF8) has no documented shape.
# KA has no code point of its own in Noto; it uses HA's glyph.
SYLLABLES = {
    0x1C23: 0x1BC0,  # A
    0x1C1D: 0x1BC2,  # HA
    0x1C00: KA,
    0x1C13: 0x1BC5,  # BA
    0x1C0F: 0x1BC7,  # PA
    0x1C0D: 0x1BC9,  # NA
    0x1C22: 0x1BCB,  # WA
    0x1C03: 0x1BCE,  # GA
    0x1C08: 0x1BD0,  # JA
    0x1C0C: 0x1BD1,  # DA
    0x1C1B: 0x1BD2,  # RA
    0x1C15: 0x1BD4,  # MA
    0x1C0A: 0x1BD6,  # southern TA
    0x1C20: 0x1BD8,  # SA
    0x1C1A: 0x1BDB,  # YA
    0x1C05: 0x1BDD,  # NGA
    0x1C1C: 0x1BDE,  # LA
    0x1C09: 0x1BE0,  # NYA
    0x1C17: 0x1BE2,  # NDA
}

# Features HarfBuzz applies by default to a Batak run; only these can turn
# consonant + U into something else than the two glyphs.
DEFAULT_GSUB_FEATURES = {"ccmp", "locl", "rlig", "liga", "clig", "calt",
                         "rclt", "pref", "abvs", "blws", "pres", "psts"}
DEFAULT_GPOS_FEATURES = {"mark", "abvm", "blwm", "mkmk", "dist", "kern"}


def feature_lookups(table, tags):
    """Lookup indices the given features use, in lookup-list order."""
    if table is None or table.table.FeatureList is None:
        return []
    indices = set()
    for record in table.table.FeatureList.FeatureRecord:
        if record.FeatureTag in tags:
            indices.update(record.Feature.LookupListIndex)
    return sorted(indices)


def subtables(lookup, extension_type):
    for sub in lookup.SubTable:
        if lookup.LookupType == extension_type:
            yield sub.ExtSubTable.LookupType, sub.ExtSubTable
        else:
            yield lookup.LookupType, sub


def ligature_for(font, base, mark):
    """The ligature glyph Noto substitutes for base + mark, or None."""
    gsub = font.get("GSUB")
    for index in feature_lookups(gsub, DEFAULT_GSUB_FEATURES):
        lookup = gsub.table.LookupList.Lookup[index]
        for kind, sub in subtables(lookup, 7):
            if kind != 4:
                continue
            for lig in sub.ligatures.get(base, []):
                if lig.Component == [mark]:
                    return lig.LigGlyph
    return None


def mark_offset(font, base, mark):
    """Where the mark's origin goes relative to the base's origin.

    The last mark-to-base lookup that covers both wins, as in a shaper.
    """
    gpos = font.get("GPOS")
    found = None
    for index in feature_lookups(gpos, DEFAULT_GPOS_FEATURES):
        lookup = gpos.table.LookupList.Lookup[index]
        for kind, sub in subtables(lookup, 9):
            if kind != 4 or sub.Format != 1:
                continue
            marks = sub.MarkCoverage.glyphs
            bases = sub.BaseCoverage.glyphs
            if mark not in marks or base not in bases:
                continue
            mark_record = sub.MarkArray.MarkRecord[marks.index(mark)]
            base_record = sub.BaseArray.BaseRecord[bases.index(base)]
            base_anchor = base_record.BaseAnchor[mark_record.Class]
            if base_anchor is None:
                continue
            mark_anchor = mark_record.MarkAnchor
            found = (base_anchor.XCoordinate - mark_anchor.XCoordinate,
                     base_anchor.YCoordinate - mark_anchor.YCoordinate)
    return found


def attach_marks_to_syllables(font, syllables):
    """Lets the marks that can follow a syllable (the final consonants NG
    and H) sit on the composite just as they sit on its letter, which they
    reach past vowel sign U when shaped separately.

    syllables: composite glyph -> its base letter's glyph, in glyph order.
    """
    gpos = font.get("GPOS")
    if gpos is None:
        return
    for lookup in gpos.table.LookupList.Lookup:
        for kind, sub in subtables(lookup, 9):
            if kind != 4 or sub.Format != 1:
                continue
            bases = sub.BaseCoverage.glyphs
            for composite, letter in syllables.items():
                if letter in bases and composite not in bases:
                    bases.append(composite)
                    sub.BaseArray.BaseRecord.append(
                        copy.deepcopy(sub.BaseArray.BaseRecord[bases.index(letter)]))
            sub.BaseArray.BaseCount = len(sub.BaseArray.BaseRecord)


def shape_lepcha_as_batak(font):
    """A shaper sees the syllables as Lepcha and the marks after them as part
    of the same run, so Lepcha must get Batak's features for those marks to
    attach."""
    for tag in ("GSUB", "GPOS"):
        if tag not in font:
            continue
        records = font[tag].table.ScriptList.ScriptRecord
        batak = next((r for r in records if r.ScriptTag == "batk"), None)
        if batak is None or any(r.ScriptTag == "lepc" for r in records):
            continue
        lepcha = otTables.ScriptRecord()
        lepcha.ScriptTag = "lepc"
        lepcha.Script = copy.deepcopy(batak.Script)
        records.append(lepcha)
        records.sort(key=lambda r: r.ScriptTag)
        font[tag].table.ScriptList.ScriptCount = len(records)


def component(name, x, y, flags=0):
    comp = GlyphComponent()
    comp.glyphName = name
    comp.x, comp.y = x, y
    comp.flags = flags | ROUND_XY_TO_GRID
    return comp


def add_syllables(font, cmap):
    """Adds a composite per syllable; returns code point -> glyph name."""
    glyf, hmtx = font["glyf"], font["hmtx"]
    mark = cmap[VOWEL_U]
    mark_advance = hmtx[mark][0]
    order = font.getGlyphOrder()
    classes = font["GDEF"].table.GlyphClassDef.classDefs
    mapping = {}
    composites = {}
    for code, letter in SYLLABLES.items():
        base = cmap[HA if letter == KA else letter]
        ligature = ligature_for(font, base, mark)
        if ligature is not None:
            mapping[code] = ligature
            continue
        offset = mark_offset(font, base, mark)
        if offset is None:
            sys.exit(f"no mark anchor for U+{VOWEL_U:04X} on {base}")
        name = f"{base}_{mark}"
        if name not in glyf:
            glyph = Glyph()
            glyph.numberOfContours = -1
            # The base's metrics are the syllable's: the mark adds no advance
            # once attached.
            glyph.components = [component(base, 0, 0, USE_MY_METRICS),
                                component(mark, *offset)]
            glyf[name] = glyph
            glyph.recalcBounds(glyf)
            advance = hmtx[base][0]
            if classes.get(mark) != 3:
                advance += mark_advance
            hmtx[name] = (advance, glyph.xMin)
            if name not in order:
                order.append(name)
            classes[name] = 1
            composites[name] = base
        mapping[code] = name
    font.setGlyphOrder(order)
    attach_marks_to_syllables(font, composites)
    shape_lepcha_as_batak(font)
    return mapping


def rename(font):
    """Gives the font its own names, keeping copyright and licence.

    The licence asks a modified font not to go by the original's name.
    """
    name = font["name"]
    old = {rec.nameID: rec.toUnicode() for rec in name.names
           if rec.platformID == 3}
    upstream_version = old.get(5, "").replace("Version ", "")
    names = {
        0: old.get(0),
        1: FAMILY,
        2: "Regular",
        3: f"{VERSION};UKWN;{POSTSCRIPT_NAME}",
        4: FAMILY,
        5: f"Version {VERSION}; derived from Noto Sans Batak {upstream_version}",
        6: POSTSCRIPT_NAME,
        8: old.get(8),
        9: old.get(9),
        10: "Noto Sans Batak, unchanged, with the letter KA at U+1BF4 and "
            "consonants with vowel sign U as single glyphs at Lepcha-block "
            "code points, for the Mirong editor.",
        12: old.get(12),
        13: old.get(13),
        14: old.get(14),
    }
    name.names = []
    for name_id, text in names.items():
        if text:
            name.setName(text, name_id, 3, 1, 0x409)


def ofl_text(copyright_path):
    """The OFL 1.1 text from a Debian copyright file, unindented."""
    with open(copyright_path, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^License: OFL-1\.1\n((?:[ \t].*\n?)+)", text,
                      re.MULTILINE)
    if not match:
        sys.exit(f"{copyright_path}: no OFL-1.1 licence text")
    lines = []
    for line in match.group(1).splitlines():
        line = line[1:] if line.startswith(" ") else line.lstrip("\t")
        lines.append("" if line == "." else line)
    return "\n".join(lines).strip() + "\n"


def upstream_copyright(copyright_path):
    """The copyright lines of the Noto fonts in the Debian copyright file."""
    with open(copyright_path, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^Files: \*\nCopyright:\n((?:[ \t].*\n)+)", text,
                      re.MULTILINE)
    if not match:
        return []
    return ["Copyright " + line.strip().rstrip(".") + "."
            for line in match.group(1).splitlines() if line.strip()]


def licence_file(font, copyright_path):
    name = font["name"]
    return (
        f"{FAMILY}\n"
        f"{'=' * len(FAMILY)}\n\n"
        "This font is a modified version of Noto Sans Batak (Debian package\n"
        "fonts-noto-core), built by the Mirong editor's build. It keeps every\n"
        "glyph of Noto Sans Batak unchanged and adds the letter KA at U+1BF4\n"
        "and composites of consonant + vowel sign U at Lepcha-block code\n"
        "points, with mark positioning for them copied from their letters.\n"
        "It has been renamed, as the licence asks of modified\n"
        "versions, and is licensed under the SIL Open Font License 1.1 below,\n"
        "as Noto Sans Batak is.\n\n"
        f"{name.getDebugName(0)}\n"
        + "".join(line + "\n" for line in upstream_copyright(copyright_path))
        + "\n"
        f"{ofl_text(copyright_path)}")


def build(source, output, licence, copyright_path):
    font = TTFont(source, recalcTimestamp=False)
    cmap = font.getBestCmap()
    for code in (HA, VOWEL_U):
        if code not in cmap:
            sys.exit(f"{source}: no glyph for U+{code:04X}")

    mapping = add_syllables(font, cmap)
    mapping[KA] = cmap[HA]
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap.update(mapping)

    rename(font)
    font["OS/2"].achVendID = "UKWN"
    font["head"].fontRevision = float(VERSION)
    # The signature is Google's and no longer matches.
    if "DSIG" in font:
        del font["DSIG"]
    font["maxp"].recalc(font)
    font.save(output)

    with open(licence, "w", encoding="utf-8") as f:
        f.write(licence_file(font, copyright_path))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True,
                        help="NotoSansBatak-Regular.ttf")
    parser.add_argument("--copyright", required=True,
                        help="Debian copyright file of fonts-noto-core")
    parser.add_argument("--output", required=True, help="font to write")
    parser.add_argument("--licence", required=True, help="OFL.txt to write")
    args = parser.parse_args()
    build(args.source, args.output, args.licence, args.copyright)


if __name__ == "__main__":
    main()
