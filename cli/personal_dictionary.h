// The tool's personal dictionary: a UTF-8 text file of Georgian words, one a line, that
// several running tools may extend at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"

namespace zelvorin {
class TGeorgian;
}

namespace zelvorin::cli {

// The file holds one Georgian word a line in UTF-8 with LF line ends, in the engine's
// collation order, as people edit such files by hand. A file in the library's own format
// (the internal coding with CR LF line ends, which earlier versions of the tool wrote) is
// read as such and written anew in UTF-8 at the next save. Lines that hold no Georgian
// word are not used, and kept after the words. The words live in the engine's CustomWords
// (an engine built without a custom dictionary file, EngineFiles::UseCustomDictionary).
class PersonalDictionary {
 public:
  PersonalDictionary(TGeorgian& engine, std::string path);

  const std::string& Path() const { return path_; }

  // Reads the file's words into CustomWords. Throws FileError when it cannot be read.
  void Load();

  // Adds words in the internal coding: to CustomWords at once, then to the file in one
  // locked update that keeps every word other programs saved meanwhile; CustomWords then
  // holds the file's words. Throws FileError when the file cannot be written: the words
  // stay known, and the next Add saves them too.
  void Add(const std::vector<std::string>& words);

 private:
  struct Content {
    std::vector<std::string> Words;  // internal coding
    std::vector<std::string> OtherLines;
  };
  Content Parse(std::string_view bytes) const;
  std::string Format(const Content& content) const;
  // The word a line holds (internal coding), or empty.
  std::string WordOfLine(std::string_view line, bool internal) const;

  TGeorgian& engine_;
  TextCodec codec_;
  std::string path_;
  std::vector<std::string> unsaved_;
};

}  // namespace zelvorin::cli
