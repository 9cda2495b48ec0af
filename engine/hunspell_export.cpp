// The accepted forms of the lexicon as paradigms, and the paradigms as Hunspell files.
#include "engine/hunspell_export.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/georgian.h"
#include "text/utf8.h"

namespace zelvorin {

namespace {

// The nominal forms: stem + ending for every class that an ending's row names.
void AddNominalForms(TGeorgian& engine, std::map<std::string, Paradigm>& paradigms) {
  std::map<std::string, std::vector<std::string_view>, std::less<>> stemsByClass;
  for (const std::string& row : engine.Stems.Items) {
    // The stem is the third field; the qualification after it may have no comma.
    const std::vector<std::string_view> fields = CommaFields(row);
    if (fields.size() >= 3 && !fields[2].empty())
      stemsByClass[std::string(fields[0])].push_back(fields[2]);
  }
  for (const std::string& key : engine.EndingKeys.Items) {
    if (key.empty() || key[0] != '_') continue;
    const std::string row = engine.FindEnding(key);
    if (row.empty()) continue;
    const std::string ending = key.substr(1);
    const std::vector<std::string_view> fields = CommaFields(row);
    for (size_t f = 1; f < fields.size(); ++f) {
      const auto stems = stemsByClass.find(fields[f]);
      if (stems == stemsByClass.end()) continue;
      for (std::string_view stem : stems->second) {
        if (engine.AnalyseNoun({}, {}, stem, ending).empty()) continue;
        Paradigm& paradigm = paradigms[std::string(stem)];
        if (ending.empty()) {
          paradigm.Bare = true;
        } else {
          paradigm.Endings.insert(ending);
        }
      }
    }
  }
}

// The verb forms: preverb + person marker + root + ending for every conjugation row of
// the root's class, with the row's paradigm letter among the root's when it has a
// preverb (as the analysis looks them up).
void AddVerbForms(TGeorgian& engine, std::map<std::string, Paradigm>& paradigms) {
  struct Row {
    std::string_view Prefix, Ending, Letter;
  };
  std::map<std::string_view, std::vector<Row>, std::less<>> rowsByClass;
  for (const std::string& row : engine.Conjugations.Items) {
    const std::vector<std::string_view> fields = CommaFields(row);
    if (fields.size() < 3) continue;
    const size_t mark = fields[1].find('_');
    if (mark == std::string_view::npos) continue;
    rowsByClass[fields[0]].push_back({fields[1].substr(0, mark), fields[1].substr(mark + 1),
                                      fields.size() >= 4 ? fields[2] : std::string_view()});
  }
  for (const std::string& verbRoot : engine.VerbRoots.Items) {
    const std::vector<std::string_view> fields = CommaFields(verbRoot);
    if (fields.size() < 4 || fields[0].empty()) continue;
    const std::string_view root = fields[0], preverb = fields[1];
    const std::string_view letters = fields[3].empty() ? std::string_view("0") : fields[3];
    const auto rows = rowsByClass.find(fields[2]);
    if (rows == rowsByClass.end()) continue;
    for (const Row& row : rows->second) {
      if (!preverb.empty() &&
          (row.Letter.size() != 1 || letters.find(row.Letter[0]) == std::string_view::npos)) {
        continue;
      }
      if (engine.AnalyseVerb(preverb, row.Prefix, root, row.Ending).empty()) continue;
      std::string stem(preverb);
      stem.append(row.Prefix).append(root);
      Paradigm& paradigm = paradigms[stem];
      if (row.Ending.empty()) {
        paradigm.Bare = true;
      } else {
        paradigm.Endings.insert(std::string(row.Ending));
      }
    }
  }
}

}  // namespace

std::map<std::string, Paradigm> AcceptedParadigms(TGeorgian& engine) {
  engine.SelectEndingHead(1);
  std::map<std::string, Paradigm> paradigms;
  for (const std::string& word : engine.Words.Items) {
    if (!word.empty()) paradigms[word].Bare = true;
  }
  const TextCodec codec(engine.Config(), /*internal=*/true);
  for (int n = 1; n <= kAlphabetLetters; ++n) {
    if (const char letter = codec.LetterByte(n); letter != 0) {
      paradigms[std::string(1, letter)].Bare = true;
    }
  }
  AddNominalForms(engine, paradigms);
  AddVerbForms(engine, paradigms);
  return paradigms;
}

HunspellDictionary ExportHunspell(TGeorgian& engine) {
  const std::map<std::string, Paradigm> paradigms = AcceptedParadigms(engine);
  const TextCodec codec(engine.Config(), /*internal=*/false);
  // Flag 1 marks the stems that are no form alone; 2, 3, ... are the distinct sets of
  // endings, in the order first met.
  std::map<std::set<std::string>, size_t> classes;
  std::vector<const std::set<std::string>*> classEndings;
  HunspellDictionary out;
  std::vector<std::string> entries;
  entries.reserve(paradigms.size());
  for (const auto& [stem, paradigm] : paradigms) {
    out.Forms += paradigm.Endings.size() + (paradigm.Bare ? 1 : 0);
    std::string entry = codec.Output(stem);
    if (!paradigm.Endings.empty()) {
      auto [found, added] = classes.emplace(paradigm.Endings, classes.size() + 2);
      if (added) classEndings.push_back(&found->first);
      entry += '/' + std::to_string(found->second);
    }
    if (!paradigm.Bare) entry += paradigm.Endings.empty() ? "/1" : ",1";
    entries.push_back(std::move(entry));
  }
  // In alphabet order, which is the order of the letters' code points.
  std::sort(entries.begin(), entries.end());
  out.Entries = entries.size();
  out.Dic = std::to_string(out.Entries) + "\n";
  for (const std::string& entry : entries) out.Dic += entry + "\n";

  // The Mtavruli capitals are word characters too, read as their letters (ICONV), as the
  // check reads them; soft hyphens are ignored, as the check ignores them.
  std::string letters, capitals, iconv;
  for (char32_t n = 0; n < kAlphabetLetters; ++n) {
    AppendUtf8(letters, kFirstLetter + n);
    AppendUtf8(capitals, kFirstCapital + n);
    iconv += "ICONV ";
    AppendUtf8(iconv, kFirstCapital + n);
    iconv += ' ';
    AppendUtf8(iconv, kFirstLetter + n);
    iconv += '\n';
  }
  std::string softHyphen;
  AppendUtf8(softHyphen, kSoftHyphen);
  out.Aff = "# Georgian, written by zelvorin export-hunspell from the Zelvorin2 lexicon: the\n";
  out.Aff += "# forms its check accepts, the endings of stems as suffix classes.\n";
  out.Aff += "SET UTF-8\nFLAG num\n";
  // Suggestions are words: a misspelling split in two is seldom meant, and every single
  // letter is a word.
  out.Aff += "TRY " + letters + "\nNOSPLITSUGS\n";
  out.Aff += "WORDCHARS " + letters + capitals + "\n";
  out.Aff += "ICONV " + std::to_string(kAlphabetLetters) + "\n" + iconv;
  out.Aff += "IGNORE " + softHyphen + "\n";
  out.Aff += "# Stems that are no word alone.\nNEEDAFFIX 1\n";
  for (size_t c = 0; c < classEndings.size(); ++c) {
    const std::string flag = std::to_string(c + 2);
    out.Aff += "\nSFX " + flag + " N " + std::to_string(classEndings[c]->size()) + "\n";
    for (const std::string& ending : *classEndings[c]) {
      out.Aff += "SFX " + flag + " 0 " + codec.Output(ending) + " .\n";
      ++out.SuffixRules;
    }
  }
  out.SuffixClasses = classEndings.size();
  return out;
}

}  // namespace zelvorin
