// The readable lexicon source: one text file per section, rows as the engine reads them.
#include "tools/lexicon_source.h"

#include "text/text_file.h"

namespace zelvorin {

LexiconSections ReadLexiconSource(const std::string& dir) {
  LexiconSections sections;
  const auto all = sections.All();
  for (int s = 0; s < 6; ++s) {
    for (std::string& line : ReadTextLines(dir + "/" + kSectionFiles[s])) {
      if (line.empty() || line.front() == '#') continue;
      all[s]->push_back(std::move(line));
    }
  }
  return sections;
}

}  // namespace zelvorin
