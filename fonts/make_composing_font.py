#!/usr/bin/python3
"""Builds the composing font from Noto Sans Batak and a few other Noto fonts.

The editor stores the letter KA as U+1BF4 and a consonant followed by vowel
sign U as one Lepcha-block code point; the composing font draws those as
Batak. This derives such a font from Noto Sans Batak (SIL Open Font License):
every Noto glyph is kept as it is, U+1BF4 takes the glyph of U+1BC2, and each
syllable code point gets a composite of the consonant and vowel sign U placed
where Noto's own mark anchors put it, so it looks like the letter followed by
U+1BEE shaped normally. The final consonant signs attach to a syllable as they
do to its letter.

The window draws its captions and texts in this font too, so it also carries
the Latin letters, digits and punctuation and the Greek letters of Noto Serif,
the Coptic letter of Noto Sans Coptic, the Devanagari digits of Noto Serif
Devanagari and the three Sundanese letters of the disabled keys from Noto Sans
Sundanese (all under the same licence): nothing the window shows or writes
needs a fallback font. The letters from U+1BF7 on, which no font draws, get a dotted
box showing their code point. The same glyphs are written twice, under the
composing family and under the window's family "Kelimantra FreeSerif".

The syllables are the rows of the program's composition table, read from
core/script/vowelsignu.h (--compose-table), so there is one table for typing U,
the standard Unicode conversions and the font.

Only python3 and fontTools (Debian's python3-fonttools) are needed.
"""

import argparse
import copy
import re
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables
from fontTools.ttLib.tables._g_l_y_f import (
    Glyph, GlyphComponent, ROUND_XY_TO_GRID, USE_MY_METRICS)

# Family -> PostScript name. The first is the composing font; the window and
# some keys ask for the second.
FAMILIES = {
    "Kelimantra FreeSerif Medium": "KelimantraFreeSerifMedium",
    "Kelimantra FreeSerif": "KelimantraFreeSerif",
}
VERSION = "1.001"

KA = 0x1BF4
HA = 0x1BC2
VOWEL_U = 0x1BEE

# Letters no font draws: each shows as a dotted box holding its code point.
PLACEHOLDERS = (0x1BF7, 0x1BF8, 0x1BF9)
# A placeholder letter's U attaches as it does to this letter: PA-2 as PA.
PLACEHOLDER_LOOKS_LIKE = {0x1BF8: 0x1BC7}

# The syllables come from the composition table of the program itself
# (kComposeTable in core/script/vowelsignu.h), so that what typing U composes,
# what the conversions read and what the font draws cannot drift apart.
COMPOSE_TABLE_NAME = "kComposeTable"
COMPOSE_ROW = re.compile(r'\{0x([0-9A-Fa-f]{4}),\s*u"((?:\\u[0-9A-Fa-f]{4})+)"\},?')


def read_compose_table(header_path):
    """The rows of kComposeTable as (looked-for code, [replacement codes]).

    Stops the build with a message if the table is not where it was or its
    rows are not written as '{0x1BC5, u"\\u1C13"},' with optional comments.
    """
    def fail(why):
        sys.exit(f"{header_path}: {why}; the font script reads {COMPOSE_TABLE_NAME} from it, "
                 "so update read_compose_table() along with the table's format")

    try:
        with open(header_path, encoding="utf-8") as header:
            text = header.read()
    except OSError as error:
        fail(f"cannot be read ({error.strerror})")
    head = re.search(r"std::array<ComposeRow,\s*(\d+)>\s*" + COMPOSE_TABLE_NAME + r"\s*=\s*\{\{", text)
    if head is None:
        fail(f"no 'std::array<ComposeRow, N> {COMPOSE_TABLE_NAME} = {{{{'")
    close = text.find("}};", head.end())
    if close < 0:
        fail(f"{COMPOSE_TABLE_NAME} does not end with '}}}};'")
    rows = []
    for number, line in enumerate(text[head.end():close].splitlines(), 1):
        code = line.split("//", 1)[0].strip()
        if not code:
            continue
        match = COMPOSE_ROW.fullmatch(code)
        if match is None:
            fail(f"line {number} of {COMPOSE_TABLE_NAME} is not a row: {line.strip()!r}")
        replacement = [int(unit, 16) for unit in re.findall(r"\\u([0-9A-Fa-f]{4})", match.group(2))]
        rows.append((int(match.group(1), 16), replacement))
    if len(rows) != int(head.group(1)):
        fail(f"{COMPOSE_TABLE_NAME} declares {head.group(1)} rows but {len(rows)} were read")
    return rows


def syllables_of(rows):
    """From the table's rows with a composed code point: {syllable: letter}
    for the letters the font has (KA included, drawn as HA) and
    {syllable: (placeholder, letter it looks like)} for the placeholders."""
    syllables = {}
    placeholder_syllables = {}
    for letter, replacement in rows:
        if len(replacement) != 1:
            continue  # the consonant keeps a U of its own: nothing to draw
        code = replacement[0]
        if letter in PLACEHOLDERS:
            if letter not in PLACEHOLDER_LOOKS_LIKE:
                sys.exit(f"U+{letter:04X} composes into U+{code:04X}, but PLACEHOLDER_LOOKS_LIKE "
                         "does not say where its U attaches")
            placeholder_syllables[code] = (letter, PLACEHOLDER_LOOKS_LIKE[letter])
        else:
            syllables[code] = letter
    if not syllables:
        sys.exit(f"{COMPOSE_TABLE_NAME} has no composed syllables")
    return syllables, placeholder_syllables


# Filled from the composition table by main().
SYLLABLES = {}
PLACEHOLDER_SYLLABLES = {}

# What the window writes besides Batak, by the Noto font that has it:
# Latin letters, digits and punctuation (ASCII, Latin-1, dashes, quotes and
# the ellipsis), and the Greek letters of the digit keys.
LATIN = (list(range(0x21, 0x7F)) + list(range(0xA1, 0x100))
         + list(range(0x2010, 0x2027)) + [0x03B7, 0x03C2, 0x03C3])
COPTIC = [0x03EE]  # the digit key 1
DEVANAGARI = list(range(0x0966, 0x0970))  # the digits
SUNDANESE = [0x1B8B, 0x1B96, 0x1B97]  # QA, FA and VA, of the disabled keys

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


def declare_scripts_for_digits(font, tags):
    """Qt draws text of a script that needs OpenType shaping (Devanagari
    among them) only in a font whose GSUB names that script, and takes
    another font otherwise. Uniscribe, which draws the Windows program's
    text area, also wants one of the script's features there (Wine's one of
    the features its Devanagari shaping needs, "haln" among them), and
    otherwise takes a fallback font, which draws the digits as boxes. Wine
    looks for that feature under the script of the run shaped before the
    digits when there was one (Latin or Greek, whose digit keys write Greek
    letters), so those scripts name it too. The Devanagari digits need no
    shaping: "haln" holds no lookups and changes nothing wherever applied."""
    table = font["GSUB"].table
    features = table.FeatureList.FeatureRecord
    feature = otTables.Feature()
    feature.FeatureParams = None
    feature.LookupListIndex = []
    feature.LookupCount = 0
    record = otTables.FeatureRecord()
    record.FeatureTag = "haln"
    record.Feature = feature
    features.append(record)
    # The feature list stays sorted by tag; every reference follows its feature.
    order = sorted(range(len(features)), key=lambda i: features[i].FeatureTag)
    moved = {old: new for new, old in enumerate(order)}
    table.FeatureList.FeatureRecord = [features[i] for i in order]
    table.FeatureList.FeatureCount = len(order)
    haln = moved[len(features) - 1]
    records = table.ScriptList.ScriptRecord
    for script in records:
        for lang_sys in [script.Script.DefaultLangSys] + [r.LangSys for r in script.Script.LangSysRecord]:
            if lang_sys is None:
                continue
            lang_sys.FeatureIndex = [moved[i] for i in lang_sys.FeatureIndex]
            if lang_sys.ReqFeatureIndex != 0xFFFF:
                lang_sys.ReqFeatureIndex = moved[lang_sys.ReqFeatureIndex]
    if getattr(table, "FeatureVariations", None):
        sys.exit("the Batak font's GSUB has feature variations, which this does not renumber")
    for tag in tags:
        if any(r.ScriptTag == tag for r in records):
            continue
        record = otTables.ScriptRecord()
        record.ScriptTag = tag
        record.Script = otTables.Script()
        record.Script.DefaultLangSys = otTables.DefaultLangSys()
        record.Script.DefaultLangSys.LookupOrder = None
        record.Script.DefaultLangSys.ReqFeatureIndex = 0xFFFF
        record.Script.DefaultLangSys.FeatureIndex = [haln]
        record.Script.DefaultLangSys.FeatureCount = 1
        record.Script.LangSysRecord = []
        record.Script.LangSysCount = 0
        records.append(record)
    records.sort(key=lambda r: r.ScriptTag)
    table.ScriptList.ScriptCount = len(records)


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


def add_glyph(font, name, glyph, advance):
    """Puts a new glyph at the end of the glyph order, so every glyph the
    features name keeps its index."""
    glyf = font["glyf"]
    order = font.getGlyphOrder()
    glyf[name] = glyph
    if name not in order:
        order.append(name)
    font.setGlyphOrder(order)
    if glyph.numberOfContours != 0:
        glyph.recalcBounds(glyf)
    font["hmtx"][name] = (advance, getattr(glyph, "xMin", 0))


def free_name(font, wanted):
    name, n = wanted, 1
    while name in font["glyf"]:
        name = f"{wanted}.{n}"
        n += 1
    return name


def import_glyphs(font, source, codes):
    """Copies the glyphs of codes (outlines, with the glyphs their composites
    use, and advances) from another font, scaled to this font's em, and maps
    the codes to them. A code point the font already draws keeps its glyph.
    Hinting is dropped: it calls programs of the source font's own."""
    scale = font["head"].unitsPerEm / source["head"].unitsPerEm
    source_cmap = source.getBestCmap()
    source_glyf, source_hmtx = source["glyf"], source["hmtx"]
    cmap = font.getBestCmap()
    copied = {}

    def copy_glyph(source_name):
        if source_name in copied:
            return copied[source_name]
        name = free_name(font, source_name)
        copied[source_name] = name
        glyph = copy.deepcopy(source_glyf[source_name])
        glyph.removeHinting()
        if glyph.isComposite():
            for comp in glyph.components:
                comp.glyphName = copy_glyph(comp.glyphName)
                comp.x, comp.y = round(comp.x * scale), round(comp.y * scale)
        elif glyph.numberOfContours > 0 and scale != 1:
            glyph.coordinates.scale((scale, scale))
            glyph.coordinates.toInt()
        add_glyph(font, name, glyph, round(source_hmtx[source_name][0] * scale))
        return name

    mapping = {}
    for code in codes:
        if code in cmap:
            continue
        if code not in source_cmap:
            sys.exit(f"no glyph for U+{code:04X} in {source.reader.file.name}")
        mapping[code] = copy_glyph(source_cmap[code])
    return mapping


def hex_digit_glyphs(font):
    """Digit or letter glyph per hex digit, from the font's own Latin."""
    cmap = font.getBestCmap()
    return {digit: cmap[ord(digit)] for digit in "0123456789ABCDEF"}


# The placeholder box, in font units: as wide as PA, from the baseline to
# above the Latin capitals, drawn in square dots; the code point's digits sit
# inside in two rows, scaled down from the Latin digits and capitals.
BOX_ADVANCE = 840
BOX_LEFT, BOX_RIGHT, BOX_BOTTOM, BOX_TOP = 60, 780, 0, 860
DOT = 40
DIGIT_SCALE = 0.36
ROW_BASELINES = (480, 140)  # upper row (first two digits), lower row


def draw_dots(pen, start, end, fixed, horizontal):
    """Square dots from start to end along one side, one on each end."""
    length = end - start - DOT
    count = max(1, round(length / (2 * DOT)))
    for i in range(count + 1):
        along = round(start + i * length / count)
        x0, y0 = (along, fixed) if horizontal else (fixed, along)
        # Clockwise, as TrueType wants outer contours.
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y0 + DOT))
        pen.lineTo((x0 + DOT, y0 + DOT))
        pen.lineTo((x0 + DOT, y0))
        pen.closePath()


def placeholder_glyph(font, code):
    glyph_set = font.getGlyphSet()
    digits = hex_digit_glyphs(font)
    hmtx = font["hmtx"]
    pen = TTGlyphPen(None)
    draw_dots(pen, BOX_LEFT, BOX_RIGHT, BOX_BOTTOM, True)
    draw_dots(pen, BOX_LEFT, BOX_RIGHT, BOX_TOP - DOT, True)
    # The sides without their corner dots, which the rows above drew.
    side_start, side_end = BOX_BOTTOM + 2 * DOT, BOX_TOP - 2 * DOT
    draw_dots(pen, side_start, side_end, BOX_LEFT, False)
    draw_dots(pen, side_start, side_end, BOX_RIGHT - DOT, False)

    text = f"{code:04X}"
    for row, baseline in zip((text[:2], text[2:]), ROW_BASELINES):
        width = sum(hmtx[digits[d]][0] for d in row) * DIGIT_SCALE
        x = (BOX_LEFT + BOX_RIGHT - width) / 2
        for digit in row:
            recording = DecomposingRecordingPen(glyph_set)
            glyph_set[digits[digit]].draw(recording)
            recording.replay(TransformPen(
                pen, (DIGIT_SCALE, 0, 0, DIGIT_SCALE, x, baseline)))
            x += hmtx[digits[digit]][0] * DIGIT_SCALE
    glyph = pen.glyph()
    glyph.coordinates.toInt()
    return glyph


def add_placeholders(font, cmap):
    """Adds the boxes and PA-2 with U; returns code point -> glyph name."""
    classes = font["GDEF"].table.GlyphClassDef.classDefs
    mapping = {}
    for code in PLACEHOLDERS:
        name = f"uni{code:04X}"
        add_glyph(font, name, placeholder_glyph(font, code), BOX_ADVANCE)
        classes[name] = 1
        mapping[code] = name

    mark = cmap[VOWEL_U]
    hmtx = font["hmtx"]
    for code, (placeholder, like) in PLACEHOLDER_SYLLABLES.items():
        letter = cmap[like]
        offset = mark_offset(font, letter, mark)
        if offset is None:
            sys.exit(f"no mark anchor for U+{VOWEL_U:04X} on {letter}")
        # U hangs as far in from the box's right edge as from the letter's.
        shift = BOX_ADVANCE - hmtx[letter][0]
        box = mapping[placeholder]
        glyph = Glyph()
        glyph.numberOfContours = -1
        glyph.components = [component(box, 0, 0, USE_MY_METRICS),
                            component(mark, offset[0] + shift, offset[1])]
        name = f"{box}_{mark}"
        add_glyph(font, name, glyph, BOX_ADVANCE)
        classes[name] = 1
        mapping[code] = name
    return mapping


SOURCE_NAMES = ("Noto Sans Batak", "Noto Serif", "Noto Sans Coptic",
                "Noto Serif Devanagari", "Noto Sans Sundanese")


def rename(font, family, postscript_name, upstream, sources):
    """Gives the font its own names, keeping copyright and licence.

    The licence asks a modified font not to go by the original's name.
    upstream: Noto Sans Batak's Windows name records; sources: every source
    font, Noto Sans Batak first.
    """
    upstream_version = upstream.get(5, "").replace("Version ", "")
    copyrights = [f"{name}: {source['name'].getDebugName(0)}"
                  for name, source in zip(SOURCE_NAMES, sources)]
    names = {
        0: " ".join(copyrights),
        1: family,
        2: "Regular",
        3: f"{VERSION};UKWN;{postscript_name}",
        4: family,
        5: f"Version {VERSION}; derived from Noto Sans Batak {upstream_version}",
        6: postscript_name,
        8: upstream.get(8),
        9: upstream.get(9),
        10: "Derived from Noto: Noto Sans Batak, unchanged, with the letter "
            "KA at U+1BF4 and consonants with vowel sign U as single glyphs at "
            "Lepcha-block code points, for the Mirong editor; with the Latin "
            "and Greek of Noto Serif, the Coptic of Noto Sans Coptic, the "
            "Devanagari digits of Noto Serif Devanagari, three letters of Noto "
            "Sans Sundanese, and placeholder boxes for U+1BF7 to U+1BF9.",
        12: upstream.get(12),
        13: upstream.get(13),
        14: upstream.get(14),
    }
    name = font["name"]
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


def licence_file(sources, copyright_path):
    title = " and ".join(FAMILIES)
    return (
        f"{title}\n"
        f"{'=' * len(title)}\n\n"
        "These two fonts hold the same glyphs under two family names. They\n"
        "are a modified version of Noto Sans Batak (Debian package\n"
        "fonts-noto-core), built by the Mirong editor's build. They keep every\n"
        "glyph of Noto Sans Batak unchanged and add the letter KA at U+1BF4\n"
        "and composites of consonant + vowel sign U at Lepcha-block code\n"
        "points, with mark positioning for them copied from their letters;\n"
        "the Latin letters, digits and punctuation and the Greek letters of\n"
        "Noto Serif, the Coptic letter of Noto Sans Coptic, the Devanagari\n"
        "digits of Noto Serif Devanagari and three letters of Noto Sans\n"
        "Sundanese (same package, same licence); and\n"
        "dotted boxes showing the code points U+1BF7 to U+1BF9, drawn with\n"
        "those Latin digits and letters.\n"
        "They have been renamed, as the licence asks of modified versions,\n"
        "and are licensed under the SIL Open Font License 1.1 below, as the\n"
        "Noto fonts are.\n\n"
        + "".join(f"{name}: {source['name'].getDebugName(0)}\n"
                  for name, source in zip(SOURCE_NAMES, sources))
        + "".join(line + "\n" for line in upstream_copyright(copyright_path))
        + "\n"
        f"{ofl_text(copyright_path)}")


def build(batak, latin, coptic, devanagari, sundanese, outputs, licence,
          copyright_path):
    font = TTFont(batak, recalcTimestamp=False)
    cmap = font.getBestCmap()
    for code in (HA, VOWEL_U, 0x1BC7):
        if code not in cmap:
            sys.exit(f"{batak}: no glyph for U+{code:04X}")
    upstream = {rec.nameID: rec.toUnicode() for rec in font["name"].names
                if rec.platformID == 3}

    mapping = add_syllables(font, cmap)
    mapping[KA] = cmap[HA]
    extras = [TTFont(path) for path in (latin, coptic, devanagari, sundanese)]
    for source, codes in zip(extras, (LATIN, COPTIC, DEVANAGARI, SUNDANESE)):
        mapping.update(import_glyphs(font, source, codes))
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap.update(mapping)
    declare_scripts_for_digits(font, ("deva", "dev2", "grek", "latn"))
    # The boxes are drawn with the Latin just mapped.
    mapping = add_placeholders(font, font.getBestCmap())
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap.update(mapping)

    font["OS/2"].achVendID = "UKWN"
    font["OS/2"].recalcUnicodeRanges(font)
    font["head"].fontRevision = float(VERSION)
    # The signature is Google's and no longer matches.
    if "DSIG" in font:
        del font["DSIG"]
    font["maxp"].recalc(font)
    sources = [TTFont(batak)] + extras
    for (family, postscript_name), output in zip(FAMILIES.items(), outputs):
        rename(font, family, postscript_name, upstream, sources)
        font.save(output)

    with open(licence, "w", encoding="utf-8") as f:
        f.write(licence_file(sources, copyright_path))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True,
                        help="NotoSansBatak-Regular.ttf")
    parser.add_argument("--latin", required=True,
                        help="NotoSerif-Regular.ttf (Latin and Greek)")
    parser.add_argument("--coptic", required=True,
                        help="NotoSansCoptic-Regular.ttf")
    parser.add_argument("--devanagari", required=True,
                        help="NotoSerifDevanagari-Regular.ttf")
    parser.add_argument("--sundanese", required=True,
                        help="NotoSansSundanese-Regular.ttf")
    parser.add_argument("--copyright", required=True,
                        help="Debian copyright file of fonts-noto-core")
    parser.add_argument("--output", required=True,
                        help="font to write under the composing family")
    parser.add_argument("--window-font-output", required=True,
                        help="font to write under the window's family")
    parser.add_argument("--licence", required=True, help="OFL.txt to write")
    parser.add_argument("--compose-table", required=True,
                        help="core/script/vowelsignu.h, which holds the composition table")
    args = parser.parse_args()
    global SYLLABLES, PLACEHOLDER_SYLLABLES
    SYLLABLES, PLACEHOLDER_SYLLABLES = syllables_of(read_compose_table(args.compose_table))
    build(args.source, args.latin, args.coptic, args.devanagari, args.sundanese,
          (args.output, args.window_font_output), args.licence, args.copyright)


if __name__ == "__main__":
    main()
