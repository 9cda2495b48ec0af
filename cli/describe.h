// Readable blocks from the comma lines of DescribeWord and from the syntax report.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/utf8.h"

namespace zelvorin {
class TGeorgian;
struct WordAnalysis;
}  // namespace zelvorin

namespace zelvorin::cli {

// One analysis of a word, as its description lines give it (internal coding).
struct Analysis {
  bool Verb = false;
  std::string Pieces;  // the cut of the word, pieces joined by "-"
  std::vector<std::pair<std::string, std::string>> Parts;  // (name, value) of "value=name"
  std::vector<std::string> Forms;   // verb forms: "voice;version;screeve;(pronouns);"
  std::vector<std::string> Labels;  // category labels of a nominal stem
};

// Cuts the description of a word into its analyses. A nominal analysis begins with the
// line "root-ending" that the line "root=fuZe" follows; a verbal one with "zmna ".
std::vector<Analysis> SplitAnalyses(std::string_view description);

// The description as readable text: a heading with the word, then one block per analysis,
// headed by the word class its labels name ("verb" for a verb form).
// With the engine, the screeve of each verb form is read from its form code, so that the
// aorist is named the aorist (wyvetili), which the description shares with the imperfect.
std::string FormatDescription(std::string_view writtenWord, std::string_view description,
                              const TextCodec& codec, const TGeorgian* engine = nullptr);

// Readings of the analyses as data in the same shape: a block per reading, headed by its
// part of speech, with its pieces, lemma and labels. For the words that the description
// has no analysis for but the closed-class table or the word list reads.
std::string FormatReadings(std::string_view writtenWord, const std::vector<WordAnalysis>& readings,
                           const TextCodec& codec);

// A word of the sentence (internal coding) as the sentence's tokens wrote it: with the
// capitals of the first token that holds it.
std::string WrittenWord(std::string_view word, const std::vector<Token>& tokens,
                        const TextCodec& codec);

// The syntax report, one role a line: the label as the report gives it, a tab, the word
// as the tokens wrote it.
std::string FormatSyntaxReport(std::string_view report, const TextCodec& codec,
                               const std::vector<Token>& tokens = {});

}  // namespace zelvorin::cli
