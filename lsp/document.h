// An open text document of the language server: its UTF-8 text, its lines, and the
// positions of the protocol (line and UTF-16 code unit) in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin::lsp {

struct Position {
  size_t Line = 0;
  size_t Character = 0;  // UTF-16 code units from the start of the line
  bool operator==(const Position&) const = default;
};

struct Range {
  Position Start;
  Position End;
};

class TextDocument {
 public:
  TextDocument(std::string uri, std::string languageId, int64_t version, std::string text);

  const std::string& Uri() const { return uri_; }
  const std::string& LanguageId() const { return languageId_; }
  int64_t Version() const { return version_; }
  const std::string& Text() const { return text_; }
  size_t LineCount() const { return lineStarts_.size(); }
  // The byte offsets of the line's text, without its line break (CRLF, LF or CR).
  size_t LineStart(size_t line) const { return lineStarts_[line]; }
  size_t LineEnd(size_t line) const;

  // The byte offset of a position. A line past the last is the end of the text, a
  // character past the end of its line is the line's end, and a position inside a
  // character (between the two halves of a surrogate pair) is that character's start.
  size_t Offset(Position position) const;
  // The line that holds a byte offset (the last line for the end of the text).
  size_t LineOf(size_t offset) const;
  // The position of a byte offset (at most the size of the text) that begins a character.
  Position PositionOf(size_t offset) const;

  // Replaces the range (the whole text when none) with text. The range's ends are read
  // as Offset reads them, and an end before the start is taken as the start, so every
  // change has a defined effect. The text must be UTF-8.
  void Change(const std::optional<Range>& range, std::string_view text, int64_t version);

 private:
  void IndexLines(size_t fromLine);

  std::string uri_;
  std::string languageId_;
  int64_t version_;
  std::string text_;
  std::vector<size_t> lineStarts_;
};

// UTF-16 code units of the UTF-8 text (which must be valid).
size_t Utf16Length(std::string_view text);

}  // namespace zelvorin::lsp
