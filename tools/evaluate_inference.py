#!/usr/bin/env python3
"""Weighs the inference of noun stems from unflagged dictionary entries.

    python3 tools/evaluate_inference.py --source DIR [--thresholds none 2 3 4]

A share of the dictionary's unflagged entries is held out as unseen text; the
lexicon is built from the rest with each evidence threshold, and the script
reports how many held-out words the check accepts (they are real words it was
not given), how many of the lexicon's stems were inferred, and how many
single-letter misspellings of dictionary forms it still rejects.  Standard
library only.
"""

import argparse
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import import_dictionary as dic  # noqa: E402
import measure_lexicon as measure  # noqa: E402


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--source")
    ap.add_argument("--holdout", type=float, default=0.2)
    ap.add_argument("--thresholds", nargs="+", default=["none", "2", "3", "4", "5"])
    ap.add_argument("--misspellings", type=int, default=50000)
    ap.add_argument("--seed", type=int, default=7)
    args = ap.parse_args(argv[1:])
    with tempfile.TemporaryDirectory() as tmp:
        aff, entries = dic.load_source(args.source, tmp)
    rng = random.Random(args.seed)
    plain = [i for i, (w, f) in enumerate(entries) if not f and dic.is_georgian(w)]
    held = set(rng.sample(plain, int(len(plain) * args.holdout)))
    kept = [e for i, e in enumerate(entries) if i not in held]
    held_words = sorted({entries[i][0] for i in held})

    all_forms, parts = set(), set()
    for fs in dic.expand_all(entries, aff):
        all_forms |= {f for f in fs if dic.is_georgian(f)}
        parts |= {p for f in fs for p in dic.hyphen_parts(f)}
    bad = measure.misspellings(all_forms, all_forms | parts, args.misspellings, args.seed)

    print(f"held out {len(held_words)} unflagged words; {len(bad)} misspellings")
    for t in args.thresholds:
        infer_min = 0 if t == "none" else int(t)
        lex, words, _, stats = dic.build(kept, aff, infer_min)
        inferred = stats["inferred noun entries"]
        for head in ("b", "a"):
            seen = sum(w in words or lex.accepts(w, head) for w in held_words)
            wrong = sum(w in words or lex.accepts(w, head) for w in bad)
            print(
                f"threshold {t:>4}, head {head.upper()}: inferred entries {inferred:6d}, "
                f"held-out words accepted {seen:6d} ({100.0 * seen / len(held_words):5.2f}%), "
                f"misspellings rejected {100.0 * (len(bad) - wrong) / len(bad):6.2f}%"
            )
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
