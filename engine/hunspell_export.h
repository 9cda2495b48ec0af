// The forms the word check accepts, enumerated from the lexicon rows, and written as a
// Hunspell dictionary for the programs that read only those.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace zelvorin {

class TGeorgian;

// A stem and the endings that make forms of it, in the internal coding. Bare: the stem
// alone is a form too (a plain word, or a nominative the empty ending allows).
struct Paradigm {
  std::set<std::string> Endings;  // never the empty ending: Bare says that
  bool Bare = false;
};

// Every form the check accepts with the analysis allowed and UseEndingHeadB 1 (the head
// row a loaded engine holds, which this selects), as paradigms by stem: the plain words of the
// lexicon; each nominal stem with the endings whose rows name its class; each verb's preverb,
// person marker and root with the endings of its conjugation rows. Every form is one that
// AnalyseNoun or AnalyseVerb accepts for that cut, so none is accepted that the check
// rejects; the one-letter words, which the check accepts whatever they are, are the 33
// letters. The custom dictionary is the user's and stays out.
std::map<std::string, Paradigm> AcceptedParadigms(TGeorgian& engine);

struct HunspellDictionary {
  std::string Aff;           // UTF-8
  std::string Dic;           // UTF-8
  size_t Entries = 0;        // lines of the .dic after its count
  size_t SuffixClasses = 0;  // flags with their suffix rules
  size_t SuffixRules = 0;
  size_t Forms = 0;  // the forms the two files accept, counted once for each stem
};

// The paradigms as Hunspell files: one suffix class for each distinct set of endings,
// every stem with the class of its endings, and NEEDAFFIX on the stems that are no form
// alone.
HunspellDictionary ExportHunspell(TGeorgian& engine);

}  // namespace zelvorin
