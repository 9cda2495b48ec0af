// Which parts of a document are prose to check: all of plain text, Markdown without its
// code, LaTeX without its commands, and the comments and strings of source code.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zelvorin::lsp {

// Bytes [Begin, End) of a document.
struct Span {
  size_t Begin = 0;
  size_t End = 0;
  bool operator==(const Span&) const = default;
};

// The spans to check, in order and apart, by the document's language identifier as the
// protocol names it ("plaintext", "markdown", "latex", "cpp", "python", "shellscript",
// ...). An identifier that is not known is read as plain text. Markdown loses its fenced
// code blocks, code spans, link targets and tags; LaTeX what the tool's TeX mode blanks
// (cli/tex_markup.h: commands and the arguments that name things rather than say them);
// HTML and XML their tags. In source code only
// comments and string literals are checked. The text must be UTF-8; spans begin and end
// between its characters.
std::vector<Span> CheckedSpans(std::string_view languageId, std::string_view text);

}  // namespace zelvorin::lsp
