// Text cut into sentences (see sentences.h).
#include "text/sentences.h"

namespace zelvorin {

namespace {

// Blanks, line ends and the other control characters, which cannot stand in a sentence's
// text line.
bool IsSpace(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' || byte == 0x7F;
}

bool IsFinal(std::string_view text, size_t pos, size_t& length) {
  const char c = text[pos];
  if (c == '.' || c == '!' || c == '?') {
    length = 1;
    return true;
  }
  if (text.substr(pos, 3) == "\xE2\x80\xA6") {  // the ellipsis U+2026
    length = 3;
    return true;
  }
  return false;
}

// Quotes and brackets that may close a sentence after its final mark.
size_t ClosingLength(std::string_view text, size_t pos) {
  const char c = text[pos];
  if (c == '"' || c == '\'' || c == ')' || c == ']') return 1;
  for (std::string_view mark : {"\xC2\xBB", "\xE2\x80\x9D", "\xE2\x80\x9C", "\xE2\x80\x99"}) {
    if (text.substr(pos, mark.size()) == mark) return mark.size();  // » ” “ ’
  }
  return 0;
}

}  // namespace

std::vector<std::string> SplitSentences(std::string_view text) {
  std::vector<std::string> sentences;
  std::string current;
  bool pendingSpace = false;
  const auto finish = [&] {
    if (!current.empty()) sentences.push_back(std::move(current));
    current.clear();
    pendingSpace = false;
  };
  for (size_t pos = 0; pos < text.size();) {
    if (IsSpace(text[pos])) {
      size_t newlines = 0;
      while (pos < text.size() && IsSpace(text[pos])) newlines += text[pos++] == '\n';
      if (newlines >= 2) {
        finish();
      } else {
        pendingSpace = !current.empty();
      }
      continue;
    }
    if (pendingSpace) current += ' ';
    pendingSpace = false;
    size_t length = 0;
    if (IsFinal(text, pos, length)) {
      size_t end = pos + length;
      while (end < text.size()) {
        size_t more = 0;
        if (IsFinal(text, end, more) || (more = ClosingLength(text, end)) > 0) {
          end += more;
        } else {
          break;
        }
      }
      current.append(text.substr(pos, end - pos));
      pos = end;
      if (pos == text.size() || IsSpace(text[pos])) finish();
      continue;
    }
    current += text[pos++];
  }
  finish();
  return sentences;
}

size_t LastSentenceCut(std::string_view text) {
  // Scanning back: after a line end whose line before holds white space alone and ends
  // in a line end too, a sentence has ended whatever follows; so it has after a final
  // mark that white space follows, since a run of final marks ends at white space.
  for (size_t pos = text.size(); pos-- > 1;) {
    const char c = text[pos];
    if (!IsSpace(c)) continue;
    const char before = text[pos - 1];
    if (before == '.' || before == '!' || before == '?') return pos;
    if (c != '\n') continue;
    for (size_t back = pos; back-- > 0 && IsSpace(text[back]);) {
      if (text[back] == '\n') return pos + 1;
    }
  }
  return 0;
}

}  // namespace zelvorin
