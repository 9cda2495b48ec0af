// The tool's personal dictionary: UTF-8 words read, merged with other writers' and saved.
#include "cli/personal_dictionary.h"

#include <sys/stat.h>

#include "engine/georgian.h"
#include "text/errors.h"
#include "text/hyphenation.h"
#include "text/shared_file.h"
#include "text/text_file.h"

namespace zelvorin::cli {

namespace {

// What earlier versions of the tool wrote: the library's format, ASCII bytes only, each
// line ended by CR LF.
bool IsLibraryFormat(std::string_view bytes) {
  for (unsigned char c : bytes) {
    if (c >= 0x80) return false;
  }
  const size_t end = bytes.find_first_of("\r\n");
  return end != std::string_view::npos && bytes.substr(end, 2) == "\r\n";
}

std::string_view Trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

PersonalDictionary::PersonalDictionary(TGeorgian& engine, std::string path)
    : engine_(engine), codec_(engine.Config(), /*internal=*/false), path_(std::move(path)) {}

std::string PersonalDictionary::WordOfLine(std::string_view line, bool internal) const {
  std::string word;
  if (internal) {
    word = std::string(line);
  } else {
    try {
      const std::vector<Token> tokens = codec_.Tokens(line);
      if (tokens.size() != 1 || tokens[0].Written != line) return {};
      word = RemoveHyphens(tokens[0].Word);
    } catch (const Utf8Error&) {
      return {};
    }
  }
  return engine_.Alphabet().CleanWord(word) == word ? word : std::string();
}

PersonalDictionary::Content PersonalDictionary::Parse(std::string_view bytes) const {
  // Editors of some systems begin a UTF-8 file with a byte-order mark; it is no part of
  // the first word, and the file is written back without it.
  bytes = WithoutByteOrderMark(bytes);
  const bool internal = IsLibraryFormat(bytes);
  Content content;
  // Every line is kept, a zero byte in one included: the library's reading would end the
  // file there and the next save would drop the rest.
  for (const std::string& line : SplitAllLines(bytes)) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) continue;
    std::string word = WordOfLine(text, internal);
    if (word.empty()) {
      content.OtherLines.push_back(line);
    } else {
      content.Words.push_back(std::move(word));
    }
  }
  return content;
}

std::string PersonalDictionary::Format(const Content& content) const {
  std::string text;
  for (const std::string& word : content.Words) text += codec_.Output(word) + "\n";
  return text + JoinTextLines(content.OtherLines, "\n");
}

void PersonalDictionary::Load() {
  engine_.CustomWords.Items = Parse(ReadSharedFile(path_)).Words;
  engine_.Alphabet().SortUnique(engine_.CustomWords);
}

void PersonalDictionary::Add(const std::vector<std::string>& words) {
  TGeoList& list = engine_.CustomWords;
  list.Items.insert(list.Items.end(), words.begin(), words.end());
  engine_.Alphabet().SortUnique(list);
  unsaved_.insert(unsaved_.end(), words.begin(), words.end());
  // The file is what counts: a word removed from it by hand stays removed, unless this
  // program adds it again.
  try {
    UpdateSharedFile(path_, [&](std::string_view onDisk) {
      Content content = Parse(onDisk);
      TGeoList merged;
      merged.Items = std::move(content.Words);
      merged.Items.insert(merged.Items.end(), unsaved_.begin(), unsaved_.end());
      engine_.Alphabet().SortUnique(merged);
      content.Words = merged.Items;
      list.Items = std::move(merged.Items);
      return Format(content);
    });
  } catch (const FileError& error) {
    // "Access is denied" alone would not say that the user protected the file himself.
    struct stat file {};
    if (::stat(path_.c_str(), &file) == 0 && (file.st_mode & 0222) == 0) {
      throw FileError(std::string(error.what()) + ": the file is write-protected");
    }
    throw;
  }
  unsaved_.clear();
}

}  // namespace zelvorin::cli
