/* zelvorin2.h: the C interface of the Zelvorin2 Georgian language library.
 *
 * All texts that cross this boundary are 8-bit texts in the library's internal coding,
 * in which the 33 letters of the Georgian alphabet are written as the Latin letters
 * a b g d e v z T i k l m n o p J r s t u f q R y S C c Z w W x j h.
 *
 * Text arguments come in two forms:
 *  - a counted text: a pointer to the first byte, with the length in bytes as a
 *    little-endian uint32 in the four bytes before it and a zero byte after the text
 *    (the layout of a wide-string result, for 8-bit text);
 *  - a zero-terminated text.
 * NULL is the empty text in both. The library copies its arguments and never writes to
 * or releases the caller's memory.
 *
 * Results come as integers, as a wide string in a ZVariant that the caller passes
 * first, or as a pointer to 8-bit text that stays valid until the next call.
 *
 * Calls must not overlap: the library keeps per-call state and takes no lock.
 * The library is configured when it is loaded, from the file named by the environment
 * variable ZELVORIN2_INI, or else from the Geo.ini installed with it.
 *
 * A call that fails (or any call after a failed load) delivers no result: a ZVariant
 * keeps its value, an integer export returns 0, a text-pointer export returns the
 * previous text, an out-integer is not written. zelvorin2_last_error() then gives
 * the message; after a call that succeeded it gives "".
 */
#ifndef ZELVORIN2_H
#define ZELVORIN2_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ZELVORIN2_API __attribute__((visibility("default")))
#else
#define ZELVORIN2_API
#endif

/* ZVariant.vt of a wide-string value. */
#define ZVARIANT_WIDE_STRING 8

/* A 16-byte variant. When vt is ZVARIANT_WIDE_STRING, value is a wide string: a
 * pointer to UTF-16 units with their byte length as a uint32 in the four bytes before
 * it and a 16-bit zero after them, or NULL for the empty text. The caller owns a
 * wide string it receives and releases it with zelvorin2_free_bstr or
 * zelvorin2_variant_clear; passing the same variant to a later call releases the
 * earlier string first. */
typedef struct ZVariant {
  uint16_t vt;
  uint16_t reserved1;
  uint16_t reserved2;
  uint16_t reserved3;
  uint16_t* value;
#if UINTPTR_MAX == 0xFFFFFFFFu
  uint32_t padding;
#endif
} ZVariant;

/* --- Host helpers --- */

/* Releases a wide string that the library returned. NULL is allowed. */
ZELVORIN2_API void zelvorin2_free_bstr(uint16_t* s);
/* Releases the wide string that v holds, if any, and sets v->vt to 0. */
ZELVORIN2_API void zelvorin2_variant_clear(ZVariant* v);
/* The message of the error that ended the last call, or of a failed load; "" otherwise. */
ZELVORIN2_API const char* zelvorin2_last_error(void);

/* --- Code tables and fonts --- */

/* The character code of a letter number (1..45) in a code class (1..26); 0 if none. */
ZELVORIN2_API int32_t chardecode1(int32_t letter, int32_t codeClass);
/* The letter number of a character code in a code class; 0 if the class lacks it. */
ZELVORIN2_API int32_t charencode1(int32_t code, int32_t codeClass);
/* The code in class toClass of the character that code stands for in fromClass; 0 if none. */
ZELVORIN2_API int32_t charconvert1(int32_t code, int32_t fromClass, int32_t toClass);
/* The code class of a font (name as a counted text), 0 for a font that is not listed. */
ZELVORIN2_API int32_t fontcode1(const char* fontName);
/* As fontcode1, with the name as a zero-terminated text. */
ZELVORIN2_API int32_t fontcode1oo(const char* fontName);

/* --- Sentences --- */

/* The word at position index (from 0) of a sentence (counted text) cut at separators;
 * the empty text (NULL wide string) for an index outside the words. Returns result. */
ZELVORIN2_API ZVariant* sentence_word(ZVariant* result, const char* sentence, int32_t index);

/* --- Word check and the custom dictionary --- */

/* 1 when the word (counted text) is correct, else 0. The word is cut at its first
 * character that is neither a letter nor a hyphenation mark (bytes 30, 31, 172), so a
 * text that begins with such a character checks as the empty word, which is correct.
 * A one-letter word, a word of the lexicon or of the custom dictionary is correct;
 * when allowAnalysis is not 0 so is a word the morphological analysis recognises.
 * useEndingHeadB 0 or not chooses one of the two readings of the empty ending. */
ZELVORIN2_API int32_t checkw(const char* word, int32_t useEndingHeadB, int32_t allowAnalysis);
/* As checkw, with the word as a zero-terminated text: writes 1 to *verdict for a
 * correct word and -1 for one that is not. A NULL verdict fails the call. */
ZELVORIN2_API void mychange1(const char* word, int32_t useEndingHeadB, int32_t* verdict,
                             int32_t allowAnalysis);
/* Adds the word (counted text, cut as for checkw) to the custom dictionary and saves
 * the dictionary, sorted and without duplicates. Returns 1. When the file cannot be
 * written the call fails ("Cannot create file ..."), the old file stays as it was and
 * the word stays known until the library is unloaded. */
ZELVORIN2_API int32_t AddtoCustomDic1(const char* word);

/* --- Grammar and syntax --- */

/* The grammatical descriptions of the word (counted text, cut as for checkw): every
 * line of every analysis followed by ","; the empty text when there is none. Returns
 * result. */
ZELVORIN2_API ZVariant* grammer0(ZVariant* result, const char* word);
/* The syntax of a sentence (zero-terminated text, not cut). kind 1: the tags of every
 * word, each followed by ","; kind 2: the predicate, subject and objects as
 * "label<TAB>word," lines, empty when the sentence has no verb; any other kind: the
 * empty text. The pointer stays valid until the next call; it is never NULL. */
ZELVORIN2_API const char* syntax_pchar(int32_t kind, const char* sentence);

/* --- Suggestions --- */

/* Candidate spellings of a word: the words of the lexicon and of the custom dictionary
 * within maxDistance of it, and when useMorphology is not 0 also stems and endings of
 * the lexicon recombined near it; sorted in Georgian alphabet order, without
 * duplicates, each followed by ","; the empty text when there is none.
 * - useEndingHeadB: 0 or not chooses one of the two readings of the empty ending, as
 *   for checkw; the choice stays for the analyses of later calls until a check or
 *   suggestion makes it again.
 * - prefixLength: a candidate shares its first prefixLength characters with the word
 *   (all of them when the word is shorter); 0 or less, no such requirement.
 * - maxDistance: the largest distance accepted. The distance of two words is the
 *   number of characters missing from the shorter (at most three) plus the
 *   characters that still differ at the same position; 4 for a length difference of
 *   four or more. A negative value accepts nothing; any value is safe.
 * The word (counted text) is cut as for checkw. Returns result. */
ZELVORIN2_API ZVariant* suggest(ZVariant* result, const char* word, int32_t useEndingHeadB,
                                int32_t prefixLength, int32_t maxDistance, int32_t useMorphology);
/* As suggest, with the word as a zero-terminated text taken as it is (not cut). The
 * pointer stays valid until the next call; it is never NULL. */
ZELVORIN2_API const char* suggest_pchar(const char* word, int32_t useEndingHeadB,
                                        int32_t prefixLength, int32_t maxDistance,
                                        int32_t useMorphology);
/* The same as suggest_pchar. */
ZELVORIN2_API const char* suggestoo(const char* word, int32_t useEndingHeadB, int32_t prefixLength,
                                    int32_t maxDistance, int32_t useMorphology);

/* --- Hyphenation --- */

/* The word (counted text, cut as for checkw, so only its first word) with a
 * hyphenation mark, the byte 31 (U+001F in the result), at every syllable break;
 * marks it already carried (bytes 30, 31, 172) are replaced. Returns result. */
ZELVORIN2_API ZVariant* geohyp1(ZVariant* result, const char* text);
/* The text (counted text, cut as for checkw) without its hyphenation marks, bytes 30,
 * 31 and 172. Returns result. */
ZELVORIN2_API ZVariant* remove_hyp1(ZVariant* result, const char* text);

/* --- Root filter --- */

/* The stems of the lexicon whose grammatical codes contain one of the comma-separated
 * search texts of text (counted text, taken as it is; a blank belongs to a search
 * text) as a substring: at most the first 101 matching stem rows, sorted, without
 * duplicates, each followed by ","; the empty text when none. The request "zmn" (or
 * "zmn,") alone also adds the roots of the first 1001 verb-root rows. Returns result. */
ZELVORIN2_API ZVariant* filter_roots1(ZVariant* result, const char* text);

#ifdef __cplusplus
}
#endif

#endif /* ZELVORIN2_H */
