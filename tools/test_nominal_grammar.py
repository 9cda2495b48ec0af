#!/usr/bin/env python3
"""Tests of the nominal grammar: declension by stem type, postpositions, particles and the
copula, closed classes, numerals, and the junk rules of the source word list.

    python3 -m unittest discover -s tools -p 'test_*.py'
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nominal_grammar as g  # noqa: E402


def forms_of(lemma, stem_type, cut=""):
    """{form: (case code, postposition, particle, copula)} of one base."""
    d = g.Declension()
    base = g.Base(lemma, stem_type, cut, "ars", "test")
    out = {}
    for cls, stem in base.rows():
        for e, f in d.class_forms(cls).items():
            out.setdefault(stem + e, (f.code(), f.post, f.particle, f.copula))
    return out


class Declension(unittest.TestCase):
    def test_each_stem_type(self):
        # (lemma, type, oblique stem, form, case code, postposition)
        table = [
            ("სახლი", "K", "", "სახლი", "a", ""),
            ("სახლი", "K", "", "სახლმა", "b", ""),
            ("სახლი", "K", "", "სახლთან", "c", "თან"),
            ("სახლი", "K", "", "სახლისთვის", "d", "თვის"),
            ("სახლი", "K", "", "სახლიდან", "e", "დან"),
            ("სახლი", "K", "", "სახლამდე", "f", "მდე"),
            ("სახლი", "K", "", "სახლო", "g", ""),
            ("სახლი", "K", "", "სახლებში", "cm", "ში"),
            ("სახლი", "K", "", "სახლთა", "dm", ""),
            ("სახლი", "K", "", "სახლივით", "a", "ვით"),
            ("მეგობარი", "K", "მეგობრ", "მეგობარმა", "b", ""),
            ("მეგობარი", "K", "მეგობრ", "მეგობრის", "d", ""),
            ("მეგობარი", "K", "მეგობრ", "მეგობრებს", "cm", ""),
            ("დედა", "A", "", "დედამ", "b", ""),
            ("დედა", "A", "", "დედასთან", "c", "თან"),
            ("დედა", "A", "", "დედიდან", "e", "დან"),
            ("დედა", "A", "", "დედამდე", "f", "მდე"),
            ("დედა", "A", "", "დედები", "am", ""),
            ("ფანჯარა", "A", "ფანჯრ", "ფანჯრის", "d", ""),
            ("ფანჯარა", "A", "ფანჯრ", "ფანჯარაში", "c", "ში"),
            ("ტყე", "E", "", "ტყის", "d", ""),
            ("ტყე", "E", "", "ტყეები", "am", ""),
            ("ტყე", "E", "", "ტყედ", "f", ""),
            ("რადიო", "O", "", "რადიოთი", "e", ""),
            ("რადიო", "O", "", "რადიოდან", "e", "დან"),
            ("რადიო", "O", "", "რადიოები", "am", ""),
        ]
        for lemma, stem_type, cut, form, code, post in table:
            forms = forms_of(lemma, stem_type, cut)
            self.assertIn(form, forms, form)
            self.assertEqual(forms[form][:2], (code, post), form)

    def test_no_form_outside_the_grammar(self):
        for lemma, stem_type, cut, form in [
            ("სახლი", "K", "", "სახლსში"),
            ("დედა", "A", "", "დედამა"),
            ("დედა", "A", "", "დედაის"),
            ("მეგობარი", "K", "მეგობრ", "მეგობარის"),
            ("მეგობარი", "K", "მეგობრ", "მეგობრმა"),
            ("ტყე", "E", "", "ტყეის"),
            ("სახლი", "K", "", "სახლოც"),  # no particle after the vocative
        ]:
            self.assertNotIn(form, forms_of(lemma, stem_type, cut), form)

    def test_particles_and_copula(self):
        forms = forms_of("სახლი", "K")
        self.assertEqual(forms["სახლიც"], ("a", "", "ც", False))
        self.assertEqual(forms["სახლისაც"], ("d", "", "ც", False))
        self.assertEqual(forms["სახლშივე"], ("c", "ში", "ვე", False))
        self.assertEqual(forms["სახლთანაც"], ("c", "თან", "ც", False))
        self.assertEqual(forms["სახლია"], ("a", "", "", True))
        self.assertEqual(forms["სახლშია"], ("c", "ში", "", True))
        self.assertNotIn("სახლმაა", forms)  # no copula after the ergative
        self.assertEqual(forms_of("დედა", "A")["დედაც"], ("a", "", "ც", False))
        # The copula after the instrumental and the adverbial; -ვე and -ღა after the
        # instrumental; the quotative after any form, the extended ones and the copula
        # too; -ც after the copula.
        for form, reading in [("სახლითაა", ("e", "", "", True)), ("სახლადაა", ("f", "", "", True)),
                              ("სახლითვე", ("e", "", "ვე", False)), ("სახლითღა", ("e", "", "ღა", False)),
                              ("სახლსღა", ("c", "", "ღა", False)), ("სახლითო", ("e", "", "ო", False)),
                              ("სახლმაო", ("b", "", "ო", False)), ("სახლისაო", ("d", "", "ო", False)),
                              ("სახლიაო", ("a", "", "ო", True)), ("სახლშიაც", ("c", "ში", "ც", True))]:
            self.assertEqual(forms[form], reading, form)
        for form in ("სახლმაღა", "სახლმავე", "სახლიაღა", "სახლიაც", "სახლოო"):
            self.assertNotIn(form, forms, form)

    def test_attributive_stem_of_modifiers(self):
        self.assertIn(("at", "დიდ"), g.Base("დიდი", "K", "", "zed", "t").rows())
        self.assertNotIn("at", {c for c, _ in g.Base("სახლი", "K", "", "ars", "t").rows()})


class Tables(unittest.TestCase):
    def test_closed_classes_and_numerals(self):
        closed = g.Closed()
        words = dict(closed.words)
        self.assertEqual(words["და"], "kav")
        self.assertEqual(words["არ"], "naw,uar")
        self.assertIn(("მ", "ის", "d"), {(s, e, f.case) for _, p in closed.pronouns for s, e, f in p})
        for word, codes in [("მარჯვნიდან", "zms"), ("გამომდინარე", "tan"), ("რომელიღაც", "nac,gnu")]:
            self.assertEqual(words[word], codes, word)
        lemmas = {lemma: codes for lemma, _, _, codes in g.numerals()}
        for lemma, codes in [("ოცდაერთი", "ric,rdn"), ("მეოთხე", "ric,rig"), ("მეოთხედი", "ric,wil"), ("პირველი", "ric,rig")]:
            self.assertEqual(lemmas[lemma], codes, lemma)

    def test_pronoun_stems_keep_their_own_endings(self):
        # ის has the stems ის, იგი and მ- (მან, მას): the particle of იგი-ც is no მ-ც.
        lex = g.NominalLexicon(g.Declension())
        closed = g.Closed()
        for i, (codes, paradigm) in enumerate(closed.pronouns, 1):
            lex.add_pronoun(i, codes, paradigm)
        lex.freeze()
        for word in ("იგიც", "ისიც", "მასაც", "მისთვისაც", "ამასაც", "ესეც", "მეც", "ვინც", "ვისაც", "შენსკენ",
                     "ჩემსკენაც"):
            self.assertTrue(lex.accepts(word), word)
        for word in ("მც", "მვე", "ესც", "ამც", "ვც", "მაო"):
            self.assertFalse(lex.accepts(word), word)

    def test_shapes(self):
        a = g.Adjectives()
        for word, codes in [("ქართული", "zed"), ("საერთო", "zed"), ("გაკეთებული", "miR"), ("დაწერილი", "miR"),
                            ("ბედნიერება", None), ("თავისუფლება", None), ("ორგანიზაცია", "ars"),
                            # participles of the future and negative ones after a preverb
                            ("მისახვედრი", "miR"), ("აღსანიშნავი", "miR"), ("გაუგებარი", "miR"),
                            ("დაუღალავი", "miR"), ("ომამდელი", "zed"), ("განვითარებადი", "zed"),
                            ("სახლი", None), ("გაუგზავნი", None),
                            # colours, and the participles of a preverb before m-
                            ("ყავისფერი", "zed"), ("ბრინჯაოსფერი", "zed"), ("მოვარდისფრო", "zed"),
                            ("დამფარავი", "miR"), ("გადამცვლელი", "miR"), ("ამომწვარი", "miR"),
                            ("ამომავალი", "miR"), ("ფერი", None), ("ამბავი", None),
                            # nouns of the learned loanwords
                            ("კარტოგრაფია", "ars"), ("ინფორმატიკა", "ars"), ("ვენტილატორი", "ars"),
                            ("ვიტრაჟი", "ars"), ("პლანეტარიუმი", "ars"), ("ანჟელიკა", None)]:
            self.assertEqual(a.shape_codes(word), codes, word)
        self.assertIsNone(a.shape_codes("დამფარავი", preverb_m=False))


class VerbNominals(unittest.TestCase):
    def test_every_verb_of_the_table_by_rule(self):
        # The verb rows attest the preverb მო for the root წერ beside the table's preverbs.
        made = dict(g.table_verb_nominals([("წერ", "მო", "")]))
        for word, codes in [("წერა", "saw"), ("დაწერა", "saw"), ("მოწერა", "saw"), ("დაწერილი", "miR"),
                            ("დაუწერელი", "miR"), ("გაკეთება", "saw"), ("გაკეთებული", "miR"),
                            ("გასაკეთებელი", "miR"), ("გაუკეთებელი", "miR"), ("მისაღები", "miR"),
                            ("დასახატი", "miR"), ("დაუხატავი", "miR"), ("გაყიდული", "miR"),
                            ("გაუყიდველი", "miR"), ("დაწყებული", "miR")]:
            self.assertEqual(made.get(word), codes, word)
        # Not made: a bare verbal noun the table writes with its preverb, the past
        # participle of -ავ (დახატული but დაბეჭდილი), a participle of the -დ- passives,
        # the future participle of a root verb (დასაწერი but გასაზრდელი) and of a short
        # root in -ავ (მოსაკლავი).
        for word in ("მცირება", "დაბეჭდული", "გაკეთდებული", "დასაწერი", "დასაწერელი", "მისაღებელი", "მოსაკლი"):
            self.assertNotIn(word, made, word)

    def test_participles_in_ebel_drop_the_vowel(self):
        base = g.dictionary_base("გაუკეთებელი", "miR", "test", set())
        self.assertEqual((base.full, base.cut), ("გაუკეთებელ", "გაუკეთებლ"))
        self.assertEqual(g.dictionary_base("სასმელი", "miR", "test", set()).cut, "სასმელ")


class Compounds(unittest.TestCase):
    def test_first_part_and_base(self):
        lex = g.NominalLexicon(g.Declension())
        for lemma, codes in [("ეჭვი", "ars"), ("თვალი", "ars"), ("მიუტანელი", "miR"), ("მომჭრელი", "miR"),
                             ("წერა", "saw"), ("ჩემი", "nac,kut")]:
            lex.add_base(g.Base(lemma, g.stem_type_of(lemma), "", codes, "closed" if "nac" in codes else "test"))
        # A full stem or a genitive before a participle; not a preverb (მი-უტანელი), a
        # pronoun's stem, nor a verbal noun for the last part.
        for word, split in [("ეჭვმიუტანელი", ("ეჭვ", "მიუტანელი")), ("თვალისმომჭრელი", ("თვალის", "მომჭრელი")),
                            ("თვალწერა", None), ("ჩემმიუტანელი", None)]:
            got = g.compound_split(word, lex)
            self.assertEqual(got and (got[0], got[1].lemma), split, word)
        # A listed bare stem of such a compound stands for its form in -ი; a bare form in
        # -იან does not (it is a name's: მანველიან), though the form in -ი would split.
        lex.add_base(g.Base("ხარისხიანი", "K", "", "zed", "test"))
        lex.add_base(g.Base("დაბალი", "K", "", "zed", "test"))
        lex.freeze()
        self.assertIsNotNone(g.compound_split("დაბალხარისხიანი", lex))
        g.add_compounds(lex, {"ეჭვმიუტანელ", "დაბალხარისხიან"}, set(), lambda w: False)
        self.assertEqual(lex.bases["ეჭვმიუტანელი"].source, "compound")
        self.assertNotIn("დაბალხარისხიანი", lex.bases)


class BareStems(unittest.TestCase):
    def test_adjectives_whose_bare_stem_alone_is_listed(self):
        # The bare stem of an adjective's or participle's shape stands for the adjective in
        # -ი; not an adverb in -ად or a verb in -იან, not a short name (თეიმურ), one with a
        # vowel before -ელ (მიხაელ), a foreign word with two doubled letters, a verb form,
        # nor a word already taken.
        adjectives = g.Adjectives()
        taken = {"ქართულ"}
        for word, lemma in [("ანტივირუსულ", "ანტივირუსული"), ("ფენომენალურ", "ფენომენალური"),
                            ("მრავალსახოვან", "მრავალსახოვანი"), ("გამანთავისუფლებელ", "გამანთავისუფლებელი"),
                            ("უშიშრად", None), ("იცქირებიან", None), ("თეიმურ", None),
                            ("გამალიელ", None), ("შუცცესსფულ", None), ("ქართულ", None),
                            ("დაწერილ", None), ("ანტივირუსული", None)]:
            got = g.bare_stem_adjective(word, adjectives, lambda w: w in taken,
                                        verb_form=lambda w: w == "დაწერილ")
            self.assertEqual(got and got[0], lemma, word)


class Demonyms(unittest.TestCase):
    def test_place_with_eli(self):
        known = {"ლონდონი", "ლატვია", "ტიბეტი", "გაგზავნა"}
        for word, demonym in [("ლონდონელი", True), ("ლატვიელი", True), ("ტიბეტელი", True),
                              ("გამგზავნელი", False), ("უგზავნელი", False),
                              ("სხვაელი", False)]:
            self.assertEqual(g.is_demonym(word, known), demonym, word)


class ListedCaseForms(unittest.TestCase):
    def test_case_forms_of_nouns_without_a_base(self):
        # Listed words that end in a postposition's case form or the plural's ergative get
        # that reading alone, on the stem the longest such ending leaves: not a verb form,
        # not the bare -ების (a verb's future ends so), not a stem of a base whose
        # declension makes its own forms (ქვება: ქვებზე), but the full stem of a
        # syncopating one (მარშალი, მარშლის: მარშალისგან); not a stem of fewer than four letters,
        # nor the source's plural of a verbal noun's stem (მიწოდებზე of მიწოდება).
        lex = g.NominalLexicon(g.Declension())
        lex.add_base(g.Base("ქვება", "A", "", "saw", "test"))
        lex.add_base(g.Base("მარშალი", "K", "მარშლ", "ars", "test"))
        lex.add_base(g.Base("ეკალი", "K", "", "ars", "test"))
        lex.add_base(g.Base("მიწოდება", "A", "", "saw", "test"))
        lex.add_base(g.Base("ღამე", "E", "", "ars", "test"))
        lex.freeze()
        words = {"კანზასში", "კონსტანტინესთან", "ასიმეტრიისთვის", "პესტიციდებმა", "გასკდების",
                 "ქვებზე", "მარშალისგან", "დაწერა", "დაარსებისთანავე", "სუბტროპიკებზე", "ალპებზე",
                 "მარშალის", "ეკლები", "მიწოდებზე", "ლევიტელთა", "ლევიტელი", "გაკრთა", "ჭურჭელითა",
                 "ღამამდე", "ღამები"}
        g.add_listed_case_forms(lex, words, verb_form=lambda w: w == "დაწერა")
        for word, reading in [("კანზასში", ("კანზას", "c", "ში")),
                              ("კონსტანტინესთან", ("კონსტანტინე", "c", "თან")),
                              ("ასიმეტრიისთვის", ("ასიმეტრი", "d", "თვის")),
                              ("პესტიციდებმა", ("პესტიციდ", "bm", "")),
                              ("მარშალისგან", ("მარშალ", "d", "გან")),
                              ("სუბტროპიკებზე", ("სუბტროპიკ", "cm", "ზე")), ("ალპებზე", None),
                              ("გასკდების", None), ("ქვებზე", None), ("დაწერა", None), ("დაარსებისთანავე", None),
                              # the other stem of a syncopating noun, in every case of the oblique stem
                              ("მარშალის", ("მარშალ", "d", "")), ("ეკლები", ("ეკლ", "am", "")),
                              ("მიწოდებზე", None),
                              # the adverbial on the cut stem of a noun in -ე, but no other case there
                              ("ღამამდე", ("ღამ", "f", "მდე")), ("ღამები", None),
                              # the old plural after a consonant stem that the list shows in another form
                              ("ლევიტელთა", ("ლევიტელ", "dm", "")), ("გაკრთა", None), ("ჭურჭელითა", None)]:
            got = None
            for i in range(1, len(word)):
                stem, ending = word[:i], word[i:]
                if any(stem in lex.stems[c] for c in lex.ending_classes().get(ending, ()) if c.startswith("lp")):
                    form = lex.readings[ending]
                    got = (stem, form.code(), form.post)
            self.assertEqual(got, reading, word)
        # Each row accepts its listed form alone.
        self.assertFalse(lex.accepts("კანზასზე"))
        self.assertFalse(lex.accepts("ასიმეტრიისგან"))


class Junk(unittest.TestCase):
    def test_rules_against_the_other_forms(self):
        known = {"ყველაფერი", "ჩვილი", "ნიმფები", "ნიმფების", "ნიმფა", "დომენები", "დომენი", "წარმატება", "წარმატებები",
                 "ერთი", "უძვირფასესი", "შენება", "ნაკრები"}
        table = [
            ("ყყველაფერი", "doubled first letter"),
            ("ჩჩვილი", "doubled first letter"),
            ("ეერთი", "doubled first letter"),
            ("ხხხი", "doubled first letter"),
            ("აუუუ", "three of a kind"),
            ("ნიმფებების", "double plural"),
            ("დომენებები", "double plural"),
            ("ააშენა", None),
            ("შეეძლო", None),
            ("იისფერი", None),
            ("მმართველი", None),
            ("გგონია", None),
            ("ვვარდები", None),
            ("უუნარო", None),
            ("უუძვირფასესი", "doubled first letter"),
            ("სსრკ", None),
            ("დააარსა", None),
            ("შეეერთებინა", None),
            ("წარმატებები", None),
            ("ნაკრებები", None),
        ]
        for word, reason in table:
            self.assertEqual(g.junk_reason(word, known), reason, word)

    def test_plural_lemmas(self):
        lex = g.NominalLexicon(g.Declension())
        known = {"ნიმფა", "ნიმფები", "წარმატება", "წარმატებები", "ნაკრები"}
        self.assertTrue(g.is_plural_lemma("ნიმფები", known, lex))
        self.assertTrue(g.is_plural_lemma("წარმატებები", known, lex))  # the plural of წარმატება
        self.assertFalse(g.is_plural_lemma("ნაკრები", known, lex))


    def test_no_consonant_stem_ending_in_a_vowel(self):
        # მზეი and დედაი, old nominatives in -i after a vowel, would give the consonant
        # stems მზე and დედა their -is, -ma and -ad (მზეის, დედამა); სახლი stays a base.
        lex = g.NominalLexicon(g.Declension())
        for lemma, added in [("მზეი", False), ("დედაი", False), ("სახლი", True)]:
            self.assertEqual(lex.add_base(g.Base(lemma, "K", "", "ars", "test")), added, lemma)

    def test_no_three_of_a_kind_after_a_doubled_vowel(self):
        # საბოლოო keeps its forms but the quotative -ო (საბოლოოო); რადიო keeps it.
        lex = g.NominalLexicon(g.Declension())
        lex.add_base(g.Base("საბოლოო", "O", "", "zed", "test"))
        lex.add_base(g.Base("რადიო", "O", "", "ars", "test"))
        lex.freeze()
        for word, accepted in [("საბოლოო", True), ("საბოლოოს", True), ("საბოლოოთი", True), ("საბოლოოო", False),
                               ("რადიოო", True)]:
            self.assertEqual(lex.accepts(word), accepted, word)

    def test_ending_shares(self):
        # Two consonant stems take -ის and -ისას: the dictionary lists both genitives and
        # one form in -ისას, so -ის has 1000 in a thousand and -ისას 500; an ending it lists
        # no form of has 0. Forms of no stem count for nothing.
        lex = g.NominalLexicon(g.Declension())
        for lemma in ("სახლი", "კაცი"):
            lex.add_base(g.Base(lemma, "K", "", "ars", "test"))
        lex.freeze()
        shares = lex.ending_shares({"სახლის", "კაცის", "სახლისას", "ხელის"})
        self.assertEqual((shares["ის"], shares["ისას"], shares["ით"]), (1000, 500, 0))
        self.assertEqual(set(shares), set(lex.ending_classes()))

    def test_copula_lemmas(self):
        # დროა and ხელმწიფეა are დრო and ხელმწიფე with the copula; ორგანიზაცია, დედა and
        # იდეა (no იდე in the list) are stems in -a.
        known = {"დრო", "ხელმწიფე", "ორგანიზაცი", "დედ", "დედა"}
        for lemma, copula in [("დროა", True), ("ხელმწიფეა", True), ("ორგანიზაცია", False),
                              ("დედა", False), ("იდეა", False)]:
            self.assertEqual(g.is_copula_lemma(lemma, known), copula, lemma)

    def test_attested_by_the_forms_of_its_stem_type(self):
        # A stem in -ა or -ე keeps its vowel before -ს, -მ, -ში (დედას, ტყეს) and loses it
        # before -ის, -ით: the present გადასცემს attests no verbal noun გადასცემა.
        cases = [("დედა", {"დედას"}, True), ("დედა", {"დედის"}, True),
                 ("დედა", {"დედები"}, True), ("გადასცემა", {"გადასცემს"}, False),
                 ("ფიქრობა", {"ფიქრობს", "ფიქრობდა"}, False), ("ტყე", {"ტყეები"}, True),
                 ("ტყე", {"ტყის"}, True), ("სახლი", {"სახლს"}, True), ("სახლი", {"სახლმა"}, True),
                 ("რადიო", {"რადიოს"}, True), ("სახლი", {"სახლიდან"}, False)]
        for lemma, known, expected in cases:
            self.assertEqual(g.attested(lemma, known), expected, (lemma, known))


if __name__ == "__main__":
    unittest.main()
