"""Verb rows from the grammar of modern literary Georgian.

Reads the tables of data/grammar/verbs/ (endings.txt, markers.txt, verbs.txt,
irregular.txt) and builds, for every verb of them, each screeve in every subject
person, with the object persons of the transitive verbs, the indirect objects of
the relative intransitives and the inverted series III, as VerbRoots and
Conjugations rows.  tools/georgian_verbs.py calls add_grammar() after it has
built the rows of the dictionary's paradigms; a dictionary row whose forms the
grammar gives is replaced by the grammar's rows.

A form is cut as the dictionary rows cut it: preverb, prefix (the person and
object markers with the vowel of the version: v-a, m-i, g-e), root (without the
version vowel and the thematic suffix) and ending (the thematic suffix with the
person ending): ga-v-a-keT-eb, ga-m-i-keT-eb-ia -> ga | mi | keT | ebia.

FormCodes of the grammar: voice (1 transitive, 2 intransitive, 3 medial, 4 a verb
with a dative subject), version (1 neutral, 2 subjective, 3 objective or
relative), screeve, the subject person, the object person (0 for none; with
version 3 the indirect object) and 2 in the seventh place: the rows of the
grammar say themselves where a preverb stands, so the engine's preverb rules,
which guard the dictionary's rows, do not apply to them.  In series III of the
transitive and medial verbs and with voice 4 the subject is the dative person
(da-m-i-wer-ia: subject me, object is).

Standard library only.
"""

import collections
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GRAMMAR_DIR = os.path.join(HERE, "..", "data", "grammar", "verbs")

GEORGIAN = "აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ"
INTERNAL = "abgdevzTiklmnopJrstufqRySCcZwWxjh"
TO_INTERNAL = str.maketrans(GEORGIAN, INTERNAL)
VOWELS = "aeiou"
CONSONANTS = frozenset(INTERNAL) - frozenset(VOWELS)
ORIGIN = "2"
# The preverbs of direction that the motion verbs take (PV in irregular.txt).
DIRECTION_PREVERBS = ["mi", "mo", "wa", "wamo", "Se", "Semo", "ga", "gamo", "Ca", "Camo", "a", "amo", "gada", "gadmo"]
# Thematic suffixes, longest first where one ends another.
THEMES = ("eb", "ob", "av", "am", "ev", "op")
VOICE = {"T": 1, "P": 2, "M": 3, "t": 1, "p": 2, "m": 3, "i": 4}
PERSONS = (1, 2, 3, 4, 5, 6)


def read_table(name):
    """Rows of a table: lists of fields (split at tabs or blanks), comments left out."""
    with open(os.path.join(GRAMMAR_DIR, name), encoding="utf-8") as f:
        return [line.split() for line in f if line.strip() and not line.startswith("#")]


def internal(word):
    return word.translate(TO_INTERNAL)


def person_sets(name):
    """name -> the six items of each line of a table of person sets ("-" empty)."""
    sets = {}
    for fields in read_table(name):
        sets[fields[0]] = ["" if f == "-" else f for f in fields[1:7]]
    return sets


ENDINGS = person_sets("endings.txt")
MARKERS = person_sets("markers.txt")


def code(voice, version, screeve, subject, obj):
    return f"{voice}{version}{screeve:02d}{subject}{obj}{ORIGIN}"


def compatible(subject, obj):
    """A verb never marks the same speech-act person as subject and object."""
    group = {1: 1, 4: 1, 2: 2, 5: 2}
    return not (obj in group and group.get(subject) == group[obj])


def split_present(stem):
    """(vowel, root, theme) of a present or future stem without its person ending."""
    theme = ""
    for t in THEMES:
        if stem.endswith(t) and len(stem) - len(t) >= 2:
            theme = t
            break
    else:
        if stem.endswith("i") and len(stem) >= 3 and stem[-2] in CONSONANTS:
            theme = "i"
    body = stem[: len(stem) - len(theme)]
    if theme and len(body) == 2 and body[0] in "aiue" and body[1] in CONSONANTS:
        return body[0], body[1:], theme  # i-c-av-s, a-b-am-s: a root of one letter
    vowel, body = split_vowel(body)
    return vowel, body, theme


def split_vowel(body):
    """The vowel of the version before a root (a-keT, i-wer, u-gzavn, e-xmar; a-uqm), also
    before a root that begins with a vowel (a-ars, a-analiz, e-axl)."""
    if len(body) >= 3 and body[0] in "aiue" and (body[1] in CONSONANTS or body[:2] == "au"):
        return body[0], body[1:]
    if len(body) >= 4 and body[0] in "ae" and body[1] in "aeou" and body[2] in CONSONANTS:
        return body[0], body[1:]
    return "", body


class Form:
    """One form of the grammar: its four pieces and its code."""

    __slots__ = ("preverb", "prefix", "root", "ending", "code")

    def __init__(self, preverb, prefix, root, ending, fcode):
        self.preverb, self.prefix, self.root, self.ending, self.code = preverb, prefix, root, ending, fcode

    def text(self):
        return self.preverb + self.prefix + self.root + self.ending


def add_plural(ending, person_ending):
    """The ending with the -T of a plural second-person object: it takes the place of a
    final -s (g-wer-T "he writes to you all") and is lost after -en, -es, -nen and -T."""
    if person_ending.endswith(("en", "es", "nen", "an", "on", "T")):
        return ending
    if ending.endswith("s"):
        return ending[:-1] + "T"
    return ending + "T"


def prefix_for(subject, obj, vowel):
    """The person markers and the version vowel before the root (series I and II)."""
    if obj in (1, 2, 4, 5):
        marker = MARKERS["object"][obj - 1]
        if vowel == "u":
            vowel = "i"  # u-wer-s, but m-i-wer-s, g-i-wer-s
    else:
        marker = MARKERS["subject"][subject - 1]
    return marker + vowel


def split_marker(stem):
    """A present written with the h- or s- of its third-person indirect object
    (ჰ+კითხავს, ს+ცემს), or with a bare + when the verb has an indirect object that no
    marker shows in the third person (+ხვდება): (marker, stem without it)."""
    if "+" in stem:
        marker, rest = stem.split("+", 1)
        return marker, rest
    return "", stem


# The consonants before which the third-person indirect object is written s- (the dentals
# and affricates) and h- (the velars, uvulars and labials): s-Cen-ia, h-kavSir-eb-ia.
S_BEFORE = frozenset("dTtZcwWCj")
H_BEFORE = frozenset("gkqypfb")


def marker_before(root):
    """The s- or h- of a third-person indirect object before the root, or "" for none."""
    first = root[:1]
    return "s" if first in S_BEFORE else "h" if first in H_BEFORE else ""


def strip_marker(form, marker):
    """An aorist of the third person written with the marker (ჰკითხა) without it."""
    if marker and form.startswith(marker):
        return form[len(marker):]
    return form


def series_forms(preverb, vowel, root, theme, endings, voice, version, screeve, objects, third_vowel="a",
                 marker3="", keep_bare=False):
    """The forms of one screeve for every subject and object person.  marker3: the h- or
    s- that a verb without a version vowel puts before the root for a third-person
    indirect object (ჰ-კითხ-ა, ს-ცემ-ს); the subject's v- takes its place (ვ-კითხ-ე).
    The forms without s-, which the written language has beside those with it (წერს,
    სწერს), stand beside them; h- is written (ჰკრა, not კრა: კარი stays the door), unless
    keep_bare says the forms without it are written too."""
    forms = []
    for obj in objects:
        for subject in PERSONS:
            if not compatible(subject, obj):
                continue
            person_ending = endings[subject - 1].replace("A", third_vowel)
            ending = theme + person_ending
            if obj == 5 and subject not in (4, 5):
                ending = add_plural(ending, person_ending)
            prefix = prefix_for(subject, obj, vowel)
            fcode = code(voice, version, screeve, subject, obj or 0)
            marked = marker3 and obj == 3 and not vowel and not prefix
            if not marked or marker3 == "s" or keep_bare:
                forms.append(Form(preverb, prefix, root, ending, fcode))
            if marked:
                forms.append(Form(preverb, marker3, root, ending, fcode))
    return forms


def inverted_forms(preverb, root, ending, marker_set, voice, screeve, obj, version=1):
    """The forms with a dative subject (series III, the indirect verbs): m-i-, g-i-, u-
    (or m-e-, g-e-, e-, or the markers of marker_set when it is a list) before the
    root, -T for the plural of the second and third person."""
    forms = []
    markers = MARKERS[marker_set] if isinstance(marker_set, str) else marker_set
    for subject in PERSONS:
        end = add_plural(ending, "") if subject in (5, 6) else ending
        for prefix in markers[subject - 1].split("/"):
            forms.append(Form(preverb, prefix, root, end, code(voice, version, screeve, subject, obj)))
    return forms


# The perfect's ending before the forms of "to be" that a first- or second-person object
# takes (da-u-wer-ia, da-u-wer-i-var; u-nax-av-s, u-nax-i-xar).
PERFECT_OBJECT_STEMS = {"ia": "i", "ebia": "ebi", "evia": "evi", "avs": "i"}


def perfect_with_objects(preverb, root, perf):
    """The perfect with a nominative object of the first or second person: the subject in
    the dative (m-i-, g-i-, u-), the object by -var/-xar, -T for a plural object or a
    plural subject of the second or third person (g-i-nax-i-var "you have seen me",
    m-i-nax-i-xar-T); a third-person subject with a first-person object has v- or none
    (v-u-nax-i-var, u-nax-i-var)."""
    base = PERFECT_OBJECT_STEMS.get(perf)
    if base is None:
        return []
    forms = []
    for obj in (1, 2, 4, 5):
        for subject in PERSONS:
            if not compatible(subject, obj):
                continue
            ending = base + ("var" if obj in (1, 4) else "xar")
            if obj in (4, 5) or subject in (5, 6):
                ending += "T"
            marker = MARKERS["inverted_i"][subject - 1]
            prefixes = [marker, "v" + marker] if subject in (3, 6) and obj in (1, 4) else [marker]
            for prefix in prefixes:
                forms.append(Form(preverb, prefix, root, ending, code(1, 1, 10, subject, obj)))
    return forms


def version_of(vowel, voice):
    if voice == 1:
        return {"i": 2, "u": 3}.get(vowel, 1)
    return 3 if vowel == "e" else 1


def strip_preverb(form, preverb):
    if preverb and form.startswith(preverb):
        return form[len(preverb):]
    return form


def present_parts(text):
    """A present written with a preverb of its own (aR-wers): (preverb, stem); the * of a
    verb without a present of its own (*tirdeba) is left out."""
    text = text.lstrip("*")
    if "-" in text:
        pv, rest = text.split("-", 1)
        return pv, rest
    return "", text


def aorist_stem(form, preverb, first_person=False, marker="", vowel=""):
    """(vowel, stem, last letter) of an aorist form with its preverb: da-v-wer-e -> ("", wer, e).
    vowel: the version vowel of the first person, which a short third person has too
    (ga-i-y-o beside ga-v-i-yav-i)."""
    body = strip_marker(strip_preverb(form, preverb), marker)
    if first_person and body.startswith("v") and len(body) > 2:
        body = body[1:]
    if vowel and len(body) == 3 and body.startswith(vowel) and body[1] in CONSONANTS:
        return vowel, body[1:-1], body[-1]
    # The u- of a present whose aorist has a root of its own that begins with a vowel
    # (u-vl-i-s, u-ar-a; ga-m-i-ar-a).
    if vowel == "u" and len(body) > 3 and body[0] == "u" and body[1] == "a" and body[2] in CONSONANTS:
        return vowel, body[1:-1], body[-1]
    found, stem = split_vowel(body[:-1])
    return found, stem, body[-1]


def object_range(voice, vowel):
    """The object persons a verb marks: the transitive ones their direct or indirect
    object, the relative intransitives (e-) their indirect object."""
    if voice == 1 or vowel == "e":
        return (3, 1, 2, 4, 5)
    return (0,)


def transitive(fields):
    """Forms of a transitive verb (verbs.txt class T)."""
    preverbs, present, future, aor1, aor3, noun = fields[1:7]
    preverbs = [] if preverbs == "-" else preverbs.split(",")
    first = preverbs[0] if preverbs else ""
    if future == present and not preverbs:
        future = "="  # a future without a preverb, the present's forms (ახსენებს, უხსენებდა)
    # *იდენს: only the stem of the future, the present is another verb's (ჩა-ი-დენ-ს, but
    # სჩადის, which irregular.txt writes out).
    no_present = present.startswith("*")
    own_pv, present = present_parts(present)
    # The object that h- or s- marks is an indirect one, as in the objective version; so
    # is that of a verb of giving and showing whose a- is the vowel of its third-person
    # indirect object (+აწოდებს: მო-მ-ა-წოდ-ე "hand it to me").
    relative = "+" in present
    marker3, present = split_marker(present)
    forms = []
    # Series I: the present (with a preverb of its own when it has one).
    vowel, root, theme = split_present(present[:-1])
    version = 3 if relative else version_of(vowel, 1)
    objects = object_range(1, vowel)
    pres = ENDINGS["pres_i" if theme == "i" else "pres"]
    for screeve, endings in () if no_present else ((1, pres), (2, ENDINGS["impf"]), (3, ENDINGS["psubj"])):
        forms += series_forms(own_pv, vowel, root, theme, endings, 1, version, screeve, objects, "a", marker3)
    # The future: the preverb before the present, or a stem of its own.
    fut_pv_list = (preverbs or [""]) if future == "=" else [first]
    if future == "=":
        fvowel, froot, ftheme = vowel, root, theme
    else:
        fvowel, froot, ftheme = split_present(split_marker(strip_preverb(future, first))[1][:-1])
    fpres = ENDINGS["pres_i" if ftheme == "i" else "pres"]
    fversion = 3 if relative else version_of(fvowel, 1)
    for pv in fut_pv_list if fut_pv_list != [""] else [""]:
        for screeve, endings in ((4, fpres), (5, ENDINGS["impf"]), (6, ENDINGS["psubj"])):
            forms += series_forms(pv, fvowel, froot, ftheme, endings, 1, fversion, screeve, objects, "a", marker3)
    # Series II.
    # A root of one letter after the vowel a- (a-g-eb-s): the aorist has them too (a-v-a-g-e).
    avowel, stem1, kind = aorist_stem(aor1, first, True, "", vowel if len(root) == 1 or vowel == "u" else "")
    _, stem3, third = aorist_stem(aor3, first, False, marker3, avowel)
    aversion = 3 if relative else version_of(avowel, 1)
    strong = kind == "i"
    aor = ENDINGS["aor_i" if strong else "aor_e"]
    opt_stem = stem3 if strong else stem1
    if not strong and third == "o" and stem1 == stem3 + "v":
        opt_stem = stem3  # ga-mo-v-a-cxv-e, ga-mo-a-cx-o: the optative ga-mo-v-a-cx-o
    opt = ENDINGS["opt_a" if strong and third == "a" else "opt_o"]
    def series_two(pv, vowel_, version):
        # The aorist and the imperative (its second persons only), the third persons on
        # the third-person stem where it differs; then the optative.
        for screeve, endings in ((7, aor), (9, aor)):
            for f in series_forms(pv, vowel_, stem1, "", endings, 1, version, screeve, objects, third, marker3):
                subject = int(f.code[4])
                if screeve == 9 and subject not in (2, 5):
                    continue
                if subject in (3, 6) and stem3 != stem1:
                    f.root = stem3
                forms.append(f)
        forms.extend(series_forms(pv, vowel_, opt_stem, "", opt, 1, version, 8, objects, "a", marker3))

    for pv in preverbs or [""]:
        series_two(pv, avowel, aversion)
    # The objective version, for someone (u-keT-eb-s, m-i-keT-eb-s; ga-u-keT-a): the
    # object markers name the indirect object, the direct one is of the third person.
    if vowel in ("", "a") and avowel in ("", "a") and root[:1] not in VOWELS:
        for screeve, endings in () if no_present else ((1, pres), (2, ENDINGS["impf"]), (3, ENDINGS["psubj"])):
            forms += series_forms(own_pv, "u", root, theme, endings, 1, 3, screeve, objects)
        if future == "=":
            for pv in fut_pv_list if fut_pv_list != [""] else [""]:
                for screeve, endings in ((4, fpres), (5, ENDINGS["impf"]), (6, ENDINGS["psubj"])):
                    forms += series_forms(pv, "u", froot, ftheme, endings, 1, 3, screeve, objects)
        for pv in preverbs or [""]:
            series_two(pv, "u", 3)
    # Series III, inverted: the perfect from the future stem, the pluperfect from the aorist's.
    # A verb in u- has the same (mi-u-Tit-eb-s: mi-u-Tit-eb-ia, mi-e-Tit-eb-in-a).
    if fvowel in ("", "a", "i", "u") and ftheme in ("", "eb", "av", "am", "ev", "i", "ob") and froot[:1] not in "aeio":
        if ftheme == "ob":
            # ga-u-Tb-ia, mo-u-wyv-ia: the v that the present lost comes back, and may
            # before the n of ga-u-c(v)n-ia, u-grZ(v)n-ia
            perf_roots = [froot + "v"] if froot.endswith("y") or stem1 == froot + "v" else [froot]
            if froot.endswith(("cn", "Zn")):
                perf_roots.append(froot[:-1] + "vn")
            perf, plup_root, plup = "ia", stem3, third
            for pv in fut_pv_list if fut_pv_list != [""] else [""]:
                for perf_root in perf_roots:
                    forms += inverted_forms(pv, perf_root, perf, "inverted_i", 1, 10, 3)
                    forms += perfect_with_objects(pv, perf_root, perf)
                forms += inverted_forms(pv, plup_root, plup, "inverted_e", 1, 11, 3)
                forms += inverted_forms(pv, plup_root, plup[:-1] + "os", "inverted_e", 1, 12, 3)
            perf = None
        elif ftheme == "ev":
            perf, plup_root, plup = "evia", stem3, third  # da-u-rRv-ev-ia, da-e-rRvi-a
        elif ftheme == "eb" and third == "o":
            perf, plup_root, plup = "ia", stem3, "o"
        elif ftheme == "eb":
            perf, plup_root, plup = "ebia", froot, "ebina"
        elif ftheme in ("av", "am"):
            perf, plup_root, plup = ftheme + "s", stem3, third
        elif avowel == "u" and stem3[:1] in VOWELS:
            # An aorist of another root (u-vl-i-s, u-ar-a): the pluperfect is the future's
            # root with -o (ča-e-vl-o, like ča-u-vl-ia).
            perf, plup_root, plup = "ia", froot, "o"
        else:
            perf, plup_root, plup = "ia", stem3, third
        # ga-y-of-s, ga-v-yav-i, ga-y-o: the perfect of the root without its vowel, ga-u-yv-ia
        perf_root = froot[:-2] + "v" if froot.endswith("of") and stem1 == froot[:-2] + "av" else froot
        for pv in (fut_pv_list if fut_pv_list != [""] else [""]) if perf else ():
            forms += inverted_forms(pv, perf_root, perf, "inverted_i", 1, 10, 3)
            forms += perfect_with_objects(pv, perf_root, perf)
            forms += inverted_forms(pv, plup_root, plup, "inverted_e", 1, 11, 3)
            forms += inverted_forms(pv, plup_root, plup[:-1] + "os", "inverted_e", 1, 12, 3)
    return forms, noun, preverbs


def intransitive(fields, relative=False):
    """Forms of an intransitive (passive) verb (verbs.txt class P); relative: with the
    relative forms of a passive in -d- as well."""
    preverbs, present, future, aor1, aor3, participle, noun = fields[1:8]
    preverbs = [] if preverbs == "-" else preverbs.split(",")
    first = preverbs[0] if preverbs else ""
    # A present written *ტირდება is only the stem of the future: the verb has no present
    # of its own (ატირდება "will burst into tears", whose present is ტირის).
    no_present = present.startswith("*")
    present = present.lstrip("*")
    own_pv, present = present_parts(present)
    with_object = "+" in present
    marker3, present = split_marker(present)
    stem = present[:-1]  # without the -a of the third person
    prefixal = stem[:1] in ("i", "e") and stem[1:2] in CONSONANTS  # i-zrd-eb-a, e-xmar-eb-a
    suffixal = not prefixal and stem.endswith("deb") and len(stem) > 4 and stem[-4] in CONSONANTS
    theme = "deb" if suffixal else "eb"
    if not stem.endswith(theme):
        theme = ""
    vowel, root = split_vowel(stem[: len(stem) - len(theme)])
    if with_object and not vowel and len(root) == 2 and root[0] in "aiue" and root[1] in CONSONANTS:
        vowel, root = root[0], root[1:]  # +u-x-d-eb-a: a root of one letter before -d-
    version = 3 if with_object else version_of(vowel, 2)
    objects = (3, 1, 2, 4, 5) if with_object else object_range(2, vowel)
    forms = []
    series1 = ((ENDINGS["pres_p"], 1), (ENDINGS["impf_p"], 2), (ENDINGS["psubj_p"], 3))
    # i-ngr-ev-a, i-ngr-e-oda: a root in -ev loses its v before the -o- of the imperfect
    short = root[:-1] if not theme and root.endswith("ev") else root
    presents = [] if no_present else [(own_pv, 0)]
    for pv, shift in presents + [(pv, 3) for pv in (preverbs if future == "=" else [])]:
        for endings, screeve in series1:
            r = short if screeve > 1 else root
            forms += series_forms(pv, vowel, r, theme, endings, 2, version, screeve + shift, objects, "a", marker3)
    if aor3 != "-":
        # A root of one letter after e- or i- (e-bm-eb-a, ga-v-e-b-i, ga-e-b-a).
        avowel, stem1, kind = aorist_stem(aor1, first, True, "", vowel if len(root) <= 2 else "")
        _, stem3, third = aorist_stem(aor3, first, False, marker3, avowel)
        suffixal = theme == "deb"
        if suffixal:
            # ga-TeTr-d-i: the -d- stands in the ending, the root is the present's.
            stem1 = stem3 = root
            pre = "d"
        else:
            pre = ""
        aor = ENDINGS["aor_pe" if kind == "e" else "aor_pi"]
        opt = ENDINGS["opt_po" if kind == "e" else "opt_pe"]
        # A strong aorist with ablaut (ga-v-i-xsen-i, ga-i-xsn-a) has the short stem in
        # the third persons (ga-i-xsn-nen) and in its optative (ga-v-i-xsn-a, ga-i-xsn-as).
        ablaut = kind == "i" and stem3 != stem1 and not pre
        if ablaut and third == "a" and avowel == "i" and not (not theme and root.endswith("ev")):
            # (i-qc-ev-a, ga-i-qc-a keeps the -e- of its optative: ga-i-qc-e-s)
            opt = ENDINGS["opt_a"]
        elif kind == "i" and third == "a" and avowel in ("i", "e") and (stem3.endswith("v") or len(stem3) == 1) \
                and not pre:
            # a root in -v: da-i-wv-a, da-i-wv-as; da-e-Sv-a, da-e-Sv-as; one of one letter:
            # ga-e-b-a, ga-e-b-as
            opt = ENDINGS["opt_a"]
        elif kind == "i" and third == "o":
            opt = ENDINGS["opt_po"]  # ga-v-i-yav-i, ga-i-y-o: ga-i-y-os; da-e-yrdn-o-s, ga-e-cn-o-s
        for pv in preverbs or [""]:
            for screeve, endings in ((7, aor), (9, aor), (8, opt)):
                ends = [pre + e for e in endings]
                aversion = 3 if with_object else version_of(avowel, 2)
                for f in series_forms(pv, avowel, stem1, "", ends, 2, aversion, screeve, objects, third, marker3):
                    subject = int(f.code[4])
                    if screeve == 9 and subject not in (2, 5):
                        continue
                    # The weak optative keeps the first person's stem (და-ი-ნგრი-ოს, ა-ი-რი-ოს).
                    third_stem = subject in (3, 6) and not (screeve == 8 and kind == "e")
                    if stem3 != stem1 and (third_stem or (ablaut and screeve == 8)):
                        f.root = stem3
                    if f.root.endswith("n") and f.ending.startswith("nen"):
                        f.ending = f.ending[1:]  # ga-e-cn-en, Se-i-qmn-en: one n of the root's
                    elif f.root[-1:] in VOWELS and f.ending.startswith("nen"):
                        f.ending = "v" + f.ending  # mo-e-xvi-a, mo-e-xvi-v-nen; a-i-ri-v-nen
                    forms.append(f)
    if relative and theme == "deb" and vowel == "" and aor3 != "-":
        # The relative forms of the passives in -d- (u-Cn-d-eb-a, ga-m-i-Cn-d-a, ga-v-u-Cn-d-i):
        # something comes to be for someone, whom the object markers name.
        rel = (3, 1, 2, 4, 5)
        for endings, screeve in series1 if not no_present else ():
            forms += series_forms(own_pv, "u", root, theme, endings, 2, 3, screeve, rel)
        for pv in (preverbs if future == "=" else []):
            for endings, screeve in series1:
                forms += series_forms(pv, "u", root, theme, endings, 2, 3, screeve + 3, rel)
        for pv in preverbs or [""]:
            for screeve, endings in ((7, ENDINGS["aor_pi"]), (8, ENDINGS["opt_pe"])):
                forms += series_forms(pv, "u", root, "", ["d" + e for e in endings], 2, 3, screeve, rel, third)
    def relative_series_three(root3, short3, theme3):
        # Series III of a relative intransitive: the subject stays in the nominative; the
        # indirect object's markers stand without the vowel (da-v-xmar-eb-i-var,
        # da-m-xmar-eb-ia, a-rev-ia, a-re-oda).  Where the row writes no s- or h- (its
        # present has the vowel u- or a- in its place: Se-u-Cn-d-a), the third person takes
        # the one its root's first letter calls for (Se-s-Cen-ia, da-h-kavSir-eb-ia), and
        # the form without it, which is written too, stands beside it.
        out = []
        marker = marker3 or (marker_before(root3) if with_object else "")
        for pv in preverbs or [""]:
            for endings, screeve in ((ENDINGS["perf_rel"], 10), (ENDINGS["plup_rel"], 11),
                                     (ENDINGS["psubj3_rel"], 12)):
                r = short3 if screeve > 10 else root3
                out += series_forms(pv, "", r, theme3, endings, 2, 3, screeve, objects, "a", marker,
                                    keep_bare=not marker3)
        return out

    # Of one in -d- with an indirect object it is made of the verbal noun in -eba
    # (ga-cil-eba: ga-v-cil-eb-i-var, ga-s-cil-eb-ia; Se-erT-eba: Se-erT-eb-ia) ...
    noun_body = strip_preverb(noun, first)
    if with_object and theme == "deb" and participle == "-" and noun_body.endswith("eba") and len(noun_body) > 4:
        forms += relative_series_three(noun_body[:-3], noun_body[:-3], "eb")
    # ... or in -ena, whose stem takes the endings as it is (da-s-cd-a, da-cd-en-a:
    # da-s-cden-ia, da-s-cden-oda; Se-u-Cn-d-a, Se-Cen-a: Se-s-Cen-ia).
    elif (marker3 or with_object and theme == "deb") and participle == "-" and noun_body.endswith("ena") \
            and len(noun_body) >= 4:
        forms += relative_series_three(noun_body[:-1], noun_body[:-1], "")
    # ... and of one in e- of its root, which in -ev loses its v before -o-.
    if vowel == "e" and participle == "-":
        forms += relative_series_three(root, short, theme)
    if participle != "-":
        body = strip_preverb(participle, first)
        part_root, part_end = (root, body[len(root):]) if body.startswith(root) else (body, "")
        for pv in preverbs or [""]:
            for endings, screeve in ((ENDINGS["perf_p"], 10), (ENDINGS["plup_p"], 11), (ENDINGS["psubj3_p"], 12)):
                for subject in PERSONS:
                    prefix = MARKERS["subject"][subject - 1]
                    forms.append(
                        Form(pv, prefix, part_root, part_end + endings[subject - 1],
                             code(2, 1, screeve, subject, 0))
                    )
    return forms, noun, preverbs


def medial(fields):
    """Forms of a medial verb (verbs.txt class M): the future and aorist without a preverb,
    or with the preverbs of the row (ჩა-ი-ლაპარაკ-ა), the present without one."""
    preverbs, present, future, aor3, noun = fields[1:6]
    preverbs = [] if preverbs == "-" else preverbs.split(",")
    first = preverbs[0] if preverbs else ""
    forms = []
    # A present with a preverb of its own: the da- of roaming motion (და-ცურავს).
    own_pv, present = present_parts(present)
    vowel, root, theme = split_present(present[:-1])
    if not theme and root.endswith("ui"):
        root, theme = root[:-1], "i"  # ტყუ-ი-ს, ყმუ-ი-ს: the -i after a root's vowel
    if theme == "i":
        # ტირ-ი-ს, ტირ-ოდა: the imperfect and its subjunctive in -od-, before which a
        # root loses its v (ყვავ-ი-ს, ყვა-ოდა; ბრძვ-ი-ს, ბრძ-ოდა).
        short = root[:-1] if root.endswith("v") else root
        series1 = ((1, ENDINGS["pres_i"], root, theme), (2, ENDINGS["impf_p"], short, ""),
                   (3, ENDINGS["psubj_p"], short, ""))
    else:
        series1 = ((1, ENDINGS["pres"], root, theme), (2, ENDINGS["impf"], root, theme),
                   (3, ENDINGS["psubj"], root, theme))
    for screeve, endings, root1, theme1 in series1:
        forms += series_forms(own_pv, vowel, root1, theme1, endings, 3, 1, screeve, (0,))
    # A future written with + (+იმღერებს) has the objective version beside it in the future
    # and aorist and their screeves: უ-მღერ-ებ-ს "he will sing to him", მ-ი-მღერ-ა "he sang
    # to me", the one sung to in the dative.
    objective = future.startswith("+")
    future = future.lstrip("+")
    fvowel, froot, ftheme = split_present(strip_preverb(future, first)[:-1])
    avowel, stem, third = aorist_stem(aor3, first)
    # The i- of the future and aorist is the vowel of the version before a root that
    # begins with a vowel too (i-arseb-eb-s, i-arseb-a; the perfect u-arseb-ia).
    if not fvowel and froot[:1] == "i" and froot[1:2] in VOWELS:
        fvowel, froot = "i", froot[1:]
    if not avowel and stem[:1] == "i" and stem[1:2] in VOWELS:
        avowel, stem = "i", stem[1:]
    for pv in preverbs or [""]:
        for screeve, endings in ((4, ENDINGS["pres"]), (5, ENDINGS["impf"]), (6, ENDINGS["psubj"])):
            forms += series_forms(pv, fvowel, froot, ftheme, endings, 3, 1, screeve, (0,))
        for screeve, endings in ((7, ENDINGS["aor_e"]), (9, ENDINGS["aor_e"]), (8, ENDINGS["opt_o"])):
            for f in series_forms(pv, avowel, stem, "", endings, 3, 1, screeve, (0,), third):
                if screeve != 9 or f.code[4] in "25":
                    forms.append(f)
        if objective and fvowel == "i" and avowel == "i":
            for screeve, endings in ((4, ENDINGS["pres"]), (5, ENDINGS["impf"]), (6, ENDINGS["psubj"])):
                forms += series_forms(pv, "u", froot, ftheme, endings, 3, 3, screeve, (3, 1, 2, 4, 5))
            for screeve, endings in ((7, ENDINGS["aor_e"]), (9, ENDINGS["aor_e"]), (8, ENDINGS["opt_o"])):
                for f in series_forms(pv, "u", stem, "", endings, 3, 3, screeve, (3, 1, 2, 4, 5), third):
                    if screeve != 9 or f.code[4] in "25":
                        forms.append(f)
        forms += inverted_forms(pv, froot, "ia", "inverted_i", 3, 10, 0)
        forms += inverted_forms(pv, stem, third, "inverted_e", 3, 11, 0)
        forms += inverted_forms(pv, stem, "os", "inverted_e", 3, 12, 0)
    return forms, noun, preverbs


# The dative markers of the indirect verbs by the vowel of their version (m-e-cin-eb-a,
# m-i-kvir-d-a, m-a-viwy-d-eb-a, m-Sur-s); without a vowel the third person takes the
# h- or s- that the row writes.
INDIRECT_MARKERS = {"e": "inverted_e", "i": "inverted_i", "u": "inverted_i"}


def indirect(fields):
    """Forms of a verb with a dative subject (verbs.txt class I): series I and II of the
    passive shape (გა-მ-ე-ცინ-ებ-ა, გა-მ-ე-ცინ-ა; და-მ-ა-ვიწყ-დ-ებ-ა, და-მ-ა-ვიწყ-დ-ა), the
    subject named by the markers, a plural subject of the second and third person by -T."""
    preverbs, present, future, aor3, obj, noun = fields[1:7]
    preverbs = [] if preverbs == "-" else preverbs.split(",")
    first = preverbs[0] if preverbs else ""
    obj = int(obj)
    forms = []

    def markers(vowel, marker3):
        if vowel in INDIRECT_MARKERS:
            return MARKERS[INDIRECT_MARKERS[vowel]]
        if vowel == "a":
            return [m + "a" for m in MARKERS["object"][:2]] + ["a"] + [m + "a" for m in MARKERS["object"][3:5]] + ["a"]
        third = "/" + marker3 if marker3 else ""
        return [m if p not in (3, 6) else third for p, m in zip(PERSONS, MARKERS["object"])]

    def shape(word):
        """(marker3, vowel, root, theme) of a third person in -eb-a or -d-eb-a."""
        marker3, word = split_marker(word)
        stem = word[:-1]
        theme = "deb" if stem.endswith("deb") and len(stem) > 4 and stem[-4] in CONSONANTS else "eb"
        if not stem.endswith(theme):
            theme = ""
        body = stem[: len(stem) - len(theme)]
        if len(body) == 2 and body[0] in "aeiu" and body[1] in CONSONANTS:
            return marker3, body[0], body[1:], theme  # u-n-d-eb-a: a root of one letter
        vowel, root = split_vowel(body)
        return marker3, vowel, root, theme

    series1 = ((1, "a"), (2, "oda"), (3, "odes"))
    if present != "-":
        marker3, vowel, root, theme = shape(present)
        for screeve, end in series1:
            version = 3 if vowel else 1
            forms += inverted_forms("", root, theme + end, markers(vowel, marker3), 4, screeve, obj, version)
    fut = present if future == "=" else strip_preverb(future, first)
    marker3, vowel, root, theme = shape(fut)
    version = 3 if vowel else 1
    body = strip_marker(strip_preverb(aor3, first), marker3)
    avowel, astem = split_vowel(body)
    aend = "da" if theme == "deb" else astem[len(root):] if astem.startswith(root) else astem[-1]
    aroot = root if astem.startswith(root) else astem[:-1]
    opt = aend[:-1] + ("es" if aend.endswith("da") else "os")
    for pv in preverbs or [""]:
        for screeve, end in series1:
            forms += inverted_forms(pv, root, theme + end, markers(vowel, marker3), 4, screeve + 3, obj, version)
        for screeve, end in ((7, aend), (8, opt)):
            forms += inverted_forms(pv, aroot, end, markers(avowel, marker3), 4, screeve, obj, version)
    return forms, noun, preverbs


MARKER_PREFIXES = {  # the markers a written-out form may begin with, by subject person
    "nominative": {1: ("v",), 2: ("x",), 4: ("v",), 5: ("x",)},
    "dative": {1: ("mi", "me", "ma", "m"), 2: ("gi", "ge", "ga", "g"), 3: ("u", "e", "a", "h", "s"),
               4: ("gvi", "gve", "gva", "gv"), 5: ("gi", "ge", "ga", "g"), 6: ("u", "e", "a", "h", "s")},
}


def irregular(fields):
    """Forms of one line of irregular.txt: (preverb, forms, noun).  Each form is cut into
    the person markers and a root that the forms of the line share, with the rest as
    its ending (v-ar, x-ar, ar-is; m-aqv-s, g-aqv-T), so that one VerbRoots row serves
    them all; a line whose forms share no letter keeps the whole forms."""
    noun, cls, version, screeve, preverb, obj = fields[:6]
    voice = VOICE[cls]
    inverted = voice == 4 or (voice in (1, 3) and int(screeve) >= 10)
    lines = []
    preverbs = DIRECTION_PREVERBS if preverb == "PV" else ([""] if preverb == "-" else [preverb])
    for pv in preverbs:
        cells = []  # (code, body, the prefixes it may begin with)
        for subject, cell in zip(PERSONS, fields[6:12]):
            if cell == "-":
                continue
            for variant in cell.split("/"):
                text = variant.replace("PV", pv) if preverb == "PV" else variant
                body = strip_preverb(text, pv)
                if not inverted and int(obj) in (1, 2, 4, 5):
                    markers = (MARKERS["object"][int(obj) - 1],)
                else:
                    markers = MARKER_PREFIXES["dative" if inverted else "nominative"].get(subject, ())
                options = [m for m in markers if body.startswith(m) and len(body) > len(m) + 1] + [""]
                cells.append((code(voice, int(version), int(screeve), subject, int(obj)), body, options))
        forms = []
        for root_length in range(max(len(b) for _, b, _ in cells), 0, -1):
            roots = {b[len(p):len(p) + root_length] for _, b, ps in cells for p in ps if len(b) - len(p) >= root_length}
            shared = [r for r in roots if all(any(b[len(p):].startswith(r) for p in ps) for _, b, ps in cells)]
            if shared:
                root = min(shared)
                for fcode, body, options in cells:
                    prefix = next(p for p in options if body[len(p):].startswith(root))
                    forms.append(Form(pv, prefix, root, body[len(prefix) + len(root):], fcode))
                break
        else:
            forms = [Form(pv, options[0], body[len(options[0]):], "", fcode) for fcode, body, options in cells]
        lines.append((forms, (pv + noun) if preverb == "PV" else noun))
    return lines


def internal_fields(fields):
    return [internal(f) for f in fields]


KINDS = {"T": transitive, "P": intransitive, "M": medial, "I": indirect}


def plural_indirect_objects(forms):
    """The forms of a relative intransitive with a plural indirect object of the third
    person: in series I and II the subject is the nominative one, and beside a subject of
    the third person singular the -T of the plural names the dative (e-Cven-eb-a-T "it
    seems to them", e-Cven-eb-od-a-T, e-Cven-a-T, e-Cven-o-T).  The verbs with a dative
    subject (class I) count that dative with their -T, and series III of the relatives
    has its own forms."""
    out = []
    for f in forms:
        c = f.code
        if c[0] == "2" and c[1] == "3" and c[4:6] == "33" and 1 <= int(c[2:4]) <= 8:
            if f.ending.endswith("s"):
                ending = f.ending[:-1] + "T"  # e-Cven-eb-od-e-s: e-Cven-eb-od-e-T
            elif f.ending[-1:] in VOWELS:
                ending = f.ending + "T"
            else:
                continue
            out.append(Form(f.preverb, f.prefix, f.root, ending, c[:5] + "6" + c[6:]))
    return out


def grammar_verbs(known=()):
    """[(forms, verbal noun, source)] of every verb of the tables, and of the verbs of the
    dictionary's forms (known, internal coding) that classify() finds, in the internal coding."""
    verbs = []
    table = set()
    # The verbal noun of each verb of the table without its preverb, by kind and present,
    # and that of each transitive verb by the root of its present.
    table_nouns = {}
    transitive_nouns = {}
    for fields in read_table("verbs.txt"):
        fields = internal_fields(fields)
        # The frequent verbs have the relative forms of their passives in -d- too.
        forms, noun, _ = intransitive(fields, True) if fields[0] == "P" else KINDS[fields[0]](fields)
        verbs.append((forms + plural_indirect_objects(forms), noun, "frequent-verb"))
        present = fields[2].replace("-", "").replace("+", "").lstrip("*")
        preverbs = [p for p in fields[1].split(",") if p and p != "-"]
        for pv in preverbs or ["-"]:
            table.add((fields[0], pv, present))
        if "/" not in noun:
            bare = strip_preverb(noun, preverbs[0] if preverbs else "")
            table_nouns.setdefault((fields[0], present), bare)
            if fields[0] == "T":
                for root in sorted({f.root for f in forms if f.code[2:4] == "01"}):
                    transitive_nouns.setdefault(root, bare)
    for fields in classify(set(known)):
        if (fields[0], fields[1], fields[2]) not in table:
            # A verb the dictionary has no noun for takes that of the verb of the table with
            # the same present and another preverb (da-xvd-eb-a: daxvedra, as Se-xvd-eb-a
            # has Sexvedra; mo-s-wy-d-eb-a: mowyveta), not one guessed from its root.
            present = fields[2]
            if present[:1] in ("s", "h") and present[1:2] in CONSONANTS:
                present = present[1:]  # mo-s-wy-d-eb-a as wy-d-eb-a
            bare = table_nouns.get((fields[0], fields[2])) or table_nouns.get((fields[0], present))
            pv = "" if fields[1] == "-" else fields[1]
            if not fields[-1] and bare:
                fields = fields[:-1] + (pv + bare,)
            forms, noun, _ = KINDS[fields[0]](list(fields))
            # A passive takes the noun of the transitive verb of its root (Ca-i-wer-eb-a:
            # Cawera, of wer-s), not one made of its own stem; one in -d- only that of a
            # transitive in -eb (da-u-brun-d-eb-a: dabruneba, of a-brun-eb-s), as the root
            # of another before -d- is often of another verb (Ca-wv-d-eb-a, not of i-wv-ev-s).
            if not noun and fields[0] == "P":
                d_passive = fields[2].endswith("deba")
                roots = sorted(r for r in {f.root for f in forms if f.code[2:4] == "04"}
                               if r in transitive_nouns and (not d_passive or transitive_nouns[r].endswith("eba")))
                if roots:
                    fields = fields[:-1] + (pv + transitive_nouns[roots[0]],)
                    forms, noun, _ = KINDS[fields[0]](list(fields))
            verbs.append((forms + plural_indirect_objects(forms), noun, "dictionary-classified"))
    for fields in read_table("irregular.txt"):
        fields = internal_fields(fields)
        for forms, noun in irregular(fields):
            verbs.append((forms + plural_indirect_objects(forms), noun, "irregular"))
    return verbs


# The preverbs the dictionary's forms are searched with, longest first.
SEARCH_PREVERBS = sorted(
    {"da", "ga", "mo", "mi", "Se", "wa", "a", "amo", "gada", "gamo", "Camo", "Semo", "wamo", "gadmo",
     "Ca", "aR", "gan", "warmo"}, key=len, reverse=True)


def classify(known):
    """Rows in the form of verbs.txt for the verbs whose principal parts all stand among
    the dictionary's forms (internal coding): a transitive present in a-, i-,
    u-...-eb-s, -av-s, -i-s or without a suffix with its aorist of the first and third
    person (and, for the last two, its future of the third person plural); a passive
    future in -d-eb-a, i-...-eb-a, e-...-eb-a or -eb-a without a marker with the same
    aorists; a medial present in -ob-s with its future i-...-eb-s and aorist i-...-a.
    The verbal noun is taken when the dictionary has it."""

    def noun(*candidates):
        return next((c for c in candidates if c in known), "")

    rows = set()
    for w in known:
        if w.endswith("obs") and len(w) > 5 and w[0] not in VOWELS:
            r = w[:-3]
            if {"i" + r + "ebs", "i" + r + "a", "v" + r + "ob"} <= known:
                rows.add(("M", "-", w, "i" + r + "ebs", "i" + r + "a", noun(r + "oba", r + "i")))
        for pv in SEARCH_PREVERBS:
            if not w.startswith(pv):
                continue
            body = w[len(pv):]
            if body.endswith("deba") and len(body) > 6 and body[0] not in "ie":
                r = body[:-4]
                if {pv + r + "da", pv + "v" + r + "di"} <= known:
                    rows.add(("P", pv, r + "deba", "=", pv + "v" + r + "di", pv + r + "da", "-", noun(pv + r + "eba")))
            elif body.startswith("i") and body.endswith("eba") and len(body) > 6 and body[-4] in CONSONANTS:
                r = body[1:-3]
                if {pv + "i" + r + "a", pv + "vi" + r + "e"} <= known:
                    rows.add(("P", pv, "i" + r + "eba", "=", pv + "vi" + r + "e", pv + "i" + r + "a", "-",
                              noun(pv + r + "eba", pv + r + "va")))
            elif body[:1] in ("a", "i") and body.endswith("ebs") and len(body) > 6 and body[-4] in CONSONANTS:
                v, r = body[0], body[1:-3]
                if {body, pv + "v" + v + r + "e", pv + v + r + "a"} <= known:
                    rows.add(("T", pv, body, "=", pv + "v" + v + r + "e", pv + v + r + "a", noun(pv + r + "eba")))
            elif body.endswith("avs") and len(body) > 5 and body[0] not in "aeiu":
                r = body[:-3]
                if {body, pv + "v" + r + "e", pv + r + "a"} <= known:
                    rows.add(("T", pv, body, "=", pv + "v" + r + "e", pv + r + "a", noun(pv + r + "va", r + "va")))
            elif body[:1] == "u" and body.endswith("ebs") and len(body) > 6 and body[-4] in CONSONANTS:
                r = body[1:-3]
                if {body, pv + "vu" + r + "e", pv + "u" + r + "a"} <= known:
                    rows.add(("T", pv, body, "=", pv + "vu" + r + "e", pv + "u" + r + "a", noun(pv + r + "eba")))
            elif body[:1] == "e" and body.endswith("eba") and len(body) > 6 and body[-4] in CONSONANTS:
                r = body[1:-3]
                if {pv + "e" + r + "a", pv + "ve" + r + "e"} <= known:
                    rows.add(("P", pv, body, "=", pv + "ve" + r + "e", pv + "e" + r + "a", "-", noun(pv + r + "eba")))
            elif body.endswith("eba") and len(body) > 5 and body[0] in CONSONANTS and body[-4] in CONSONANTS:
                r = body[:-3]  # the passives without a marker: ga-Tb-eb-a, ga-Tb-a, ga-v-Tb-i
                if {pv + r + "a", pv + "v" + r + "i"} <= known:
                    rows.add(("P", pv, body, "=", pv + "v" + r + "i", pv + r + "a", "-", noun(pv + r + "oba")))
            elif body.endswith("is") and len(body) > 4 and body[0] in CONSONANTS and body[-3] in CONSONANTS:
                r = body[:-2]  # the transitives in -i: gzavn-i-s, ga-v-gzavn-e, ga-gzavn-a
                if {body, pv + "v" + r + "e", pv + r + "a", pv + r + "ian"} <= known:
                    rows.add(("T", pv, body, "=", pv + "v" + r + "e", pv + r + "a", noun(pv + r + "a", r + "a")))
            elif body.endswith("s") and len(body) > 3 and body[0] in CONSONANTS and body[-2] in CONSONANTS:
                r = body[:-1]  # the root verbs: wer-s, da-v-wer-e, da-wer-a
                if {body, pv + "v" + r + "e", pv + r + "a", pv + r + "es", pv + r + "en"} <= known:
                    rows.add(("T", pv, body, "=", pv + "v" + r + "e", pv + r + "a", noun(pv + r + "a", r + "a")))
    return sorted(rows)


class Rows:
    """VerbRoots and Conjugations rows of the grammar's forms, classes shared by content."""

    def __init__(self):
        self.classes = {}  # (lettered, rows) -> name
        self.class_rows = {}  # name -> [(prefix, ending, code)]
        self.roots = {}  # (root, preverb, class) -> verbal noun
        self.stats = collections.Counter()

    def add(self, forms, noun):
        # A class holds three screeves of one version of a root: the same endings recur
        # across verbs of one type, so most classes are shared.
        pieces = collections.defaultdict(set)
        for f in forms:
            screeve = int(f.code[2:4])
            # The relative forms of a passive share its class (u-Cn-d-eb-a beside Cn-d-eb-a).
            version = "" if f.code[0] == "2" else f.code[1]
            # Three screeves a class (present, future, aorist, perfect and theirs): the
            # present of a verb without a preverb in its future shares its class with the
            # presents of the other verbs of its type, not with its own future.
            part = (f.code[0], version, (screeve - 1) // 3)
            pieces[(f.root, f.preverb, part)].add((f.prefix, f.ending, f.code))
        # A suppletive verb names two nouns, of its present and of its preverb's screeves
        # (სმა/დალევა: სვამს, დალია).
        present_noun, _, preverb_noun = noun.partition("/")
        for (root, preverb, _), rows in pieces.items():
            key = (bool(preverb), frozenset(rows))
            name = self.classes.get(key)
            if name is None:
                name = f"w{'p' if preverb else 'b'}{len(self.classes)}"
                self.classes[key] = name
                self.class_rows[name] = sorted(rows)
            self.roots[(root, preverb, name)] = (preverb_noun or present_noun) if preverb else present_noun

    def verbroot_rows(self):
        return [f"{r},{p},{c},{'g' if p else ''},{n}," for (r, p, c), n in self.roots.items()]


def build_rows(known=()):
    """The grammar's rows and figures: (Rows, [(forms, noun, source)])."""
    rows = Rows()
    verbs = grammar_verbs(known)
    for forms, noun, source in verbs:
        rows.add(forms, noun)
        rows.stats[f"verbs of the {source} table"] += 1
        rows.stats[f"forms of the {source} table"] += len({f.text() for f in forms})
    return rows, verbs


def passes_preverb_rules(fcode, preverb):
    """The engine's preverb rules (the grammar's own rows, 2 in the seventh place, pass)."""
    if fcode[6:7] == ORIGIN:
        return True
    voice, screeve = int(fcode[0]), int(fcode[2:4])
    if voice in (1, 2) and ((preverb and 1 <= screeve <= 3) or (not preverb and 4 <= screeve <= 6)):
        return False
    return not (voice == 3 and preverb and 4 <= screeve <= 6)


def expand(root_rows, class_rows):
    """What the verb analysis accepts: VerbRoots row -> [(form, code)].

    root_rows are rows "root,preverb,class,letters,..."; class_rows maps a class to its
    rows (letter or None, prefix, ending, code).  A form without a preverb meets every
    row of its class once per letter; with a preverb, the rows of each letter."""
    out = {}
    for row in root_rows:
        root, preverb, cls, letters = row.split(",")[:4]
        found = []
        for letter in letters or "0":
            for row_letter, prefix, ending, fcode in class_rows.get(cls, ()):
                if preverb and row_letter != letter:
                    continue
                if passes_preverb_rules(fcode, preverb):
                    found.append((preverb + prefix + root + ending, fcode))
        out[row] = found
    return out


def add_grammar(verbs, known=()):
    """Adds the grammar's rows to the dictionary's (a georgian_verbs.Verbs): a dictionary
    row whose forms the grammar gives for the most part leaves, and the forms of the rows
    are counted again."""
    rows, _ = build_rows(known)
    grammar_classes = {}
    for name, items in rows.class_rows.items():
        letter = "g" if name.startswith("wp") else None
        grammar_classes[name] = [(letter, p, e, c) for p, e, c in items]
    grammar_roots = rows.verbroot_rows()
    # Each form of the grammar with the verbal nouns of the verbs that give it.
    grammar_nouns = collections.defaultdict(collections.Counter)
    for row, found in expand(grammar_roots, grammar_classes).items():
        noun = row.split(",")[4]
        for f, _ in found:
            grammar_nouns[f][noun] += 1
    grammar_forms = set(grammar_nouns)
    dictionary_classes = collections.defaultdict(list)
    for (name, letter), (_, items) in verbs.classes.items():
        dictionary_classes[name] += [(letter, p, e, c) for p, e, c in items]
    kept = set()
    for row, found in expand(verbs.roots, dictionary_classes).items():
        texts = {f for f, _ in found}
        shared = texts & grammar_forms
        if texts and 2 * len(shared) >= len(texts):
            verbs.stats["dictionary VerbRoots rows the grammar replaces"] += 1
            continue
        # A row that gives forms of a verb of the grammar (the paradigm of wa-v-id-e that
        # the dictionary writes beside the motion verb) names that verb's noun, not one
        # guessed from its root (waida).
        nouns = collections.Counter()
        for f in shared:
            nouns.update(n for n in grammar_nouns[f] if n)
        if nouns:
            noun = min(nouns, key=lambda n: (-nouns[n], n))
            row = f"{row}{noun},"
            verbs.stats["dictionary VerbRoots rows named by the grammar's verbal noun"] += 1
        kept.add(row)
    verbs.roots = kept | set(grammar_roots)
    for name, items in rows.class_rows.items():
        letter = "g" if name.startswith("wp") else None
        verbs.add_class(name, items, letter)
    all_classes = dict(dictionary_classes)
    all_classes.update(grammar_classes)
    verbs.forms = {f for found in expand(verbs.roots, all_classes).values() for f, _ in found}
    verbs.stats.update(rows.stats)
    verbs.stats["VerbRoots rows of the grammar"] = len(grammar_roots)
    verbs.stats["roots of the dictionary's paradigms"] = len({r.split(",")[0] for r in kept})
    verbs.stats["roots of the grammar's tables"] = len({r.split(",")[0] for r in grammar_roots})
