// Open documents and protocol positions (see document.h).
#include "lsp/document.h"

#include <algorithm>

namespace zelvorin::lsp {

namespace {

// The length of the UTF-8 sequence its first byte begins; 1 for a continuation byte,
// which valid text never starts a character with.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

}  // namespace

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return units;
}

TextDocument::TextDocument(std::string uri, std::string languageId, int64_t version,
                           std::string text)
    : uri_(std::move(uri)),
      languageId_(std::move(languageId)),
      version_(version),
      text_(std::move(text)) {
  IndexLines(0);
}

void TextDocument::IndexLines(size_t fromLine) {
  lineStarts_.resize(std::min(fromLine, lineStarts_.size()));
  if (lineStarts_.empty()) lineStarts_.push_back(0);
  for (size_t i = lineStarts_.back(); i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      lineStarts_.push_back(i + 1);
    } else if (text_[i] == '\r') {
      if (i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
      lineStarts_.push_back(i + 1);
    }
  }
}

size_t TextDocument::LineEnd(size_t line) const {
  if (line + 1 >= lineStarts_.size()) return text_.size();
  size_t end = lineStarts_[line + 1];
  if (end > lineStarts_[line] && text_[end - 1] == '\n') --end;
  if (end > lineStarts_[line] && text_[end - 1] == '\r') --end;
  return end;
}

size_t TextDocument::Offset(Position position) const {
  if (position.Line >= lineStarts_.size()) return text_.size();
  const size_t end = LineEnd(position.Line);
  size_t i = lineStarts_[position.Line];
  size_t units = 0;
  while (i < end) {
    const size_t n = SequenceLength(static_cast<unsigned char>(text_[i]));
    const size_t width = n == 4 ? 2 : 1;
    if (units + width > position.Character) break;
    units += width;
    i += n;
  }
  return std::min(i, end);
}

size_t TextDocument::LineOf(size_t offset) const {
  return static_cast<size_t>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) -
                             lineStarts_.begin()) -
         1;
}

Position TextDocument::PositionOf(size_t offset) const {
  offset = std::min(offset, text_.size());
  const size_t line = LineOf(offset);
  const size_t from = lineStarts_[line];
  return {line, Utf16Length(
                    std::string_view(text_).substr(from, std::min(offset, LineEnd(line)) - from))};
}

void TextDocument::Change(const std::optional<Range>& range, std::string_view text,
                          int64_t version) {
  version_ = version;
  if (!range) {
    text_.assign(text);
    lineStarts_.clear();
    IndexLines(0);
    return;
  }
  const size_t start = Offset(range->Start);
  const size_t end = std::max(start, Offset(range->End));
  // A CR that ended the line before the change may now be followed by an LF of the
  // inserted text; the lines are indexed again from the line before the change.
  const size_t firstLine =
      range->Start.Line >= lineStarts_.size() ? lineStarts_.size() - 1 : range->Start.Line;
  text_.replace(start, end - start, text);
  IndexLines(firstLine);
}

}  // namespace zelvorin::lsp
