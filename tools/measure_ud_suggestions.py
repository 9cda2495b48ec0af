#!/usr/bin/env python3
"""Measures the suggestions on misspellings of the words of real text.

    python3 tools/measure_ud_suggestions.py [--zelvorin build/bin/zelvorin] [--count N]
        [--seed S] [--file PART] [--misses N]

The words come from the annotated text (tools/ud_corpus.py; skipped when it is absent),
as they are written there: each surface word of Georgian letters, of three letters or
more, that the check accepts. A word is drawn as often as the text uses it, so the
common words count as much as they do for a writer. Each gets one edit of the kinds
people make (a wrong letter, one left out, one too many, two neighbours swapped), drawn
as bench/compare draws them; an edit that the check accepts is no misspelling and is left
out. The suggestions come through the ispell pipe (`zelvorin -a`), as an editor gets
them.

Figures: how often the intended word is the first suggestion, among the first five, and
among all offered. --file keeps the files whose name holds PART (train, dev), so that a
change can be tuned on one part and checked on the other; --misses lists that many of
the misspellings whose first suggestion is another word. Nothing of the text is written
anywhere. Standard library only.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ud_corpus  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GEORGIAN = "აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ"


def misspell(word, rng):
    """One substitution, deletion, insertion or swap of neighbours (as bench/compare)."""
    i = rng.randrange(len(word))
    kind = rng.randrange(4)
    if kind == 0:
        return word[:i] + rng.choice(GEORGIAN) + word[i + 1:]
    if kind == 1 and len(word) > 2:
        return word[:i] + word[i + 1:]
    if kind == 2:
        return word[:i] + rng.choice(GEORGIAN) + word[i:]
    if i + 1 < len(word):
        return word[:i] + word[i + 1] + word[i] + word[i + 2:]
    return word[:i] + rng.choice(GEORGIAN) + word[i + 1:]


def pipe(zelvorin, words):
    """For each word, None when the check accepts it, else its suggestions."""
    text = "".join("^" + w + "\n" for w in words)
    out = subprocess.run([zelvorin, "-a"], input=text, capture_output=True, text=True,
                         check=True).stdout
    answers, current = [], None
    for line in out.split("\n")[1:]:  # the first line is the banner
        if line == "":
            answers.append(current)
            current = None
        elif line[0] in "*+-":
            current = None
        elif line.startswith("&"):
            current = [s.strip() for s in line.split(":", 1)[1].split(",")]
        else:  # "#": no suggestion
            current = []
    return answers[:len(words)]


def text_words(part):
    letters = set(GEORGIAN)
    words = []
    for path in ud_corpus.ud_files():
        if part and part not in os.path.basename(path):
            continue
        for sentence in ud_corpus.read_conllu(path):
            for run in sentence.surface_words():
                w = "".join(t.form for t in run).lower()
                if len(w) >= 3 and set(w) <= letters:
                    words.append(w)
    return words


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--zelvorin", default=os.path.join(HERE, "..", "build", "bin", "zelvorin"))
    parser.add_argument("--count", type=int, default=3000, help="misspellings drawn")
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("--file", default="", help="only the files whose name holds this")
    parser.add_argument("--misses", type=int, default=0, help="misses listed")
    args = parser.parse_args()

    words = text_words(args.file)
    if not words:
        print("measure_ud_suggestions: no annotated text; skipped")
        return 0
    # A personal dictionary of its own, so that the user's words change nothing.
    with tempfile.TemporaryDirectory() as home:
        os.environ["XDG_DATA_HOME"] = home
        types = sorted(set(words))
        accepted = {w for w, a in zip(types, pipe(args.zelvorin, types)) if a is None}
        words = [w for w in words if w in accepted]
        rng = random.Random(args.seed)
        drawn = []
        for _ in range(args.count):
            word = rng.choice(words)
            drawn.append((misspell(word, rng), word))
        wrong = sorted({m for m, w in drawn if m != w})
        real = {m for m, a in zip(wrong, pipe(args.zelvorin, wrong)) if a is None}
        pairs = [(m, w) for m, w in drawn if m != w and m not in real]
        answers = pipe(args.zelvorin, [m for m, _ in pairs])

    first = sum(1 for a, (_, w) in zip(answers, pairs) if a and a[0] == w)
    five = sum(1 for a, (_, w) in zip(answers, pairs) if w in (a or [])[:5])
    offered = sum(1 for a, (_, w) in zip(answers, pairs) if w in (a or []))
    n = max(len(pairs), 1)
    print(f"words of the text accepted: {len(words)} ({len(accepted)} distinct)")
    print(f"misspellings: {len(pairs)} (of {args.count} edits, {len(real)} real words left out)")
    print(f"  intended word first:      {100.0 * first / n:6.2f}%")
    print(f"  among the first five:     {100.0 * five / n:6.2f}%")
    print(f"  offered at all:           {100.0 * offered / n:6.2f}%")
    shown = 0
    for (m, w), a in zip(pairs, answers):
        if shown >= args.misses:
            break
        if not a or a[0] != w:
            shown += 1
            place = a.index(w) + 1 if w in (a or []) else "-"
            print(f"  {m}\t{w}\t{place}\t{', '.join((a or [])[:5])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
