/* The C interface of the Zelvorin2 speller for programs in any language: one speller
 * loaded once, queried on UTF-8 text from any number of threads.
 *
 * Texts in and out are UTF-8; a word is one run of Georgian letters (Mtavruli capitals
 * read as their Mkhedruli letters, soft hyphens ignored). Every function that takes a
 * const zv_speller* may be called concurrently on one speller; zv_add_word may run
 * beside them. No function lets an error escape other than as its return value: a call
 * that fails (out of memory, bad arguments) returns NULL, 0 or -1 as it says. */
#ifndef ZELVORIN_ZELVORIN_H
#define ZELVORIN_ZELVORIN_H

#include <stddef.h>

#if defined(_WIN32)
#define ZV_API __declspec(dllexport)
#else
#define ZV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zv_speller zv_speller;

/* Opens the speller of the configuration file config_path (Geo.ini), or of the installed
 * data when it is NULL, with the user's personal dictionary ($XDG_DATA_HOME/zelvorin2/
 * Custom.dic, else ~/.local/share/zelvorin2/Custom.dic, created empty when missing; when
 * it cannot be created or read, the speller works without it and zv_add_word fails).
 * On failure returns NULL and, when error is not NULL, sets *error to a message to free
 * with zv_free. */
ZV_API zv_speller* zv_open(const char* config_path, char** error);
ZV_API void zv_close(zv_speller* speller);

/* 1 the word is correct, 0 misspelt (or no Georgian word), -1 not valid UTF-8 (or a
 * failed call). */
ZV_API int zv_check(const zv_speller* speller, const char* word, size_t length);

/* At most max corrections, likeliest first, as a NULL-terminated list to free with
 * zv_free_list; empty for a text that is no word. NULL when the call fails or the text
 * is not valid UTF-8. */
ZV_API char** zv_suggest(const zv_speller* speller, const char* word, size_t length, size_t max);

/* The word's analyses as one JSON object, {"word": ..., "correct": true|false,
 * "analyses": [{"upos": ..., "lemma": ..., "stem": ..., "pieces": [...], "labels": [...],
 * "feats": {...}}, ...]}, to free with zv_free; NULL when the text is not valid UTF-8. */
ZV_API char* zv_analyse(const zv_speller* speller, const char* word, size_t length);

/* The text with mark (a zero-terminated text; NULL: the soft hyphen) at every syllable
 * break of its words, to free with zv_free; NULL when the text is not valid UTF-8. */
ZV_API char* zv_hyphenate(const zv_speller* speller, const char* text, size_t length,
                          const char* mark);

/* The syntax report of a sentence: a list of exactly four texts, the predicate, the
 * subject, the direct object and the indirect object, each an empty text where the
 * sentence has none; to free with zv_free_list. NULL when the text is not valid UTF-8. */
ZV_API char** zv_syntax(const zv_speller* speller, const char* sentence, size_t length);

/* Adds the word to the personal dictionary and saves it: 1 added and saved, 0 failed
 * (no word, or the file could not be written; the word is then known until zv_close). */
ZV_API int zv_add_word(zv_speller* speller, const char* word, size_t length);

ZV_API void zv_free(void* p);
ZV_API void zv_free_list(char** list);

#ifdef __cplusplus
}
#endif

#endif /* ZELVORIN_ZELVORIN_H */
