// Hyphenation: vowels are the syllable nuclei, and the consonants between two vowels
// are divided by their number and, for three or more, by their sonority classes.
#include "text/hyphenation.h"

#include <array>

namespace zelvorin {
namespace {

constexpr std::string_view kVowels = "aeiou";
constexpr std::string_view kConsonants = "bgdvzTklmnpJrstfqRySCcZwWxjh";

struct CharacterTables {
  std::array<signed char, 256> kind{};
  std::array<signed char, 256> sonority{};
};

constexpr CharacterTables MakeTables() {
  CharacterTables t;
  for (char c : kVowels) t.kind[static_cast<unsigned char>(c)] = 1;
  for (char c : kConsonants) t.kind[static_cast<unsigned char>(c)] = 2;
  t.kind[31] = 3;
  t.kind[172] = 3;
  constexpr std::array<std::string_view, 6> kClasses = {
      "h", "bgdTkptfqCcZwWj", "zJsS", "Ryx", "vm", "lnr"};
  for (size_t k = 0; k < kClasses.size(); ++k) {
    for (char c : kClasses[k])
      t.sonority[static_cast<unsigned char>(c)] = static_cast<signed char>(k);
  }
  return t;
}

constexpr CharacterTables kTables = MakeTables();

bool IsVowel(char c) { return kTables.kind[static_cast<unsigned char>(c)] == 1; }
bool IsRemovedMark(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 30 || b == 31 || b == 172;
}

void AppendWithoutMarks(std::string_view text, std::string& out) {
  for (char c : text) {
    if (!IsRemovedMark(c)) out += c;
  }
}

// Appends the hyphenated form of word, which holds no marks. out must have room for
// twice the word, so that the loop does not allocate: each pass places at most one mark.
void AppendHyphenated(std::string_view word, std::string& out) {
  // The rest of the word is word[start..]; what lies before start is done.
  size_t start = 0;
  bool first = true;
  int vowels = CountVowels(word);
  const size_t last = word.size() - 1;  // only read when the word holds two vowels
  while (vowels >= 2) {
    size_t p = start;
    while (!IsVowel(word[p])) ++p;
    size_t q = p + 1;
    while (!IsVowel(word[q])) ++q;
    const size_t d = q - p;
    const bool restBeginsWithVowel = p == start;
    // The mark goes before word[mark]; stop ends the walk once it is placed.
    size_t mark = p + 1;
    bool stop = false;
    if (d == 1) {
      if ((first && restBeginsWithVowel) || q == last) {
        // Two vowels that begin the word or end it stay together: move one character.
        if (IsVowel(word[start])) --vowels;
        out += word[start++];
        first = false;
        continue;
      }
    } else if (d == 2) {
      if (q == last && first && restBeginsWithVowel) break;  // vowel, consonant, vowel
      if (q == last && !first) {
        stop = true;
      } else if (restBeginsWithVowel) {
        mark = p + 2;  // a rest that begins with a vowel keeps the consonant after it
      }
    } else if (d == 3) {
      mark = p + 2;
    } else {
      const int fall = SonorityBreak(word.substr(p + 1, d - 1));
      mark = fall == 0 ? p + 2 : p + static_cast<size_t>(fall);
    }
    out.append(word.substr(start, mark - start));
    out += kHyphenationMark;
    start = mark;
    --vowels;  // the front moved into done held exactly the first vowel of the rest
    first = false;
    if (stop) break;
  }
  out.append(word.substr(start));
}

}  // namespace

int LetterKind(unsigned char c) { return kTables.kind[c]; }

int SonorityClass(unsigned char c) { return kTables.sonority[c]; }

std::string HyphenateText(std::string_view text) {
  const std::string_view head = TextUntilControl(text);
  std::string out;
  out.reserve(2 * head.size());
  std::string word;
  word.reserve(head.size());
  size_t i = 0;
  while (i < head.size()) {
    if (LetterKind(static_cast<unsigned char>(head[i])) == 0) {
      out += head[i++];
      continue;
    }
    size_t end = i;
    while (end < head.size() && LetterKind(static_cast<unsigned char>(head[end])) > 0) ++end;
    word.clear();
    AppendWithoutMarks(head.substr(i, end - i), word);
    AppendHyphenated(word, out);
    i = end;
  }
  return out;
}

std::string HyphenateWord(std::string_view word) {
  const std::string clean = RemoveHyphens(word);
  std::string out;
  out.reserve(2 * clean.size());
  AppendHyphenated(clean, out);
  return out;
}

std::string RemoveHyphens(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendWithoutMarks(text, out);
  return out;
}

std::string_view TextUntilControl(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && static_cast<unsigned char>(text[n]) > 30) ++n;
  return text.substr(0, n);
}

int CountVowels(std::string_view text) {
  int n = 0;
  for (char c : text) n += IsVowel(c);
  return n;
}

int SonorityBreak(std::string_view cluster) {
  for (size_t i = 0; i + 1 < cluster.size(); ++i) {
    if (SonorityClass(static_cast<unsigned char>(cluster[i])) >
        SonorityClass(static_cast<unsigned char>(cluster[i + 1]))) {
      return static_cast<int>(i + 2);
    }
  }
  return 0;
}

}  // namespace zelvorin
