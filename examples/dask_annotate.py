#!/usr/bin/env python3
"""Annotates a collection of Georgian texts on a Dask cluster with the zelvorin module.

Every word of every line gets its spelling verdict, the likeliest corrections when it is
misspelt, and the part of speech and lemma of its first analysis; the records are
written as JSON lines, one file per partition of the input:

    python3 examples/dask_annotate.py --out annotated/ corpus/*.txt
    python3 examples/dask_annotate.py --scheduler tcp://host:8786 --out annotated/ corpus/*.txt

Without --scheduler a local cluster of --workers processes runs the job. Each worker
process opens one speller, on first use, and its threads share it. The workers find the
module and the library as this program does (PYTHONPATH, ZELVORIN_LIBRARY), and the
lexicon through --config or the installed data.
"""

import argparse
import functools
import json
import re
import sys

import zelvorin

# A word: a run of Mkhedruli letters or Mtavruli capitals, soft hyphens inside.
WORD = re.compile("[\u10d0-\u10f0\u1c90-\u1cb0][\u10d0-\u10f0\u1c90-\u1cb0\u00ad]*")


@functools.lru_cache(maxsize=None)
def speller(config):
    """The speller of this process, opened once."""
    return zelvorin.Speller(config)


def annotate_line(s, line):
    records = []
    for match in WORD.finditer(line):
        word = match.group()
        record = {"word": word, "offset": match.start(), "correct": s.check(word)}
        if not record["correct"]:
            record["suggestions"] = s.suggest(word, 3)
        analyses = s.analyse(word).get("analyses") or []
        if analyses:
            record["upos"] = analyses[0].get("upos")
            record["lemma"] = analyses[0].get("lemma")
        records.append(record)
    return records


def annotate_lines(lines, config=None):
    """The records of the words of the lines, in order."""
    s = speller(config)
    return [record for line in lines for record in annotate_line(s, line)]


def annotate_collection(files, client, config=None, out=None, blocksize="4MiB"):
    """Annotates the files on the cluster of client; writes JSON lines to the directory
    out when given, else returns the records."""
    import dask.bag as db

    lines = db.read_text(files, blocksize=blocksize)
    records = lines.map_partitions(annotate_lines, config=config)
    if out is None:
        return client.compute(records).result()
    futures = client.compute(records.map(json.dumps, ensure_ascii=False).to_textfiles(
        out + "/*.jsonl", compute=False))
    client.gather(futures)
    return None


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="+", help="text files (UTF-8); globs are expanded")
    parser.add_argument("--out", required=True, help="directory for the JSON lines")
    parser.add_argument("--config", help="Geo.ini of the lexicon (default: installed data)")
    parser.add_argument("--scheduler", help="address of a running Dask scheduler")
    parser.add_argument("--workers", type=int, default=2, help="local worker processes")
    args = parser.parse_args(argv)

    from dask.distributed import Client, LocalCluster

    if args.scheduler:
        with Client(args.scheduler) as client:
            annotate_collection(args.files, client, args.config, args.out)
    else:
        with LocalCluster(n_workers=args.workers, processes=True) as cluster, \
                Client(cluster) as client:
            annotate_collection(args.files, client, args.config, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
