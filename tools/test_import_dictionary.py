#!/usr/bin/env python3
"""Tests of the dictionary import: hunspell expansion, the noun entries and their forms.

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
SFX NN Y 4
SFX NN   ი   ს    ი
SFX NN   0   ს    [აო]
SFX NN   0   მა   [აო]
SFX NN   ა   იდან ა
SFX NS Y 2
SFX NS   0   ს    ი
SFX NS   ა   ის   ა
"""

    def test_lemmas_of_the_noun_entries(self):
        # An entry that needs an affix is an oblique stem: of -a, or of a verbal noun in -eba.
        aff, entries = load(self.AFF, ["სახლი/NNNS", "დედა/NNNS", "აბერაციი/NS&v", "აღტაცი/NS&v", "ფოი/NS&v"])
        known = {"აბერაცია", "აღტაცება"}
        self.assertEqual(dic.flagged_nouns(entries, aff, known), ["სახლი", "დედა", "აბერაცია", "აღტაცება"])

    def test_lemmas_of_oblique_entries_without_their_noun(self):
        # An entry that needs an affix whose noun in -a, -e or -eba the list lacks: its stem
        # tells the lemma, or it is a consonant stem's own nominative; not a stem that may
        # have lost a vowel, nor a verb's stem declined by the plural's rule.
        for entry, flags, known, lemma in [
            ("დიამაგნეტიკი", {"NS", "NP", "&v"}, set(), "დიამაგნეტიკი"),
            ("ვეგეტაციი", {"NS", "&v"}, set(), "ვეგეტაცია"),
            ("გუბეი", {"NP", "&v"}, set(), "გუბე"),
            ("თეძოი", {"NP", "&v"}, set(), "თეძო"),
            ("ავაზაკობი", {"NS", "&v"}, set(), "ავაზაკობა"),
            ("მივლინები", {"NP", "&v"}, set(), "მივლინება"),
            ("მოტოციკლები", {"NS", "&v"}, {"მოტოციკლი"}, None),
            ("გნოსტიციზმი", {"NS", "&v"}, set(), "გნოსტიციზმი"),
            ("ფანჯრი", {"NS", "&v"}, set(), None),
            ("მინდვრი", {"NS", "&v"}, set(), None),
            ("რედუცირი", {"NP", "&v"}, {"რედუცირებული"}, None),
            ("ალპი", {"NP", "&v"}, set(), "ალპი"),
            ("ფოი", {"NS", "&v"}, set(), None),
            ("ღვინი", {"NS", "&v"}, {"ღვინო"}, None),
            ("ხოხბი", {"NS", "&v"}, {"ხოხობი"}, None),
        ]:
            self.assertEqual(dic.oblique_entry_lemma(entry, flags, known), lemma, entry)

    def test_forms_no_grammar_makes(self):
        for entry, form, rule in [
            ("ინსტრუქცია", "ინსტრუქციამა", "ergative in -ma after a vowel"),
            ("ფლორა", "ფლორაად", "adverbial on the uncut vowel stem"),
            ("საქართველო", "საქართველოსი", "genitive in -si"),
            ("ატომი", "ატომვით", "similative without -i"),
            ("დედა", "დედამ", None),
            ("ატომი", "ატომივით", None),
        ]:
            self.assertEqual(dic.bad_noun_form(entry, form), rule, form)
        for entry, form, right in [
            ("ინსტრუქცია", "ინსტრუქციამა", "ინსტრუქციამ"),
            ("ინსტრუქცია", "ინსტრუქციამაც", "ინსტრუქციამაც"),
            ("ფლორა", "ფლორაამდის", "ფლორამდის"),
            ("საქართველო", "საქართველოსიც", "საქართველოსაც"),
            ("ატომი", "ატომვით", "ატომივით"),
        ]:
            self.assertEqual(dic.repaired_noun_form(entry, form)[1], right, form)
        for form, reason, right in [
            ("ყყველაფერი", "doubled first letter", "ყველაფერი"),
            ("აუუუ", "three of a kind", "აუუ"),
            ("ნიმფებების", "double plural", "ნიმფების"),
        ]:
            self.assertEqual(dic.junk_repair(form, reason), right, form)

    def test_misspelt_noun_entries(self):
        # წერილე writes the -ი of წერილი as -ე: no base, and its forms are junk, while the
        # real noun's forms stay.
        aff, entries = load(self.AFF, ["წერილი/NNNS", "წერილე/NN"])
        lex, _, _, _ = dic.build(entries, aff, 2)
        self.assertNotIn("წერილე", lex.lemmas)
        self.assertIn("წერილე", lex.junk_removed["form of a misspelt noun entry"])
        self.assertTrue(lex.accepts("წერილს") and lex.accepts("წერილის"))
        self.assertFalse(lex.accepts("წერილე") or lex.accepts("წერილეს"))

    def test_build_declines_every_base(self):
        # The dictionary's own rules give few forms; the grammar gives them all, and drops
        # the vowel stem's ergative in -ma that the rules make.
        aff, entries = load(self.AFF, ["სახლი/NNNS", "დედა/NN", "მეგობარი/NN", "მეგობრი/NS&v", "ფანჯარა", "ფანჯრის", "ფანჯრები"])
        lex, words, _, stats = dic.build(entries, aff, 1)
        for word in ("სახლში", "სახლებიდან", "სახლთა", "სახლისთვისაც", "დედამ", "დედისთვის", "მეგობრის",
                     "მეგობრებს", "მეგობარმა", "ფანჯრიდან", "ფანჯარაში", "ფანჯრებზე"):
            self.assertTrue(lex.accepts(word), word)
        for word in ("დედამა", "მეგობარის", "ფანჯარის", "სახლსში"):
            self.assertFalse(lex.accepts(word), word)
        self.assertNotIn("დედამა", words)
        self.assertEqual(stats["junk removed, ergative in -ma after a vowel"], 1)

    def test_entries_that_are_no_nouns(self):
        # Flagged for the plural alone, without a singular form in the list: a verb form or
        # the stem of an -eba noun is none; a noun with a form of its own stays one.
        known = {"ქანდაკება", "დატოვა", "ანტილოპა", "ანტილოპას", "ამულეტი"}
        verb_form = {"დატოვა"}.__contains__
        for word, flags, junk in [("ქანდაკი", {"NP"}, True), ("დატოვა", {"NP"}, True),
                                  ("ანტილოპა", {"NP"}, False), ("ამულეტი", {"NP"}, False),
                                  ("ქანდაკი", {"NP", "NS"}, False)]:
            self.assertEqual(dic.plural_only_junk(word, frozenset(flags), known, verb_form), junk, word)
        # A noun entry that is a verb form of the second person in -ე, or a participle's
        # perfect in -ილა; the masdar that is an aorist too (დაწერა) and a noun in -ი that is
        # a verb form (ხედი) stay nouns.
        known = {"დაჭრილი", "დაჭრილა", "დაწერე", "დაწერა", "ხედი"}
        verb_form = {"დაჭრილა", "დაწერე", "დაწერა", "ხედი", "ალა"}.__contains__
        for word, junk in [("დაწერე", True), ("დაჭრილა", True), ("დაწერა", False), ("ხედი", False),
                           ("ალა", False), ("ტყე", False)]:
            self.assertEqual(dic.verb_form_noun(word, known | {"ალი"}, verb_form, {"გამოცდა"}), junk, word)
        # A verb form in -ი after a preverb beside the noun in -ა of its stem; a noun in -ი
        # without a preverb stays one (ტენი beside ტენა).
        verb_form = {"გამოცდი", "გამოცდა", "ტენი"}.__contains__
        for word, junk in [("გამოცდი", True), ("ტენი", False)]:
            self.assertEqual(dic.verb_form_noun(word, known, verb_form, {"გამოცდა", "ტენა"}), junk, word)
        # The plural rule on the stem of a verbal noun in -ება: junk but for the present
        # in -ებს; an entry with the singular's flags too, or without a noun in -ება, keeps
        # its forms.
        known = {"აფეთქება", "ამაღლება"}
        for entry, flags, form, junk in [
                ("აფეთქი", {"&v", "NP"}, "აფეთქებზე", True), ("აფეთქი", {"&v", "NP"}, "აფეთქები", True),
                ("ამაღლი", {"&v", "NP"}, "ამაღლებს", False), ("ამაღლი", {"&v", "NP"}, "ამაღლებსაც", False),
                ("აფეთქი", {"&v", "NP", "NS"}, "აფეთქებზე", False), ("ქალამნი", {"&v", "NP"}, "ქალამნებზე", False),
                ("დაბადა", {"NP"}, "დაბადებზე", True), ("მიწათმოქმედი", {"NP"}, "მიწათმოქმედები", False)]:
            self.assertEqual(dic.verbal_noun_stem_plural(entry, frozenset(flags), form, known | {"დაბადება", "მიწათმოქმედება"},
                                                         {"დაბადა"}.__contains__), junk, form)

    def test_listed_words_of_a_clear_shape(self):
        # მარიკა beside მარიკას is a noun with every form; a two-letter syllable the source
        # flags (კა) is none, the short noun ხე is one; a plain word in -ad is an adverb.
        aff, entries = load(self.AFF, ["მარიკა", "მარიკას", "კა/NNNS", "ხე/NNNS", "სასწრაფოდ"])
        lex, words, _, _ = dic.build(entries, aff, 2)
        for word in ("მარიკამ", "მარიკასთან", "ხეში", "სასწრაფოდაც"):
            self.assertTrue(lex.accepts(word), word)
        self.assertFalse(lex.accepts("კაში"))
        self.assertEqual(lex.lemmas.get("სასწრაფოდ"), "adverb")

    def test_listed_carriers_of_an_oblique_stem(self):
        # ქვეყნა is ქვეყანა's oblique stem with an -ა: no noun of its own, and the stem of
        # ქვეყანა's oblique forms, so that ქვეყნის has the lemma ქვეყანა.
        aff, entries = load(self.AFF, ["ქვეყანა/NNNS", "ქვეყნა/NNNS"])
        lex, _, _, stats = dic.build(entries, aff, 2)
        self.assertTrue(lex.accepts("ქვეყნის"))
        self.assertFalse(lex.accepts("ქვეყნა"))
        self.assertNotIn("ქვეყნა", lex.lemmas)
        self.assertEqual(stats["junk removed, plural carrier of another noun"], 1)

    def test_family_names_decline_without_other_forms(self):
        # A plain family name in -შვილი or -ძე is a proper noun of a person with every form
        # of its stem type; a compound with a genitive (ძმისშვილი) and the common nouns of
        # that ending (დედმამიშვილი) are none.
        aff, entries = load(self.AFF, ["ბერიძე", "ხუციშვილი", "ძმისშვილი", "დედმამიშვილი"])
        lex, _, _, _ = dic.build(entries, aff, 2)
        for word in ("ბერიძემ", "ბერიძის", "ბერიძესთან", "ხუციშვილმა", "ხუციშვილის"):
            self.assertTrue(lex.accepts(word), word)
        self.assertFalse(lex.accepts("ბერიძემა"))
        for word in ("ძმისშვილმა", "დედმამიშვილმა"):
            self.assertFalse(lex.accepts(word), word)
        self.assertEqual(dic.qualification("beriZe"), "ars,sak,adm,sul")
        for stem in ("ZmisSvil", "mamulisSvil", "dedmamiSvil"):
            self.assertEqual(dic.qualification(stem), "ars", stem)

    def test_inferred_nouns(self):
        # Plain entries with case forms of their stem in the list are nouns, but for the
        # future of the second person beside its verbal noun (დათვლი: დათვლის is დათვლა's).
        # Beside a noun in -ა of its stem an entry in -ი needs a form of its own consonant
        # stem (პარასკევს), not only those of the cut stem that the other noun makes (დილის).
        entries = [(w, frozenset()) for w in ("დათვლი", "ჩითილი", "არსენი", "წერილი", "დილი", "პარასკევი")]
        known = {"დათვლის", "დათვლით", "დათვლად", "ჩითილის", "ჩითილით", "არსენის", "არსენით", "არსენს",
                 "წერილს", "დილის", "დილით", "დილად", "პარასკევის", "პარასკევით", "პარასკევს"}
        self.assertEqual(dic.inferred_nouns(entries, known, {"დათვლა", "არსენა", "დილა", "პარასკევა"}, 2),
                         ["ჩითილი", "არსენი", "პარასკევი"])

    def test_listed_forms_without_a_base(self):
        # ტონი and ტონის alone make no base; their stem gets a class of those two endings,
        # which describes them and accepts no other form.
        aff, entries = load(self.AFF, ["ტონი", "ტონის", "ბარბი"])
        lex, _, _, _ = dic.build(entries, aff, 2)
        self.assertTrue(lex.accepts("ტონის"))
        self.assertFalse(lex.accepts("ტონმა"))
        self.assertEqual(lex.lemmas.get("ტონი"), "listed")
        self.assertNotIn("ბარბი", lex.lemmas)

    def test_listed_forms_that_only_a_noun_has(self):
        # A form no verb has (ნოკაუტის) makes the entry a noun of the whole declension,
        # unless the stem may lose its vowel and the form does not show whether it does
        # (ბალანში: ბალანის or ბალნის?), or the two are a verb's second and third person
        # (დაიკვეხნი, დაიკვეხნის).
        aff, entries = load(self.AFF, ["ნოკაუტი", "ნოკაუტის", "ბალანი", "ბალანში", "დაიკვეხნი", "დაიკვეხნის"])
        lex, _, _, _ = dic.build(entries, aff, 2)
        self.assertEqual(lex.lemmas.get("ნოკაუტი"), "listed noun")
        for form in ("ნოკაუტმა", "ნოკაუტით", "ნოკაუტებში", "ნოკაუტისთვის"):
            self.assertTrue(lex.accepts(form), form)
        self.assertEqual(lex.lemmas.get("ბალანი"), "listed")
        self.assertFalse(lex.accepts("ბალანის"))
        self.assertEqual(lex.lemmas.get("დაიკვეხნი"), "listed")
        self.assertFalse(lex.accepts("დაიკვეხნმა"))


if __name__ == "__main__":
    unittest.main()
