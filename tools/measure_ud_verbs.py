#!/usr/bin/env python3
"""Measures the verb analysis and the syntax report on the annotated text.

    python3 tools/measure_ud_verbs.py --build build

Reads the CoNLL-U files that tools/ud_corpus.py finds (nothing happens when they are
absent).  Figures:

- finite verbs (VERB or AUX with VerbForm=Fin, written as a word of their own): how
  many the check accepts, and of those how many get an analysis with the gold screeve
  (named by XPOS) and the gold subject person; the screeve is read by `zelvorin
  describe`, which names the aorist apart from the imperfect;
- sentences of at most eight words whose root is a finite verb: how many have the
  syntax report (`syntax_pchar` kind 2) name the root as the predicate and the same
  subject, direct object and indirect object as the gold nsubj, obj and iobj (none
  where the gold has none).

--list N shows N of the misses of each kind.  Standard library only.
"""

import argparse
import collections
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure_verbs  # noqa: E402
import ud_corpus  # noqa: E402
import verb_grammar  # noqa: E402

# The export takes 8-bit text: dashes and quotation marks as their ASCII kin.
ASCII_PUNCTUATION = str.maketrans({"–": "-", "—": "-", "„": '"', "“": '"', "”": '"', "«": '"',
                                   "»": '"', "…": "..."})
# XPOS tense -> screeve.
SCREEVES = {"Pres": 1, "Impf": 2, "ConjPres": 3, "Fut": 4, "Cond": 5, "ConjFut": 6, "Aor": 7,
            "Opt": 8, "Impv": 9, "Perf": 10, "PluPerf": 11, "ConjPerf": 12}
# Screeve names as `zelvorin describe` writes them.
SCREEVE_NAMES = {"აწმყო": 1, "უწყვეტელი": 2, "აწმყოს კავშირებითი": 3, "მყოფადი": 4,
                 "ხოლმეობით-შედეგობითი": 5, "მყოფადის კავშირებითი": 6, "წყვეტილი": 7,
                 "II კავშირებითი": 8, "ბრძანებითი": 9, "I თურმეობითი": 10, "II თურმეობითი": 11,
                 "III კავშირებითი": 12}
PRONOUNS = {"მე": 1, "შენ": 2, "ის": 3, "მან": 3, "მას": 3, "ჩვენ": 4, "თქვენ": 5, "ისინი": 6, "მათ": 6}
PERSON = {"1Sg": 1, "2Sg": 2, "3Sg": 3, "1Pl": 4, "2Pl": 5, "3Pl": 6}


def gold_reading(token):
    """(screeve, subject person) that the XPOS of a finite verb names, or None."""
    parts = token.xpos.split("_")
    screeve = next((SCREEVES[p] for p in parts if p in SCREEVES), None)
    person = next((PERSON.get(p[2:]) for p in parts if p.startswith("S:")), None)
    if screeve is None or person is None:
        return None
    return screeve, person


def readings(zelvorin, words):
    """word -> {(screeve, subject person)} of its verb analyses, from `zelvorin describe`."""
    out = collections.defaultdict(set)
    words = sorted(set(words))
    for start in range(0, len(words), 500):
        chunk = words[start : start + 500]
        text = subprocess.run([zelvorin, "describe", *chunk], capture_output=True, text=True).stdout
        word = None
        for line in text.splitlines():
            if line and not line.startswith(" "):
                word = line.rsplit(":", 1)[0]
            elif line.strip().startswith("form: ") and word is not None:
                form = line.strip()[len("form: "):]
                names, _, persons = form.partition(" (")
                screeve = next((SCREEVE_NAMES[n] for n in names.split(", ") if n in SCREEVE_NAMES), None)
                first = persons.rstrip(")").split(", ")[0] if persons else ""
                out[word].add((screeve, PRONOUNS.get(first)))
    return out


def surface(run):
    return "".join(t.form for t in run)


def gold_roles(sentence, longest=8):
    """(predicate, subject, direct object, indirect object) as surface words, or None when
    the sentence is longer than longest words or its root is no finite verb."""
    runs = sentence.surface_words()
    if len(runs) > longest:
        return None
    word_of = {}
    for run in runs:
        for t in run:
            word_of[t.id] = surface(run)
    root = next((t for t in sentence.tokens if t.head == 0), None)
    if root is None or root.upos not in ("VERB", "AUX") or root.feats.get("VerbForm") != "Fin":
        return None
    roles = {"nsubj": None, "obj": None, "iobj": None}
    for t in sentence.tokens:
        base = t.deprel.split(":")[0]
        if t.head == int(root.id) and base in roles and roles[base] is None:
            roles[base] = word_of.get(t.id)
    return word_of[root.id], roles["nsubj"], roles["obj"], roles["iobj"]


def report_roles(report):
    labels = {"Semasmeneli:": 0, "qvemdebare: ": 1, "pir_damateba:": 2, "ir_damateba:": 3}
    roles = [None] * 4
    for item in report.split(","):
        label, _, word = item.partition("\t")
        if label in labels:
            roles[labels[label]] = word
    return tuple(roles)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default="build")
    ap.add_argument("--list", type=int, default=0)
    ap.add_argument("--longest", type=int, default=8,
                    help="the syntax report is measured on sentences of at most so many words")
    args = ap.parse_args(argv[1:])
    if not ud_corpus.ud_files():
        print("no annotated text: nothing measured")
        return 0
    lib = measure_verbs.Library(os.path.join(args.build, "lib", "libzelvorin2.so"),
                                os.path.join(args.build, "share", "zelvorin2", "Geo.ini"))
    sentences = list(ud_corpus.sentences())
    verbs = []  # (surface word, gold reading)
    for s in sentences:
        for run in s.surface_words():
            if len(run) != 1:
                continue
            t = run[0]
            if t.upos in ("VERB", "AUX") and t.feats.get("VerbForm") == "Fin":
                gold = gold_reading(t)
                if gold:
                    verbs.append((t.form.lower(), gold))
    accepted = [(w, g) for w, g in verbs if lib.check(verb_grammar.internal(w))]
    found = readings(os.path.join(args.build, "bin", "zelvorin"), [w for w, _ in accepted])
    right = [(w, g) for w, g in accepted if g in found.get(w, ())]
    print(f"finite verbs: {len(verbs)}, accepted by the check: {len(accepted)}")
    print(f"  with the gold screeve and subject person: {len(right)} ({100 * len(right) / max(1, len(accepted)):.1f}%)")
    by_screeve = collections.Counter(g[0] for _, g in accepted)
    right_by = collections.Counter(g[0] for _, g in right)
    print("  by gold screeve: " + ", ".join(f"{s}: {right_by[s]}/{n}" for s, n in sorted(by_screeve.items())))
    if args.list:
        misses = [(w, g, sorted(found.get(w, ()), key=str)) for w, g in accepted if (w, g) not in right]
        for w, g, r in misses[: args.list]:
            print(f"    {w} gold {g} analysed {r}")
    total = same = 0
    misses = []
    for s in sentences:
        gold = gold_roles(s, args.longest)
        if gold is None:
            continue
        total += 1
        text = verb_grammar.internal(s.text.lower())
        # A "?" for a dash or a quotation mark would end a sentence the text goes on with.
        text = text.translate(ASCII_PUNCTUATION)
        got = report_roles(lib.syntax(2, text.encode("ascii", "replace").decode("ascii")))
        want = tuple(verb_grammar.internal(w.lower()) if w else None for w in gold)
        if got == want:
            same += 1
        else:
            misses.append((s.text, want, got))
    print(f"sentences of at most {args.longest} words with a finite root: {total}")
    print(f"  syntax report as the gold (predicate, subject, objects): {same} ({100 * same / max(1, total):.1f}%)")
    for text, want, got in misses[: args.list]:
        print(f"    {text} | gold {want} | report {got}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
