// TeX markup blanked out of a line: command names and the arguments that are not text.
#include "cli/tex_markup.h"

#include <cstddef>

#include "text/utf8.h"

namespace zelvorin::cli {

namespace {

// Commands whose arguments are labels, keys, file names, addresses or environment names.
constexpr std::string_view kNameCommands[] = {"ref",
                                              "eqref",
                                              "pageref",
                                              "autoref",
                                              "cref",
                                              "Cref",
                                              "cite",
                                              "citep",
                                              "citet",
                                              "citealt",
                                              "citeauthor",
                                              "citeyear",
                                              "nocite",
                                              "parencite",
                                              "textcite",
                                              "label",
                                              "begin",
                                              "end",
                                              "usepackage",
                                              "documentclass",
                                              "RequirePackage",
                                              "input",
                                              "include",
                                              "includeonly",
                                              "includegraphics",
                                              "bibliography",
                                              "bibliographystyle",
                                              "url",
                                              "href",
                                              "newenvironment",
                                              "renewenvironment",
                                              "addbibresource"};

bool IsNameCommand(std::string_view name) {
  for (std::string_view command : kNameCommands) {
    if (command == name) return true;
  }
  return false;
}

bool IsCommandLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@';
}

class Blanker {
 public:
  Blanker(std::string_view line, bool utf8) : line_(line), utf8_(utf8) {
    out_.reserve(line.size());
  }

  std::string Run() {
    while (pos_ < line_.size()) {
      if (line_[pos_] != '\\') {
        Copy();
        continue;
      }
      const size_t nameStart = pos_ + 1;
      const size_t nameEnd = NameEnd(nameStart);
      if (nameEnd == nameStart) {
        // A control symbol: the backslash and the one character after it.
        Blank();
        if (pos_ < line_.size()) Blank();
        continue;
      }
      const std::string_view name = line_.substr(nameStart, nameEnd - nameStart);
      while (pos_ < nameEnd) Blank();
      if (IsNameCommand(name)) BlankArguments();
    }
    return std::move(out_);
  }

 private:
  // The optional [arguments] and the first {argument}, with the blanks between them.
  void BlankArguments() {
    for (;;) {
      size_t next = pos_;
      while (next < line_.size() && (line_[next] == ' ' || line_[next] == '\t')) ++next;
      if (next >= line_.size()) return;
      if (line_[next] == '[') {
        while (pos_ < next) Copy();
        BlankGroup('[', ']');
      } else if (line_[next] == '{') {
        while (pos_ < next) Copy();
        BlankGroup('{', '}');
        return;
      } else {
        return;
      }
    }
  }

  // A group from its opening character to its matching close (nested groups of the same
  // kind inside), or to the end of the line.
  void BlankGroup(char open, char close) {
    int depth = 0;
    while (pos_ < line_.size()) {
      const char c = line_[pos_];
      if (c == '\\' && pos_ + 1 < line_.size()) {
        Blank();  // an escaped brace does not count
        Blank();
        continue;
      }
      Blank();
      if (c == open) {
        ++depth;
      } else if (c == close && --depth == 0) {
        return;
      }
    }
  }

  // The end of the letters from start: ASCII letters and @, and the Georgian letters,
  // which the Unicode engines of TeX take as letters of command names too.
  size_t NameEnd(size_t start) const {
    size_t end = start;
    while (end < line_.size()) {
      if (IsCommandLetter(line_[end])) {
        ++end;
      } else if (size_t next = end; utf8_ && static_cast<unsigned char>(line_[end]) >= 0x80 &&
                                    GeorgianLetterNumber(DecodeCodePoint(line_, next)) != 0) {
        end = next;
      } else {
        break;
      }
    }
    return end;
  }

  size_t CharacterEnd() const {
    size_t end = pos_;
    if (utf8_) {
      DecodeCodePoint(line_, end);
    } else {
      ++end;
    }
    return end;
  }

  void Copy() {
    const size_t end = CharacterEnd();
    out_.append(line_, pos_, end - pos_);
    pos_ = end;
  }

  void Blank() {
    pos_ = CharacterEnd();
    out_ += ' ';
  }

  std::string_view line_;
  bool utf8_;
  size_t pos_ = 0;
  std::string out_;
};

}  // namespace

std::string BlankTexMarkup(std::string_view line, bool utf8) { return Blanker(line, utf8).Run(); }

}  // namespace zelvorin::cli
