#!/usr/bin/env python3
"""Reads the annotated Georgian text (CoNLL-U) that measurements compare with.

The files are read at run time from ../shared/ud/ beside the project (or the folder in
ZELVORIN_UD_DIR); nothing of them is copied into the project. Postpositions and enclitics
are tokens of their own there, joined to their host by SpaceAfter=No, so a surface word
is a run of such tokens; punctuation is never part of one.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def ud_dir():
    return os.environ.get("ZELVORIN_UD_DIR") or os.path.join(HERE, "..", "..", "shared", "ud")


def ud_files():
    """The CoNLL-U files of the annotated text, or [] when it is absent."""
    d = ud_dir()
    if not os.path.isdir(d):
        return []
    return sorted(os.path.join(d, f) for f in os.listdir(d) if f.endswith(".conllu"))


class Token:
    __slots__ = ("id", "form", "lemma", "upos", "xpos", "feats", "head", "deprel", "misc")

    def __init__(self, cols):
        self.id = cols[0]
        self.form, self.lemma, self.upos, self.xpos = cols[1], cols[2], cols[3], cols[4]
        self.feats = dict(f.split("=", 1) for f in cols[5].split("|")) if cols[5] != "_" else {}
        self.head = int(cols[6]) if cols[6].isdigit() else 0
        self.deprel = cols[7]
        self.misc = cols[9]

    @property
    def space_after(self):
        return "SpaceAfter=No" not in self.misc.split("|")


class Sentence:
    def __init__(self, sent_id, text, tokens):
        self.id, self.text, self.tokens = sent_id, text, tokens

    def surface_words(self):
        """Runs of tokens written as one word: lists of Tokens, punctuation left out."""
        words, run = [], []
        for t in self.tokens:
            if t.upos == "PUNCT":
                if run:
                    words.append(run)
                run = []
                continue
            run.append(t)
            if t.space_after:
                words.append(run)
                run = []
        if run:
            words.append(run)
        return words


def read_conllu(path):
    sent_id, text, tokens = None, None, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                if tokens:
                    yield Sentence(sent_id, text, tokens)
                sent_id, text, tokens = None, None, []
            elif line.startswith("# sent_id = "):
                sent_id = line[len("# sent_id = "):]
            elif line.startswith("# text = "):
                text = line[len("# text = "):]
            elif not line.startswith("#"):
                cols = line.split("\t")
                if len(cols) == 10 and cols[0].isdigit():  # skip ranges and empty nodes
                    tokens.append(Token(cols))
    if tokens:
        yield Sentence(sent_id, text, tokens)


def sentences():
    for path in ud_files():
        yield from read_conllu(path)


if __name__ == "__main__":
    n = w = 0
    for s in sentences():
        n += 1
        w += len(s.surface_words())
    print(f"{n} sentences, {w} surface words")
