"""Georgian spelling, suggestions, analyses, hyphenation and syntax reports.

A thin layer over the C interface of libzelvorin (include/zelvorin/zelvorin.h):

    import zelvorin
    s = zelvorin.Speller()
    s.check("სახლში")          # True
    s.suggest("ლამზი", 3)       # ['ლამაზი', 'ლაზი', 'ლამი']
    s.analyse("სახლში")        # {"word": ..., "correct": ..., "analyses": [...]}

One Speller may serve any number of threads: the calls release the interpreter lock and
the library runs them side by side on one lexicon.

The library is looked for in $ZELVORIN_LIBRARY, then beside the installation of this
module (the lib directories above it), then by the system's loader.
"""

import ctypes
import json
import os
from pathlib import Path

__all__ = ["Speller", "ZelvorinError"]

_LIBRARY_NAME = "libzelvorin.so.2"


class ZelvorinError(RuntimeError):
    """A speller that could not be opened, or a call the library could not answer."""


def _library_candidates():
    given = os.environ.get("ZELVORIN_LIBRARY")
    if given:
        yield given
        return
    here = Path(__file__).resolve().parent
    for parent in list(here.parents)[:5]:
        for libdir in ("lib", "lib64", "."):
            candidate = parent / libdir / _LIBRARY_NAME
            if candidate.exists():
                yield str(candidate)
    yield _LIBRARY_NAME


def _load_library():
    errors = []
    for candidate in _library_candidates():
        try:
            return ctypes.CDLL(candidate)
        except OSError as error:
            errors.append(str(error))
    raise ZelvorinError("cannot load libzelvorin: " + "; ".join(errors))


_lib = None


def _library():
    global _lib
    if _lib is None:
        lib = _load_library()
        text_list = ctypes.POINTER(ctypes.c_void_p)
        lib.zv_open.restype = ctypes.c_void_p
        lib.zv_open.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_void_p)]
        lib.zv_close.restype = None
        lib.zv_close.argtypes = [ctypes.c_void_p]
        lib.zv_check.restype = ctypes.c_int
        lib.zv_check.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        lib.zv_suggest.restype = text_list
        lib.zv_suggest.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t,
                                   ctypes.c_size_t]
        lib.zv_analyse.restype = ctypes.c_void_p
        lib.zv_analyse.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        lib.zv_hyphenate.restype = ctypes.c_void_p
        lib.zv_hyphenate.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t,
                                     ctypes.c_char_p]
        lib.zv_syntax.restype = text_list
        lib.zv_syntax.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        lib.zv_add_word.restype = ctypes.c_int
        lib.zv_add_word.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        lib.zv_free.restype = None
        lib.zv_free.argtypes = [ctypes.c_void_p]
        lib.zv_free_list.restype = None
        lib.zv_free_list.argtypes = [text_list]
        _lib = lib
    return _lib


def _take_text(lib, pointer, what):
    if not pointer:
        raise ZelvorinError(what + " failed")
    try:
        return ctypes.string_at(pointer).decode("utf-8")
    finally:
        lib.zv_free(pointer)


def _take_list(lib, pointer, what):
    if not pointer:
        raise ZelvorinError(what + " failed")
    try:
        texts = []
        i = 0
        while pointer[i]:
            texts.append(ctypes.string_at(pointer[i]).decode("utf-8"))
            i += 1
        return texts
    finally:
        lib.zv_free_list(pointer)


class Speller:
    """A speller over the lexicon of a configuration file (Geo.ini), or of the installed
    data when config is None, with the user's personal dictionary."""

    def __init__(self, config=None):
        lib = _library()
        error = ctypes.c_void_p()
        path = None if config is None else os.fsencode(config)
        handle = lib.zv_open(path, ctypes.byref(error))
        if not handle:
            message = "cannot open the speller"
            if error.value:
                message = _take_text(lib, error.value, "zv_open")
            raise ZelvorinError(message)
        self._lib = lib
        self._handle = handle

    def close(self):
        """Frees the speller; it must not be in use by another thread."""
        if self._handle:
            self._lib.zv_close(self._handle)
            self._handle = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        if getattr(self, "_handle", None):
            self.close()

    def _speller(self):
        if not self._handle:
            raise ZelvorinError("the speller is closed")
        return self._handle

    def check(self, word):
        """Whether the word is spelt right; False for a text that is no Georgian word."""
        data = word.encode("utf-8")
        verdict = self._lib.zv_check(self._speller(), data, len(data))
        if verdict < 0:
            raise ZelvorinError("zv_check failed")
        return verdict == 1

    def suggest(self, word, max=10):
        """At most max corrections, likeliest first."""
        data = word.encode("utf-8")
        return _take_list(self._lib, self._lib.zv_suggest(self._speller(), data, len(data), max),
                          "zv_suggest")

    def analyse(self, word):
        """The word's analyses: {"word", "correct", "analyses": [{"upos", "lemma", "stem",
        "pieces", "labels", "feats"}, ...]}."""
        data = word.encode("utf-8")
        return json.loads(_take_text(self._lib, self._lib.zv_analyse(self._speller(), data,
                                                                      len(data)), "zv_analyse"))

    def hyphenate(self, text, mark="\u00ad"):
        """The text with mark at every syllable break of its words."""
        data = text.encode("utf-8")
        return _take_text(self._lib, self._lib.zv_hyphenate(self._speller(), data, len(data),
                                                             mark.encode("utf-8")),
                          "zv_hyphenate")

    def syntax(self, sentence):
        """The roles of the sentence's words, None where it has none."""
        data = sentence.encode("utf-8")
        roles = _take_list(self._lib, self._lib.zv_syntax(self._speller(), data, len(data)),
                           "zv_syntax")
        names = ("predicate", "subject", "direct_object", "indirect_object")
        return {name: (role or None) for name, role in zip(names, roles)}

    def add_word(self, word):
        """Adds the word to the personal dictionary and saves it."""
        data = word.encode("utf-8")
        if self._lib.zv_add_word(self._speller(), data, len(data)) != 1:
            raise ZelvorinError("cannot add " + repr(word) + " to the personal dictionary")
