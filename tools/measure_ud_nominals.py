#!/usr/bin/env python3
"""Measures the check and the descriptions against the annotated Georgian text.

    python3 tools/measure_ud_nominals.py --library build/lib/libzelvorin2.so --ini build/share/zelvorin2/Geo.ini
    python3 tools/measure_ud_nominals.py ... --misses 30     # show the first words that fail each figure
    python3 tools/measure_ud_nominals.py ... --text FILE     # a plain UTF-8 text instead: accepted and analysed only

The annotated text is read at run time through tools/ud_corpus.py (../shared/ud/); when it
is absent the tool says so and exits with 0. Each surface word (a run of tokens written
together, such as a noun and its postposition) is checked with the library's checkw and
described with grammer0, whose text is cut into analyses: a nominal one starts with the
field "root-ending" followed by "root=fuZe", a verbal one with a field "zmna ...". Figures:

- accepted: checkw says the word is correct (UseEndingHeadB 1, as the command-line tool);
- analysed: of the accepted, those with at least one analysis;
- part of speech: of the analysed, those with an analysis whose labels give one of the gold
  parts of speech of the host token (the first token of the word);
- case and number: of the analysed nominals with a gold case, those with an analysis of the
  gold case (and the gold number, where the gold gives one); a description without case
  features (the bare stem) is read as the nominative singular, except that the bare form of
  a modifier (an adjective, numeral or pronoun: ერთ, მწვანე) marks no case and agrees with
  a gold case that has no number (the annotation's attributive forms);
- parts of speech: the labels give them (arsebiTi NOUN or PROPN, zedsarTavi ADJ, nawilaki
  PART or ADV as the annotation tags negation and focus particles, ...); a noun or
  adjective in the adverbial case is also an adverb;
- lemma: of the analysed nouns, adjectives and verbs, those with an analysis whose lemma is
  the gold lemma. The descriptions give a stem, not a lemma: the lemma of a nominal analysis
  is taken as the nominative singular that the stem makes (stem, stem + i, stem + a, stem +
  e, or the stem with the vowel of its last syllable back before -i) which the check accepts;
  a verbal analysis gives none through the descriptions.
"""

import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import import_dictionary as dic  # noqa: E402
import measure_lexicon  # noqa: E402
import ud_corpus  # noqa: E402

# Labels of the qualification codes (internal coding) and the parts of speech they give.
LABEL_UPOS = {
    "arsebiTi": {"NOUN", "PROPN"},
    "zedsarTavi": {"ADJ"},
    "nacvalsaxeli": {"PRON", "DET"},
    "ricxviTi": {"NUM"},
    "zmnissarTi": {"ADV"},
    "Tandebuli": {"ADP"},
    "kavSiri": {"CCONJ", "SCONJ"},
    "nawilaki": {"PART", "ADV"},  # the annotation tags the particles არ, ვერ, კი as adverbs
    "Sorisdebuli": {"INTJ"},
    "mimReoba": {"ADJ", "VERB"},
    "sawyisi": {"NOUN"},
}
CASE_UD = {
    "saxelobiTi": "Nom",
    "moTxrobiTi": "Erg",
    "micemiTi": "Dat",
    "naTesaobiTi": "Gen",
    "moqmedebiTi": "Ins",
    "viTarebiTi": "Ess",
    "wodebiTi": "Voc",
}
NUMBER_UD = {"mxolobiTi": "Sing", "mravlobiTi": "Plur"}
NOMINAL_UPOS = {"NOUN", "PROPN", "ADJ", "PRON", "DET", "NUM"}
LEMMA_UPOS = {"NOUN", "ADJ", "VERB"}


class Analysis:
    def __init__(self, kind):
        self.kind = kind  # "noun" or "verb"
        self.stem = ""
        self.features = {}  # column name -> value
        self.labels = []

    def upos(self):
        if self.kind == "verb":
            return {"VERB", "AUX"}
        found = set()
        for label in self.labels:
            found |= LABEL_UPOS.get(label, set())
        if "sakuTari" in self.labels:
            found.add("PROPN")
        if self.features.get("brunva") == "viTarebiTi" and found & {"ADJ", "NOUN"}:
            found.add("ADV")  # an adjective or noun in the adverbial case is an adverb there
        return found or {"NOUN"}

    def marks_case(self):
        """False for the bare form of a modifier (ერთ, მწვანე before a noun), which marks
        no case: it agrees with its noun in any."""
        return "brunva" in self.features or not (self.upos() & {"ADJ", "DET", "PRON", "NUM"})

    def case(self):
        return CASE_UD.get(self.features.get("brunva", "saxelobiTi"))

    def number(self):
        return NUMBER_UD.get(self.features.get("ricxvi", "mxolobiTi"))


def parse_description(text):
    """The analyses of a grammer0 text."""
    fields = text.split(",")
    analyses = []
    current = None
    for i, f in enumerate(fields):
        nxt = fields[i + 1] if i + 1 < len(fields) else ""
        if f.startswith("zmna"):
            current = Analysis("verb")
            analyses.append(current)
        elif "-" in f and "=" not in f and nxt.endswith("=fuZe"):
            current = Analysis("noun")
            analyses.append(current)
        elif current is None or not f:
            continue
        elif f.endswith("=fuZe"):
            current.stem = f[: -len("=fuZe")]
        elif "=" in f:
            value, _, name = f.partition("=")
            current.features[name] = value
        elif current.kind == "noun":
            current.labels.append(f)
    return analyses


class Measure:
    def __init__(self, checker):
        self.checker = checker
        self.nominatives = {}

    def accepts(self, word):
        return self.checker.check(word, 1)

    def lemmas(self, stem):
        """The nominative singulars the stem makes that the check accepts (internal coding)."""
        if stem in self.nominatives:
            return self.nominatives[stem]
        cands = {stem, stem + "i", stem + "a", stem + "e"}
        if len(stem) >= 2:
            for v in "aeo":
                cands.add(stem[:-1] + v + stem[-1:] + "i")
                cands.add(stem[:-1] + v + stem[-1:] + "a")
        found = {c for c in cands if self.accepts(c)}
        self.nominatives[stem] = found
        return found


def gold_of(run):
    """(surface word, host token) of a run of tokens."""
    return "".join(t.form for t in run), run[0]


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--library", required=True)
    ap.add_argument("--ini", required=True)
    ap.add_argument("--misses", type=int, default=0, help="show this many words that fail each figure")
    ap.add_argument("--text", help="measure a plain UTF-8 text instead: accepted and analysed only")
    args = ap.parse_args(argv[1:])
    checker = measure_lexicon.LibraryChecker(args.library, args.ini)
    m = Measure(checker)
    counts = collections.Counter()
    misses = collections.defaultdict(list)

    def miss(kind, what):
        if len(misses[kind]) < args.misses:
            misses[kind].append(what)

    if args.text:
        import re

        with open(args.text, encoding="utf-8") as f:
            words = re.findall("[" + dic.GEORGIAN + "]+", f.read())
        runs = [(w, None) for w in words]
    else:
        if not ud_corpus.ud_files():
            print(f"no annotated text in {ud_corpus.ud_dir()}: nothing measured")
            return 0
        runs = [gold_of(r) for s in ud_corpus.sentences() for r in s.surface_words()]

    for surface, host in runs:
        if not dic.is_georgian(surface):
            continue
        word = dic.to_internal(surface)
        counts["words"] += 1
        if not m.accepts(word):
            miss("rejected", surface)
            continue
        counts["accepted"] += 1
        analyses = parse_description(checker.describe(word))
        if not analyses:
            miss("unanalysed", surface)
            continue
        counts["analysed"] += 1
        if host is None:
            continue
        tag = f"{surface}({host.upos} {host.lemma})"
        if any(host.upos in a.upos() for a in analyses):
            counts["pos"] += 1
        else:
            miss("pos", tag + ":" + "/".join(sorted(set().union(*(a.upos() for a in analyses)))))
        gold_case = host.feats.get("Case")
        if host.upos in NOMINAL_UPOS and gold_case:
            counts["nominals"] += 1
            gold_number = host.feats.get("Number")
            nominal = [a for a in analyses if a.kind == "noun"]
            if any(
                not a.marks_case() and gold_number is None
                or a.case() == gold_case and (gold_number is None or a.number() == gold_number)
                for a in nominal
            ):
                counts["case"] += 1
            else:
                got = "/".join(f"{a.case()}.{a.number()}" for a in nominal)
                miss("case", f"{tag} {gold_case}.{gold_number}:{got}")
        if host.upos in LEMMA_UPOS:
            part = "verb" if host.upos == "VERB" else "nominal"
            counts["lemma words"] += 1
            counts[f"{part} lemma words"] += 1
            gold = dic.to_internal(host.lemma)
            if any(a.kind == "noun" and gold in m.lemmas(a.stem) for a in analyses):
                counts["lemma"] += 1
                counts[f"{part} lemma"] += 1
            else:
                miss("lemma", tag)

    def share(part, whole):
        return f"{counts[part]} of {counts[whole]} ({100.0 * counts[part] / max(1, counts[whole]):.1f}%)"

    print(f"Georgian surface words: {counts['words']}")
    print(f"  accepted: {share('accepted', 'words')}")
    print(f"  of the accepted, with an analysis: {share('analysed', 'accepted')}")
    if not args.text:
        print(f"  of the analysed, with a gold part of speech: {share('pos', 'analysed')}")
        print(f"  nominals with the gold case and number: {share('case', 'nominals')}")
        print(f"  nouns, adjectives and verbs with the gold lemma: {share('lemma', 'lemma words')}")
        print(f"    of them nouns and adjectives: {share('nominal lemma', 'nominal lemma words')}")
        print(f"    of them verbs: {share('verb lemma', 'verb lemma words')}")
    for kind, words in misses.items():
        print(f"{kind}: " + " ".join(words))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
