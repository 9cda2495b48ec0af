// zelvorin tag (see tag.h).
#include "cli/tag.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <ostream>
#include <thread>

#include "cli/input.h"
#include "cli/setup.h"
#include "engine/georgian.h"
#include "engine/lexicon.h"
#include "engine/tagging.h"
#include "text/hyphenation.h"
#include "text/sentences.h"
#include "text/utf8.h"

namespace zelvorin::cli {

namespace {

// The readings of at most this many words are remembered, which bounds the memory of
// long runs.
constexpr size_t kMaxRemembered = 50000;

enum class Kind { Word, Mark, Number, Other };

struct Piece {
  Kind What;
  std::string Written;
  std::string Word;  // internal coding, for a word
  size_t End = 0;    // the offset in the sentence after its last byte
};

bool IsAsciiMark(char32_t c) {
  return c < 0x80 && ((c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
                      (c >= '{' && c <= '~'));
}
bool IsMark(char32_t c) {
  // Latin-1 punctuation, general punctuation (dashes, quotes, the ellipsis) and the
  // Georgian paragraph separator.
  return IsAsciiMark(c) || (c >= 0xA1 && c <= 0xBF) || (c >= 0x2010 && c <= 0x205E) || c == 0x10FB;
}
// Blanks, control characters, and the white space and invisible characters of Unicode
// (zero-width spaces and joiners, direction marks, line separators, the byte-order mark),
// none of which is a token or a part of one.
bool IsSpace(char32_t c) {
  return c <= ' ' || c == 0x7F || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x2064) || c == 0x3000 || c == 0xFEFF;
}

// Splits text between words into marks (one a token), runs of digits and other runs; the
// gap begins at offset base of the sentence.
void SplitGap(std::string_view gap, size_t base, bool internal, std::vector<Piece>& pieces) {
  bool inRun = false;
  for (size_t pos = 0; pos < gap.size();) {
    const size_t start = pos;
    const char32_t c =
        internal ? static_cast<unsigned char>(gap[pos++]) : DecodeCodePoint(gap, pos);
    const std::string_view text = gap.substr(start, pos - start);
    if (IsSpace(c) || IsMark(c)) {
      if (!IsSpace(c)) pieces.push_back({Kind::Mark, std::string(text), {}, base + pos});
      inRun = false;
      continue;
    }
    const Kind kind = c >= '0' && c <= '9' ? Kind::Number : Kind::Other;
    if (inRun && pieces.back().What == kind) {
      pieces.back().Written.append(text);
      pieces.back().End = base + pos;
    } else {
      pieces.push_back({kind, std::string(text), {}, base + pos});
    }
    inRun = true;
  }
}

std::vector<Piece> Pieces(const TextCodec& codec, std::string_view sentence) {
  std::vector<Piece> pieces;
  size_t done = 0;
  for (Token& token : codec.Tokens(sentence)) {
    SplitGap(sentence.substr(done, token.Byte - done), done, codec.Internal(), pieces);
    done = token.Byte + token.Written.size();
    pieces.push_back({Kind::Word, std::move(token.Written), RemoveHyphens(token.Word), done});
  }
  SplitGap(sentence.substr(done), done, codec.Internal(), pieces);
  return pieces;
}

bool EndsClause(std::string_view mark) {
  for (std::string_view m :
       {".", ",", ";", ":", "!", "?", "\xE2\x80\xA6", "\xE2\x80\x94", "\xE2\x80\x93"}) {
    if (mark == m) return true;
  }
  return false;
}

std::string Column(std::string_view text) {
  return text.empty() ? std::string("_") : std::string(text);
}

}  // namespace

const std::vector<WordAnalysis>& WordReadings::Of(const std::string& word) {
  if (auto found = known_.find(word); found != known_.end()) return found->second;
  if (known_.size() >= kMaxRemembered) known_.clear();
  return known_.emplace(word, TaggingReadings(word, AnalyseWordValues(engine_, word)))
      .first->second;
}

std::string TagSentence(WordReadings& readings, const TextCodec& codec, std::string_view sentence,
                        size_t sentenceNumber) {
  const std::vector<Piece> pieces = Pieces(codec, sentence);
  std::vector<TagSlot> slots;
  slots.reserve(pieces.size());
  for (const Piece& piece : pieces) {
    TagSlot slot;
    if (piece.What == Kind::Word) {
      slot.Word = piece.Word;
      slot.Readings = &readings.Of(piece.Word);
    } else {
      slot.ClauseEnd = piece.What == Kind::Mark && EndsClause(piece.Written);
    }
    slots.push_back(slot);
  }
  const std::vector<WordAnalysis> chosen = TagReadings(slots);
  std::string block = "# sent_id = " + std::to_string(sentenceNumber) +
                      "\n# text = " + std::string(sentence) + "\n";
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    std::string lemma = piece.Written, upos, xpos = "_", feats = "_";
    if (piece.What == Kind::Word) {
      const WordAnalysis& reading = chosen[i];
      lemma = codec.Output(reading.Lemma);
      upos = reading.Upos;
      xpos = Column(reading.Feat("Screeve"));
      feats = reading.FeatsText();
    } else {
      upos = piece.What == Kind::Mark ? "PUNCT" : piece.What == Kind::Number ? "NUM" : "X";
    }
    // The tokens and their SpaceAfter=No give the sentence's text line back.
    const bool joined =
        i + 1 < pieces.size() && pieces[i + 1].End - pieces[i + 1].Written.size() == piece.End;
    block += std::to_string(i + 1) + "\t" + piece.Written + "\t" + Column(lemma) + "\t" + upos +
             "\t" + xpos + "\t" + feats + "\t_\t_\t_\t" + (joined ? "SpaceAfter=No" : "_") + "\n";
  }
  return block + "\n";
}

int Tag(const std::vector<std::string>& files, const TagSettings& settings, std::istream& in,
        std::ostream& out, std::ostream& err) {
  // Every sentence of every file, in order; the files that cannot be read are reported.
  std::vector<std::string> sentences;
  int status = 0;
  for (const std::string& file : files) {
    try {
      const std::string text = ReadInput(file, in);
      if (!settings.Internal) ValidateUtf8(text);
      for (std::string& sentence :
           SplitSentences(settings.Internal ? text : WithoutByteOrderMark(text))) {
        sentences.push_back(std::move(sentence));
      }
    } catch (const Utf8Error& error) {
      err << "zelvorin: " << DisplayName(file) << ": " << error.what() << '\n';
      status = 2;
    } catch (const std::runtime_error& error) {
      err << "zelvorin: " << error.what() << '\n';
      status = 2;
    }
  }
  if (sentences.empty()) return status;

  // Blocks of sentences go to the threads as they become free; each block's text is
  // written in order once all are done.
  constexpr size_t kBlock = 64;
  const size_t blocks = (sentences.size() + kBlock - 1) / kBlock;
  std::vector<std::string> results(blocks);
  const size_t threads =
      std::clamp<size_t>(static_cast<size_t>(std::max(settings.Jobs, 1)), 1, blocks);
  std::atomic<size_t> next{0};
  std::vector<std::string> failures(threads);
  // One lexicon for all threads, each with an engine context of its own over it. The
  // analyses do not read the personal dictionary.
  std::shared_ptr<const TLexicon> lexicon;
  try {
    lexicon = OpenLexicon(settings.ConfigPath);
  } catch (const std::exception& error) {
    err << "zelvorin: " << error.what() << '\n';
    return 2;
  }
  const auto work = [&](size_t worker) {
    try {
      auto engine = std::make_unique<TGeorgian>(lexicon);
      const TextCodec codec(engine->Config(), settings.Internal);
      WordReadings readings(*engine);
      for (size_t b; (b = next.fetch_add(1)) < blocks;) {
        const size_t end = std::min(sentences.size(), (b + 1) * kBlock);
        for (size_t s = b * kBlock; s < end; ++s)
          results[b] += TagSentence(readings, codec, sentences[s], s + 1);
      }
    } catch (const std::exception& error) {
      failures[worker] = error.what();
      next = blocks;
    }
  };
  if (threads == 1) {
    work(0);
  } else {
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(work, t);
    for (std::thread& thread : pool) thread.join();
  }
  for (const std::string& failure : failures) {
    if (failure.empty()) continue;
    err << "zelvorin: " << failure << '\n';
    return 2;
  }
  for (const std::string& result : results) out << result;
  return status;
}

}  // namespace zelvorin::cli
