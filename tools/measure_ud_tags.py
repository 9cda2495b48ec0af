#!/usr/bin/env python3
"""Measures `zelvorin tag` against the gold parts of speech of the annotated text.

    python3 tools/measure_ud_tags.py [--zelvorin build/bin/zelvorin] [--jobs N] [--show N]

The sentences of the annotated text (tools/ud_corpus.py; skipped when it is absent) are
given to `zelvorin tag` as one text, a sentence a paragraph, and each surface word is
compared with the token of the tool's output that begins where it begins.

What a surface word is compared with: the treebank splits postpositions and enclitics
off as tokens of their own (saxl + Si ADP, kargi + a AUX) and the tool tags the written
word, so a surface word's gold UPOS is that of its host, the first token of the run.
Punctuation is no surface word. A surface word that the tool cuts in more tokens (k-s,
5-7) is compared through its first.

Figures: the share of surface words with the gold UPOS, overall and per gold UPOS, the
share of the nouns, verbs and adjectives with the gold lemma (as tagged, and among all the
analyses of `describe --json`), the commonest confusions, and what the lexicon lacks: the words without any analysis and
those whose analyses do not hold the gold UPOS (`zelvorin describe --json`), by gold
UPOS, with the commonest of them. Standard library only.
"""

import argparse
import collections
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ud_corpus  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def run_tag(zelvorin, text, jobs):
    out = subprocess.run([zelvorin, "tag", "-j", str(jobs)], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    tokens = []
    for line in out.split("\n"):
        if not line or line.startswith("#"):
            continue
        cols = line.split("\t")
        tokens.append((cols[1], cols[2], cols[3], cols[5]))
    return tokens


def describe(zelvorin, words):
    """The analyses of each word (describe --json), in batches of arguments."""
    found = {}
    words = sorted(words)
    for i in range(0, len(words), 500):
        batch = words[i:i + 500]
        out = subprocess.run([zelvorin, "describe", "--json", "--"] + batch,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
        for line in out.decode("utf-8").splitlines():
            obj = json.loads(line)
            found[obj["word"]] = obj
    return found


def georgian(text):
    return any("\u10d0" <= c <= "\u10f0" for c in text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--zelvorin", default=os.path.join(HERE, "..", "build", "bin", "zelvorin"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--show", type=int, default=15, help="examples shown per list")
    args = parser.parse_args()

    sentences = list(ud_corpus.sentences())
    if not sentences:
        print("the annotated text is absent: nothing measured")
        return 0
    texts = [s.text for s in sentences]
    text = "\n\n".join(texts) + "\n"

    # Where each gold surface word begins in the text given to the tool.
    gold = []  # (offset, form, host upos, host lemma)
    base = 0
    for s, t in zip(sentences, texts):
        cursor = 0
        for word in s.surface_words():
            form = "".join(tok.form for tok in word)
            # Past the whole written word, so that the next is not found inside it
            # (da inside qveynebidan); past its first token where only that is found.
            at, length = t.find(form, cursor), len(form)
            if at < 0:
                at, length = t.find(word[0].form, cursor), len(word[0].form)
            if at < 0:
                continue
            gold.append((base + at, form, word[0].upos, word[0].lemma, word[0].feats.get("Case")))
            cursor = at + length
        base += len(t) + 2

    # Where each token of the output begins.
    tagged = {}
    cursor = 0
    for form, lemma, upos, feats in run_tag(args.zelvorin, text, args.jobs):
        at = text.find(form, cursor)
        if at < 0:
            continue
        tagged.setdefault(at, (form, upos, lemma, feats))
        cursor = at + len(form)

    total = right = 0
    per = collections.Counter()
    per_right = collections.Counter()
    confusion = collections.Counter()
    confused_forms = collections.defaultdict(collections.Counter)
    georgian_words = collections.defaultdict(set)
    lemma_total = lemma_right = 0
    case_total = case_right = 0
    for offset, form, upos, lemma, case in gold:
        total += 1
        per[upos] += 1
        _, got, got_lemma, got_feats = tagged.get(offset, (None, None, None, "_"))
        if case and upos in ("NOUN", "PROPN", "ADJ", "PRON"):
            case_total += 1
            case_right += f"Case={case}" in got_feats.split("|")
        if got == upos:
            right += 1
            per_right[upos] += 1
        else:
            confusion[(upos, got)] += 1
            confused_forms[(upos, got)][form] += 1
        if upos in ("NOUN", "VERB", "ADJ"):
            lemma_total += 1
            lemma_right += got_lemma == lemma
        if georgian(form):
            georgian_words[form].add(upos)

    print(f"surface words: {total}, with the gold UPOS: {right} ({100.0 * right / total:.1f}%)")
    print(f"nouns, verbs and adjectives with the gold lemma: {lemma_right} / {lemma_total}"
          f" ({100.0 * lemma_right / max(lemma_total, 1):.1f}%)")
    print(f"nouns, names, adjectives and pronouns with the gold case: {case_right} / {case_total}"
          f" ({100.0 * case_right / max(case_total, 1):.1f}%)")
    print("per gold UPOS:")
    for upos, n in per.most_common():
        print(f"  {upos:6} {per_right[upos]:5} / {n:5}  {100.0 * per_right[upos] / n:5.1f}%")
    print("commonest confusions (gold -> tagged):")
    for (g, t), n in confusion.most_common(args.show):
        forms = ", ".join(f for f, _ in confused_forms[(g, t)].most_common(8))
        print(f"  {g:6} -> {t or '(none)':6} {n:4}  {forms}")

    analyses = describe(args.zelvorin, list(georgian_words))
    missing = collections.Counter()
    missing_examples = collections.defaultdict(collections.Counter)
    lacking = collections.Counter()
    lacking_examples = collections.defaultdict(collections.Counter)
    occurrences = collections.Counter(g[1] for g in gold)
    for form, uposes in georgian_words.items():
        obj = analyses.get(form)
        readings = {a["upos"] for a in obj["analyses"]} if obj else set()
        for upos in uposes:
            if not readings:
                missing[upos] += occurrences[form]
                missing_examples[upos][form] += occurrences[form]
            elif upos not in readings:
                lacking[upos] += occurrences[form]
                lacking_examples[upos][form] += occurrences[form]
    # The lemma as the analyses give it (describe --json, the C interface's zv_analyse):
    # a noun, verb or adjective of the gold has an analysis of its lemma.
    with_lemma = collections.Counter()
    lemma_words = collections.Counter()
    lemma_misses = collections.defaultdict(collections.Counter)
    for offset, form, upos, lemma, _ in gold:
        if upos not in ("NOUN", "VERB", "ADJ"):
            continue
        lemma_words[upos] += 1
        obj = analyses.get(form)
        if obj and any(a["lemma"] == lemma for a in obj["analyses"]):
            with_lemma[upos] += 1
        elif obj and obj["analyses"]:
            given = "/".join(sorted({a["lemma"] for a in obj["analyses"]}))
            lemma_misses[upos][f"{form} {lemma}≠{given}"] += 1
    total_lemma = sum(lemma_words.values())
    print(f"nouns, verbs and adjectives with an analysis of the gold lemma: "
          f"{sum(with_lemma.values())} / {total_lemma}"
          f" ({100.0 * sum(with_lemma.values()) / max(total_lemma, 1):.1f}%): " +
          ", ".join(f"{u} {100.0 * with_lemma[u] / lemma_words[u]:.1f}%" for u in ("NOUN", "VERB", "ADJ")
                    if lemma_words[u]))
    print("analysed words without an analysis of the gold lemma (form gold≠given):")
    for upos in ("NOUN", "VERB", "ADJ"):
        n = sum(lemma_misses[upos].values())
        examples = ", ".join(w for w, _ in lemma_misses[upos].most_common(args.show))
        print(f"  {upos:6} {n:5}  {examples}")
    print("surface words without any analysis, by gold UPOS (occurrences):")
    for upos, n in missing.most_common():
        examples = ", ".join(w for w, _ in missing_examples[upos].most_common(args.show))
        print(f"  {upos:6} {n:5}  {examples}")
    print("surface words whose analyses lack the gold UPOS, by gold UPOS (occurrences):")
    for upos, n in lacking.most_common():
        examples = ", ".join(w for w, _ in lacking_examples[upos].most_common(args.show))
        print(f"  {upos:6} {n:5}  {examples}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
