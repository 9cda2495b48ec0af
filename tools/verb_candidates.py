#!/usr/bin/env python3
"""The listed words that look like finite verb forms but get no analysis, grouped by a
guessed root and ranked by how many distinct listed forms each root has: the verbs the
conjugation grammar lacks, the commonest first.

    python3 tools/verb_candidates.py --build build [--top 200] [--forms 12]
    python3 tools/verb_candidates.py --check [LINE] [--known FORMS]  # rows of verbs.txt
    python3 tools/verb_candidates.py --words FILE              # words already described

The first form runs `zelvorin --internal describe` over data/lexicon/words.txt and keeps
the words it calls "a listed word, correct without an analysis"; --words reads such
words (internal coding, one a line) instead.  A root is guessed by taking off a
preverb, the person markers and the vowel of the version, the person ending, the -od-
or -d- of the imperfect, the vowel before it and the thematic suffix (da-m-i-buJ-d-a ->
buJ; mo-e-rek-eb-od-a -> rek).  Many listed forms of a root are the best sign of a
common verb.

--check builds the forms of every row of data/grammar/verbs/verbs.txt and reports the
rows whose principal parts the word list lacks (the present, future and aorists a row
writes that neither the list nor the analysis knows), which are likely wrong.

Standard library only.
"""

import argparse
import collections
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import verb_grammar as vg  # noqa: E402

WORDS = os.path.join(HERE, "..", "data", "lexicon", "words.txt")
UNANALYSED = "a listed word, correct without an analysis"

PREVERBS = sorted(
    {"a", "aR", "amo", "Ca", "Camo", "da", "ga", "gada", "gadmo", "gamo", "gan", "mi", "mimo", "mo",
     "Se", "Semo", "wa", "wamo", "warmo", "uku", "ukumo", "cardmo", "win", "miuk"},
    key=len, reverse=True)
# The person endings, the -ia and -a of series III and the participle's endings of its
# perfect, longest first.
ENDINGS = sorted(
    {"s", "T", "a", "e", "i", "o", "en", "an", "es", "as", "os", "eT", "iT", "aT", "oT", "it", "at",
     "ot", "nen", "dnen", "ian", "ia", "iaT", "ivar", "ixar", "ivarT", "ixarT", "avs", "avT",
     "on", "in", "odnen", "odes", "oda", "odi", "ode", "odeT", "odiT", "odit", "odaT", "odesT",
     "ina", "inos", "ula", "ulan", "ulvar", "ulxar", "ila", "ilan", "ilvar", "ilxar", "oba", "obs"},
    key=len, reverse=True)
# The thematic suffixes, the -d- of the passives and imperfects, the -i- before it and the
# -v- of wvi-v-nen, taken off one after another.
SUFFIXES = ("eb", "ob", "av", "am", "ev", "op", "in", "od", "d", "v", "i")
MARKERS = ("gv", "v", "m", "g", "h", "s")
# Word endings of finite verbs that a noun's case endings seldom give.
VERB_ENDS = ("ebs", "avs", "ebT", "avT", "eba", "ebian", "oda", "odnen", "odes", "odi", "nen",
             "ia", "ian", "da", "di", "ebda", "ebdnen", "ebdes", "ebodi", "ivar", "ixar",
             "ina", "os", "ot", "oT", "es", "en", "eT", "e", "o", "a", "s", "T", "i")


def strip_preverb(word):
    for pv in PREVERBS:
        if word.startswith(pv) and len(word) - len(pv) >= 3:
            return pv, word[len(pv):]
    return "", word


def guess_root(word):
    """(preverb, root) of a word read as a finite verb form (internal coding)."""
    pv, body = strip_preverb(word)
    for marker in MARKERS:
        if body.startswith(marker) and len(body) > len(marker) + 2 and body[len(marker)] not in "aeiou" \
                or body.startswith(marker) and len(body) > len(marker) + 3 and body[len(marker)] in "aeiu" \
                and body[len(marker) + 1] not in "aeiou":
            body = body[len(marker):]
            break
    if len(body) > 3 and body[0] in "aeiu" and body[1] not in "aeiou":
        body = body[1:]
    for end in ENDINGS:
        if body.endswith(end) and len(body) - len(end) >= 2:
            body = body[: -len(end)]
            break
    for _ in range(3):  # kocn-i-d-a, buJ-d-eb-a, wvi-v-nen
        for suffix in SUFFIXES:
            if body.endswith(suffix) and len(body) - len(suffix) >= 2:
                body = body[: -len(suffix)]
                break
        else:
            break
    return pv, body


def looks_finite(word):
    """A verb's ending after a preverb or a person marker, or one of the endings nouns
    seldom have."""
    if len(word) < 4 or not word.endswith(VERB_ENDS):
        return False
    pv, body = strip_preverb(word)
    strong = word.endswith(("ebs", "avs", "ebT", "ebian", "oda", "odnen", "odes", "nen", "ebda", "avda",
                            "obda", "ida", "idnen", "ivar", "ixar", "ebodi", "ebodes"))
    marked = body[:1] in "vmghs" or body[:2] == "gv" or body[:1] in "aieu"
    return strong or (bool(pv) and marked)


def described(build, words_file):
    """The words of the list the analysis leaves without an analysis."""
    with open(words_file, encoding="utf-8") as f:
        words = [w.strip() for w in f if w.strip() and not w.startswith("#")]
    tool = os.path.join(build, "bin", "zelvorin")
    out = []
    for i in range(0, len(words), 2000):
        run = subprocess.run([tool, "--internal", "describe", *words[i:i + 2000]], capture_output=True,
                             text=True, encoding="utf-8", check=False)
        for line in run.stdout.splitlines():
            word, _, answer = line.partition(": ")
            if answer == UNANALYSED:
                out.append(word)
    return out


def ranking(words):
    """[(root, forms)] of the words that look finite, the roots of most forms first."""
    groups = collections.defaultdict(set)
    for w in words:
        if looks_finite(w):
            groups[guess_root(w)[1]].add(w)
    return sorted(groups.items(), key=lambda item: (-len(item[1]), item[0]))


def principal_parts(fields):
    """The forms a verbs.txt row writes out (internal coding): the present (unless it is
    only a future's stem), the future and the aorists."""
    cls, preverbs = fields[0], fields[1].split(",")
    first = "" if preverbs[0] == "-" else preverbs[0]
    own, present = vg.present_parts(fields[2].replace("+", ""))
    if cls in ("T", "P"):
        parts = [first + present if fields[3] == "=" else fields[3], fields[4], fields[5]]
    elif cls == "M":
        parts = [fields[3], fields[4]]
    else:
        parts = [first + present if fields[3] == "=" else fields[3], fields[4]]
    if not fields[2].startswith("*") and fields[2] != "-":
        parts.insert(0, own + present)
    return [p.replace("+", "") for p in parts]


def check_rows(known, start=0):
    """The rows of verbs.txt from line start on whose principal parts the known forms
    lack, with the share of their forms known: [(row, missing parts, known, forms)]."""
    out = []
    number = 0
    with open(os.path.join(vg.GRAMMAR_DIR, "verbs.txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        if number < start or not line.strip() or line.startswith("#"):
            continue
        fields = vg.internal_fields(line.split())
        kind = vg.KINDS[fields[0]]
        forms, _, _ = vg.intransitive(fields, True) if fields[0] == "P" else kind(fields)
        texts = {x.text() for x in forms}
        missing = [p for p in principal_parts(fields) if p not in known]
        out.append((number, line, missing, len(texts & known), len(texts)))
    return out


def all_listed(words_file):
    with open(words_file, encoding="utf-8") as f:
        return {w.strip() for w in f if w.strip() and not w.startswith("#")}


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default="build", help="the build directory (bin/zelvorin)")
    ap.add_argument("--words", help="the unanalysed words, one a line, instead of running the tool")
    ap.add_argument("--top", type=int, default=200, help="how many roots to show")
    ap.add_argument("--forms", type=int, default=10, help="how many forms of a root to show")
    ap.add_argument("--check", type=int, nargs="?", const=1,
                    help="check the rows of verbs.txt from this line on against the known forms")
    ap.add_argument("--known", help="more known forms, one a line (import_dictionary.py --expand)")
    args = ap.parse_args(argv)
    if args.check is not None:
        known = all_listed(WORDS)
        if args.known:
            known |= {vg.internal(w) for w in all_listed(args.known)}
        for number, line, missing, found, total in check_rows(known, args.check):
            flag = "MISSING " + " ".join(vg_georgian(m) for m in missing) if missing else "ok"
            print(f"{number}\t{found}/{total}\t{flag}\t{line}")
        return 0
    if args.words:
        with open(args.words, encoding="utf-8") as f:
            words = [w.strip() for w in f if w.strip()]
    else:
        words = described(args.build, WORDS)
    ranked = ranking(words)
    finite = sum(len(forms) for _, forms in ranked)
    print(f"unanalysed listed words: {len(words)}, of them looking like finite verbs: {finite}, "
          f"roots: {len(ranked)}")
    for root, forms in ranked[: args.top]:
        shown = " ".join(vg_georgian(w) for w in sorted(forms)[: args.forms])
        print(f"{len(forms)}\t{vg_georgian(root)}\t{shown}")
    return 0


TO_GEORGIAN = str.maketrans(vg.INTERNAL, vg.GEORGIAN)


def vg_georgian(word):
    return word.translate(TO_GEORGIAN)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
