#!/usr/bin/env python3
"""The nominal grammar of the lexicon: declension by stem type, the closed classes,
adjectives, numerals and a table of loanwords and names, read from data/grammar/nominals/
and turned into stem classes and endings for tools/import_dictionary.py.

A base is a lemma with its stem type, its full and its oblique stem and its qualification
codes; every base gets the whole declension of its type (seven cases, both plurals, the
postpositions, the particles and the enclitic copula), so a base the lexicon knows accepts
all its forms. Standard library only; texts are in Georgian script until they are written.
"""

import collections
import os

import verb_grammar

HERE = os.path.dirname(os.path.abspath(__file__))
GRAMMAR = os.path.join(HERE, "..", "data", "grammar", "nominals")

VOWELS = frozenset("აეიოუ")
CASE_NAMES = {
    "a": "saxelobiTi",
    "b": "moTxrobiTi",
    "c": "micemiTi",
    "d": "naTesaobiTi",
    "e": "moqmedebiTi",
    "f": "viTarebiTi",
    "g": "wodebiTi",
}
NUMBER_NAMES = {"sg": "mxolobiTi", "pl": "mravlobiTi"}
CASE_HEADER = "_daboloeba,kodi,wili,brunva,ricxvi,Tandebuli,nawilaki,forma,meSveli"
# The postpositions a pronoun's form may end with, to name them in its description.
POSTPOSITIONS = ("თვის", "გან", "კენ", "თან", "ში", "ზე", "მდე", "მდის", "დამი", "ადმი", "დან", "ვით", "ურთ", "ებრ")

# Classes: the stem type and which of its stems the row holds (f the full stem, c the
# oblique one; one class for both where they are the same stem).
TYPE_CLASSES = {"K": ("kf", "kc", "k"), "A": ("af", "ac", None), "E": ("ef", "ec", None), "O": ("o", "o", "o")}
ATTRIBUTIVE = "at"  # the bare consonant stem and the form in -i of a modifier before its noun
INDECLINABLE = "x"  # closed-class words without endings
ADVERBS = ("xz", "xzc")  # adverbs ending in a vowel and in a consonant: the bare word, the particles, the copula
LEAST_STEM = 2  # a lemma of the dictionary whose full stem is shorter is no base (ს of სი: noise)
ATTRIBUTIVE_CODES = ("zed", "nac", "ric", "miR")


def _lines(name):
    with open(os.path.join(GRAMMAR, name), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                yield line


def _dash(text):
    return "" if text == "-" else text


class Form:
    """One ending of a class with what it says: case letter, number, postposition,
    particle, the extended form (sruli) or the old plural (narTaniani), the copula."""

    __slots__ = ("case", "number", "post", "particle", "form", "copula")

    def __init__(self, case, number, post="", particle="", form="", copula=False):
        self.case, self.number, self.post = case, number, post
        self.particle, self.form, self.copula = particle, form, copula

    def code(self):
        return self.case + ("m" if self.number == "pl" else "")

    def row(self, ending_internal, to_internal, share=""):
        post = to_internal(self.post)
        particle = to_internal(self.particle)
        copula = "aris" if self.copula else ""
        return (
            f"{ending_internal},{self.code()},{share},{CASE_NAMES[self.case]},{NUMBER_NAMES[self.number]},"
            f"{post},{particle},{self.form},{copula},"
        )


class Declension:
    """declension.txt: the case endings of each stem type and the rules that join
    postpositions, particles and the copula to them."""

    def __init__(self):
        self.cases = collections.defaultdict(list)  # type -> [(slot, case, number, ending, sruli)]
        self.plural = {}  # type -> slot
        self.pcases, self.oldplural, self.posts, self.particles = [], [], [], []
        self.copula = None
        for line in _lines("declension.txt"):
            f = line.split()
            kind = f[0]
            if kind == "case":
                self.cases[f[1]].append((f[2], f[3], f[4], _dash(f[5]), len(f) > 6))
            elif kind == "plural":
                self.plural[f[1]] = f[2]
            elif kind == "pcase":
                self.pcases.append((f[1], _dash(f[2]), len(f) > 3))
            elif kind == "oldplural":
                self.oldplural.append((f[1], f[2]))
            elif kind == "post":
                self.posts.append((f[1], f[2], _dash(f[3]), _dash(f[4]), f[5] if len(f) > 5 else ""))
            elif kind == "particle":
                self.particles.append((f[1], _dash(f[2]), _dash(f[3]), f[4] if len(f) > 4 else ""))
            elif kind == "copula":
                self.copula = (_dash(f[2]), _dash(f[3]), frozenset(f[5:]), frozenset(f[4]))
            else:
                raise ValueError(f"declension.txt: unknown line {line!r}")
        self._slots = {}

    @staticmethod
    def _takes(hosts_of, case, sruli):
        """Whether a particle of these hosts (declension.txt) follows a form of this case,
        an extended one when sruli."""
        if sruli:
            return "x" in hosts_of
        return not hosts_of or "*" in hosts_of or case in hosts_of

    @staticmethod
    def _final_is_vowel(ending, stem_final_vowel):
        return ending[-1] in VOWELS if ending else stem_final_vowel

    def extend(self, plain, stem_final_vowel):
        """{ending: Form} of the plain case forms [(ending, Form)] with their postpositions,
        particles and copula added (the first reading of an ending kept); the extended
        forms and the vocative take neither."""
        out = {}

        def put(ending, form):
            out.setdefault(ending, form)

        # Hosts are pairs: one ending may be two case forms (-ს the dative and the genitive
        # of the -o stems), each with its own postpositions.
        hosts = list(plain)
        for ending, form in plain:
            if form.form == "sruli" or form.case == "g":
                continue
            for post, host_case, strip, join, cond in self.posts:
                if form.case != host_case or not ending.endswith(strip) and strip:
                    continue
                if strip and len(ending) < len(strip):
                    continue
                base = ending[: len(ending) - len(strip)] if strip else ending
                before_vowel = self._final_is_vowel(base, stem_final_vowel)
                if cond == "C" and before_vowel or cond == "V" and not before_vowel:
                    continue
                hosts.append((base + join + post, Form(form.case, form.number, post=post)))
        for ending, form in hosts:
            put(ending, form)
            if form.form == "narTaniani" or form.case == "g":
                continue  # no particle after the old plural or the vocative
            vowel = self._final_is_vowel(ending, stem_final_vowel)
            sruli = form.form == "sruli"
            for text, after_v, after_c, hosts_of in self.particles:
                add = after_v if vowel else after_c
                if add and self._takes(hosts_of, form.case, sruli):
                    put(ending + add, Form(form.case, form.number, form.post, particle=text, form=form.form))
            if sruli or not self.copula:
                continue
            after_v, after_c, posts, cases = self.copula
            if form.case in cases and not form.post or form.post in posts:
                with_copula = ending + (after_v if vowel else after_c)
                put(with_copula, Form(form.case, form.number, form.post, copula=True))
                for text, add, _, hosts_of in self.particles:
                    if add and ("K" in hosts_of or "k" in hosts_of and form.post):
                        put(with_copula + add, Form(form.case, form.number, form.post, particle=text, copula=True))
        return out

    def slot_forms(self, stem_type, slot):
        """{ending: Form} of one stem of a type ("full" or "cut")."""
        key = (stem_type, slot)
        if key in self._slots:
            return self._slots[key]
        plain = []
        for s, case, number, ending, sruli in self.cases[stem_type]:
            if s == slot:
                plain.append((ending, Form(case, number, form="sruli" if sruli else "")))
        if self.plural.get(stem_type) == slot:
            for case, ending, sruli in self.pcases:
                plain.append(("ებ" + ending, Form(case, "pl", form="sruli" if sruli else "")))
        if slot == "full":
            for case, ending in self.oldplural:
                plain.append((ending, Form(case, "pl", form="narTaniani")))
        final_vowel = slot == "full" and stem_type != "K"
        forms = self.extend(plain, final_vowel)
        self._slots[key] = forms
        return forms

    def class_forms(self, cls):
        """{ending: Form} of a class code of TYPE_CLASSES."""
        for stem_type, (full, cut, both) in TYPE_CLASSES.items():
            if cls == both:
                forms = dict(self.slot_forms(stem_type, "full"))
                for e, f in self.slot_forms(stem_type, "cut").items():
                    forms.setdefault(e, f)
                return forms
            if cls == full:
                return self.slot_forms(stem_type, "full")
            if cls == cut:
                return self.slot_forms(stem_type, "cut")
        raise KeyError(cls)

    def adverb_forms(self, final_vowel):
        return self.extend([("", Form("a", "sg"))], final_vowel)


class Base:
    """A lemma with its stem type, stems and qualification codes."""

    __slots__ = ("lemma", "type", "full", "cut", "codes", "source")

    def __init__(self, lemma, stem_type, cut, codes, source):
        self.lemma, self.type, self.codes, self.source = lemma, stem_type, codes, source
        self.full = lemma[:-1] if stem_type == "K" else lemma
        if cut:
            self.cut = cut
        elif stem_type in ("A", "E"):
            self.cut = lemma[:-1]
        else:
            self.cut = self.full

    def rows(self, bare_listed=False):
        """(class, stem) pairs of the base; bare_listed: the word list shows the bare
        consonant stem, the form before a noun (მცხოვრებ, მიხეილ), which then is a modifier's."""
        full, cut, both = TYPE_CLASSES[self.type]
        if both and self.cut == self.full:
            pairs = [(both, self.full)]
        else:
            pairs = [(full, self.full), (cut, self.cut)]
        if self.type == "K" and (bare_listed or any(c in self.codes.split(",") for c in ATTRIBUTIVE_CODES)):
            pairs += [(ATTRIBUTIVE, self.full), (ATTRIBUTIVE, self.lemma)]
        return pairs


def stem_type_of(word):
    last = word[-1:]
    return {"ი": "K", "ა": "A", "ე": "E", "ო": "O", "უ": "O"}.get(last)


def _split_lemma(item):
    """LEMMA[/CUT][:TYPE] of the tables."""
    item, _, stem_type = item.partition(":")
    lemma, _, cut = item.partition("/")
    return lemma, cut, stem_type or stem_type_of(lemma)


class Closed:
    """closed.txt: indeclinable words, declined closed-class lemmas and pronouns."""

    def __init__(self):
        self.words = []  # (word, codes)
        self.declined = []  # (lemma, cut, type, codes)
        self.pronouns = []  # (codes, [(stem, ending, Form)])
        self.no_nouns = set()  # words of the source that are no nouns (verb forms)
        self.short_nouns = set()  # the nouns of two letters
        for line in _lines("closed.txt"):
            kind, _, rest = line.partition(" ")
            head, _, body = rest.partition(":")
            if kind == "nonouns:":
                body = rest
            if kind == "nonouns:":
                self.no_nouns |= set(body.split())
            elif kind == "short:":
                self.short_nouns |= set(rest.split())
            elif kind == "words":
                self.words += [(w, head.strip()) for w in body.split()]
            elif kind == "decline":
                stem_type, codes = head.split()
                for item in body.split():
                    lemma, cut, _ = _split_lemma(item)
                    self.declined.append((lemma, cut, stem_type, codes))
            elif kind == "pronoun":
                _, _, forms = body.partition("|")
                paradigm = []
                for item in forms.split():
                    text, _, case = item.partition("=")
                    stem, _, ending = text.partition("+")
                    post = next((p for p in POSTPOSITIONS if ending.endswith(p)), "")
                    paradigm.append((stem, ending, Form(case[0], "pl" if case.endswith("m") else "sg", post=post)))
                self.pronouns.append((head.strip(), paradigm))
            else:
                raise ValueError(f"closed.txt: unknown line {line!r}")


def read_table(name):
    """Lines "CODES: LEMMA[/CUT][:TYPE] ..." of loanwords.txt: [(lemma, cut, type, codes)]."""
    out = []
    for line in _lines(name):
        head, _, body = line.partition(":")
        for item in body.split():
            lemma, cut, stem_type = _split_lemma(item)
            out.append((lemma, cut, stem_type, head.strip()))
    return out


class Adjectives:
    """adjectives.txt: the listed adjectives and the shapes of adjectives and participles."""

    def __init__(self):
        self.words = []  # (lemma, cut)
        self.suffixes = []  # (codes, least length, ending)
        self.circumfixes = []  # (codes, least length, prefix, suffix)
        self.nouns = set()  # nouns of an adjective's shape
        self.noun_circumfixes = []  # (prefix, suffix) of nouns
        self.preverb_m = set()  # (prefix, suffix) of the circumfixes of a preverb before m-
        for line in _lines("adjectives.txt"):
            head, _, body = line.partition(":")
            f = head.split()
            if f[0] == "words":
                self.words += [_split_lemma(w)[:2] for w in body.split()]
            elif f[0] == "nouns":
                self.nouns |= set(body.split())
            elif f[0] == "noun-circumfix":
                self.noun_circumfixes += [tuple(item.split("...")) for item in body.split()]
            elif f[0] == "suffix":
                self.suffixes += [(f[1], int(f[2]), e) for e in body.split()]
            elif f[0] == "circumfix":
                for item in body.split():
                    pre, _, suf = item.partition("...")
                    for preverb in sorted(PREVERBS) if pre.startswith("+") else ("",):
                        self.circumfixes.append((f[1], int(f[2]), preverb + pre.lstrip("+"), suf))
                        if pre == "+მ":
                            self.preverb_m.add((preverb + "მ", suf))
            else:
                raise ValueError(f"adjectives.txt: unknown line {line!r}")

    def noun_shape_codes(self, word):
        """The codes of a noun entry of the source: the dictionary lists adjectives among its
        nouns, so an adjective's or participle's shape makes one, except where a noun's
        shape or the list of nouns of such shapes says otherwise (ადამიანი, სიყვარული)."""
        if word in self.nouns or any(word.startswith(p) and word.endswith(s) for p, s in self.noun_circumfixes):
            return None
        return self.shape_codes(word)

    def shape_codes(self, word, preverb_m=True):
        """The codes an adjective or participle of this shape has, or None. Participles first;
        preverb_m=False leaves out the shapes of a preverb before m- (გადა-მ-ცვლელი)."""
        for codes, least, pre, suf in self.circumfixes:
            if not preverb_m and (pre, suf) in self.preverb_m:
                continue
            if codes == "miR" and len(word) >= least and word.startswith(pre) and word.endswith(suf):
                return codes
        for codes, least, e in self.suffixes:
            if codes == "miR" and len(word) >= least and word.endswith(e):
                return codes
        for codes, least, pre, suf in self.circumfixes:
            if codes != "miR" and len(word) >= least and word.startswith(pre) and word.endswith(suf):
                return codes
        for codes, least, e in self.suffixes:
            if codes != "miR" and len(word) >= least and word.endswith(e):
                return codes
        return None


def derivations():
    """derivation.txt: {theme: [(codes, pattern)]} of the verbs and [(from, codes, pattern)]
    of the nouns and adjectives."""
    verbal, nominal = collections.defaultdict(list), []
    for line in _lines("derivation.txt"):
        source, codes, pattern = line.split()
        if source in ("ars", "zed"):
            nominal.append((source, codes, pattern))
        else:
            verbal[source].append((codes, pattern))
    return verbal, nominal


def attested(lemma, known):
    """Whether the dictionary lists the word or one of its case forms. A stem in -ა or
    -ე loses its vowel only before the endings that begin with one (დედ-ის, ტყ-ით) and
    keeps it before the others (დედა-ს, დედა-მ, ტყე-ები): the bare cut with -ს is a verb
    form (გადასცემ-ს), no form of გადასცემა."""
    if lemma in known:
        return True
    if lemma[-1:] in ("ა", "ე"):
        cut = lemma[:-1]
        before_vowel = ("ის", "ით") + (("ად", "ები", "ების") if lemma[-1] == "ა" else ())
        kept = ("ს", "მ", "ში", "ზე", "ა") + (("დ", "ები", "ების") if lemma[-1] == "ე" else ())
        return any(cut + e in known for e in before_vowel) or any(lemma + e in known for e in kept)
    stem = lemma[:-1] if lemma[-1:] in VOWELS and lemma[-1:] != "ო" else lemma
    return any(stem + e in known for e in DERIVED_EVIDENCE if e)


def verbal_nominals(verb_roots, known):
    """[(lemma, codes)] of the verbal nouns and participles of the verb roots that the
    dictionary attests. verb_roots: [(root, preverb, theme)] in Georgian script, theme None
    for a row that gives only a preverb; a present without a thematic suffix takes the
    patterns of -ი."""
    verbal, _ = derivations()
    themes = collections.defaultdict(set)
    preverbs = collections.defaultdict(set)
    for root, preverb, theme in verb_roots:
        if theme is not None:
            themes[root].add(theme or "ი")
        preverbs[root].add(preverb)
    out = []
    for root in sorted(themes):
        if len(root) < 2:
            continue
        for theme in sorted(themes[root]):
            for codes, pattern in verbal.get(theme, ()):
                # A participle with a preverb's place needs a preverb (დაწერილი, not წერილი).
                choices = preverbs[root] | ({""} if codes == "saw" else set()) if "P" in pattern else {""}
                for preverb in sorted(choices - ({""} if codes != "saw" else set())):
                    lemma = pattern.replace("P", preverb).replace("R", root)
                    if attested(lemma, known):
                        out.append((lemma, codes))
    return out


# The participles that the present's thematic suffix makes by rule, for every transitive
# verb of the verb grammar (P the preverb, R the root, M the verbal noun without its -ა,
# or without -მა after -ამ-): the past participle, the future participle in სა- and the
# negative one in უ-; "" where the verbs of a suffix differ (-ავ: დახატული but
# დაბეჭდილი; a root verb: დასაწერი but გასაზრდელი), which only the dictionary's forms give.
RULE_PARTICIPLES = {
    "ებ": ("PRებული", "PსაRებელი", "PუRებელი"),
    "ავ": ("", "PსაRი", "PუRავი"),
    "ამ": ("PMმული", "PსაMმელი", "PუMმელი"),
    "": ("PMილი", "", "PუMელი"),
}
# A root of one or two letters takes the short future participle in -ები (მისაღები,
# გადმოსაღები, not მისაღებელი), and keeps -ავ- in it (მოსაკლავი, დასაცავი: not made).
SHORT_ROOT = 2


def _from_internal(text):
    return text.translate(str.maketrans(verb_grammar.INTERNAL, verb_grammar.GEORGIAN))


def table_verb_nominals(verb_roots=(), known=frozenset()):
    """[(lemma, codes)] of the verbal nouns and participles of every verb of the verb
    grammar's table (data/grammar/verbs/verbs.txt), made by rule: its verbal noun with each
    of its preverbs (and without, where the table writes it so), the participles of
    RULE_PARTICIPLES of the transitive verbs and the past participle of the intransitives.
    The preverbs are the table's, those the verb rows give the same root (verb_roots:
    [(root, preverb, theme)] in Georgian script) and those the dictionary's forms (known)
    show with its verbal noun or its past participle (ამობეჭდვა, ამობეჭდილი)."""
    row_preverbs = collections.defaultdict(set)
    for root, preverb, _ in verb_roots:
        # ა- is the version vowel too (ა-ნიშნ-ებ-ს), which a row may have taken for a preverb.
        if preverb and preverb != "ა":
            row_preverbs[root].add(preverb)
    out = []
    for fields in verb_grammar.read_table("verbs.txt"):
        kind, preverbs = fields[0], [] if fields[1] == "-" else fields[1].split(",")
        own, present = verb_grammar.present_parts(fields[2])
        present = verb_grammar.split_marker(present)[1]
        _, root, theme = verb_grammar.split_present(verb_grammar.internal(present[:-1]))
        root, theme = _from_internal(root), _from_internal(theme)
        theme = "" if theme == "ი" else theme
        if own:
            preverbs = [own]
        noun = fields[-1].partition("/")[0]  # a suppletive verb's present noun (სმა of სმა/დალევა)
        if noun == "-" or len(root) < 2 and theme == "":
            continue
        bare = next((noun[len(p):] for p in sorted(set(preverbs) | {own}, key=len, reverse=True)
                     if p and noun.startswith(p) and len(noun) - len(p) >= 3), noun)
        attested = {p for p in PREVERBS if p + bare in known
                    and any(p + root + e in known for e in ("ილი", "ული", "ებული"))}
        choices = sorted(set(preverbs) | (row_preverbs[root] | attested if not own else set()))
        # The verbal noun without a preverb where the table writes it so (წერა, not
        # მცირება of შემცირება).
        if bare == noun and not own:
            out.append((bare, "saw"))
        out += [(pv + bare, "saw") for pv in choices if pv + bare != noun or bare != noun]
        if kind == "P" and fields[6] != "-" and preverbs:
            out += [(pv + fields[6][len(preverbs[0]):] + "ი", "miR") for pv in choices]
        if kind != "T":
            continue
        if root[:1] in VOWELS:
            continue  # the version vowel is not told from the root (ა-ერთიან-ებ-ს)
        # The verbal noun of the same stem: -ება, or -ვა after the root or its -ვ- before
        # the root's last consonant (ნიშნ-ავ-ს, ნიშვნა; კლ-ავ-ს, კვლა); not ეძებს: ძებნა.
        nouns = {"ებ": {root + "ება"}, "ავ": {root + "ვა", root[:-1] + "ვ" + root[-1:] + "ა"}}
        if theme in nouns and bare not in nouns[theme]:
            continue
        stem = bare[:-1] if bare.endswith("ა") else ""
        if theme == "ამ":
            stem = bare[:-2] if bare.endswith("მა") else ""
        patterns = RULE_PARTICIPLES.get(theme, ())
        past_stem = stem
        if theme == "" and stem.endswith("ვ") and len(stem) > 2 and stem[-2] not in VOWELS:
            patterns = ("PMული",) + patterns[1:]  # გაყიდვა: გაყიდ-ული
            past_stem = stem[:-1]
        for pv in choices or [""]:
            for i, pattern in enumerate(patterns):
                if not pattern or "M" in pattern and not stem:
                    continue
                if i == 1 and theme == "ებ" and len(root) <= SHORT_ROOT:
                    pattern = "PსაRები"
                if i == 1 and theme == "ავ" and len(root) <= SHORT_ROOT:
                    continue  # მოსაკლავი, დასაცავი keep -ავ-
                word = pattern.replace("P", pv).replace("R", root).replace("M", past_stem if i == 0 else stem)
                out.append((word, "miR"))
    return out


def numerals():
    """[(lemma, cut, type, codes)] of the cardinals, ordinals and fractions."""
    table = {}
    for line in _lines("numerals.txt"):
        head, _, body = line.partition(":")
        table[head.strip()] = body.split()
    units, tens = table["units"], table["tens"]
    cardinals = list(units)
    for t in tens:
        cardinals.append(t)
        cardinals += [t[:-1] + "და" + u for u in units]
    cardinals += table["hundreds"] + table["large"]
    out = [(c, "", stem_type_of(c), "ric,rdn") for c in cardinals]
    for c in cardinals:
        if c == "ერთი":
            continue
        stem = c[:-1]
        ordinal = "მე" + stem + "ე"
        out.append((ordinal, "", "E", "ric,rig"))
        out.append(("მე" + stem + "ედი", "", "K", "ric,wil"))
    out.append(("პირველი", "", "K", "ric,rig"))
    for item in table["fraction"]:
        lemma, cut, stem_type = _split_lemma(item)
        out.append((lemma, cut, stem_type, "ric,wil"))
    return out


# ---------------------------------------------------------------------------
# Junk of the source word list


PREVERB_VOWEL_ENDS = ("და", "გა", "ა", "ჩა", "წა", "გადა", "ჩამო", "გამო", "შე", "მო", "მი", "ამო", "შემო", "წამო")


def junk_reason(word, known):
    """Why a form of the source is junk no grammar makes, or None.

    - "doubled first letter": a consonant typed twice at the start, where the word
      without it is a form (ყყველაფერი, ჩჩვილი); not მმ, გგ and ვვ, which are a prefix
      before a root with the same letter (მმართველი, გგონია, ვვარდები), nor a word of
      consonants only (an
      abbreviation such as სსრკ); a vowel only where the word without it is a form and
      the vowel is not the preverb or version vowel ა- or the noun ია (ააშენა, იისფერი);
    - "three of a kind": a letter three times running (ხხხი, აუუუ), except a preverb's
      vowel before the version vowel and a root with the same vowel (დააარსა, შეეერთებინა);
    - "double plural": -ებ- twice where the list shows the noun without it and its plural
      with one -ებ-, and no noun in -ება (ნიმფებების beside ნიმფა, ნიმფების; not წარმატებები
      of წარმატება, nor ნაკრებები of ნაკრები).
    """
    if len(word) > 2 and word[0] == word[1]:
        c = word[0]
        if c in VOWELS:
            if c not in "აი" and word[1:] in known:
                return "doubled first letter"
        elif c not in "მგვ" and any(ch in VOWELS for ch in word):
            return "doubled first letter"
    for i in range(len(word) - 2):
        if word[i] == word[i + 1] == word[i + 2]:
            if word[i] in VOWELS and any(word[:i + 1].endswith(p) and len(word[:i + 1]) == len(p) for p in PREVERB_VOWEL_ENDS):
                continue
            return "three of a kind"
    i = word.find("ებებ")
    while i >= 0:
        single = word[:i] + word[i + 2 :]
        plural_of = any(word[:i] + v in known for v in "იაეო")
        if word[: i + 2] + "ა" not in known and plural_of and single in known:
            return "double plural"
        i = word.find("ებებ", i + 1)
    return None


# ---------------------------------------------------------------------------
# The nominal lexicon

# The forms that show the dictionary knows a derived word, added to its stem.
DERIVED_EVIDENCE = ("", "ის", "ს", "ით", "ად", "ები", "ების", "ში", "მა", "ზე", "ია")
SYNCOPE_VOWELS = "აეო"
SYNCOPE_CONSONANTS = "ლმნრვ"
OBLIQUE_EVIDENCE = ("ის", "ით", "ები", "ების", "ებს", "ებში", "ად")


class NominalLexicon:
    """Stems by class, their qualifications, the endings of each class and their
    readings: what the lexicon's stems, endings and case table are written from."""

    def __init__(self, declension):
        self.declension = declension
        self.stems = collections.defaultdict(set)  # class -> stems (Georgian script)
        self.quals = {}  # (class, stem) -> codes
        self.endings = collections.defaultdict(set)  # class -> endings
        self.readings = {}  # ending -> Form, the first reading given to it
        self.sources = collections.Counter()  # source -> bases
        self.source_rows = collections.Counter()  # source -> stem rows
        self.lemmas = {}  # lemma -> source
        self.bases = {}  # lemma -> Base
        self.variants = {}  # class -> its classes for stems in a doubled vowel (o -> oo)
        self.order = []  # the closed classes, tried first for the empty ending
        self.extra_words = set()  # the first parts of hyphenated loanwords (ელ-ფოსტა)
        self.closed_stems = set()  # stems of the declined closed-class words and pronouns
        self._by_ending = None

    def _class(self, cls, forms):
        if cls in self.endings:
            return
        for e, form in forms.items():
            self.endings[cls].add(e)
            if e:
                self.readings.setdefault(e, form)

    def add_row(self, cls, stem, codes, source):
        if (cls, stem) in self.quals:
            return False  # the earlier source keeps the stem
        if source != "closed" and stem in self.closed_stems:
            return False  # a pronoun's stem is no noun's (რა-ს, not a noun რა-ი)
        if source == "closed" and cls not in (INDECLINABLE,) + ADVERBS:
            self.closed_stems.add(stem)
        self.stems[cls].add(stem)
        self.quals[(cls, stem)] = codes
        self.source_rows[source] += 1
        return True

    def add_base(self, base, listed=()):
        if base.lemma in self.lemmas or not base.full or not base.cut:
            return False
        # A consonant stem that ends in a vowel is the old nominative in -i after a vowel
        # (მზეი, სარწმუნოებაი): its declension would add -is, -iT, -ad to the vowel stem.
        if base.type == "K" and base.full[-1] in VOWELS:
            return False
        self.lemmas[base.lemma] = base.source
        self.bases[base.lemma] = base
        self.sources[base.source] += 1
        for cls, stem in base.rows(base.full in listed):
            if cls == ATTRIBUTIVE:
                self._class(cls, {"": Form("a", "sg")})
            elif stem[-1:] in VOWELS and stem[-2:-1] == stem[-1:]:
                # A stem that ends in a doubled vowel (საბოლოო) takes no ending that begins
                # with it: no three of a kind (საბოლოოო).
                forms = self.declension.class_forms(cls)
                self.variants.setdefault(cls, set()).add(cls + verb_grammar.internal(stem[-1]))
                cls += verb_grammar.internal(stem[-1])
                self._class(cls, {e: f for e, f in forms.items() if not e.startswith(stem[-1])})
            else:
                self._class(cls, self.declension.class_forms(cls))
            self.add_row(cls, stem, base.codes, base.source)
        return True

    def add_closed_word(self, word, codes, source="closed"):
        if codes == "zms":
            self.lemmas.setdefault(word, source)
            vowel = word[-1] in VOWELS
            cls = ADVERBS[0] if vowel else ADVERBS[1]
            self._class(cls, self.declension.adverb_forms(vowel))
        else:
            cls = INDECLINABLE
            self._class(cls, {"": Form("a", "sg")})
        if cls not in self.order:
            self.order.append(cls)
        if self.add_row(cls, word, codes, source):
            self.sources[source] += 1

    def add_pronoun(self, index, codes, paradigm):
        """The stems of a pronoun's paradigm (ის: ის, იგი, მ-ან, მ-ას ...), each with the
        endings of its own forms; stems that take the same endings share a class, so no
        stem takes another's (the ც of იგი-ც is no მ-ც)."""
        plain = collections.defaultdict(dict)
        for stem, ending, form in paradigm:
            plain[stem][ending] = form
        groups = {}  # endings -> class
        for stem, forms in plain.items():
            final_vowel = stem[-1] in VOWELS
            extended = self.declension.extend(list(forms.items()), final_vowel)
            key = frozenset(extended)
            if key not in groups:
                cls = f"p{index}" + ("" if not groups else chr(ord("a") + len(groups)))
                groups[key] = cls
                for e, form in extended.items():
                    self.endings[cls].add(e)
                    if e:
                        self.readings.setdefault(e, form)
                if "" in self.endings[cls]:
                    self.order.append(cls)
            self.add_row(groups[key], stem, codes, "closed")
        self.sources["closed"] += 1

    def head_rows(self):
        """(head B, head A): the classes of the empty ending, closed classes first, then
        the attributive stems and the vowel stems; head A adds the bare consonant stems."""
        def present(classes):
            return [v for c in classes for v in [c] + sorted(self.variants.get(c, ())) if v in self.stems]

        b = [c for c in self.order if c in self.stems]
        if ATTRIBUTIVE in self.stems:
            b.append(ATTRIBUTIVE)
        b += present(("af", "ef", "o"))
        a = b + present(("k", "kf"))
        return b, a

    # The model of the check that the importer uses to leave out of the word list what
    # the analysis gives.
    def freeze(self):
        size = {c: len(s) for c, s in self.stems.items()}
        table = collections.defaultdict(list)
        for cls, endings in self.endings.items():
            for e in endings:
                if e:
                    table[e].append(cls)
        closed = set(self.order) | {c for c in self.endings if c.startswith("p")}
        for e in table:
            # The closed classes first, so their reading of a cut comes before a noun's.
            table[e].sort(key=lambda c: (c not in closed, -size.get(c, 0), c))
        self._by_ending = table
        self.head_b, self.head_a = self.head_rows()

    def ending_classes(self):
        return self._by_ending

    def ending_shares(self, forms):
        """ending -> of the forms the stems that take the ending make with it, how many in a
        thousand are among forms (the dictionary's own). The dictionary lists the forms
        that texts use: a form of an ending it seldom lists is seldom written."""
        found = collections.Counter()
        for form in forms:
            endings = set()
            for i in range(1, len(form)):
                stem, ending = form[:i], form[i:]
                if any(stem in self.stems.get(c, ()) for c in self._by_ending.get(ending, ())):
                    endings.add(ending)
            found.update(endings)
        shares = {}
        for ending, classes in self._by_ending.items():
            made = sum(len(self.stems.get(c, ())) for c in classes)
            shares[ending] = round(1000 * found[ending] / made) if made else 0
        return shares

    def stem_classes(self):
        index = collections.defaultdict(set)
        for cls, stems in self.stems.items():
            for stem in stems:
                index[stem].add(cls)
        return index

    def accepts(self, word, head="b"):
        head_classes = self.head_b if head == "b" else self.head_a
        for i in range(1, len(word) + 1):
            stem, ending = word[:i], word[i:]
            classes = head_classes if ending == "" else self._by_ending.get(ending, ())
            for cls in classes:
                if stem in self.stems[cls]:
                    return True
        return False


def syncopated_stem(stem, known):
    """The stem without the vowel of its last syllable when the word list shows
    oblique forms on it, at least as many as on the full stem (მეგობრ-ის beside მეგობარ-ი;
    მეზობლ-ის, მეზობლ-ები beside a stray მეზობელ-ის), and no noun has it for its own
    nominative."""
    if len(stem) < 4 or stem[-2] not in SYNCOPE_VOWELS or stem[-1] not in SYNCOPE_CONSONANTS:
        return None
    short = stem[:-2] + stem[-1]
    if short + "ი" in known or short + "ა" in known:
        return None  # the short stem is another noun's (სახლ-ი beside სახელ-ი)
    on_short = sum(short + e in known for e in OBLIQUE_EVIDENCE)
    if on_short >= 1 and on_short >= sum(stem + e in known for e in OBLIQUE_EVIDENCE):
        return short
    return None


def is_vowel_stem_in_i(word, known):
    """Whether a word in -ი keeps its -ი in every case, as a name or loanword does
    (გიორგი-მ, ტაქსი-მ, ტრამვაი-ში; declined as the -ე stems, whose cut drops the vowel
    before -ის, -ით: ტაქს-ის): its ergative in -იმ stands in the list and no consonant
    stem's in -მა, or the -ი follows a vowel, its form in -ს stands in the list and the word
    without it is none, nor that with -ა (not მზე-ი, the old nominative of მზე, nor
    გალერეი of გალერეა)."""
    if len(word) < 3:
        return False
    if word[-2] in VOWELS:
        return word + "ს" in known and word[:-1] not in known and word[:-1] + "ა" not in known
    return word + "მ" in known and word[:-1] + "მა" not in known


def dictionary_base(word, codes, source, known, carried=None):
    """The base of a lemma of the dictionary, its type and oblique stem from its forms;
    carried: noun -> the stem of the entry that carries its plural (წელი: წლ of წლი), which
    is its oblique stem."""
    stem_type = stem_type_of(word)
    if stem_type is None:
        return None
    cut = ""
    if stem_type == "K" and is_vowel_stem_in_i(word, known):
        stem_type = "E"
    if stem_type == "K":
        cut = (carried or {}).get(word) or syncopated_stem(word[:-1], known) or ""
        if not cut and "miR" in codes.split(",") and word.endswith("ებელი"):
            cut = word[:-3] + "ლ"  # a participle in -ებელ drops its vowel: გაუკეთებლ-ის, -ად
    elif stem_type == "A":
        cut = (carried or {}).get(word) or syncopated_stem(word[:-1], known) or ""
    elif stem_type == "E":
        if word + "თი" in known and word[:-1] + "ით" not in known:
            stem_type = "O"
    return Base(word, stem_type, cut, codes, source)


# The endings of the adjectives and participles whose bare stem alone the list may show
# (ანტივირუსულ, ფენომენალურ, მრავალსახოვან, გადამთიელ): not -ადი nor -იანი, whose bare
# forms are those of adverbs (უშიშად) and verbs (იცქირებიან).
BARE_STEM_SHAPES = ("ული", "ური", "ოვანი", "ოსანი", "ილი", "ელი")
BARE_STEM_LEAST = 7


def bare_stem_adjective(word, adjectives, taken=lambda word: False, verb_form=lambda word: False):
    """The lemma and codes of an adjective or participle of which a listed word is the bare
    stem, the form it takes before a noun (ანტივირუსულ: ანტივირუსული), or None; taken tells
    the words that are no such lemma or stem (junk, other bases, closed-class words)."""
    if word[-1:] in VOWELS or len(word) < BARE_STEM_LEAST or taken(word) or not is_word(word):
        return None
    lemma = word + "ი"
    if taken(lemma) or verb_form(word) or verb_form(lemma) or not lemma.endswith(BARE_STEM_SHAPES):
        return None
    codes = adjectives.shape_codes(lemma)
    if not codes or not {"zed", "miR"} & set(codes.split(",")):
        return None
    # Names end so too (თეიმურ, ბაადურ, მიხაელ, მანუელ): no short stem (above), nor a vowel
    # before -ელ; nor a foreign word in the Georgian letters, with two letters doubled.
    if lemma.endswith("ელი") and lemma[-4] in VOWELS:
        return None
    if sum(a == b and a not in VOWELS for a, b in zip(word, word[1:])) > 1:
        return None
    return lemma, codes


def build(noun_lemmas, plain_words, known, junk, qualification, verb_form=lambda word: False, verb_roots=(),
          carried=None):
    """The nominal lexicon.

    noun_lemmas: [(lemma, source)] the dictionary's nouns (flagged or inferred);
    plain_words: the plain entries of the dictionary (a set), whose adjective and participle
    shapes become bases, as do the words in -i whose bare stem they list beside a case form; known: every form of the dictionary; junk: forms never to be made a base;
    qualification(lemma) gives the codes of a noun (ars, or a family name's); verb_form(word)
    tells a form the verb rows give, which no inferred or shaped base may be; verb_roots:
    [(root, preverb, theme)] of the verb rows, whose derived nominals become bases;
    carried: noun -> the oblique stem that a plural carrier of the list shows for it.
    """
    lex = NominalLexicon(Declension())
    # The readings of the endings of the nouns first: where a particle of a closed word
    # makes the same ending (the quotative -o, the vocative -o), the case form is named.
    # An ending that one class reads as a plain case form and another as a case form with
    # a particle is named by the plain one: კაც-ო is the vocative, and so is ძმა-ო far
    # oftener than the nominative with the quotative -ო.
    for cls in sorted({c for classes in TYPE_CLASSES.values() for c in classes if c}):
        for e, form in lex.declension.class_forms(cls).items():
            if not e:
                continue
            known_form = lex.readings.setdefault(e, form)
            if known_form.particle and not form.particle and not form.copula:
                lex.readings[e] = form
    closed = Closed()
    for word, codes in closed.words:
        if is_word(word):
            lex.add_closed_word(word, codes)
    for i, (codes, paradigm) in enumerate(closed.pronouns, 1):
        lex.add_pronoun(i, codes, paradigm)
    for lemma, cut, stem_type, codes in closed.declined:
        lex.add_base(Base(lemma, stem_type, cut, codes, "closed"))
    for lemma, cut, stem_type, codes in numerals():
        lex.add_base(Base(lemma, stem_type, cut, codes, "numeral"))
    for lemma, cut, stem_type, codes in read_table("loanwords.txt"):
        parts = lemma.split("-")
        lex.extra_words.update(p for p in parts[:-1] if is_word(p))
        if not is_word(parts[-1]) or not stem_type:
            continue
        lex.add_base(Base(parts[-1], stem_type, cut, codes, "loanword"), plain_words)
        if len(parts) > 1:
            lex.add_base(Base(lemma.replace("-", ""), stem_type, cut, codes, "loanword"))
    adjectives = Adjectives()
    # Nouns of persons and animals: their labels in place of the plain noun's.
    animate = {lemma: codes for lemma, _, _, codes in read_table("animate.txt")}

    def noun_codes(lemma):
        return animate.get(lemma) or qualification(lemma)

    for lemma, cut in adjectives.words:
        base = dictionary_base(lemma, "zed", "adjective", known)
        if base and cut:
            base.cut = cut
        if base:
            lex.add_base(base)
    derived = verbal_nominals(verb_roots, known)
    by_rule = table_verb_nominals(verb_roots, known)
    add_verbal_nominals(lex, derived, True, junk, closed, verb_form, known, plain_words)
    add_verbal_nominals(lex, by_rule, True, junk, closed, verb_form, known, plain_words, " by rule")
    verb_nominal_lemmas = {lemma for lemma, _ in derived} | {lemma for lemma, _ in by_rule}
    for lemma, source in noun_lemmas:
        if lemma in junk or len(lemma) - lemma.endswith("ი") < LEAST_STEM or is_plural_lemma(lemma, known, lex):
            continue
        if is_copula_lemma(lemma, known):
            continue
        if lemma in closed.no_nouns or source != "dictionary" and verb_form(lemma):
            continue
        if len(lemma) == 2 and lemma not in closed.short_nouns:
            continue
        # A noun of the dictionary with an adjective's or participle's shape is read both
        # ways (სასტუმრო "hotel", კრებული "collection", but საინტერესო "interesting"):
        # the shape's class first, then the noun the dictionary lists.
        shape = adjectives.noun_shape_codes(lemma)
        codes = animate.get(lemma) or (shape + "," + qualification(lemma) if shape else qualification(lemma))
        base = dictionary_base(lemma, codes, source, known, carried)
        if base:
            lex.add_base(base, plain_words)
    for word in plain_words:
        if word in junk or word in lex.lemmas or word[-1:] not in VOWELS or len(word) <= LEAST_STEM:
            continue
        if word in closed.no_nouns or verb_form(word) or is_copula_lemma(word, known):
            continue
        # A listed word with the quotative -ო (საჭმელი-ო, უთხრა-ო) has no shape of its own.
        if word.endswith("ო") and (word[:-1] in known or verb_form(word[:-1])):
            continue
        codes = adjectives.shape_codes(word)
        if codes == "miR" and word in verb_nominal_lemmas and not adjectives.shape_codes(word, preverb_m=False):
            continue  # the verb's own participle, made below with its stems (გადამცვლელ-ი, გადამცვლელ-ის)
        if not codes and word.endswith("ი") and len(word) >= 6 and word[:-1] in plain_words:
            # The list shows the bare stem before a noun and two case forms: an adjective.
            if sum(word[:-1] + e in known for e in ("ს", "მა", "ის", "ად", "ები", "ების")) >= 2:
                codes = "zed"
        if not codes and is_demonym(word, known):
            codes = DEMONYM_CODES
        if codes:
            base = dictionary_base(word, codes, "shape", known)
            if base and word.endswith("ფერი") and len(word) > 5:
                base.cut = word[:-4] + "ფრ"  # ფერ loses its vowel: ყავისფრის, ყავისფრად
            if base:
                lex.add_base(base, plain_words)
    # The adjectives and participles whose bare stem alone the list shows.
    for word in sorted(plain_words):
        found = bare_stem_adjective(
            word, adjectives, lambda w: w in junk or w in lex.lemmas or w in closed.no_nouns, verb_form)
        if found:
            base = dictionary_base(found[0], found[1], "bare stem", known)
            if base:
                lex.add_base(base, plain_words)
    add_verbal_nominals(lex, derived, False, junk, closed, verb_form, known, plain_words)
    add_verbal_nominals(lex, by_rule, False, junk, closed, verb_form, known, plain_words, " by rule")
    add_derived_nouns(lex, known, junk, plain_words)
    lex.freeze()
    add_compounds(lex, plain_words, junk, verb_form)
    add_listed_adverbs(lex, plain_words, junk, verb_form)
    add_listed_forms(lex, plain_words, known, junk, closed, verb_form, noun_codes)
    return lex


# A person of a place: the place's name with -ელი (ლონდონელი, ბაბილონელი, ლატვიელი of
# ლატვია, ტიბეტელი), a noun of persons.
DEMONYM_CODES = "ars,sul,adm"
DEMONYM_LEAST = 4  # letters of the place's stem


def is_demonym(word, known):
    """Whether a plain word is a place's name with -ელი: its stem, bare or with -ა, -ი, -ე, -ო,
    stands in the list; not a participle's shape (უ-...-ელი, მ-...-ელი, a preverb and მ-)."""
    stem = word[:-3]
    if not word.endswith("ელი") or len(stem) < DEMONYM_LEAST or word.startswith(("უ", "მ")):
        return False
    if any(word.startswith(p + "მ") for p in PREVERBS):
        return False
    return any(stem + v in known for v in ("", "ა", "ი", "ე", "ო"))


# The case forms of a consonant stem that a listed noun without a base may show, and the
# prefix of the names of the classes of their sets.
LISTED_ENDINGS = ("ი", "ის", "ს", "ით", "მა", "ად", "ში", "ზე", "ები", "ების")
LISTED_CLASS = "l"


# Of them, the case forms that no verb form and seldom an adjective's form is: one of
# them beside the entry shows a noun, which then takes the whole declension (ხუფი, ხუფის;
# ნოკაუტი, ნოკაუტში). (-ს and -ით end verb forms, -ად mostly the adverbs of adjectives.)
LISTED_NOUN_ENDINGS = ("ის", "მა", "ში", "ზე", "ები", "ების")
# ... those on the oblique stem, where a stem that may lose its vowel shows that it keeps it.
LISTED_OBLIQUE_ENDINGS = ("ის", "ები", "ების")


def may_lose_vowel(stem):
    """Whether a consonant stem ends as those that drop their last vowel before a vowel
    (მეგობარ-ი, მეგობრ-ის; ბალან-ი, ბალნ-ის; ნიფხავ-ი, ნიფხვ-ის): a vowel and a sonorant
    or -ვ."""
    return len(stem) > 3 and stem[-2] in "აეო" and stem[-1] in "ლრნმვ"


LISTED_NOUN_LEAST = 4  # letters of the stem: a shorter one's forms are one letter from too many words


def listed_noun(stem, shown, known, lemmas):
    """Whether the listed forms of a stem without a base show a noun to decline in full:
    a stem of LISTED_NOUN_LEAST letters or more, no noun in -ა or -ე of it among the
    lemmas, one form of LISTED_NOUN_ENDINGS, and where the stem may lose its vowel one of its
    oblique stem; not the old genitive in -სი of a vowel stem (შორენასი) nor the old plural
    in -ნი (უწყებანი), whose forms are the other noun's, nor a verb's persons.

    shown: the endings listed, in the order of LISTED_ENDINGS."""
    if len(stem) < LISTED_NOUN_LEAST or not any(e in LISTED_NOUN_ENDINGS for e in shown):
        return False
    # A noun in -ა or -ე of the same stem (დილა beside დილი) makes those forms.
    if stem + "ა" in lemmas or stem + "ე" in lemmas:
        return False
    if may_lose_vowel(stem) and not any(e in LISTED_OBLIQUE_ENDINGS for e in shown):
        return False
    if stem.endswith("ს") and stem[:-1] in known:
        return False
    # ... nor of the old genitive in -ისი of a consonant stem (ყორნისი of ყორანი).
    if stem.endswith("ის") and any(stem[:-2] + e in known for e in ("ით", "ად", "ში", "ები", "ზე")):
        return False
    # The second and third person of a verb in -ი (და-ი-კვეხნ-ი, და-ი-კვეხნ-ის) begin with
    # a preverb and a version vowel.
    if shown == ("ი", "ის") and any(stem.startswith(p) and stem[len(p):len(p) + 1] in "იაუე"
                                      for p in PREVERBS if len(stem) > len(p) + 3):
        return False
    if stem[-2:] in ("ან", "ენ") and any(stem[:-2] + v in known for v in ("", "ა", "ე", "ი")):
        return False
    return True


def add_listed_forms(lex, plain_words, known, junk, closed, verb_form, qualification):
    """The plain words in -ი of the dictionary that no base gives, with one more case form
    of their consonant stem in the list (ტონი, ტონის). A form that only a noun has
    (listed_noun) makes the entry a noun of the whole declension; otherwise that is too
    little to decline it, so the stem gets a class of just the endings the list shows,
    which describes those forms as a noun's and accepts nothing the list does not."""
    sets = {}
    added = False
    for word in sorted(plain_words):
        stem = word[:-1]
        if not word.endswith("ი") or len(word) < 4 or stem[-1] in VOWELS or word in lex.lemmas or word in junk:
            continue
        if word.endswith("ები"):
            continue  # a plural (დომენები), whose stem would be a double plural's
        if word in closed.no_nouns or verb_form(word) or lex.accepts(word):
            continue
        shown = tuple(e for e in LISTED_ENDINGS if stem + e in known and not verb_form(stem + e))
        if len(shown) < 2:
            continue
        if listed_noun(stem, shown, known, lex.lemmas):
            added = lex.add_base(Base(word, "K", "", qualification(word), "listed noun"), plain_words) or added
            continue
        cls = sets.setdefault(shown, f"{LISTED_CLASS}{len(sets) + 1}")
        lex._class(cls, {e: lex.readings.get(e) or Form("a", "sg") for e in shown})
        lex.lemmas[word] = "listed"
        lex.sources["listed"] += 1
        lex.add_row(cls, stem, qualification(word), "listed")
    if sets or added:
        lex.freeze()


# The preverbs, which begin many a participle and are no first part of a compound.
PREVERBS = frozenset("და გა მო მი შე წა ა ამო გადა გადმო გამო ჩა ჩამო შემო წამო აღ გან წარ წარმო მიმო".split())
COMPOUND_FIRST_LEAST = 3  # letters of the first part of a compound
COMPOUND_LAST_LEAST = 5  # letters of the base it ends with
COMPOUND_LAST_CODES = frozenset(("miR", "zed"))  # its codes: a participle or an adjective
FULL_CLASSES = ("k", "kf", "af", "ef", "o")  # the classes of the full stems
CUT_CLASSES = ("k", "kc", "ac", "ec")  # those of the oblique stems, before the genitive's -ის


def compound_split(word, lex):
    """(first part, base) of a compound: a nominal's full stem or its genitive in -ის
    (ეჭვ-მიუტანელი, თვალის-მომჭრელი, ახალ-შეძენილი) that is no pronoun's, then a participle
    or adjective of the lexicon; the longest such; None if there is none."""
    for i in range(COMPOUND_FIRST_LEAST, len(word) - COMPOUND_LAST_LEAST + 1):
        first, rest = word[:i], word[i:]
        last = lex.bases.get(rest)
        if last is None or last.source in ("closed", "numeral", "compound") or first in PREVERBS:
            continue
        if not COMPOUND_LAST_CODES & set(last.codes.split(",")) or first in lex.closed_stems:
            continue
        if any(first in lex.stems.get(c, ()) for c in FULL_CLASSES) or first.endswith("ის") and any(
            first[:-2] in lex.stems.get(c, ()) for c in CUT_CLASSES
        ):
            return first, last
    return None


def add_compounds(lex, plain_words, junk, verb_form):
    """The plain words of the dictionary that no base gives and that are compounds of a
    known first part and a known base (compound_split): bases of the type, qualification
    and oblique stem of their last part, so that they decline as it does. A listed bare
    stem stands for its form in -ი, the compound of a participle's form before a noun
    (მხარდაჭერილ: მხარდაჭერილი)."""
    found = []
    for listed in sorted(plain_words):
        if listed in junk or verb_form(listed):
            continue
        word = listed if listed[-1:] in VOWELS else listed + "ი"
        if word != listed and not word.endswith(BARE_STEM_SHAPES):
            continue  # a bare form in -იან or -ად is a name's (მანველიან) or an adverb's
        if word in lex.lemmas or word in junk or verb_form(word) or lex.accepts(word):
            continue
        split = compound_split(word, lex)
        if split:
            first, last = split
            found.append(Base(word, last.type, first + last.cut, last.codes, "compound"))
    for base in found:
        lex.add_base(base)
    if found:
        lex.freeze()


# The endings of the adverbs made of adjectives and nouns (საშინლად, მხნედ, ამაოდ), and
# the least length of such an adverb.
ADVERB_ENDINGS = ("ად", "ედ", "ოდ")
ADVERB_LEAST = 5


def add_listed_adverbs(lex, plain_words, junk, verb_form):
    """The plain words of the dictionary in -ად, -ედ, -ოდ that no base gives and that are
    no verb forms: adverbs (zms), with their particles and the copula."""
    found = [w for w in sorted(plain_words)
             if w.endswith(ADVERB_ENDINGS) and len(w) >= ADVERB_LEAST and w not in junk
             and not verb_form(w) and not lex.accepts(w)]
    for word in found:
        lex.add_closed_word(word, "zms", "adverb")
    if found:
        lex.freeze()


MASDAR_ENDINGS = ("ება", "ვა", "მა", "ობა", "ევა")


def add_verbal_nominals(lex, derived, masdars, junk, closed, verb_form, known, plain_words, kind=""):
    """Bases of the verbs' derived nominals: with masdars the verbal nouns of an
    unambiguous ending (-ება, -ვა ...), read before the dictionary's nouns; otherwise the
    rest, after the nouns, where no noun has the word (ადგილი is no participle of დგ).
    kind is added to the name of the source (" by rule" for table_verb_nominals)."""
    for lemma, codes in derived:
        if ("saw" in codes and lemma.endswith(MASDAR_ENDINGS)) != masdars:
            continue
        if lemma in junk or lemma in closed.no_nouns or verb_form(lemma):
            continue
        base = dictionary_base(lemma, codes, ("verbal noun" if "saw" in codes else "participle") + kind, known)
        if base and kind and base.type == "K" and lemma.endswith("ელი") and base.cut == base.full:
            base.cut = lemma[:-3] + "ლ"  # a participle in -ელ drops its vowel: გაუკეთებლ-ის, -ად
        if base:
            lex.add_base(base, plain_words)


def add_derived_nouns(lex, known, junk, plain_words):
    """The productive derivations of the bases (სა-...-ე, -ობა, -ური ...) that the
    dictionary attests and that are no bases yet."""
    _, nominal = derivations()
    found = []
    for lemma, source in list(lex.lemmas.items()):
        if source in ("closed", "numeral"):
            continue
        stem = lemma[:-1] if lemma[-1:] in VOWELS else lemma
        # A stem in -e, -o or -u may keep its vowel (დღეობა, თვეობა beside მეფობა).
        stems = [s for s in (stem, lemma if lemma[-1:] in ("ე", "ო", "უ") else "") if len(s) >= 3]
        if not stems:
            continue
        codes = next((q for (cls, s), q in ((k, lex.quals.get(k)) for k in ((c, lemma[:-1]) for c in ("k", "kf")))
                      if q), None) or next((lex.quals[(c, lemma)] for c in ("af", "ef", "o") if (c, lemma) in lex.quals), "")
        kind = codes.split(",")[0]
        for source_kind, new_codes, pattern in nominal:
            if source_kind != kind:
                continue
            for stem in stems:
                word = pattern.replace("S", stem)
                if stem[-1] == pattern[pattern.index("S") + 1:][:1]:
                    continue  # მევალე-ე: the stem's vowel before the same vowel of the suffix
                if word not in lex.lemmas and word not in junk and attested(word, known):
                    found.append((word, new_codes))
    for word, codes in found:
        base = dictionary_base(word, codes, "derivation", known)
        if base:
            lex.add_base(base, plain_words)


def is_plural_lemma(lemma, known, lex):
    """A lemma of the source that is the plural of another (დომენები of დომენი, ნიმფები of
    ნიმფა): its own declension would be double plurals. Not a stem in -eb- whose -eba noun
    the list shows."""
    if not lemma.endswith("ები") or lemma[:-1] + "ა" in known:
        return False
    stem = lemma[:-3]
    return any(stem + v in known or stem + v in lex.lemmas for v in ("ი", "ა", "ე", "ო"))


def is_copula_lemma(lemma, known):
    """A lemma of the source that is a vowel-final word with the enclitic copula (დროა of
    დრო, ხელმწიფეა of ხელმწიფე): as a stem in -a it would give დროას, ხელმწიფეამ. Not -ia,
    the ending of many stems (ორგანიზაცია)."""
    return lemma.endswith("ა") and lemma[-2:-1] in ("ა", "ე", "ო", "უ") and lemma[:-1] in known


def is_word(text):
    return bool(text) and all("ა" <= c <= "ჰ" for c in text)


# The postpositions whose case forms no verb form ends with: a listed word that ends so
# after a stem is a case form of a noun, though the list may hold no other form of it.
# (Not -ვით after a vowel, which ends too many words of other kinds.)
LISTED_FORM_POSTS = frozenset("ში ზე თან თვის ათვის გან აგან კენ აკენ ადმი დან მდე მდის ვით ებრ".split())
LISTED_FORM_CLASS = "lp"
# The forms of a consonant stem of which one in the list shows its old plural's -თა to be a noun's.
OLD_PLURAL_EVIDENCE = ("ი", "ის", "ისა", "ით", "მა", "ს", "ად", "ნი", "ები", "ების", "ებს", "ებმა", "ებით", "ებში")
LISTED_FORM_LEAST = 4  # letters of the stem
# The classes of the bases whose stems take no such reading: the forms that their
# declension does not give are no words of theirs (ქვებ-ზე of ქვება, სიბნელ-ამდე of
# სიბნელე). The full stem of a syncopating one may (მარშალ-ისგან beside მარშლ-ისგან).
LISTED_FORM_NOT_ON = frozenset(("k", "kc", "af", "ac", "ef", "ec", "o", "at", INDECLINABLE) + ADVERBS)


def listed_form_endings(declension):
    """({ending: Form} after a consonant, {ending: Form} after a vowel): the case forms with
    a postposition of LISTED_FORM_POSTS and the plural's ergative (-ებმა), with their
    particles and copula, on the consonant stems and on the full stem of the vowel stems,
    and the old plural's -თა with its postpositions after a consonant stem.
    Not the bare genitive of the plural, -ების, which a verb's future ends with too
    (გასკდება, გასკდების)."""
    after = ({}, {})
    for stem_type, slots in (("K", ("full", "cut")), ("A", ("full", "cut")), ("E", ("full", "cut")), ("O", ("full",))):
        for slot in slots:
            vowel = slot == "full" and stem_type != "K"
            for e, form in declension.slot_forms(stem_type, slot).items():
                if vowel and e.startswith("ვით"):
                    continue
                if form.form == "narTaniani" or form.number == "pl" and e.startswith("თ"):
                    # The old plural's -თა after a consonant only (ლევიტელ-თა, სიონისტ-თა); its
                    # -ნი ends verbs too (გახსნი), and after a vowel -თა the instrumental's -ითა.
                    if stem_type == "K" and form.case == "d" and e.startswith("თა"):
                        after[False].setdefault(e, form)
                    continue
                if form.post in LISTED_FORM_POSTS or form.number == "pl" and form.case in "bd" and e != "ების":
                    after[vowel].setdefault(e, form)
    return after


def add_listed_case_forms(lex, words, verb_form=lambda word: False):
    """The listed words that no base gives and that end in a case form of
    listed_form_endings (კანზასში, კონსტანტინესთან, ასიმეტრიისთვის, პესტიციდებმა): case
    forms of a noun whose other forms the list lacks. Each stem gets a row in a class of its
    ending alone, which describes the listed form and accepts no other; the longest ending
    that its stem's last letter allows is taken (ახალიწლ-ისთვის, ასიმეტრი-ისთვის,
    სერგეი-სთვის). Not on a
    stem of the bases of LISTED_FORM_NOT_ON, nor on a pronoun's, nor the plural of the stem of
    a verbal noun in -ება that the source's plural rule makes (მიწოდებზე of მიწოდება).
    Then the listed forms of the other stem of a syncopating noun, and the listed adverbials
    on the cut stem of a noun in -ე (ღამამდე), get their readings the same way."""
    after = listed_form_endings(lex.declension)
    on_bases = {stem for cls in LISTED_FORM_NOT_ON for stem in lex.stems.get(cls, ())} - lex.stems.get("kf", set())
    classes = {}
    added = 0
    for word in sorted(words):
        if not is_word(word) or verb_form(word) or lex.accepts(word):
            continue
        best = None
        for i in range(1, len(word)):
            stem, ending = word[:i], word[i:]
            # A stem in -ი may be the cut stem of a noun in -ია (ასიმეტრი-ის) or a vowel stem
            # (გიგი-სთან): the consonant stems' endings first.
            form = (after[False].get(ending) if stem[-1] not in VOWELS or stem[-1] == "ი" else None) or (
                after[True].get(ending) if stem[-1] in VOWELS else None)
            if form is None or "თანვე" in ending or "თანავე" in ending:
                continue  # -ისთანავე "as soon as" follows the genitive (დაარსებისთანავე)
            known = lex.readings.get(ending)
            if known is not None and (known.code(), known.post) != (form.code(), form.post):
                continue  # the ending reads otherwise in the case table
            best = (stem, ending, form)
            break
        if best is None or len(best[0]) < LISTED_FORM_LEAST or best[0] in on_bases or best[0] in lex.closed_stems:
            continue
        stem, ending, form = best
        if ending.startswith("ებ") and stem + "ება" in lex.lemmas:
            continue  # the source's plural of a verbal noun's stem (მიწოდ-ებ-ზე of მიწოდება)
        if form.form == "narTaniani" and (stem.endswith(("ებ", "ი")) or not any(stem + e in words for e in OLD_PLURAL_EVIDENCE)):
            # No old plural after the -ებ- plural (რეპრესიებთა), nor after -ი, where -თა is the
            # instrumental's -ითა; and another form of the stem stands in the list, for -თა ends
            # verbs too (გაკრთა, წამოემართა).
            continue
        cls = classes.setdefault(ending, f"{LISTED_FORM_CLASS}{len(classes) + 1}")
        lex._class(cls, {ending: form})
        if lex.add_row(cls, stem, "ars", "listed case form"):
            added += 1
    # The other stem of a syncopating noun: the listed forms of the oblique stem's endings on
    # the full stem (მკვლევარ-ის beside მკვლევრ-ის) and on the syncopated stem of a noun whose
    # base keeps its vowel (ეკლ-ები beside ეკალ-ი, ეკალ-ის).
    cut_forms = lex.declension.slot_forms("K", "cut")
    full_stems = set(lex.stems.get("kf", ()))
    # (In a fixed order: two stems may lose their vowel to the same short stem.)
    short_of = {stem[:-2] + stem[-1]: stem for cls in ("k", "kf") for stem in sorted(lex.stems.get(cls, ()))
                if may_lose_vowel(stem)}
    taken = {stem for cls in lex.stems for stem in lex.stems[cls] if not cls.startswith(LISTED_FORM_CLASS)}
    # ... and the adverbial on the cut stem of a noun in -ე, with its postpositions (ღამ-ამდე,
    # შუადღ-ად beside ღამე-დ).
    e_cut = set(lex.stems.get("ec", ()))
    for word in sorted(words):
        if not is_word(word) or verb_form(word) or lex.accepts(word):
            continue
        for i in range(1, len(word)):
            stem, ending = word[:i], word[i:]
            form = cut_forms.get(ending)
            if form is None or not (stem in full_stems or stem in short_of and stem not in taken
                                    or stem in e_cut and form.case == "f"):
                continue
            known = lex.readings.get(ending)
            if known is not None and (known.code(), known.post) != (form.code(), form.post):
                continue
            cls = classes.setdefault(ending, f"{LISTED_FORM_CLASS}{len(classes) + 1}")
            lex._class(cls, {ending: form})
            if lex.add_row(cls, stem, lex.quals.get(("kf", stem)) or lex.quals.get(("k", short_of.get(stem)))
                           or lex.quals.get(("kf", short_of.get(stem))) or lex.quals.get(("ec", stem)) or "ars",
                           "listed case form"):
                added += 1
            break
    for cls in classes.values():
        if not lex.stems.get(cls):
            del lex.endings[cls]  # no stem took the class (its one stem had a row there already)
    lex.sources["listed case form"] += added
    if added:
        lex.freeze()
    return added
