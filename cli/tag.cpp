// zelvorin tag (see tag.h).
#include "cli/tag.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "cli/input.h"
#include "cli/setup.h"
#include "cli/spool.h"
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

// The particles of reported speech that follow a word after a hyphen (მოვალ-მეთქი).
bool IsQuoteParticle(std::string_view word) { return word == "meTqi" || word == "Tqo"; }

// A number joined to letters by a hyphen: the ordinal with me- (me-20), or a cardinal
// with the case ending or postposition after it (10-ze, 1990-iani, 2-jer), whose case
// the case table gives.
WordAnalysis NumberReading(const TGeorgian& engine, const std::string& word) {
  WordAnalysis r;
  r.Upos = "NUM";
  r.Lemma = word;
  const size_t hyphen = word.rfind('-');
  const bool ordinal = word.starts_with("me-");
  if (!ordinal && hyphen != std::string::npos) {
    static constexpr const char* kCases[] = {"Nom", "Erg", "Dat", "Gen", "Ins", "Ess", "Voc"};
    const std::string letter = engine.CaseOfEnding(word.substr(hyphen + 1));
    r.Lemma = word.substr(0, hyphen);
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'g')
      r.Feats.emplace_back("Case", kCases[letter[0] - 'a']);
  }
  r.Feats.emplace_back("NumType", ordinal ? "Ord" : "Card");
  return r;
}

// The longest abbreviation that takes a case ending after a hyphen (აშშ-ში, ეუთო-ს).
constexpr size_t kLongestAbbreviation = 5;

bool Touches(const Piece& before, const Piece& after) {
  return after.End - after.Written.size() == before.End;
}

// Words joined by hyphens are one word, as Georgian writes its pair and repeated words
// (ნელ-ნელა, ჭამა-სმა, ორი-სამი); its Word keeps the hyphens. A particle of reported
// speech is a word of its own, with its hyphen before it (-მეთქი, Word "-meTqi").
std::vector<Piece> JoinHyphenated(std::vector<Piece> pieces) {
  const auto part = [](const Piece& p) { return p.What == Kind::Word || p.What == Kind::Number; };
  std::vector<Piece> out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& piece = pieces[i];
    const bool hyphen = piece.What == Kind::Mark && piece.Written == "-" && i + 1 < pieces.size() &&
                        part(pieces[i + 1]) && Touches(piece, pieces[i + 1]);
    if (hyphen && pieces[i + 1].What == Kind::Word && IsQuoteParticle(pieces[i + 1].Word)) {
      Piece& next = pieces[++i];
      out.push_back({Kind::Word, "-" + next.Written, "-" + next.Word, next.End});
    } else if (hyphen && !out.empty() && part(out.back()) && Touches(out.back(), piece) &&
               out.back().Written.front() != '-' &&
               (out.back().What == Kind::Word || pieces[i + 1].What == Kind::Word)) {
      // Words and numbers joined by hyphens (მე-20 the ordinal, 10-ზე a number with its
      // case ending) are one word too; the digits are the same in every coding.
      Piece& next = pieces[++i];
      Piece& joined = out.back();
      if (joined.What == Kind::Number) joined.Word = joined.Written;
      joined.Written += "-" + next.Written;
      joined.Word += "-" + (next.What == Kind::Number ? next.Written : next.Word);
      joined.What = Kind::Word;
      joined.End = next.End;
    } else {
      out.push_back(std::move(piece));
    }
  }
  return out;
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
  return JoinHyphenated(std::move(pieces));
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
  std::vector<WordAnalysis> readings;
  if (word.starts_with('-')) {
    // The enclitic particle of reported speech after its hyphen.
    const std::string particle = word.substr(1);
    readings = TaggingReadings(particle, AnalyseWordValues(engine_, particle));
    for (WordAnalysis& r : readings) r.Upos = "PART";
  } else if (std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    readings.push_back(NumberReading(engine_, word));
  } else if (const size_t hyphen = word.rfind('-'); hyphen != std::string::npos) {
    // A hyphenated word is read as its last part, which takes the endings, with the parts
    // before it in its lemma (შაბათ-კვირის: შაბათ-კვირა).
    const std::string last = word.substr(hyphen + 1);
    const std::string first = word.substr(0, hyphen);
    readings = TaggingReadings(last, AnalyseWordValues(engine_, last));
    for (WordAnalysis& r : readings) r.Lemma = word.substr(0, hyphen + 1) + r.Lemma;
    // A case ending after the hyphen of a letter or an abbreviation (კ-მ, სსრკ-ში, ნატო-ს):
    // the name it stands for, in that case.
    // A word the lexicon knows before it (ნატო-ს) keeps its part of speech.
    const std::string letter = engine_.CaseOfEnding(last);
    if (first.find('-') == std::string::npos && first.size() <= kLongestAbbreviation &&
        last.size() <= 4 && letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'g') {
      static constexpr const char* kCases[] = {"Nom", "Erg", "Dat", "Gen", "Ins", "Ess", "Voc"};
      const std::vector<WordAnalysis> own = AnalyseWordValues(engine_, first);
      const auto nominal = std::find_if(own.begin(), own.end(), [](const WordAnalysis& r) {
        return r.Upos == "NOUN" || r.Upos == "PROPN";
      });
      if (own.empty() || nominal != own.end()) {
        WordAnalysis name;
        name.Upos = own.empty() ? "PROPN" : nominal->Upos;
        name.Lemma = first;
        name.Feats.emplace_back("Case", kCases[letter[0] - 'a']);
        readings.assign(1, std::move(name));
      }
    }
  } else {
    readings = TaggingReadings(word, AnalyseWordValues(engine_, word));
  }
  if (known_.size() >= kMaxRemembered) known_.clear();
  return known_.emplace(word, std::move(readings)).first->second;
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

namespace {

// The engines of the threads, over one lexicon, kept from part to part of the inputs.
// One batch of sentences is tagged at a time, while the caller reads the next part and
// writes the one before.
class Taggers {
 public:
  Taggers(std::shared_ptr<const TLexicon> lexicon, size_t count, bool internal) {
    for (size_t t = 0; t < count; ++t) {
      workers_.push_back(std::make_unique<Worker>(lexicon, internal));
    }
  }
  Taggers(const Taggers&) = delete;
  Taggers& operator=(const Taggers&) = delete;
  ~Taggers() { Join(); }

  // Starts on the sentences, numbered from first; the batch before must have been
  // taken with Wait. Blocks of sentences go to the threads as they become free; with one
  // thread the batch is tagged here and now.
  void Start(std::vector<std::string> sentences, size_t first) {
    sentences_ = std::move(sentences);
    first_ = first;
    blocks_ = (sentences_.size() + kBlock - 1) / kBlock;
    results_.assign(blocks_, std::string());
    failures_.assign(workers_.size(), std::string());
    next_ = 0;
    const size_t threads = std::min(workers_.size(), blocks_);
    if (threads <= 1) {
      Work(0);
    } else {
      for (size_t t = 0; t < threads; ++t) pool_.emplace_back([this, t] { Work(t); });
    }
  }

  // The CoNLL-U blocks of the batch started last, in order (none when none was started).
  // Throws TagFailure when a thread failed.
  std::vector<std::string> Wait() {
    Join();
    for (const std::string& failure : failures_) {
      if (!failure.empty()) throw TagFailure(failure);
    }
    sentences_.clear();
    return std::exchange(results_, {});
  }

  // A thread's failure, which ends the run (not just one file's report).
  struct TagFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

 private:
  static constexpr size_t kBlock = 64;

  struct Worker {
    Worker(std::shared_ptr<const TLexicon> lexicon, bool internal)
        : Engine(std::make_unique<TGeorgian>(std::move(lexicon))),
          Codec(Engine->Config(), internal),
          Readings(*Engine) {}
    std::unique_ptr<TGeorgian> Engine;  // the analyses do not read the personal dictionary
    TextCodec Codec;
    WordReadings Readings;
  };

  void Work(size_t t) {
    try {
      Worker& worker = *workers_[t];
      for (size_t b; (b = next_.fetch_add(1)) < blocks_;) {
        const size_t end = std::min(sentences_.size(), (b + 1) * kBlock);
        for (size_t s = b * kBlock; s < end; ++s) {
          results_[b] += TagSentence(worker.Readings, worker.Codec, sentences_[s], first_ + s);
        }
      }
    } catch (const std::exception& error) {
      failures_[t] = error.what();
      next_ = blocks_;
    }
  }

  void Join() {
    for (std::thread& thread : pool_) thread.join();
    pool_.clear();
  }

  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::thread> pool_;
  std::vector<std::string> sentences_;
  size_t first_ = 1;
  size_t blocks_ = 0;
  std::atomic<size_t> next_{0};
  std::vector<std::string> results_;
  std::vector<std::string> failures_;
};

// Reads an input in parts that end where a sentence does (LastSentenceCut), of about
// size bytes each; a part without such a place grows until it has one or the input ends.
class SentenceParts {
 public:
  SentenceParts(Input& input, const std::string& file, size_t size)
      : input_(input), file_(file), size_(size) {}

  // The next part and its offset in the input; false at the end.
  bool Next(std::string& part, size_t& offset) {
    size_t cut = 0;
    for (size_t searched = 0; !eof_;) {
      Fill(buffer_.size() + size_);
      cut = LastSentenceCut(std::string_view(buffer_).substr(searched));
      if (cut > 0) {
        cut += searched;
        break;
      }
      // No place to cut yet: the next search need not go back further than a line or
      // a mark and its white space before the end.
      searched = buffer_.size() > 2 ? buffer_.size() - 2 : 0;
    }
    if (eof_) cut = buffer_.size();
    if (cut == 0) return false;
    part.assign(buffer_, 0, cut);
    buffer_.erase(0, cut);
    offset = offset_;
    offset_ += cut;
    return true;
  }

 private:
  void Fill(size_t wanted) { eof_ = eof_ || !FillBuffer(input_, file_, buffer_, wanted); }

  Input& input_;
  const std::string& file_;
  size_t size_;
  std::string buffer_;
  bool eof_ = false;
  size_t offset_ = 0;
};

}  // namespace

int Tag(const std::vector<std::string>& files, const TagSettings& settings, std::istream& in,
        std::ostream& out, std::ostream& err) {
  const size_t threads = static_cast<size_t>(std::max(settings.Jobs, 1));
  std::optional<Taggers> taggers;
  // Sentences are numbered across the files; a file that cannot be read, or is not
  // UTF-8 somewhere, is reported and gives no sentence, so its output is held back
  // until its end.
  size_t numbered = 0;
  int status = 0;
  for (const std::string& file : files) {
    const size_t before = numbered;
    bool failed = false;
    Spool held;
    try {
      Input input = OpenInput(file, in);
      // A file known to be UTF-8 is written as it is annotated; anything else is held
      // back until its end.
      const bool direct = !settings.Internal && ValidateFile(input, file);
      const auto write = [&](const std::vector<std::string>& blocks) {
        for (const std::string& block : blocks) {
          if (direct) {
            out << block;
          } else {
            held.Append(block);
          }
        }
      };
      // The threads wait for each other at the end of every part, so a part holds
      // many blocks of sentences for each.
      SentenceParts parts(input, file, std::max<size_t>(settings.PartBytes, 1) * threads);
      std::string part;
      size_t offset = 0;
      while (parts.Next(part, offset)) {
        std::string_view text = part;
        if (!settings.Internal) {
          if (!direct) ValidateUtf8(text, offset);
          if (offset == 0) text = WithoutByteOrderMark(text);
        }
        std::vector<std::string> sentences = SplitSentences(text);
        if (sentences.empty()) continue;
        if (!taggers) {
          // One lexicon for all threads, each with an engine context of its own over
          // it, opened once there is something to tag.
          std::shared_ptr<const TLexicon> lexicon;
          try {
            lexicon = OpenLexicon(settings.ConfigPath);
          } catch (const std::exception& error) {
            throw Taggers::TagFailure(error.what());
          }
          taggers.emplace(std::move(lexicon), threads, settings.Internal);
        }
        // The part before is written while this one is tagged.
        const std::vector<std::string> done = taggers->Wait();
        const size_t first = numbered + 1;
        numbered += sentences.size();
        taggers->Start(std::move(sentences), first);
        write(done);
      }
      if (taggers) write(taggers->Wait());
      held.CopyTo(out);
    } catch (const Taggers::TagFailure& failure) {
      err << "zelvorin: " << failure.what() << '\n';
      return 2;
    } catch (const Utf8Error& error) {
      err << "zelvorin: " << DisplayName(file) << ": " << error.what() << '\n';
      failed = true;
    } catch (const std::runtime_error& error) {
      err << "zelvorin: " << error.what() << '\n';
      failed = true;
    }
    if (failed) {
      // The file gives nothing: the batch under way is dropped with its numbers.
      numbered = before;
      status = 2;
      try {
        if (taggers) taggers->Wait();
      } catch (const Taggers::TagFailure& failure) {
        err << "zelvorin: " << failure.what() << '\n';
        return 2;
      }
    }
  }
  return status;
}

}  // namespace zelvorin::cli
