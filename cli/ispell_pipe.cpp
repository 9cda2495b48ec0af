// The ispell pipe protocol: one answer line per word, a blank line after each text line.
#include "cli/ispell_pipe.h"

#include <iostream>
#include <ostream>

#include "cli/speller.h"
#include "cli/tex_markup.h"
#include "engine/georgian.h"
#include "text/errors.h"
#include "text/hyphenation.h"

namespace zelvorin::cli {

std::string IspellBanner() {
  // Editors accept a checker whose banner names an ispell version of 3.1 or later.
  return "@(#) International Ispell Version 3.2.06 (but really Zelvorin2 2.0.0)";
}

IspellPipe::IspellPipe(Speller& speller, const TextCodec& codec, RankingSettings settings,
                       PipeOptions options)
    : speller_(speller), codec_(codec), suggester_(speller.Engine(), settings), options_(options) {}

void IspellPipe::Run(std::istream& in, std::ostream& out) {
  out << IspellBanner() << '\n' << std::flush;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Line(line, out);
    // The editor waits for each answer before it sends the next line.
    out << std::flush;
  }
}

std::string IspellPipe::CommandWord(std::string_view text) const {
  const std::vector<Token> tokens = codec_.Tokens(text);
  return tokens.empty() ? std::string() : tokens.front().Word;
}

void IspellPipe::Line(std::string_view line, std::ostream& out) {
  ++lineNumber_;
  try {
    if (line.empty()) {
      out << '\n';
      return;
    }
    switch (line.front()) {
      case '^':  // the rest is text, whatever it begins with
        CheckText(line.substr(1), 1, out);
        return;
      case '*':  // add to the personal dictionary, which is saved at once
      case '&':  // the same in lower case: Georgian letters have one case
        if (std::string word = CommandWord(line.substr(1)); !word.empty()) {
          suggestions_.clear();
          speller_.AddToDictionary(word);
        }
        return;
      case '@':  // accept for this session
        if (std::string word = CommandWord(line.substr(1)); !word.empty()) {
          speller_.AcceptForSession(word);
        }
        return;
      case '#':  // save the personal dictionary: every addition is already saved
        return;
      case '!':
        terse_ = true;
        return;
      case '%':
        terse_ = false;
        return;
      case '+':  // TeX mode: command names and the arguments that are names are skipped
        options_.Tex = true;
        return;
      case '-':
        options_.Tex = false;
        return;
      case '~':  // the kind of text that follows: ~tex, ~plaintex, ~nroff, ~html...
        SetTextKind(line.substr(1));
        return;
      default:
        CheckText(line, 0, out);
    }
  } catch (const Utf8Error& error) {
    // The protocol has no error answer: the editor hears the end of the line's answers and
    // the person reads why on standard error.
    std::cerr << "zelvorin: input line " << lineNumber_ << ": " << error.what() << '\n';
    if (std::string_view("*@&").find(line.front()) == std::string_view::npos) out << '\n';
  } catch (const Error& error) {
    // A personal dictionary that cannot be saved: the word stays known for the session,
    // and the session goes on.
    std::cerr << "zelvorin: input line " << lineNumber_ << ": " << error.what() << '\n';
  }
}

void IspellPipe::SetTextKind(std::string_view kind) {
  // Only the TeX kinds have markup that could hold Georgian letters; the others (nroff,
  // the character sets such as ~latin1) leave the words as they are.
  if (kind == "tex" || kind == "plaintex" || kind == "latex" || kind == "context") {
    options_.Tex = true;
  } else if (kind == "nroff" || kind == "plain" || kind == "troff") {
    options_.Tex = false;
  }
}

std::vector<Token> IspellPipe::TextTokens(std::string_view text, size_t offset) const {
  if (!options_.Tex) return codec_.Tokens(text, offset);
  // The blanking keeps characters in place, so it needs their boundaries first.
  if (!codec_.Internal()) ValidateUtf8(text, offset);
  return codec_.Tokens(BlankTexMarkup(text, !codec_.Internal()), offset);
}

bool IspellPipe::IsShort(const Token& token) const {
  // The speller takes every word of one letter as correct already.
  return options_.AlwaysCorrect > 1 && RemoveHyphens(token.Word).size() <= options_.AlwaysCorrect;
}

bool IspellPipe::IsMisspelt(const Token& token) {
  return !IsShort(token) && speller_.Check(token.Word).Kind == Verdict::Misspelt;
}

void IspellPipe::List(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  while (std::getline(in, line)) {
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      for (const Token& token : TextTokens(line, 0)) {
        if (IsMisspelt(token)) out << token.Written << '\n';
      }
    } catch (const Utf8Error& error) {
      err << "zelvorin: input line " << lineNumber_ << ": " << error.what() << '\n';
    }
  }
  out << std::flush;
}

const std::vector<std::string>& IspellPipe::SuggestionsFor(const std::string& word) {
  // Texts repeat their misspellings as they repeat their words; the answers are kept up
  // to a bound, and forgotten when the dictionary changes.
  static constexpr size_t kMostKept = 100000;
  auto known = suggestions_.find(word);
  if (known == suggestions_.end()) {
    if (suggestions_.size() >= kMostKept) suggestions_.clear();
    known = suggestions_.emplace(word, suggester_.Suggestions(word)).first;
  }
  return known->second;
}

void IspellPipe::CheckText(std::string_view text, size_t offset, std::ostream& out) {
  for (const Token& token : TextTokens(text, offset)) {
    const size_t position = offset + token.Column;
    if (IsShort(token)) {
      if (!terse_) out << "*\n";
      continue;
    }
    const WordVerdict& verdict = speller_.Check(token.Word);
    if (verdict.Kind == Verdict::Known) {
      if (!terse_) out << "*\n";
    } else if (verdict.Kind == Verdict::Analysed) {
      if (!terse_) {
        const std::string& root = speller_.RootOf(token.Word);
        if (root.empty()) {
          out << "*\n";
        } else {
          out << "+ " << codec_.Output(root, token.AllCapitals) << '\n';
        }
      }
    } else {
      const std::vector<std::string>& suggestions = SuggestionsFor(RemoveHyphens(token.Word));
      if (suggestions.empty()) {
        out << "# " << token.Written << ' ' << position << '\n';
      } else {
        out << "& " << token.Written << ' ' << suggestions.size() << ' ' << position << ':';
        for (size_t i = 0; i < suggestions.size(); ++i) {
          out << (i == 0 ? " " : ", ") << codec_.Output(suggestions[i], token);
        }
        out << '\n';
      }
    }
  }
  out << '\n';
}

}  // namespace zelvorin::cli
