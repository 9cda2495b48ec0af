#!/usr/bin/env python3
"""Tests of the verb grammar: the written tables reproduced by the rows, the rules of
the person markers, and the codes of the inverted screeves.

    python3 -m unittest discover -s tools -p 'test_*.py'
"""

import collections
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import verb_grammar as vg  # noqa: E402


class GrammarRows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        rows, cls.verbs = vg.build_rows()
        classes = {
            name: [("g" if name.startswith("wp") else None, p, e, c) for p, e, c in items]
            for name, items in rows.class_rows.items()
        }
        cls.roots = rows.verbroot_rows()
        cls.accepted = collections.defaultdict(set)  # form -> codes the analysis gives
        for found in vg.expand(cls.roots, classes).values():
            for form, code in found:
                cls.accepted[form].add(code)

    def codes(self, georgian):
        return {c[:6] for c in self.accepted.get(vg.internal(georgian), ())}

    def assert_readings(self, cases):
        """Each (form, code): the rows give the form that reading."""
        for form, code in cases:
            with self.subTest(form=form):
                self.assertIn(code, self.codes(form))

    def assert_rejected(self, forms):
        """No row gives any of the forms."""
        for form in forms:
            with self.subTest(form=form):
                self.assertEqual(self.codes(form), set())

    def test_every_written_form_of_the_irregular_table(self):
        for fields in vg.read_table("irregular.txt"):
            fields = vg.internal_fields(fields)
            noun, cls, version, screeve, preverb, obj = fields[:6]
            pvs = vg.DIRECTION_PREVERBS if preverb == "PV" else [""]
            for pv in pvs:
                for person, cell in zip(vg.PERSONS, fields[6:12]):
                    for form in cell.replace("PV", pv).split("/") if cell != "-" else ():
                        code = f"{vg.VOICE[cls]}{version}{int(screeve):02d}{person}{obj}"
                        with self.subTest(form=form):
                            self.assertIn(code, {c[:6] for c in self.accepted.get(form, ())})

    def test_principal_parts_of_the_frequent_verbs(self):
        def written(form):
            return form.replace("-", "").replace("+", "")

        for fields in vg.read_table("verbs.txt"):
            f = vg.internal_fields(fields)
            cls = f[0]
            present = written(f[2])
            # voice, screeve (two digits) and subject person of each principal part
            if cls == "T":
                expected = {f[4]: "1071", f[5]: "1073"}
                # *იდენს: the stem of the future only (ჩაიდენს), the present is another's.
                if present.startswith("*"):
                    expected[f[1].split(",")[0] + present[1:]] = "1043"
                else:
                    expected[present] = "1013"
            elif cls == "P":
                # A present written *ტირდება has no present of its own: its future with
                # the preverb stands for it.
                expected = {f[1].split(",")[0] + present[1:]: "2043"} if present.startswith("*") else {present: "2013"}
                if f[5] != "-":
                    expected.update({f[4]: "2071", f[5]: "2073"})
            elif cls == "M":
                expected = {present: "3013", written(f[3]): "3043", f[4]: "3073"}
            else:
                expected = {f[4]: "4073"}
                if f[2] != "-":
                    expected[present] = "4013"
                if f[3] != "=":
                    expected[written(f[3])] = "4043"
            for form, head in expected.items():
                with self.subTest(form=form):
                    got = {c[0] + c[2:5] for c in self.accepted.get(form, ())}
                    self.assertIn(head, got)

    def test_object_markers_and_the_plural(self):
        self.assertIn("110131", self.codes("მწერს"))  # he writes to me
        self.assertIn("110112", self.codes("გწერ"))  # I write to you: v- gives way to g-
        self.assertIn("110135", self.codes("გწერთ"))  # -T of the plural object for -s
        self.assertIn("110165", self.codes("გწერენ"))  # and lost after -en
        self.assertIn("110712", self.codes("გნახე"))  # I saw you
        self.assertEqual(self.codes("ვწერს"), set())  # v- with the third person's -s
        self.assertEqual({c for c in self.codes("მწერ") if c[4] == "1"}, set())  # me to me
        self.assertEqual({c for c in self.codes("დავწერა") if c[4] == "1"}, set())

    def test_inverted_screeves(self):
        self.assertEqual(self.codes("დამიწერია"), {"111013"})  # subject me, object is
        self.assertEqual(self.codes("დაეწერათ"), {"111163"})
        self.assertIn("430113", self.codes("მიყვარს"))
        self.assertIn("430112", self.codes("მიყვარხარ"))  # I love you
        self.assertIn("311030", self.codes("უთამაშია"))  # the medial perfect
        self.assertIn("310730", self.codes("ითამაშა"))
        self.assertEqual({c for c in self.codes("ვითამაშა")}, set())

    def test_version_vowel_before_a_root_with_a_vowel(self):
        self.assertIn("311030", self.codes("უარსებია"))  # u-arseb-ia, the i- of i-arseb gone
        self.assertIn("311130", self.codes("ეარსება"))
        self.assertEqual(self.codes("უიარსებია"), set())
        self.assertIn("230733", self.codes("მიეახლა"))  # e- of the indirect object before axl
        self.assertIn("230121", self.codes("მეახლები"))

    def test_markers_of_the_third_person_indirect_object(self):
        self.assertIn("130133", self.codes("სცემს"))  # he beats him: s- before c
        self.assertIn("130733", self.codes("ჰკრა"))  # h- before k
        self.assertIn("130113", self.codes("ვცემ"))  # v- takes the marker's place
        self.assertEqual(self.codes("ვსცემ"), set())
        self.assertIn("230733", self.codes("მიჰყვა"))  # an intransitive with the marker
        self.assertIn("230731", self.codes("მიმყვა"))
        self.assertEqual(self.codes("მიჰყვნენ") & {"230731"}, set())

    def test_verbs_with_a_dative_subject(self):
        self.assertIn("430710", self.codes("გამეცინა"))  # I laughed: m-e-
        self.assertIn("430760", self.codes("გაეცინათ"))  # they laughed: -T of the plural
        self.assertIn("430713", self.codes("დამავიწყდა"))  # I forgot it: m-a-
        self.assertIn("430813", self.codes("დამავიწყდეს"))
        self.assertEqual(self.codes("გავეცინე"), set())  # no nominative subject

    def test_medial_imperfect_in_od_and_the_roaming_preverb(self):
        self.assertIn("310230", self.codes("ტიროდა"))  # ტირ-ი-ს, ტირ-ოდა
        self.assertIn("310360", self.codes("ტიროდნენ"))
        self.assertEqual(self.codes("ტირიდა"), set())
        self.assertIn("310230", self.codes("ჩიოდა"))  # ჩივ-ი-ს: the v lost before -od-
        self.assertIn("310230", self.codes("ტყუოდა"))  # ტყუ-ი-ს after the root's vowel
        self.assertIn("310230", self.codes("დაცურავდა"))  # და- of roaming in the present
        self.assertIn("310110", self.codes("დავხეტიალობ"))

    def test_optatives_of_the_strong_and_the_weak_passive_aorists(self):
        self.assertIn("210830", self.codes("გაიყოს"))  # ga-i-y-o: the optative in -o
        self.assertEqual(self.codes("გაიყეს") & {"210830"}, set())
        self.assertIn("230833", self.codes("დაეყრდნოს"))
        self.assertIn("230833", self.codes("დაეშვას"))  # a root in -v: -a
        self.assertIn("210830", self.codes("აირიოს"))  # the weak one keeps the stem of -ie
        self.assertEqual(self.codes("აიროს"), set())
        self.assertIn("230763", self.codes("გაეცნენ"))  # one n of the root's before -nen
        self.assertEqual(self.codes("გაეცნნენ"), set())

    def test_third_plural_of_an_aorist_stem_in_a_vowel(self):
        # e-...-ev-a and i-...-ev-a with the aorist ეწვი-ა take -v- before -nen; a stem in a
        # consonant does not (დაინგრ-ნენ).
        for form, code in (("ეწვივნენ", "230763"), ("მოეხვივნენ", "230763"), ("შეესივნენ", "230763"),
                           ("აირივნენ", "210760"), ("დაინგრნენ", "210760")):
            with self.subTest(form=form):
                self.assertIn(code, self.codes(form))
        self.assert_rejected(("ეწვინენ", "მოეხვინენ", "დაინგრივნენ"))

    def test_paradigms_of_rows_of_each_kind(self):
        cases = (
            ("დაუკოცნა", "130733"),  # a transitive without a vowel: the objective u-
            ("შემომიტია", "130731"),  # u-t-ev-s, a root of one letter after u-: m-i-
            ("დამიბუჟდა", "230731"),  # the relative forms of a passive in -d-
            ("ჩამაცქერდა", "230731"),  # +a-...-d-: the a- of the indirect object
            ("ჩამოუგორდა", "230733"),  # *gor-d-eb-a: a future, and its relative forms
            ("ჩამოგორდება", "210430"),
            ("გამიწყრები", "230421"),  # +u-...-eb-a: the future with m-i-
            ("მივაგენი", "110713"),  # a-gn-eb-s with the ablaut of the aorist
            ("მიაგნოს", "110833"),
            ("დააბას", "110833"),  # a-b-am-s: a root of one letter, the optative in -a-s
            ("დაგცინის", "130132"),  # a present with a preverb of its own and s-
            ("გაიძულებს", "110132"),
        )
        self.assert_readings(cases)
        self.assert_rejected(("გორდება", "ჩამიკოცნა", "დავსცინე"))

    def test_readings_of_verbs_of_prose(self):
        # (form, voice version screeve subject object) of verbs of each kind: transitives in
        # a-, i-, u- and without a vowel, passives in i-, -d- and e-, medial and indirect
        # verbs, and the written-out ones.
        cases = (
            ("გამოიგზავნა", "210730"), ("გამოვგზავნე", "110713"),  # the preverb of gzavn-
            ("დაამჩნიეს", "110763"), ("დამამჩნია", "110731"),
            ("გაუტოლონ", "130863"), ("გავატოლე", "110713"),
            ("გამობურცა", "110733"), ("გამოიბურცა", "210730"),
            ("გაითქვიფოს", "210830"), ("გავთქვიფე", "110713"),
            ("აწვეთებს", "110133"), ("ჩააწვეთა", "110733"),
            ("ისრუტავენ", "120163"), ("შევისრუტე", "120713"),
            ("იზომებენ", "120163"), ("ამოყოფდა", "110533"), ("ჩავყავი", "110713"),
            ("დააბეზღებდა", "110533"), ("დაეხვავებინა", "111133"), ("დავახვავე", "110713"),
            ("შეუკვეთავენ", "130463"), ("უთავაზებს", "130133"), ("შემითავაზა", "130731"),
            ("იმწყვდევს", "120133"), ("ჩაიმწყვდია", "120733"),
            ("დავხვრიპე", "110713"), ("მოხვრიპა", "110733"),
            ("იშიშვლა", "120733"), ("გაიშიშვლა", "120733"),
            ("მიეთითებინათ", "111163"), ("მიუთითებია", "111033"),  # the perfect of u-
            ("დაბრძანდებოდა", "210530"), ("მობრძანდით", "210950"),
            ("გვიჩლუნგდება", "230134"), ("დაჩლუნგდა", "210730"),
            ("ვარვარებდა", "310230"), ("ივარვარა", "310730"), ("გავარვარდა", "210730"),
            ("აზვირთდა", "210730"), ("დაირეკა", "210730"), ("დაირეკება", "210430"),
            ("გადაეყრება", "230433"), ("გაებას", "230833"), ("გავები", "230713"),
            ("ეახლა", "230733"), ("გეახელით", "230742"), ("ეტანება", "230133"),
            ("წარმოუდგებოდა", "230533"), ("მინებებოდნენ", "231163"),
            ("დაკვირვებოდა", "231133"), ("დამაკვირდება", "230431"),  # +a-...-d-
            ("დასცდენოდა", "231133"), ("დაგვცდენოდა", "231134"),
            ("გაიჭრიალოს", "310830"), ("ჭრიალებს", "310130"),
            ("ებადებოდათ", "230236"), ("დაებადა", "230733"),  # a relative passive
            ("დაჯდები", "210420"), ("დავსხდებით", "210440"), ("მოუსხდნენ", "230763"),
            ("მიმიჯდა", "230731"), ("გახსნია", "231033"),
            ("ჩაიმუხლეს", "310760"), ("ჩაგიმუხლია", "311020"),
            ("გაუელვა", "330733"), ("გამიელვა", "330731"),
            ("გადასცქეროდა", "330233"), ("უცქერის", "330133"),
            ("ეთქმოდა", "430233"), ("გეგონებოდა", "430523"), ("გაეგებოდა", "430533"),
            ("მოგეხსენებათ", "430153"), ("გვცალია", "410140"), ("სცალოდა", "410230"),
            ("გასჩენია", "411033"), ("ერტყა", "430233"), ("მარტყია", "430113"),
            ("ძალუძს", "430133"), ("ძალუძთ", "430163"),
            ("უშვრებიან", "130163"), ("მიშვრები", "130121"),
        )
        self.assert_readings(cases)
        # A subject marker where the form has none, and the third person's ending on the first.
        self.assert_rejected(("ვაწვეთებს", "ვიშიშვლა", "ვძალუძს", "ჩავიმუხლა", "ვეთქმის", "დავჯდება",
                             "გავებას", "დავხვრიპა", "გავუელვა", "ვმცალია", "მივეთითებინა", "ვუშვრება",
                             "ვეახლა", "დავსცდენოდა"))

    def test_series_three_of_the_verb_of_thinking(self):
        # ჰგონია: the perfect ჰგონებია and the pluperfect ჰგონებოდა, the markers without the
        # vowel (version 1); ეგონა is the imperfect and the aorist.
        cases = (("მგონებია", "411013"), ("ჰგონებია", "411033"), ("გგონებიათ", "411053"),
                 ("ჰგონებოდა", "411133"), ("გვგონებოდა", "411143"), ("ჰგონებოდათ", "411163"),
                 ("ეგონა", "430233"), ("ეგონა", "430733"), ("მეგონა", "430213"))
        self.assert_readings(cases)
        for form in ("მგონებია", "ჰგონებია"):
            with self.subTest(form=form):
                self.assertEqual({c for c in self.codes(form) if c[2:4] == "02"}, set())

    def test_plural_indirect_object_of_a_relative_intransitive(self):
        # Series I and II: the nominative is the subject, and beside its third person
        # singular -T names a plural dative of the third person (object 6).
        cases = (("ეჩვენებათ", "230136"), ("ეჩვენებოდათ", "230236"), ("ეჩვენებოდეთ", "230336"),
                 ("ეკუთვნით", "230136"), ("ეკუთვნოდათ", "230236"), ("დაეხმარათ", "230736"),
                 ("დაეხმაროთ", "230836"), ("შეუჩნდებათ", "230436"), ("შეუჩნდათ", "230736"))
        self.assert_readings(cases)
        # Not with a subject of another person, nor after the -ian or -nen of the plural,
        # nor in series III or the imperative.
        for form in ("ვეჩვენებათ", "ეჩვენებიანთ", "დაეხმარნენთ", "დახმარებიათ", "შეუჩნდით"):
            with self.subTest(form=form):
                self.assertEqual({c for c in self.codes(form) if c[5] == "6"}, set())

    def test_perfect_of_a_relative_passive_in_d_with_the_marker_of_its_root(self):
        # +უ-...-დება and +ა-...-დება write no s- or h-: series III takes the one the root's
        # first letter calls for, with the form without it beside it.
        cases = (("შესჩენია", "231033"), ("შეჩენია", "231033"), ("შესჩენოდა", "231133"),
                 ("შემჩენია", "231031"), ("შევჩენივარ", "231013"),
                 ("დაჰკავშირებია", "231033"), ("დაკავშირებია", "231033"),
                 ("დაჰკვირვებოდა", "231133"), ("დაკვირვებოდა", "231133"),
                 ("დანებებია", "231033"), ("დაჰპირებია", "231033"))
        self.assert_readings(cases)
        # The marker of the other kind, a marker before one that takes none, and the
        # marker with the subject's v- or an object marker.
        self.assert_rejected(("დასკავშირებია", "შეჰჩენია", "დასნებებია", "შევსჩენივარ", "შემსჩენია"))

    def test_verbs_of_prose_written_out_or_with_a_preverb_of_their_present(self):
        cases = (("ბარდნიდა", "310230"), ("გრილოდა", "210230"), ("გელით", "230135"), ("მელის", "230131"),
                 ("მოგახსენებ", "130112"), ("მოგახსენებ", "130412"), ("დამართნია", "231033"),
                 ("დაეძებდნენ", "110263"), ("სჩადის", "110133"), ("ჩადიოდა", "110233"),
                 ("მიეშურებიან", "230163"), ("ეთაყვანებოდნენ", "230263"), ("გყოფნის", "230132"),
                 ("ეყოფა", "230433"), ("მიმოდის", "210130"), ("მიიჩქარის", "310130"),
                 ("დასჭირვებია", "411033"), ("ექნა", "111133"), ("უქნია", "111033"), ("ფლობდეს", "110333"),
                 ("დაუჯდა", "230733"), ("უხდება", "230133"), ("მიისწრაფვის", "310130"),
                 ("თვლემს", "310130"), ("სუფევს", "310130"), ("მიიკვლევს", "120133"),
                 ("გაიკვლევს", "120433"), ("მიუკვლევია", "111033"), ("აძვრნენ", "210760"),
                 ("ავძვერი", "210710"), ("მომენატრე", "430712"), ("მოენატრე", "430732"),
                 ("მოვენატრე", "430731"))
        self.assert_readings(cases)
        self.assert_rejected(("ვმიმოდის", "ვსჩადი", "ვფლობს", "ვთვლემს", "ვაძვრნენ", "დავეძებს", "მოვენატრა",
                             "მიმეკვლევს", "ვეყოფა", "ვბარდნის"))

    def test_screeves_and_persons_of_the_verbs_of_prose_completed(self):
        # The subjunctive of the verbs of state and the weather, the object persons of
        # ფლობს, დაეძებს, ელის and უხდება, the preverbs of თვლემს, and ჩაიდენს without a
        # present of its own (that is სჩადის).
        cases = (("ბარდნიდეს", "310330"), ("გრილოდეს", "210330"), ("სუფევდეს", "310330"),
                 ("მფლობს", "110131"), ("გვფლობდნენ", "110264"), ("გფლობდეთ", "110335"),
                 ("დაგვეძებს", "110134"), ("დამეძებდა", "110231"), ("დაგეძებდით", "110215"),
                 ("მელოდა", "230231"), ("გელოდეთ", "230345"), ("ელოდეს", "230333"),
                 ("ვთვლემდი", "310210"), ("ჩავთვლიმე", "310710"), ("წათვლიმა", "310730"),
                 ("ჩათვლიმოს", "310830"), ("ჩაუთვლემია", "311030"),
                 ("სჩადი", "110123"), ("სჩადიოდეს", "110333"), ("ჩაიდენს", "120433"),
                 ("გვიხდება", "230134"), ("უხდებოდეს", "230333"), ("მოგიხდა", "230732"),
                 ("მოვუხდი", "230713"), ("მოუხდება", "230433"))
        self.assert_readings(cases)
        self.assert_rejected(("იდენს", "ვიდენდი", "ვთვლემს", "ჩავთვლიმა", "თვლიმა", "ვბარდნიდეს", "ვგრილოდეს",
                             "ვმფლობ", "დავეძებდეს", "ველოდეს", "ვუუხდები", "გვუხდება", "მოვუხდა"))

    def test_relatives_of_lying_and_the_collapse(self):
        # +ა-წვ-ებ-ა and +უ-წვ-ებ-ა with the ablaut of the aorist (დავაწექი, დააწვა), and
        # ჩამოიქცევა with its participle; a passive in -ev keeps the -e- of its optative
        # after the ablaut of the aorist (გაიქცა, გაიქცეს; დაიბნა, დაიბნე).
        cases = (("გაიქცეს", "210830"), ("ჩამოიქცეს", "210830"), ("დაიბნე", "210820"),
                 ("დააწვება", "230433"), ("დავაწექი", "230713"), ("შემოაწვა", "230733"),
                 ("მომაწვა", "230731"), ("დააწვნენ", "230763"), ("დააწვეს", "230833"),
                 ("ჩაუწვა", "230733"), ("ჩავუწექი", "230713"), ("ჩამიწვა", "230731"),
                 ("ჩამოიქცა", "210730"), ("ჩამოიქცევა", "210430"), ("ჩამოქცეულა", "211030"))
        self.assert_readings(cases)
        self.assert_rejected(("დავაწვა", "ჩავუწვა", "ჩამოვიქცა", "დაუაწვა", "გაიქცას", "დაიბნას"))

    def test_passing_shouting_and_standing_by_someone(self):
        # u-vl-i-s with the aorist of another root (ča-u-ar-a, ga-m-i-ar-a) and its series
        # III of the future's root (ča-mo-u-vl-ia, ča-mo-e-vl-o); the medial ჩაივლის in its
        # conditional and series III; ავლებს; the shouting of ეძახის, იძახის, +აძახებს and
        # ს+ძახებს; the relatives +ადგება and +უდგება, and იდგამს.
        cases = (("ჩაუარა", "130733"), ("ჩამიარა", "130731"), ("ჩავუარე", "130713"),
                 ("გამოგივლი", "130412"), ("ჩაგვივლის", "130434"), ("ჩაუვლიდა", "130533"),
                 ("გაუაროს", "130833"), ("უვლის", "130133"), ("ჩამოუვლია", "111033"),
                 ("ჩამოევლო", "111133"), ("გადაივლიდა", "310530"), ("გაიარე", "310920"),
                 ("გამოუვლიათ", "311060"), ("ევლო", "311130"), ("შეავლო", "110733"),
                 ("შევავლე", "110713"), ("წაავლებდა", "110533"), ("შეევლო", "111133"),
                 ("ეძახოდა", "130233"), ("მეძახდნენ", "130261"), ("გეძახის", "130132"),
                 ("იძახოდა", "310230"), ("მომაძახა", "130731"), ("მივაძახე", "130713"),
                 ("გასძახა", "130733"), ("ამოგძახებს", "130432"), ("გადაუძახეს", "130763"),
                 ("გამოიძახება", "210430"), ("მომადგა", "230731"), ("გამოგადგებათ", "230435"),
                 ("წაადგება", "230433"), ("დავადექი", "230713"), ("განუდგა", "230733"),
                 ("გამოუდგება", "230433"), ("მივუდექი", "230713"), ("ავდგები", "210410"),
                 ("იდგებოდნენ", "210560"), ("აიდგა", "120733"), ("გაუდგამს", "111033"),
                 ("დაადგამს", "130433"))
        self.assert_readings(cases)
        self.assert_rejected(("ჩაუუარა", "ჩავუვლია", "ჩაეარა", "ჩაუარია", "შეავლა", "მიაძახებია",
                             "ვეძახოდნენ", "გამოვადგა", "განვუდგა", "აიდგამა", "დაუადგა"))

    def test_third_plural_of_the_subjunctives_of_series_one(self):
        # The present and future subjunctives of the transitive and medial verbs end in
        # -dnen in the third person plural, as the imperfect and conditional do; -den is
        # of the old language.
        cases = (("წერდნენ", "110363"), ("დაწერდნენ", "110663"), ("აკეთებდნენ", "110363"),
                 ("გააკეთებდნენ", "110663"), ("გააჩენდნენ", "110663"), ("იჩივლებდნენ", "310660"),
                 ("ხატავდნენ", "110363"), ("უწერდნენ", "130363"))
        self.assert_readings(cases)
        self.assert_rejected(("წერდენ", "დაწერდენ", "აკეთებდენ", "იჩივლებდენ", "უწერდენ"))

    def test_objective_version_of_the_medial_verbs(self):
        # +იმღერებს: the future and aorist with u- and the one sung to in the dative
        # (უმღერა, მიმღერა "he sang to me", გიმღერებ "I will sing to you").
        cases = (("უმღერა", "330733"), ("ვუმღერე", "330713"), ("მიმღერა", "330731"),
                 ("გიმღერებ", "330412"), ("უმღერებდა", "330533"), ("უმღეროს", "330833"),
                 ("მიმღერე", "330921"), ("უყვირა", "330733"), ("უყეფა", "330733"),
                 ("უმკურნალა", "330733"), ("ვუმკურნალებ", "330413"), ("უჩივლა", "330733"),
                 ("იმღერა", "310730"), ("იმკურნალა", "310730"), ("მკურნალობს", "310130"))
        self.assert_readings(cases)
        # Not with the subject's v- on the third person, nor the two version vowels, nor
        # the objective present of a verb whose present is another's (მღერის).
        self.assert_rejected(("ვუმღერა", "უიმღერა", "ვმიმღერე", "უმღერებენთ", "ვუყეფა"))
        self.assertEqual({c for c in self.codes("უმღერის") if c[1] == "3"}, set())

    def test_everyday_verbs_completed(self):
        # ცდილობს's aorist without a preverb (ვეცადე), მიადებს, დაითვლის, the passive of
        # burning (დავიწვი), დაასუფთავებს, ბანაობს, ესაუბრა, running without a preverb
        # (ვრბივარ), the present of following with მი- and მო- (მომყვება "he comes with
        # me"), and the screeves of ჰყავს beside its present (ეყოლა "he came to have").
        cases = (("ეცადა", "230733"), ("ვეცადე", "230713"), ("ეცადოს", "230833"),
                 ("მიადო", "110733"), ("მიადო", "110823"), ("დაითვალა", "120733"),
                 ("დავიწვი", "210710"), ("დაიწვა", "210730"), ("დაიწვება", "210430"),
                 ("დამწვარა", "211030"), ("დაასუფთავა", "110733"), ("ვიბანავე", "310710"),
                 ("ბანაობს", "310130"), ("ვესაუბრე", "230713"), ("ვრბივარ", "310110"),
                 ("რბოდნენ", "310260"), ("ეყოლა", "430733"), ("ეყოლოს", "430833"),
                 ("ჰყოლოდა", "411133"), ("მყავდეს", "410313"), ("მეყოლებოდეს", "430613"),
                 ("მომყვება", "230131"), ("მიჰყვება", "230133"), ("მიჰყვებოდა", "230233"),
                 ("მოგყვები", "230112"), ("ეყოლებოდა", "430533"), ("ჰყავდა", "410733"), ("მექნებოდეს", "430613"),
                 ("ჰქონოდეს", "411233"), ("იცოდნენ", "110363"),
                 # the wish of sleeping and crying (მეძინება "I am sleepy")
                 ("მეძინება", "430110"), ("ეძინებოდა", "430230"), ("გვეტირება", "430140"))
        self.assert_readings(cases)
        self.assert_rejected(("ვეყოლა", "დავიწვება", "ვრბის", "ვიბანავა", "ვესაუბრა", "ვეცადა", "იცოდენ", "ვეძინება",
                             "მოვმყვება", "მივჰყვება"))

    def test_verbs_of_the_news_completed(self):
        # დასძინა "he added (said)", უზრუნველყოფს with the perfect of ყოფს without its
        # vowel (უზრუნველუყვია, გაუყვია), the passive ითქვა "it was said", and series III
        # of შეხვდება (შევხვედრივარ "I have met him", შემხვედრია "he has met me").
        cases = (("დასძინა", "130733"), ("დავძინე", "130713"), ("დავძენ", "130413"),
                 ("უზრუნველყოფს", "110133"), ("უზრუნველყო", "110733"), ("უზრუნველვყავი", "110713"),
                 ("უზრუნველუყვია", "111033"), ("გაუყვია", "111033"), ("გაეყო", "111133"),
                 ("ითქვა", "210730"), ("ითქმის", "210130"), ("ითქვას", "210830"),
                 ("შეხვედრია", "231033"), ("შევხვედრივარ", "231013"), ("შემხვედრია", "231031"),
                 ("შეხვედროდა", "231133"),
                 # a future without a preverb has its objective version too (უხსენებდა)
                 ("უხსენებდნენ", "130563"), ("უხსენებს", "130433"), ("ვუმატებ", "130413"))
        self.assert_readings(cases)
        self.assert_rejected(("გაუყოფია", "უზრუნველვყოფს", "ვითქვა", "დავსძინე", "შევხვედრია", "დავძინა"))

    def test_ability_division_naming_and_accompanying(self):
        # შეუძლია's future, conditional and series III (შეეძლება, შემძლებია), იყოფა with
        # its preverbs, ეწოდება "it is called", ახლავს "it accompanies him" and იფარავს.
        cases = (("შეეძლება", "430433"), ("შემეძლება", "430413"), ("შეეძლებოდა", "430533"),
                 ("შეგეძლებოდეთ", "430653"), ("შემძლებია", "411013"), ("შესძლებოდა", "411133"),
                 ("დაიყოფა", "210430"), ("დაიყო", "210730"), ("გამოიყოფა", "210430"),
                 ("ეწოდება", "230133"), ("ეწოდა", "230733"), ("ეწოდებოდა", "230233"),
                 ("ახლავს", "230133"), ("მახლავს", "230131"), ("ახლდა", "230233"),
                 ("დაიფარა", "120733"), ("იფარავს", "120133"), ("მიიფარა", "120733"),
                 # გააჩნია's imperfect, გაუყვა "he set off along it", and წევს with its preverbs
                 ("გააჩნდა", "430233"), ("გაგვაჩნდეს", "430343"), ("გაუყვა", "230733"),
                 ("გადაწია", "110733"), ("ჩამოვწიე", "110713"), ("ავწევ", "110413"),
                 ("აუწევია", "111033"))
        self.assert_readings(cases)
        self.assert_rejected(("ვშეეძლება", "შევეძლება", "დავიყოფა", "ვეწოდება", "ვახლავს", "დავიფარა",
                             "ვგააჩნდა", "გადავწია", "გავუყვა"))

    def test_weather_visiting_and_imperatives_of_coming(self):
        # The verbs of rain and snow (წვიმს, იწვიმა), ნახულობს "he visits" with ნახავს's
        # future, წამოდი, the polite დაჯექით beside დასხედით, and დაგვიანდება.
        cases = (("წვიმს", "310130"), ("წვიმდა", "310230"), ("იწვიმა", "310730"),
                 ("იწვიმებს", "310430"), ("თოვს", "310130"), ("ითოვა", "310730"),
                 ("ვნახულობ", "110113"), ("ნახულობდა", "110233"), ("ნახულობდნენ", "110363"),
                 ("წამოდი", "210920"), ("წამოდით", "210950"), ("დაჯექით", "210950"),
                 ("დაგვიანდა", "210730"), ("დავგვიანდი", "210710"), ("დაგვიანებულა", "211030"))
        self.assert_readings(cases)
        self.assert_rejected(("ვწვიმს", "ვიწვიმა", "ვნახულობს", "წამოვდი", "დავგვიანდა", "გვიანდება"))

    def test_verbs_of_the_household(self):
        # იცვლის "he changes (his clothes)", იხეხავს "he brushes (his teeth)", ტენის with და-
        # and its passive (დავტენე, დაიტენა "it got charged"), გვის with და- (დავგავე).
        cases = (("ვიცვლი", "120113"), ("გამოვიცვალე", "120713"), ("გამოიცვლის", "120433"),
                 ("ვიხეხავ", "120113"), ("გამოვიხეხე", "120713"), ("გამოვხეხე", "110713"),
                 ("დავტენე", "110713"), ("დაიტენა", "210730"), ("დაიტენება", "210430"),
                 ("დავგავე", "110713"), ("დაგავა", "110733"))
        self.assert_readings(cases)
        self.assert_rejected(("ვიცვლის", "გამოვიცვალა", "დავიტენა", "დავგავა", "გამოვიხეხა"))

    def test_giving_with_the_preverbs_of_handing_over_and_publishing(self):
        # მისცემს's screeves with გადა-, გა- and გამო- (გადასცა "handed over", გამოსცა
        # "published"), გადმო- with a first-person indirect object, and their passives.
        cases = (("გადასცა", "130733"), ("გადასცეს", "130833"), ("გადავეცი", "130713"),
                 ("გადასცემს", "130133"), ("გადასცემს", "130433"), ("გადმომცა", "130731"),
                 ("გადაეცი", "130923"), ("გასცა", "130733"), ("გასცეს", "130833"),
                 ("გამოსცა", "130733"), ("გამოსცემდა", "130533"), ("გამოუცია", "111033"),
                 ("გამოიცა", "210730"), ("გამოიცემა", "210130"), ("გადაიცემა", "210130"),
                 ("გადაიცა", "210730"), ("გადაეცემა", "230133"), ("გაიცემა", "210430"))
        self.assert_readings(cases)
        self.assert_rejected(("გადავსცა", "გადავცა", "გამოვსცემ", "გადმოვცემს", "გამოვიცა"))

    def test_transitive_stems_of_one_letter_and_in_v(self):
        self.assertIn("130733", self.codes("აუგო"))  # a-g-eb-s: the objective u-g-o
        self.assertEqual(self.codes("აუაგო"), set())
        self.assertIn("111133", self.codes("აეგო"))
        self.assertIn("110833", self.codes("გამოაცხოს"))  # ga-mo-v-a-cxv-e, the optative a-cx-os
        self.assertIn("111033", self.codes("გამოუცხვია"))

    def test_a_dictionary_verb_takes_the_noun_of_the_table_verb_of_its_present(self):
        # da-grZel-d-eb-a has no noun among the dictionary's forms: it takes that of the
        # table's ga-grZel-d-eb-a with its own preverb, not one guessed from its root.
        known = {vg.internal(w) for w in ("დაგრძელდება", "დაგრძელდა", "დავგრძელდი")}
        nouns = {noun for _, noun, source in vg.grammar_verbs(known) if source == "dictionary-classified"}
        self.assertEqual(nouns, {vg.internal("დაგრძელება")})

    def test_a_dictionary_passive_takes_the_noun_of_the_transitive_of_its_root(self):
        # Ca-i-wer-eb-a is the passive of wer-s (wera): Cawera, not Cawereba; one in -d-
        # takes only the noun of a transitive in -eb: Ca-wv-d-eb-a is not of i-wv-ev-s.
        cases = {("ჩაიწერება", "ჩაიწერა", "ჩავიწერე"): "ჩაწერა",
                 ("დაუბრუნდება", "დაუბრუნდა", "დავუბრუნდი"): "დაბრუნება",
                 ("ჩაწვდება", "ჩაწვდა", "ჩავწვდი"): ""}
        for forms, expected in cases.items():
            known = {vg.internal(w) for w in forms}
            nouns = {noun for _, noun, source in vg.grammar_verbs(known) if source == "dictionary-classified"}
            self.assertEqual(nouns, {vg.internal(expected)}, forms)

    def test_every_row_has_its_verbal_noun(self):
        for row in self.roots:
            self.assertTrue(row.split(",")[4], row)


if __name__ == "__main__":
    unittest.main()
