// Readable descriptions of words and of the syntax report.
#include "cli/describe.h"

#include "engine/georgian.h"
#include "engine/word_analysis.h"
#include "text/geo_list.h"
#include "text/hyphenation.h"
#include "text/utf8.h"

namespace zelvorin::cli {

namespace {

// Turns a word's comma-separated description, ready-made readings and the syntax report into
// indented text. SplitAnalyses cuts a description into Analysis blocks that stay in the internal
// coding; FormatDescription renames some verb forms in them when it has an engine, then prints
// them. FormatReadings needs no cutting, since its input is already structured, and shares the
// heading and label helpers so that both outputs keep one shape. Labels and line heads are
// compared in the internal coding, and the codec converts text only as it is printed.
constexpr std::string_view kVerbHead = "zmna ";
constexpr std::string_view kStemName = "fuZe";

// Looks at the following line to tell a head from a label that merely holds a dash: "kac-i" starts
// an analysis only when "kac=fuZe" comes next. The first dash ends the root, so "a-b-c" would need
// "a=fuZe".
bool StartsNounAnalysis(std::string_view line, std::string_view next) {
  const size_t dash = line.find('-');
  if (dash == std::string_view::npos || line.find('=') != std::string_view::npos) return false;
  const std::string stemLine = std::string(line.substr(0, dash)) + "=" + std::string(kStemName);
  return next == stemLine;
}

// "voice;version;screeve;(p1;p2);" as "voice, version, screeve (p1, p2)".
std::string ReadableForm(std::string_view form, const TextCodec& codec) {
  const size_t open = form.find('(');
  std::string names, persons;
  // The non-empty ";"-separated fields of fields, joined by ", ".
  const auto join = [](std::string& out, std::string_view fields) {
    // Runs while start <= size, and a missing ";" counts as one at the end, so a last field
    // without ";" is still taken. "a;;b;" gives "a, b": the empty fields are passed over.
    for (size_t start = 0; start <= fields.size();) {
      const size_t semi = std::min(fields.find(';', start), fields.size());
      if (semi > start)
        out += (out.empty() ? "" : ", ") + std::string(fields.substr(start, semi - start));
      start = semi + 1;
    }
  };
  join(names, form.substr(0, open));
  // Cutting the inner part at ")" also drops the ";" that closes the form: "x;y;z;(p;q;);" becomes
  // "x, y, z (p, q)". Without a bracket the whole form counts as names.
  if (open != std::string_view::npos) {
    std::string_view inner = form.substr(open + 1);
    join(persons, inner.substr(0, inner.find(')')));
  }
  std::string out = codec.Output(names);
  if (!persons.empty()) out += " (" + codec.Output(persons) + ")";
  return out;
}

// The verb forms of an analysis with the aorist named by its form code: the description
// gives the imperfect's name to both screeves.
void NameAorists(Analysis& analysis, const TGeorgian& engine) {
  // Empty pieces are kept, since their place matters to AnalyseVerb: "-a-b-" gives "", "a", "b",
  // "", which is four. The views point into analysis.Pieces, so that string must not change while
  // they are in use; only Forms is edited below.
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start <= analysis.Pieces.size();) {
    const size_t dash = std::min(analysis.Pieces.find('-', start), analysis.Pieces.size());
    pieces.push_back(std::string_view(analysis.Pieces).substr(start, dash - start));
    start = dash + 1;
  }
  // AnalyseVerb takes exactly four pieces, so a word cut any other way keeps the names the
  // description gave it.
  if (pieces.size() != 4) return;
  const std::string codes = engine.AnalyseVerb(pieces[0], pieces[1], pieces[2], pieces[3]);
  const std::vector<std::string_view> items = CommaFields(codes);
  // Codes and forms are paired by index alone. With unequal counts a code could rename the wrong
  // form, so nothing is renamed then.
  if (items.size() != analysis.Forms.size()) return;
  // The ";" on both sides make this match a whole field, and the replacement puts them back so
  // that ReadableForm can still split the form.
  constexpr std::string_view kImperfect = ";uwyveteli;";
  for (size_t i = 0; i < items.size(); ++i) {
    std::string& form = analysis.Forms[i];
    const size_t at = form.find(kImperfect);
    // Positions 2 and 3, counted from 0, decide: a code "1107" qualifies, "0711" does not. The
    // length is tested first because substr throws when its start lies past the end.
    if (items[i].size() >= 4 && items[i].substr(2, 2) == "07" && at != std::string::npos) {
      form.replace(at, kImperfect.size(), ";wyvetili;");
    }
  }
}

// The word class a nominal analysis's labels name, as the heading of its block: the stem's
// class label, a proper name before the noun it also is; "noun" when no label names one.
std::string_view ClassName(const std::vector<std::string>& labels) {
  static constexpr std::pair<std::string_view, std::string_view> kClasses[] = {
      {"sakuTari", "proper noun"},     {"sawyisi", "verbal noun"},
      {"mimReoba", "participle"},      {"zedsarTavi", "adjective"},
      {"nacvalsaxeli", "pronoun"},     {"ricxviTi", "numeral"},
      {"zmnissarTi", "adverb"},        {"Tandebuli", "postposition"},
      {"kavSiri", "conjunction"},      {"nawilaki", "particle"},
      {"Sorisdebuli", "interjection"}, {"abreviatura", "abbreviation"},
      {"Semokleba", "abbreviation"},   {"arsebiTi", "noun"},
  };
  // The table is the outer loop, so its order decides and the order of the labels does not:
  // "arsebiTi" followed by "sakuTari" still gives "proper noun". Moving a row changes which class
  // wins for a stem with several labels.
  for (const auto& [label, name] : kClasses) {
    for (const std::string& l : labels) {
      if (l == label) return name;
    }
  }
  return "noun";
}

// The heading of a reading of the analyses as data, named as ClassName names them.
std::string_view UposName(std::string_view upos) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"NOUN", "noun"},        {"PROPN", "proper noun"}, {"ADJ", "adjective"},
      {"PRON", "pronoun"},     {"DET", "determiner"},    {"NUM", "numeral"},
      {"ADV", "adverb"},       {"VERB", "verb"},         {"AUX", "auxiliary"},
      {"ADP", "postposition"}, {"CCONJ", "conjunction"}, {"SCONJ", "conjunction"},
      {"PART", "particle"},    {"INTJ", "interjection"}, {"X", "abbreviation"},
  };
  // A tag outside the table falls through to "word", so a reading still gets a heading. The result
  // views a string literal and outlives the call.
  for (const auto& [tag, name] : kNames) {
    if (tag == upos) return name;
  }
  return "word";
}

// "word: N analyses", or "word: no analysis".
std::string Heading(std::string_view writtenWord, size_t count) {
  std::string out(writtenWord);
  if (count == 0) return out + ": no analysis\n";
  return out + ": " + std::to_string(count) + (count == 1 ? " analysis\n" : " analyses\n");
}

// "     labels: a, b", or nothing without labels.
std::string LabelsLine(const std::vector<std::string>& labels, const TextCodec& codec) {
  if (labels.empty()) return {};
  std::string out = "     labels:";
  for (size_t l = 0; l < labels.size(); ++l) out += (l == 0 ? " " : ", ") + codec.Output(labels[l]);
  return out + "\n";
}

}  // namespace

std::vector<Analysis> SplitAnalyses(std::string_view description) {
  const std::vector<std::string_view> lines = CommaFields(description);
  std::vector<Analysis> analyses;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string_view next = i + 1 < lines.size() ? lines[i + 1] : std::string_view();
    // The tests run from the most specific to the least: verb head, noun head, verb form,
    // "value=name" part, and what is left is a label. Each later line belongs to the latest head
    // until another head appears.
    if (line.starts_with(kVerbHead)) {
      analyses.emplace_back();
      analyses.back().Verb = true;
      analyses.back().Pieces = line.substr(kVerbHead.size());
      continue;
    }
    // Only the head is consumed here. The "root=fuZe" line it peeked at is handled on the next
    // turn and becomes the first part of the block.
    if (StartsNounAnalysis(line, next)) {
      analyses.emplace_back();
      analyses.back().Pieces = line;
      continue;
    }
    if (line.empty()) continue;
    // Lines before any analysis head have no block to go to; the engine writes none.
    if (analyses.empty()) analyses.emplace_back();
    Analysis& current = analyses.back();
    const size_t equals = line.find('=');
    // Tested before "=", so a form that holds "=" is still kept as a form.
    if (line.find('(') != std::string_view::npos && line.ends_with(");")) {
      current.Forms.emplace_back(line);
    } else if (equals != std::string_view::npos) {
      // The line has the value first and the pair has the name first: "kac=fuZe" is stored as
      // ("fuZe", "kac").
      current.Parts.emplace_back(std::string(line.substr(equals + 1)),
                                 std::string(line.substr(0, equals)));
    } else {
      current.Labels.emplace_back(line);
    }
  }
  return analyses;
}

std::string FormatDescription(std::string_view writtenWord, std::string_view description,
                              const TextCodec& codec, const TGeorgian* engine) {
  std::vector<Analysis> analyses = SplitAnalyses(description);
  if (engine != nullptr) {
    // Renaming must come before printing, and it touches only the local copy of the analyses.
    // Nominal blocks are left out because they carry no verb pieces to analyse.
    for (Analysis& a : analyses) {
      if (a.Verb) NameAorists(a, *engine);
    }
  }
  std::string out = Heading(writtenWord, analyses.size());
  if (analyses.empty()) return out;
  for (size_t i = 0; i < analyses.size(); ++i) {
    const Analysis& a = analyses[i];
    // Blocks are numbered from 1. A verb is named by its flag, since ClassName would answer "noun"
    // for a block without known labels.
    out += "  " + std::to_string(i + 1) + ". " +
           std::string(a.Verb ? std::string_view("verb") : ClassName(a.Labels)) + "\n";
    out += "     pieces: " + codec.Output(a.Pieces) + "\n";
    for (const auto& [name, value] : a.Parts) {
      out += "     " + codec.Output(name) + ": " + codec.Output(value) + "\n";
    }
    for (const std::string& form : a.Forms) out += "     form: " + ReadableForm(form, codec) + "\n";
    out += LabelsLine(a.Labels, codec);
  }
  return out;
}

std::string FormatReadings(std::string_view writtenWord, const std::vector<WordAnalysis>& readings,
                           const TextCodec& codec) {
  std::string out = Heading(writtenWord, readings.size());
  if (readings.empty()) return out;
  for (size_t i = 0; i < readings.size(); ++i) {
    const WordAnalysis& r = readings[i];
    out += "  " + std::to_string(i + 1) + ". " + std::string(UposName(r.Upos)) + "\n";
    std::string pieces;
    // The dash depends on text already gathered: "a", "", "b" gives "a--b", while an empty first
    // piece leaves no dash in front.
    for (const std::string& piece : r.Pieces) pieces += (pieces.empty() ? "" : "-") + piece;
    out += "     pieces: " + codec.Output(pieces) + "\n";
    out += "     lemma: " + codec.Output(r.Lemma) + "\n";
    out += LabelsLine(r.Labels, codec);
  }
  return out;
}

std::string WrittenWord(std::string_view word, const std::vector<Token>& tokens,
                        const TextCodec& codec) {
  for (const Token& token : tokens) {
    // Tokens may carry hyphens that the word lacks, so they are removed before comparing. The
    // first match supplies the capitals, even if a later token writes the word differently; with
    // no match the word is printed without a token's capitals.
    if (RemoveHyphens(token.Word) == word) return codec.Output(word, token);
  }
  return codec.Output(word);
}

std::string FormatSyntaxReport(std::string_view report, const TextCodec& codec,
                               const std::vector<Token>& tokens) {
  std::string out;
  for (std::string_view item : CommaFields(report)) {
    const size_t tab = item.find('\t');
    if (tab == std::string_view::npos) {
      out += codec.Output(item) + "\n";
    } else {
      // tab + 1 keeps the tab with the label, so the columns stay separated. Only the word after
      // it is looked up among the tokens; an item without a tab is printed whole.
      out += codec.Output(item.substr(0, tab + 1)) +
             WrittenWord(item.substr(tab + 1), tokens, codec) + "\n";
    }
  }
  return out;
}

}  // namespace zelvorin::cli
