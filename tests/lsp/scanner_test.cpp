// What the language server checks of each kind of document: the texts of the checked
// spans, by language.
#include "lsp/scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvorin::lsp {
namespace {

std::vector<std::string> Texts(std::string_view language, std::string_view text) {
  std::vector<std::string> out;
  for (const Span& s : CheckedSpans(language, text)) {
    out.emplace_back(text.substr(s.Begin, s.End - s.Begin));
  }
  return out;
}

using Texts_ = std::vector<std::string>;

TEST(LspScanner, ProseOfEachKindOfDocument) {
  struct Case {
    std::string language;
    std::string text;
    Texts_ checked;
  };
  const Case cases[] = {
      {"plaintext", "ა `ბ` \\გ", {"ა `ბ` \\გ"}},
      {"no-such-language", "ა", {"ა"}},
      {"plaintext", "", {}},
      // Markdown: fenced blocks, code spans, link targets and tags are left out.
      {"markdown",
       "ა `ბ` [გ](http://დ) <ე>\n```\nვ\n```\nზ\n  ~~~c\nთ\n",
       {"ა ", " [გ", " ", "\n", "\nზ\n"}},
      {"markdown", "``ა ` ბ`` გ `unclosed", {" გ ", "unclosed"}},
      // LaTeX: commands (of any letters) and naming arguments; other arguments are prose.
      {"latex",
       "\\section{ა} \\label{ბ} \\begin{document}გ\\% \\cite[p]{დ}ე \\სახლი{ვ}",
       {"{ა} ", " ", "გ", " ", "ე ", "{ვ}"}},
      // Source code: comments and strings only.
      {"cpp", "int ა = f(\"ბ\\\"გ\", 'დ'); // ე\n/* ვ\nზ */ x", {"ბ\\\"გ", "დ", " ე", " ვ\nზ "}},
      {"python", "ა = \"\"\"ბ\n\"გ\"\"\" # დ\n'ე'", {"ბ\n\"გ", " დ", "ე"}},
      {"shellscript", "echo ა#ბ 'გ\\' # დ", {"გ\\", " დ"}},
      {"javascript", "`ა ${b}` // გ", {"ა ${b}", " გ"}},
      {"go", "`ა\\` // ბ", {"ა\\", " ბ"}},
      {"rust", "fn f<'ა>() -> &'ა str { \"ბ\" } // გ", {"ბ", " გ"}},
      {"lua", "x = 'ა' --[[ ბ ]] -- გ", {"ა", " ბ ", " გ"}},
      {"html", "<p title=\"ა\">ბ<!-- გ --></p>", {"ბ", " გ -->"}},
      // An unclosed comment or string runs to its end: of the text, or of its line.
      {"c", "/* ა", {" ა"}},
      {"c", "\"ა\nბ", {"ა"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(c.language, c.text), c.checked) << c.language << ": " << c.text;
  }
}

TEST(LspScanner, SpansAreOrderedAndApartOnAnyInput) {
  const std::vector<std::string> alphabet = {"a", "\\", "\"", "'", "`", "#", "/", "*", "-",
                                             "[", "]",  "(",  ")", "<", ">", "{", "}", "!",
                                             "~", "\n", "\r", " ", "ა", "$", "%", "😀"};
  for (const std::string language : {"markdown", "latex", "cpp", "python", "shellscript", "go",
                                     "lua", "html", "haskell", "sql"}) {
    uint32_t state = 1;
    for (int round = 0; round < 500; ++round) {
      std::string text;
      for (int n = round % 40; n > 0; --n) {
        state = state * 1103515245 + 12345;
        text += alphabet[(state >> 16) % alphabet.size()];
      }
      size_t last = 0;
      for (const Span& s : CheckedSpans(language, text)) {
        // Spans begin and end between characters.
        ASSERT_NE(static_cast<unsigned char>(text[s.Begin]) & 0xC0, 0x80)
            << language << ": " << text;
        ASSERT_TRUE(s.End == text.size() ||
                    (static_cast<unsigned char>(text[s.End]) & 0xC0) != 0x80)
            << language << ": " << text;
        ASSERT_LE(last, s.Begin) << language << ": " << text;
        ASSERT_LT(s.Begin, s.End) << language << ": " << text;
        ASSERT_LE(s.End, text.size()) << language << ": " << text;
        last = s.End;
      }
    }
  }
}

}  // namespace
}  // namespace zelvorin::lsp
