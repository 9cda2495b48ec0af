// The Speller over a shared lexicon, with one engine context for each call in flight.
#include "api/speller.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "cli/personal_dictionary.h"
#include "cli/setup.h"
#include "engine/georgian.h"
#include "engine/ranking.h"
#include "text/coded_hyphenation.h"
#include "text/hyphenation.h"
#include "text/module_location.h"
#include "text/typesetting_hyphenation.h"
#include "text/utf8.h"

namespace zelvorin {

std::string InstalledConfigPath() {
  std::string beside = ConfigBesideThisModule();
  return beside.empty() ? cli::BundledConfigPath() : beside;
}

namespace {

// A word as the queries take it: its internal coding without hyphenation marks, and
// whether it was written in capitals.
struct ParsedWord {
  std::string Internal;
  bool AllCapitals = false;
};

// Nothing when the text is not one word. Throws Utf8Error for bad UTF-8.
std::optional<ParsedWord> ParseWord(const TextCodec& codec, std::string_view text) {
  const std::vector<Token> tokens = codec.Tokens(text);
  if (tokens.size() != 1 || tokens[0].Written.size() != text.size()) return std::nullopt;
  return ParsedWord{RemoveHyphens(tokens[0].Word), tokens[0].AllCapitals};
}

}  // namespace

// One caller's engine with its suggester, and the version of the personal words it holds.
struct Speller::Context {
  explicit Context(std::shared_ptr<const TLexicon> lexicon)
      : Engine(std::move(lexicon)), Ranked(Engine, RankingSettings{}) {}
  TGeorgian Engine;
  Suggester Ranked;
  uint64_t WordsVersion = 0;
};

// A small set of contexts, each taken by one call at a time. A thread goes back to the
// slot it had last, so that threads settle on slots of their own and do not meet on a
// lock. When every slot is taken the call gets a context of its own.
class Speller::Contexts {
  struct alignas(64) Slot {
    std::atomic<bool> Busy{false};
    std::unique_ptr<Context> Held;
  };

 public:
  // The personal dictionary is read into the writer's list; when it cannot be created or
  // read, the speller works without it and AddWord says why it cannot save.
  Contexts(std::shared_ptr<const TLexicon> lexicon, size_t slots,
           const std::optional<std::string>& dictionary)
      : lexicon_(std::move(lexicon)),
        slots_(std::make_unique<Slot[]>(slots)),
        count_(slots),
        writer_(lexicon_) {
    try {
      dictionary_ = std::make_unique<cli::PersonalDictionary>(
          writer_, dictionary ? *dictionary : cli::PersonalDictionaryPath());
      cli::EnsureFileExists(dictionary_->Path());
      dictionary_->Load();
    } catch (const std::exception& error) {
      dictionary_.reset();
      dictionaryError_ = error.what();
    }
    // Every context starts from the lexicon's empty list, and takes the writer's.
    version_ = 1;
  }

  // A context that holds the personal words of the latest version.
  class Lease {
   public:
    explicit Lease(Contexts& contexts) {
      slot_ = contexts.Take();
      if (slot_ == nullptr) {
        own_ = std::make_unique<Context>(contexts.lexicon_);
        context_ = own_.get();
      } else {
        if (!slot_->Held) slot_->Held = std::make_unique<Context>(contexts.lexicon_);
        context_ = slot_->Held.get();
      }
      contexts.Refresh(*context_);
    }
    ~Lease() {
      if (slot_ != nullptr) slot_->Busy.store(false, std::memory_order_release);
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Context& operator*() const { return *context_; }

   private:
    Slot* slot_ = nullptr;
    std::unique_ptr<Context> own_;
    Context* context_ = nullptr;
  };

  void AddWord(const std::string& word) {
    const std::lock_guard lock(wordsMutex_);
    // The version moves on even when the save fails: the word joined the list first.
    struct Publish {
      std::atomic<uint64_t>& Version;
      ~Publish() { Version.fetch_add(1, std::memory_order_release); }
    } publish{version_};
    if (dictionary_ == nullptr) {
      writer_.AddCustomWord(word);
      throw std::runtime_error("the word cannot be saved: " + dictionaryError_);
    }
    dictionary_->Add({word});
  }

 private:
  Slot* Take() {
    thread_local size_t hint = std::hash<std::thread::id>{}(std::this_thread::get_id());
    for (size_t i = 0; i < count_; ++i) {
      const size_t s = (hint + i) % count_;
      Slot& slot = slots_[s];
      if (!slot.Busy.load(std::memory_order_relaxed) &&
          !slot.Busy.exchange(true, std::memory_order_acquire)) {
        hint = s;
        return &slot;
      }
    }
    return nullptr;
  }

  void Refresh(Context& context) {
    if (context.WordsVersion == version_.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(wordsMutex_);
    context.Engine.CustomWords = writer_.CustomWords;
    context.WordsVersion = version_.load(std::memory_order_relaxed);
  }

  std::shared_ptr<const TLexicon> lexicon_;
  std::unique_ptr<Slot[]> slots_;
  size_t count_;
  // The personal words: the writer's list is the one the dictionary fills, AddWord
  // changes and the contexts copy; version_ counts its changes.
  std::mutex wordsMutex_;
  TGeorgian writer_;
  std::unique_ptr<cli::PersonalDictionary> dictionary_;
  std::string dictionaryError_;
  std::atomic<uint64_t> version_{0};
};

template <class F>
auto Speller::WithContext(F&& f) const {
  const Contexts::Lease lease(*contexts_);
  return f(*lease);
}

Speller::Speller(const SpellerOptions& options) {
  const std::string configPath =
      options.ConfigPath.empty() ? InstalledConfigPath() : options.ConfigPath;
  // The personal dictionary is the tool's file, which the contexts keep in their lists.
  EngineFiles files;
  files.UseCustomDictionary = false;
  lexicon_ = std::make_shared<const TLexicon>(cli::LoadConfig(configPath), std::move(files));
  codec_ = std::make_unique<TextCodec>(lexicon_->Config(), false);
  const size_t threads = std::max<size_t>(std::thread::hardware_concurrency(), 8);
  contexts_ = std::make_unique<Contexts>(lexicon_, 2 * threads, options.PersonalDictionary);
}

Speller::~Speller() = default;

bool Speller::Check(std::string_view word) const {
  const TextCodec& codec = *codec_;
  const std::optional<ParsedWord> parsed = ParseWord(codec, word);
  if (!parsed) return false;
  return WithContext([&](Context& c) { return c.Engine.AcceptsWord(parsed->Internal, 1, 1); });
}

std::vector<std::string> Speller::Suggest(std::string_view word, size_t max) const {
  const TextCodec& codec = *codec_;
  const std::optional<ParsedWord> parsed = ParseWord(codec, word);
  if (!parsed || max == 0) return {};
  std::vector<std::string> found =
      WithContext([&](Context& c) { return c.Ranked.Suggestions(parsed->Internal, max); });
  for (std::string& s : found) s = codec.Output(s, parsed->AllCapitals);
  return found;
}

std::vector<WordAnalysis> Speller::Analyse(std::string_view word) const {
  const TextCodec& codec = *codec_;
  const std::optional<ParsedWord> parsed = ParseWord(codec, word);
  if (!parsed) return {};
  std::vector<WordAnalysis> analyses =
      WithContext([&](Context& c) { return AnalyseWordValues(c.Engine, parsed->Internal); });
  // The part of speech and the features are names of the conventions, not Georgian text.
  for (WordAnalysis& a : analyses) {
    a.Lemma = codec.Output(a.Lemma);
    a.Stem = codec.Output(a.Stem);
    for (std::string& piece : a.Pieces) piece = codec.Output(piece);
    for (std::string& label : a.Labels) label = codec.Output(label);
  }
  return analyses;
}

std::string Speller::AnalysisJson(std::string_view word) const {
  const TextCodec& codec = *codec_;
  const std::optional<ParsedWord> parsed = ParseWord(codec, word);
  if (!parsed) return zelvorin::AnalysisJson(codec, word, false, {});
  return WithContext([&](Context& c) {
    const bool correct = c.Engine.AcceptsWord(parsed->Internal, 1, 1);
    return zelvorin::AnalysisJson(codec, word, correct,
                                  AnalyseWordValues(c.Engine, parsed->Internal));
  });
}

std::string Speller::Hyphenate(std::string_view text, std::string_view mark) const {
  // The tool's default rule, that of Georgian typesetting.
  return HyphenateCodedText(*codec_, text, mark,
                            [](std::string_view w) { return HyphenateForTypesetting(w); });
}

SyntaxReport Speller::Syntax(std::string_view sentence) const {
  const TextCodec& codec = *codec_;
  // Only Georgian words can take a role; the marks between them cut the clauses.
  const std::string words = codec.SentenceText(sentence);
  return WithContext([&](Context& c) {
    const TGeorgian::SentenceRoles roles = c.Engine.AnalyseSentence(words);
    const auto word = [&](const std::optional<size_t>& role) -> std::optional<std::string> {
      if (!role) return std::nullopt;
      return codec.Output(roles.RoleWord(*role));
    };
    // As CheckSentence reports them (an object also where the subject is left out).
    SyntaxReport report;
    report.Predicate = word(roles.Predicate);
    report.Subject = word(roles.Subject);
    report.DirectObject = word(roles.DirectObject);
    report.IndirectObject = word(roles.IndirectObject);
    return report;
  });
}

std::string Speller::Convert(std::string_view text, Coding from, Coding to) const {
  return cli::ConvertText(lexicon_->Config(), text, from, to);
}

void Speller::AddWord(std::string_view word) {
  const TextCodec& codec = *codec_;
  const std::optional<ParsedWord> parsed = ParseWord(codec, word);
  if (!parsed) throw std::invalid_argument("\"" + std::string(word) + "\" is not a Georgian word");
  contexts_->AddWord(parsed->Internal);
}

}  // namespace zelvorin
