#!/usr/bin/env python3
"""Tests of tools/verb_candidates.py: the guessed roots group the forms of one verb across
preverbs, persons and screeves, nouns stay out, and the principal parts of a row are the
forms it writes.

    python3 -m unittest discover -s tools -p 'test_*.py'
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import verb_candidates as vc  # noqa: E402
import verb_grammar as vg  # noqa: E402


class GuessedRoots(unittest.TestCase):
    def root(self, georgian):
        return vc.vg_georgian(vc.guess_root(vg.internal(georgian))[1])

    def test_forms_of_one_verb_share_a_root(self):
        groups = (
            ("კოცნ", ("დაუკოცნა", "დავკოცნე", "კოცნიდა", "დაკოცნიან")),
            ("ბუჟ", ("დამიბუჟდა", "დაბუჟდება", "დაუბუჟდათ")),
            ("რეკ", ("მოერეკებოდა", "მოვერეკები", "ერეკებიან")),
            ("წვ", ("ეწვივნენ", "ეწვევა", "გვეწვია")),
        )
        for root, forms in groups:
            for form in forms:
                with self.subTest(form=form):
                    self.assertEqual(self.root(form), root)

    def test_finite_forms_and_nouns(self):
        for form in ("დაუკოცნა", "მოერეკებოდა", "აკნინებს", "ეწვივნენ", "გეგონებოდა"):
            with self.subTest(form=form):
                self.assertTrue(vc.looks_finite(vg.internal(form)))
        for form in ("სახლი", "წიგნისა", "ქალაქში", "და"):
            with self.subTest(form=form):
                self.assertFalse(vc.looks_finite(vg.internal(form)))

    def test_ranking_puts_the_root_of_most_forms_first(self):
        words = [vg.internal(w) for w in ("დაუკოცნა", "დავკოცნე", "კოცნიდა", "ეწვივნენ", "სახლი")]
        ranked = vc.ranking(words)
        self.assertEqual([(vc.vg_georgian(r), len(f)) for r, f in ranked], [("კოცნ", 3), ("წვ", 1)])


class PrincipalParts(unittest.TestCase):
    def parts(self, row):
        return [vc.vg_georgian(p) for p in vc.principal_parts(vg.internal_fields(row.split()))]

    def test_the_forms_a_row_writes(self):
        self.assertEqual(self.parts("T და კოცნის = დავკოცნე დაკოცნა კოცნა"),
                         ["კოცნის", "დაკოცნის", "დავკოცნე", "დაკოცნა"])
        # a future's stem only: no present; a present with a preverb of its own
        self.assertEqual(self.parts("P ჩამო,ჩა *გორდება = ჩამოვგორდი ჩამოგორდა - გორება"),
                         ["ჩამოგორდება", "ჩამოვგორდი", "ჩამოგორდა"])
        self.assertEqual(self.parts("T და და-ს+ცინის დასცინებს დავცინე დასცინა დაცინვა"),
                         ["დასცინის", "დასცინებს", "დავცინე", "დასცინა"])
        self.assertEqual(self.parts("I მო - მოს+წყინდება მოსწყინდა 3 მოწყენა"), ["მოსწყინდება", "მოსწყინდა"])


if __name__ == "__main__":
    unittest.main()
