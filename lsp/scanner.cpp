// The prose of documents by language (see scanner.h): a small table of comment and
// string forms read by one scanner, and the rules of Markdown, LaTeX and markup.
#include "lsp/scanner.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "cli/tex_markup.h"
#include "text/utf8.h"

namespace zelvorin::lsp {

namespace {

struct Delimited {
  std::string_view Open;
  std::string_view Close;
  bool Escapes = true;    // a backslash takes the next character along
  bool Multiline = true;  // else the line end closes it
};

struct SourceSyntax {
  std::initializer_list<std::string_view> LineComments;
  std::initializer_list<Delimited> BlockComments;
  std::initializer_list<Delimited> Strings;
  bool HashAtWordStart = false;  // a line comment "#" only where a word may start (shell)
};

constexpr Delimited kDouble{"\"", "\"", true, false};
constexpr Delimited kSingle{"'", "'", true, false};
constexpr Delimited kCBlock{"/*", "*/", false, true};

const SourceSyntax kCFamily{{"//"}, {kCBlock}, {kDouble, kSingle}};
const SourceSyntax kJavaScript{{"//"}, {kCBlock}, {kDouble, kSingle, {"`", "`", true, true}}};
const SourceSyntax kGo{{"//"}, {kCBlock}, {kDouble, kSingle, {"`", "`", false, true}}};
// A quote in Rust also begins a lifetime, so only double quotes make strings.
const SourceSyntax kRust{{"//"}, {kCBlock}, {kDouble}};
const SourceSyntax kPython{
    {"#"}, {}, {{"\"\"\"", "\"\"\"", true, true}, {"'''", "'''", true, true}, kDouble, kSingle}};
const SourceSyntax kShell{{"#"}, {}, {{"\"", "\"", true, true}, {"'", "'", false, true}}, true};
const SourceSyntax kHash{{"#"}, {}, {kDouble, kSingle}};
const SourceSyntax kLua{{"--"}, {{"--[[", "]]", false, true}}, {kDouble, kSingle}};
const SourceSyntax kSql{{"--"}, {kCBlock}, {{"'", "'", false, true}, kDouble}};
const SourceSyntax kHaskell{{"--"}, {{"{-", "-}", false, true}}, {kDouble}};

struct Language {
  std::string_view Id;
  const SourceSyntax* Syntax;
};

const std::array kLanguages = {
    Language{"c", &kCFamily},
    Language{"cpp", &kCFamily},
    Language{"cuda-cpp", &kCFamily},
    Language{"objective-c", &kCFamily},
    Language{"objective-cpp", &kCFamily},
    Language{"java", &kCFamily},
    Language{"csharp", &kCFamily},
    Language{"kotlin", &kCFamily},
    Language{"swift", &kCFamily},
    Language{"scala", &kCFamily},
    Language{"dart", &kCFamily},
    Language{"php", &kCFamily},
    Language{"css", &kCFamily},
    Language{"scss", &kCFamily},
    Language{"less", &kCFamily},
    Language{"javascript", &kJavaScript},
    Language{"typescript", &kJavaScript},
    Language{"javascriptreact", &kJavaScript},
    Language{"typescriptreact", &kJavaScript},
    Language{"go", &kGo},
    Language{"rust", &kRust},
    Language{"python", &kPython},
    Language{"shellscript", &kShell},
    Language{"sh", &kShell},
    Language{"bash", &kShell},
    Language{"zsh", &kShell},
    Language{"ruby", &kHash},
    Language{"perl", &kHash},
    Language{"r", &kHash},
    Language{"yaml", &kHash},
    Language{"toml", &kHash},
    Language{"makefile", &kHash},
    Language{"cmake", &kHash},
    Language{"dockerfile", &kHash},
    Language{"powershell", &kHash},
    Language{"elixir", &kHash},
    Language{"julia", &kHash},
    Language{"nix", &kHash},
    Language{"lua", &kLua},
    Language{"sql", &kSql},
    Language{"haskell", &kHaskell},
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void Add(std::vector<Span>& spans, size_t begin, size_t end) {
  if (begin < end) spans.push_back({begin, end});
}

// The end of a delimited part whose content begins at from: the index of its closer, or
// of the line end (single-line forms) or the text's end when it is not closed.
size_t ContentEnd(std::string_view text, size_t from, const Delimited& d) {
  size_t i = from;
  while (i < text.size()) {
    if (text.substr(i, d.Close.size()) == d.Close) return i;
    if (!d.Multiline && (text[i] == '\n' || text[i] == '\r')) return i;
    i += d.Escapes && text[i] == '\\' ? 2 : 1;
  }
  return text.size();
}

std::vector<Span> SourceSpans(const SourceSyntax& syntax, std::string_view text) {
  std::vector<Span> spans;
  size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    bool matched = false;
    for (const Delimited& block : syntax.BlockComments) {
      if (!rest.starts_with(block.Open)) continue;
      const size_t from = i + block.Open.size();
      const size_t end = ContentEnd(text, from, block);
      Add(spans, from, end);
      i = std::min(text.size(), end + block.Close.size());
      matched = true;
      break;
    }
    if (matched) continue;
    for (std::string_view line : syntax.LineComments) {
      if (!rest.starts_with(line)) continue;
      if (syntax.HashAtWordStart && i > 0 && !IsSpace(text[i - 1]) && text[i - 1] != ';') continue;
      const size_t from = i + line.size();
      size_t end = from;
      while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
      Add(spans, from, end);
      i = end;
      matched = true;
      break;
    }
    if (matched) continue;
    for (const Delimited& string : syntax.Strings) {
      if (!rest.starts_with(string.Open)) continue;
      const size_t from = i + string.Open.size();
      const size_t end = ContentEnd(text, from, string);
      Add(spans, from, end);
      const bool closed =
          end < text.size() && text.substr(end, string.Close.size()) == string.Close;
      i = closed ? end + string.Close.size() : end;
      matched = true;
      break;
    }
    if (matched) continue;
    // A backslash outside strings escapes the next character (a quote in shell).
    i += text[i] == '\\' && &syntax == &kShell ? 2 : 1;
  }
  return spans;
}

// Everything but the parts that skip gives: skip(text, i) returns the end of a part to
// leave out that begins at i, or i when none begins there.
template <typename Skip>
std::vector<Span> ProseSpans(std::string_view text, Skip skip) {
  std::vector<Span> spans;
  size_t begin = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t skipped = skip(text, i);
    if (skipped > i) {
      Add(spans, begin, i);
      i = begin = std::min(skipped, text.size());
    } else {
      ++i;
    }
  }
  Add(spans, begin, text.size());
  return spans;
}

size_t LineEndFrom(std::string_view text, size_t i) {
  while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
  return i;
}

// Where needle begins on the line of from, looking at most kWindow bytes ahead (so that
// unclosed markers cost a bounded search each), or npos.
size_t FindOnLine(std::string_view text, size_t from, std::string_view needle) {
  static constexpr size_t kWindow = 2000;
  const std::string_view window = text.substr(from, kWindow);
  const size_t found = window.find(needle);
  if (found == std::string_view::npos) return found;
  const size_t line = window.find_first_of("\r\n");
  return line != std::string_view::npos && line < found ? std::string_view::npos : from + found;
}

bool AtLineStart(std::string_view text, size_t i) {
  return i == 0 || text[i - 1] == '\n' || text[i - 1] == '\r';
}

size_t SkipMarkdown(std::string_view text, size_t i) {
  const char c = text[i];
  if (AtLineStart(text, i)) {
    size_t indent = i;
    while (indent < text.size() && indent - i < 3 && text[indent] == ' ') ++indent;
    const std::string_view rest = text.substr(indent);
    for (std::string_view fence : {"```", "~~~"}) {
      if (!rest.starts_with(fence)) continue;
      // A fenced block runs to the line that begins with the same fence, or to the end.
      for (size_t line = LineEndFrom(text, indent); line < text.size();) {
        while (line < text.size() && (text[line] == '\n' || text[line] == '\r')) ++line;
        size_t at = line;
        while (at < text.size() && at - line < 3 && text[at] == ' ') ++at;
        const size_t end = LineEndFrom(text, line);
        if (text.substr(at).starts_with(fence)) return end;
        line = end;
      }
      return text.size();
    }
  }
  if (c == '`') {
    size_t run = i;
    while (run < text.size() && text[run] == '`') ++run;
    const std::string_view ticks = text.substr(i, run - i);
    const size_t close = FindOnLine(text, run, ticks);
    return close == std::string_view::npos ? run : close + ticks.size();
  }
  if (c == ']' && i + 1 < text.size() && text[i + 1] == '(') {
    const size_t close = FindOnLine(text, i + 2, ")");
    return close == std::string_view::npos ? i + 2 : close + 1;
  }
  if (c == '<') {
    const size_t close = FindOnLine(text, i + 1, ">");
    if (close != std::string_view::npos) return close + 1;
  }
  return i;
}

// LaTeX, a line at a time, as the tool's TeX mode reads it: what BlankTexMarkup leaves
// of a line is checked. It blanks one character for each it takes away, so the two are
// walked side by side, a character at a time.
std::vector<Span> LatexSpans(std::string_view text) {
  std::vector<Span> spans;
  for (size_t start = 0; start < text.size();) {
    const size_t end = LineEndFrom(text, start);
    const std::string_view line = text.substr(start, end - start);
    const std::string kept = cli::BlankTexMarkup(line, /*utf8=*/true);
    size_t begin = 0;
    size_t i = 0;
    for (size_t j = 0; i < line.size() && j < kept.size();) {
      size_t nextI = i;
      size_t nextJ = j;
      DecodeCodePoint(line, nextI);
      DecodeCodePoint(kept, nextJ);
      if (line.substr(i, nextI - i) != std::string_view(kept).substr(j, nextJ - j)) {
        Add(spans, start + begin, start + i);
        begin = nextI;
      }
      i = nextI;
      j = nextJ;
    }
    Add(spans, start + begin, start + i);
    start = end;
    while (start < text.size() && (text[start] == '\n' || text[start] == '\r')) ++start;
  }
  return spans;
}

size_t SkipTag(std::string_view text, size_t i) {
  if (text[i] != '<') return i;
  if (text.substr(i).starts_with("<!--")) {
    // Comments are prose: only their markers are left out.
    return i + 4;
  }
  const size_t close = text.find('>', i + 1);
  return close == std::string_view::npos ? text.size() : close + 1;
}

}  // namespace

std::vector<Span> CheckedSpans(std::string_view languageId, std::string_view text) {
  if (languageId == "markdown") return ProseSpans(text, SkipMarkdown);
  if (languageId == "latex" || languageId == "tex" || languageId == "plaintex" ||
      languageId == "context") {
    return LatexSpans(text);
  }
  if (languageId == "html" || languageId == "xml" || languageId == "svg") {
    return ProseSpans(text, SkipTag);
  }
  for (const Language& language : kLanguages) {
    if (language.Id == languageId) return SourceSpans(*language.Syntax, text);
  }
  return text.empty() ? std::vector<Span>{} : std::vector<Span>{{0, text.size()}};
}

}  // namespace zelvorin::lsp
