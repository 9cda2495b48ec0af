#!/usr/bin/env python3
"""Writes data/Geo.ini: the code tables of the Georgian font codings and the fonts of each.

Classes 1 and 2 come from the alphabet itself (the internal Latin-keyboard
transliteration and the Unicode code points); classes 3 and 4 are asked of
iconv once, here, so that nothing calls iconv when the library runs.  Run it
when a table or a font list changes:

    python3 tools/derive_codings.py > data/Geo.ini
    python3 tools/derive_codings.py --check data/Geo.ini   # compare only

Standard library only.
"""

import subprocess
import sys

# The 33 modern letters in alphabet order, as Unicode characters.
GEORGIAN = "აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ"
# The same letters in the internal coding (one ASCII letter each, case significant).
INTERNAL = "abgdevzTiklmnopJrstufqRySCcZwWxjh"
# Letter numbers 34 to 45: the other characters of lexicon rows.  Their order
# is shared with the lexicon compiler, so it never changes.
EXTRA = ",_0123456789"

FONTS = {
    # Fonts typed on the Latin keyboard layout: each Georgian letter sits on
    # the ASCII code of its transliteration, which is the internal coding.
    "a": ["AcadNusx", "AcadMtavr"],
    # Unicode fonts: the families of Debian's fonts-bpg-georgian as fc-scan
    # names them, then other common fonts with the Georgian block.
    "b": [
        "BPG Algeti GPL&GNU",
        "BPG Chveulebrivi GPL&GNU",
        "BPG Courier GPL&GNU",
        "BPG Courier S GPL&GNU",
        "BPG DedaEna Block GPL&GNU",
        "BPG DejaVu Sans 2011 GNU-GPL",
        "BPG Elite GPL&GNU",
        "BPG Excelsior Caps GPL&GNU",
        "BPG Excelsior Condencerd GPL&GNU",
        "BPG Excelsior GPL&GNU",
        "BPG Glaho GPL&GNU",
        "BPG Gorda GPL&GNU",
        "BPG Ingiri GPL&GNU",
        "BPG Mrgvlovani Caps GNU&GPL",
        "BPG Mrgvlovani GPL&GNU",
        "BPG Nateli Caps GPL&GNU",
        "BPG Nateli Condenced GPL&GNU",
        "BPG Nateli GPL&GNU",
        "BPG Nino Medium Cond GPL&GNU",
        "BPG Nino Medium GPL&GNU",
        "BPG Sans GPL&GNU",
        "BPG Sans Medium GPL&GNU",
        "BPG Sans Modern GPL&GNU",
        "BPG Sans Regular GPL&GNU",
        "BPG Serif GPL&GNU",
        "BPG Serif Modern GPL&GNU",
        "Sylfaen",
        "DejaVu Sans",
        "DejaVu Sans Mono",
        "DejaVu Serif",
        "Noto Sans Georgian",
        "Noto Serif Georgian",
        "Arial Unicode MS",
    ],
    "c": [],
    "d": [],
}


def iconv_codes(encoding):
    """The byte that iconv gives for each letter, in alphabet order."""
    out = subprocess.run(
        ["iconv", "-f", "UTF-8", "-t", encoding],
        input=(GEORGIAN + EXTRA).encode("utf-8"),
        capture_output=True,
        check=True,
    ).stdout
    if len(out) != len(GEORGIAN) + len(EXTRA):
        raise SystemExit(f"iconv gave {len(out)} bytes for {encoding}")
    return list(out)


def class_section(letter, title, source, codes):
    lines = [f"; class {ord(letter) - 96}: {title}", f"; {source}", f"[CodesClass={letter}]"]
    lines += [f"a{n}={code}" for n, code in enumerate(codes, start=1)]
    return lines


def render():
    extra = [ord(c) for c in EXTRA]
    out = [
        "; Zelvorin2 configuration: lexicon directory, edition, code tables of the",
        "; Georgian font codings and the fonts that use each coding.",
        "; Written by tools/derive_codings.py; edit that script, not this file.",
        "; ASCII only, so that any 8-bit reader takes it as it is.",
        ";",
        "; Letter numbers 1-33 are the letters in alphabet order, U+10D0 to U+10F0,",
        "; written in the internal coding as",
        ";   " + " ".join(INTERNAL),
        "; 34-45 are , _ 0 1 2 3 4 5 6 7 8 9 with their ASCII codes in every class.",
        "",
        "[path]",
        "; Empty: the lexicon and Custom.dic stand beside this file.",
        "Installdir=",
        "",
        "[Edition]",
        "; standard selects geo.bin.",
        "edition=standard",
        "",
    ]
    out += class_section(
        "a",
        "internal coding, also the fonts typed on the Latin keyboard layout",
        "ASCII codes of the transliteration letters",
        [ord(c) for c in INTERNAL] + extra,
    )
    out.append("")
    out += class_section(
        "b",
        "Unicode",
        "code points U+10D0 to U+10F0 of the modern letters",
        [ord(c) for c in GEORGIAN] + extra,
    )
    out.append("")
    for letter, enc in (("c", "GEORGIAN-ACADEMY"), ("d", "GEORGIAN-PS")):
        out += class_section(
            letter, f"8-bit coding {enc}", f"derived with iconv -t {enc}", iconv_codes(enc)
        )
        out.append("")
    out.append("[FontsClassCounts]")
    out += [f"{k}={len(v)}" for k, v in FONTS.items()]
    out.append("")
    for k, names in FONTS.items():
        if not names:
            continue
        out.append(f"[FontsClass={k}]")
        out += [f"f{n}={name}" for n, name in enumerate(names, start=1)]
        out.append("")
    return "\n".join(out)


def main(argv):
    text = render()
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="utf-8") as f:
            if f.read() != text:
                print(f"{argv[2]} differs from what the tables give now", file=sys.stderr)
                return 1
        return 0
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
