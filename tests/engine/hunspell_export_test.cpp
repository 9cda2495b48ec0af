// The forms of the Hunspell export: the same as the word check's, on a lexicon made to
// hold every kind of row and on the bundled one; the files' form; and Debian's hunspell
// reading them.
#include "engine/hunspell_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/georgian.h"
#include "engine/morphology_lexicon.h"
#include "fixture.h"
#include "text/utf8.h"

namespace zelvorin::testing {
namespace {

// Whether the paradigms hold word: a stem that the word begins with, and the rest one of
// its endings (or nothing, for a stem that is a form alone).
bool Holds(const std::map<std::string, Paradigm>& paradigms, const std::string& word) {
  for (size_t cut = 1; cut <= word.size(); ++cut) {
    const auto found = paradigms.find(word.substr(0, cut));
    if (found == paradigms.end()) continue;
    const std::string ending = word.substr(cut);
    if (ending.empty() ? found->second.Bare : found->second.Endings.contains(ending)) return true;
  }
  return false;
}

std::vector<std::string> Forms(const std::map<std::string, Paradigm>& paradigms) {
  std::vector<std::string> forms;
  for (const auto& [stem, paradigm] : paradigms) {
    if (paradigm.Bare) forms.push_back(stem);
    for (const std::string& ending : paradigm.Endings) forms.push_back(stem + ending);
  }
  return forms;
}

// The texts one letter replaced, left out or put in away from word, letters from abc.
std::vector<std::string> Edits(const std::string& word, const std::string& abc) {
  std::vector<std::string> edits;
  for (size_t i = 0; i <= word.size(); ++i) {
    if (i < word.size()) edits.push_back(word.substr(0, i) + word.substr(i + 1));
    for (char c : abc) {
      edits.push_back(word.substr(0, i) + c + word.substr(i));
      if (i < word.size()) edits.push_back(word.substr(0, i) + c + word.substr(i + 1));
    }
  }
  return edits;
}

TEST(HunspellExport, TheFormsAreThoseTheCheckAccepts) {
  // Every joining of the lexicon's pieces and the edits of those: the check (the slow
  // reference) and the paradigms agree on each.
  Installation install(MorphologyLexicon());
  const auto engine = install.Engine();
  const std::map<std::string, Paradigm> paradigms = AcceptedParadigms(*engine);
  std::set<std::string> words;
  for (const char* preverb : {"", "da", "mi"}) {
    for (const char* prefix : {"", "a", "i"}) {
      for (const char* root : {"saxl", "deda", "mama", "kac", "mgela", "Zma", "col", "Zagl", "kat",
                               "xat", "wyali", "kari", "tba", "wigni", "wer", "zrd", "tes"}) {
        for (const char* ending :
             {"", "i", "is", "ma", "s", "ebi", "Si", "a", "o", "e", "u", "T", "x"}) {
          words.insert(std::string(preverb) + prefix + root + ending);
        }
      }
    }
  }
  for (const std::string& word : std::set<std::string>(words)) {
    if (word.size() <= 6) {
      for (const std::string& edit : Edits(word, "aiTsx")) words.insert(edit);
    }
  }
  size_t accepted = 0;
  for (const std::string& word : words) {
    if (word.empty()) continue;
    const bool checked = engine->CheckWord(word, 1, 1);
    accepted += checked ? 1 : 0;
    EXPECT_EQ(Holds(paradigms, word), checked) << word;
  }
  EXPECT_GT(accepted, 40u);
  // And every form the paradigms hold is one the check accepts.
  for (const std::string& form : Forms(paradigms))
    EXPECT_TRUE(engine->CheckWord(form, 1, 1)) << form;
}

TEST(HunspellExport, WritesSuffixClassesAndNeedAffix) {
  LexiconSections lexicon;
  lexicon.Stems = {"n1,3,kac,ars", "n1,4,saxl,ars", "n2,3,mgl,ars"};
  lexicon.Endings = {",n2,", "_,n1,", "_i,n1,n2,", "_is,n1,n2,", "_ze,n1,"};
  lexicon.Words = {"kaci", "gamarjoba"};
  lexicon.Conjugations = {"c1,_s,1101330,", "c1,v_e,1101330,"};
  lexicon.VerbRoots = {"wer,,c1,,"};
  lexicon.CaseTable = {"bruna,kodi,x,brunva", "i,a,,saxelobiTi,"};
  Installation install(lexicon);
  const auto engine = install.Engine();
  const HunspellDictionary dictionary = ExportHunspell(*engine);
  // kac and saxl share their endings and are forms alone (n1 is the empty ending's class);
  // mgl and the verb stems are not.
  const std::string dic = dictionary.Dic;
  for (const char* line : {"\nკაც/2\n", "\nკაცი\n", "\nსახლ/2\n", "\nგამარჯობა\n", "\nმგლ/3,1\n",
                           "\nწერ/5,1\n", "\nვწერ/4,1\n", "\nჰ\n"}) {
    EXPECT_NE(dic.find(line), std::string::npos) << line << dic;
  }
  EXPECT_EQ(dictionary.Entries, 33u + 7u);  // the letters and the stems and words
  EXPECT_TRUE(dic.starts_with("40\n"));
  const std::string& aff = dictionary.Aff;
  EXPECT_NE(aff.find("\nSET UTF-8\nFLAG num\n"), std::string::npos);
  EXPECT_NE(aff.find("\nNEEDAFFIX 1\n"), std::string::npos);
  EXPECT_NE(aff.find("\nICONV 33\nICONV Ა ა\n"), std::string::npos);
  EXPECT_NE(aff.find("\nSFX 2 N 3\nSFX 2 0 ი .\nSFX 2 0 ის .\nSFX 2 0 ზე .\n"), std::string::npos)
      << aff;
  EXPECT_NE(aff.find("\nSFX 3 N 2\nSFX 3 0 ი .\nSFX 3 0 ის .\n"), std::string::npos) << aff;
  EXPECT_NE(aff.find("\nSFX 4 N 1\nSFX 4 0 ე .\n"), std::string::npos) << aff;
  EXPECT_NE(aff.find("\nSFX 5 N 1\nSFX 5 0 ს .\n"), std::string::npos) << aff;
  EXPECT_EQ(dictionary.SuffixClasses, 4u);
  EXPECT_EQ(dictionary.SuffixRules, 7u);
}

std::string Utf8Lines(const TextCodec& codec, const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += codec.Output(word) + "\n";
  return text;
}

TEST(HunspellExport, DebiansHunspellAgreesWithTheCheck) {
  const auto engine = BundledEngine();
  if (!engine || engine->Stems.Count() < 10000) GTEST_SKIP() << "the full lexicon is not bundled";
  if (std::system("command -v hunspell > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "hunspell is not installed";
  }
  // The whole bundled export takes minutes under the sanitizers; the export's logic is
  // compared with the check on the small lexicon above in every build.
  if (kSanitized) GTEST_SKIP() << "the bundled export is compared in the plain build";
  TempDir dir;
  const HunspellDictionary dictionary = ExportHunspell(*engine);
  WriteFile(dir.File("ka_GE.aff"), dictionary.Aff);
  WriteFile(dir.File("ka_GE.dic"), dictionary.Dic);

  // A sample of the forms, every kind met in turn, and an edit of each, sorted by the
  // check's verdict.
  const std::vector<std::string> forms = Forms(AcceptedParadigms(*engine));
  std::vector<std::string> accepted, rejected;
  std::mt19937 random(14);
  const std::string abc = "abgdevzTiklmnopJrstufqRySCcZwWxjh";
  for (size_t i = 0; i < forms.size(); i += forms.size() / 4000) {
    accepted.push_back(forms[i]);
    const std::vector<std::string> edits = Edits(forms[i], abc);
    const std::string& edit = edits[random() % edits.size()];
    // An edit the check accepts is a form found apart from the export: it must hold it.
    if (edit.size() > 1) (engine->CheckWord(edit, 1, 1) ? accepted : rejected).push_back(edit);
  }
  const TextCodec codec(engine->Config(), false);
  const auto misspelt = [&](const std::vector<std::string>& words) {
    WriteFile(dir.File("words.txt"), Utf8Lines(codec, words));
    const std::string command = "hunspell -i UTF-8 -d '" + dir.File("ka_GE") + "' -l < '" +
                                dir.File("words.txt") + "' > '" + dir.File("out.txt") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::istringstream lines(ReadFile(dir.File("out.txt")));
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    return count;
  };
  const size_t falselyRejected = misspelt(accepted);
  const size_t caught = misspelt(rejected);
  std::cout << "hunspell: " << accepted.size() - falselyRejected << " of " << accepted.size()
            << " accepted forms accepted, " << caught << " of " << rejected.size()
            << " rejected edits rejected; " << dictionary.Entries << " entries, "
            << dictionary.SuffixClasses << " suffix classes, " << dictionary.Dic.size()
            << " bytes of .dic\n";
  EXPECT_EQ(falselyRejected, 0u);
  EXPECT_EQ(caught, rejected.size());
  EXPECT_GT(rejected.size(), 1000u);
}

}  // namespace
}  // namespace zelvorin::testing
