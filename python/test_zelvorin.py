"""Tests of the Python module over the built library (run by CTest, which names the
library in ZELVORIN_LIBRARY and the bundled configuration in ZELVORIN_TEST_CONFIG)."""

import os
import tempfile
import threading
import unittest

import zelvorin

CONFIG = os.environ.get("ZELVORIN_TEST_CONFIG")


class SpellerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The personal dictionary goes to a directory of the test's own.
        cls.home = tempfile.TemporaryDirectory()
        os.environ["XDG_DATA_HOME"] = cls.home.name
        cls.speller = zelvorin.Speller(CONFIG)

    @classmethod
    def tearDownClass(cls):
        cls.speller.close()
        cls.home.cleanup()

    def test_answers_of_the_sample(self):
        s = self.speller
        self.assertTrue(s.check("სახლში"))
        self.assertTrue(s.check("საქართველო"))
        self.assertFalse(s.check("ლამზი"))
        # Capitals are read as their letters, and suggested in capitals.
        self.assertTrue(s.check("ᲡᲐᲮᲚᲨᲘ"))
        self.assertEqual(s.suggest("ლამზი", 3), ["ლამაზი", "ლაზი", "ლამი"])
        self.assertEqual(s.suggest("ᲚᲐᲛᲖᲘ", 1), ["ᲚᲐᲛᲐᲖᲘ"])
        self.assertEqual(s.hyphenate("საქართველო მდებარეობს კავკასიაში.", "-"),
                         "სა-ქარ-თვე-ლო მდე-ბა-რე-ობს კავ-კა-სი-ა-ში.")
        self.assertEqual(s.syntax("ბავშვები ეზოში თამაშობენ"),
                         {"predicate": "თამაშობენ", "subject": "ბავშვები",
                          "direct_object": None, "indirect_object": None})

    def test_analyses(self):
        analysis = self.speller.analyse("სახლში")
        if analysis == {}:
            self.skipTest("this build has no analyses as data")
        self.assertEqual(analysis["word"], "სახლში")
        self.assertTrue(analysis["correct"])
        self.assertTrue(analysis["analyses"])
        self.assertEqual(analysis["analyses"][0]["upos"], "NOUN")
        self.assertEqual(self.speller.analyse("hello"),
                         {"word": "hello", "correct": False, "analyses": []})

    def test_texts_that_are_no_word(self):
        s = self.speller
        for text in ["", "hello", "სახლ ში", "სახლ-ში", "სახლში!"]:
            with self.subTest(text=text):
                self.assertFalse(s.check(text))
                self.assertEqual(s.suggest(text), [])
        self.assertEqual(s.suggest("ლამზი", 0), [])
        self.assertEqual(s.syntax("hello"), dict.fromkeys(
            ["predicate", "subject", "direct_object", "indirect_object"]))
        with self.assertRaises(zelvorin.ZelvorinError):
            s.add_word("hello")

    def test_one_speller_from_eight_threads(self):
        s = self.speller
        words = ["სახლში", "ლამზი", "კომპიუტრი", "თამაშობენ", "ზღვაზე", "ქალაქია"] * 4
        expected = [(s.check(w), s.suggest(w, 5), s.analyse(w), s.hyphenate(w)) for w in words]
        answers = [None] * 8
        errors = []

        def run(n):
            try:
                answers[n] = [(s.check(w), s.suggest(w, 5), s.analyse(w), s.hyphenate(w))
                              for w in words]
            except Exception as error:  # reported below, not lost in the thread
                errors.append(error)

        threads = [threading.Thread(target=run, args=(n,)) for n in range(8)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        self.assertEqual(errors, [])
        for answer in answers:
            self.assertEqual(answer, expected)

    def test_added_word_is_known_and_saved(self):
        with tempfile.TemporaryDirectory() as home:
            os.environ["XDG_DATA_HOME"] = home
            try:
                with zelvorin.Speller(CONFIG) as s:
                    self.assertFalse(s.check("ზელვორინი"))
                    s.add_word("ზელვორინი")
                    self.assertTrue(s.check("ზელვორინი"))
                with open(os.path.join(home, "zelvorin2", "Custom.dic"), "rb") as f:
                    self.assertIn("ზელვორინი\n", f.read().decode("utf-8"))
                with zelvorin.Speller(CONFIG) as again:
                    self.assertTrue(again.check("ზელვორინი"))
            finally:
                os.environ["XDG_DATA_HOME"] = self.home.name

    def test_a_configuration_that_is_missing(self):
        with self.assertRaises(zelvorin.ZelvorinError) as caught:
            zelvorin.Speller(os.path.join(self.home.name, "none", "Geo.ini"))
        self.assertIn("Geo.ini", str(caught.exception))

    def test_a_closed_speller(self):
        s = zelvorin.Speller(CONFIG)
        s.close()
        with self.assertRaises(zelvorin.ZelvorinError):
            s.check("სახლში")


if __name__ == "__main__":
    unittest.main()
