#!/usr/bin/env python3
"""Tests of the dictionary import: hunspell expansion, noun classes and case readings.

    python3 -m unittest discover -s tools -p 'test_*.py'
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import import_dictionary as dic  # noqa: E402

# A small affix file with the features the Georgian dictionary uses: long flags,
# NEEDAFFIX, a circumfix made of prefixes that only a suffix's continuation enables,
# and a two-level suffix.  The expected forms are those Debian's hunspell accepts
# with these files.
AFF = """SET UTF-8
FLAG long
NEEDAFFIX &v
CIRCUMFIX &x

SFX Sa Y 2
SFX Sa   ი   ის   ი
SFX Sa   0   ს    [აო]

SFX Vb Y 2
SFX Vb 0  თ/&x1P  .
SFX Vb 0  ს/&x0P  .

PFX 1P Y 1
PFX 1P 0  ვ/&x  .
PFX 0P Y 1
PFX 0P 0  0/&x  .

SFX Tw Y 1
SFX Tw 0  ებ/Tx  .
SFX Tx Y 1
SFX Tx 0  ი  .
"""


def load(aff_text, dic_lines):
    with tempfile.TemporaryDirectory() as tmp:
        aff_path = os.path.join(tmp, "index.aff")
        dic_path = os.path.join(tmp, "index.dic")
        with open(aff_path, "w", encoding="utf-8") as f:
            f.write(aff_text)
        with open(dic_path, "w", encoding="utf-8") as f:
            f.write(f"{len(dic_lines)}\n" + "\n".join(dic_lines) + "\n")
        aff = dic.read_affixes(aff_path)
        return aff, dic.read_entries(dic_path, aff)


class Expansion(unittest.TestCase):
    def setUp(self):
        self.aff, entries = load(AFF, ["სახლი/Sa", "წერ/Vb&v", "ასო/Sa&v", "კარ/Tw", "ბარ"])
        self.forms = {w: dic.expand_entry(w, f, self.aff) for w, f in entries}

    def test_long_flags_and_conditions(self):
        self.assertEqual(self.aff.split_flags("SaVb&v"), ["Sa", "Vb", "&v"])
        # ი is stripped before -ის; the [აო] rule does not apply to a stem in ი.
        self.assertEqual(self.forms["სახლი"], {"სახლი", "სახლის"})

    def test_needaffix_drops_the_bare_entry(self):
        self.assertEqual(self.forms["ასო"], {"ასოს"})

    def test_circumfix_needs_prefix_and_suffix(self):
        # The suffixes carry the circumfix flag: alone they make no word; each enables
        # its own prefix, which also carries it (the empty prefix included).
        self.assertEqual(self.forms["წერ"], {"ვწერთ", "წერს"})

    def test_two_level_suffix(self):
        # The first suffix stands alone too; only needaffix on it would forbid that.
        self.assertEqual(self.forms["კარ"], {"კარ", "კარებ", "კარები"})

    def test_plain_entry(self):
        self.assertEqual(self.forms["ბარ"], {"ბარ"})


class Nouns(unittest.TestCase):
    AFF = """SET UTF-8
FLAG long
NEEDAFFIX &v
SFX NN Y 3
SFX NN   ი   ს    ი
SFX NN   0   ს    [აო]
SFX NN   ა   იდან ა
SFX NS Y 2
SFX NS   0   ს    ი
SFX NS   ა   ის   ა
"""

    def test_stems_and_classes(self):
        aff, entries = load(self.AFF, ["სახლი/NNNS", "მეგობარი/NN", "მეგობრი/NS&v", "დედა/NNNS"])
        lex = dic.build_nouns(entries, aff)
        got = {c: {dic.to_internal(s) for s in stems} for c, stems in lex.stems.items()}
        self.assertEqual(
            got,
            {"k1": {"saxl", "megobar"}, "k2": {"saxl"}, "km2": {"megobr"}, "a1": {"deda"}, "aS1": {"ded"}, "aS2": {"ded"}},
        )
        self.assertEqual({dic.to_internal(e) for e in lex.endings["k1"]}, {"s", "i"})
        self.assertEqual({dic.to_internal(e) for e in lex.endings["aS1"]}, {"idan"})
        lex.freeze()
        for word in ("სახლი", "სახლს", "სახლის", "მეგობრის", "დედა", "დედას", "დედიდან", "დედის"):
            self.assertTrue(lex.accepts(word), word)
        for word in ("მეგობრი", "სახლ", "დედ", "მეგობარის", "დედაის"):
            self.assertFalse(lex.accepts(word), word)
        self.assertTrue(lex.accepts("სახლ", head="a"))  # the truncated consonant stem


class CaseReadings(unittest.TestCase):
    def test_readings(self):
        table = {
            "i": ("a", "mxolobiTi", "", "", ""),
            "ma": ("b", "mxolobiTi", "", "", ""),
            "s": ("c", "mxolobiTi", "", "", ""),
            "isa": ("d", "mxolobiTi", "", "", "sruli"),
            "isac": ("d", "mxolobiTi", "", "c", ""),
            "idan": ("e", "mxolobiTi", "dan", "", ""),
            "amde": ("f", "mxolobiTi", "mde", "", ""),
            "o": ("g", "mxolobiTi", "", "", ""),
            "ebSi": ("c", "mravlobiTi", "Si", "", ""),
            "ebica": ("a", "mravlobiTi", "", "ca", ""),
            "Ta": ("d", "mravlobiTi", "", "", "narTaniani"),
        }
        for ending, reading in table.items():
            self.assertEqual(dic.describe_ending(ending), reading, ending)
        for ending in ("eb", "eba", "xyz", "cc"):
            self.assertIsNone(dic.describe_ending(ending), ending)

    def test_case_rows_end_with_a_comma(self):
        rows, unknown = dic.case_rows({"is", "zz"})
        self.assertEqual(rows, ["is,d,,naTesaobiTi,mxolobiTi,,,,"])
        self.assertEqual(unknown, ["zz"])


if __name__ == "__main__":
    unittest.main()
