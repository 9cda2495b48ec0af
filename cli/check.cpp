// zelvorin check as a stream: the reader cuts each input into pieces of lines, worker
// threads check the pieces side by side, and the reports are written in input order.
// A file's report is held back (in memory, or in a temporary file when it grows) until
// the file has been read to its end, since an error anywhere in it (bad UTF-8) replaces
// the whole report by the error, as when the whole file was read first.
#include "cli/check.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "cli/app.h"
#include "cli/input.h"
#include "cli/progress.h"
#include "cli/setup.h"
#include "cli/speller.h"
#include "cli/spool.h"
#include "engine/georgian.h"
#include "text/hyphenation.h"
#include "text/json.h"
#include "text/utf8.h"

namespace zelvorin::cli {
namespace {

// A piece of one input: whole lines, or part of a line that is longer than a piece.
struct Piece {
  std::string Text;
  size_t Byte = 0;    // offset of Text[0] in the input
  size_t Line = 1;    // number of the line Text begins in
  size_t Column = 0;  // characters of that line before Text[0]
};

// The report of one piece.
struct PieceReport {
  std::string Entries;  // report lines, or JSON entries each preceded by a comma
  size_t Words = 0;
  bool Misspelt = false;
  std::optional<std::string> Error;       // what went wrong, for the JSON report
  std::optional<std::string> NamedError;  // the same for standard error
};

// The misspellings' suggestions, remembered for all workers, since texts repeat their
// misspellings as they repeat their words and suggestions are the dearest part of a
// check; forgotten all at once when there are many.
class SuggestionMemory {
 public:
  static constexpr size_t kMost = size_t{1} << 14;

  std::optional<std::vector<std::string>> Find(const std::string& word) {
    const std::lock_guard<std::mutex> hold(lock_);
    const auto known = suggestions_.find(word);
    if (known == suggestions_.end()) return std::nullopt;
    return known->second;
  }

  void Keep(const std::string& word, const std::vector<std::string>& suggestions) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (suggestions_.size() >= kMost) suggestions_.clear();
    suggestions_.emplace(word, suggestions);
  }

 private:
  std::mutex lock_;
  std::unordered_map<std::string, std::vector<std::string>> suggestions_;
};

// One checking thread's engine and speller.
class Worker {
 public:
  // engine: this worker's own context (the engine keeps scratch state per call).
  Worker(std::unique_ptr<TGeorgian> engine, const CheckOptions& options, SuggestionMemory& memory)
      : engine_(std::move(engine)),
        options_(options),
        memory_(memory),
        codec_(engine_->Config(), options.Internal),
        speller_(*engine_, options.AllowAnalysis),
        suggester_(*engine_, Ranking(options)) {}

  PieceReport Check(const Piece& piece, const std::string& name) {
    PieceReport report;
    try {
      if (!options_.Internal) ValidateUtf8(piece.Text, piece.Byte);
      // The words of the whole piece first, so that the speller can ask for the memory
      // of a word's lookup a few words before it checks the word: a piece of short lines
      // (a word list) would otherwise wait for memory at every word in turn.
      tokens_.clear();
      places_.clear();
      ForEachLine(piece.Text, [&](std::string_view line, size_t offset, size_t number) {
        const size_t lineNumber = piece.Line + number - 1;
        const size_t columns = number == 1 ? piece.Column : 0;
        const size_t first = tokens_.size();
        codec_.AppendTokens(line, piece.Byte + offset, tokens_);
        for (size_t t = first; t < tokens_.size(); ++t) {
          places_.push_back(
              {lineNumber, tokens_[t].Column + columns + 1, piece.Byte + offset + tokens_[t].Byte});
        }
      });
      report.Words = tokens_.size();
      for (size_t w = 0; w < tokens_.size(); ++w) {
        if (w + kAhead < tokens_.size()) speller_.Prefetch(tokens_[w + kAhead].Word);
        if (speller_.Check(tokens_[w].Word).Kind != Verdict::Misspelt) continue;
        report.Misspelt = true;
        const Place& place = places_[w];
        Report(tokens_[w], name, place.Line, place.Column, place.Byte, report.Entries);
      }
    } catch (const Utf8Error& error) {
      report.Error = error.what();
      report.NamedError = name + ": " + error.what();
    } catch (const std::exception& error) {
      report.Error = report.NamedError = error.what();
    }
    return report;
  }

 private:
  static RankingSettings Ranking(const CheckOptions& options) {
    RankingSettings ranking = options.Ranking;
    // Without the analysis the words one edit away that only it accepts are not offered.
    ranking.SingleEdits = ranking.SingleEdits && options.AllowAnalysis;
    return ranking;
  }

  std::vector<std::string> Suggestions(const Token& token) {
    const std::string word = RemoveHyphens(token.Word);
    if (!options_.Suggest || word.size() > kLongestWord) return {};
    if (std::optional<std::vector<std::string>> known = memory_.Find(word)) return *known;
    std::vector<std::string> suggestions = suggester_.Suggestions(word);
    memory_.Keep(word, suggestions);
    return suggestions;
  }

  void Report(const Token& token, const std::string& name, size_t line, size_t column, size_t byte,
              std::string& out) {
    const std::vector<std::string> suggestions = Suggestions(token);
    if (options_.Json) {
      out += ",{\"line\":" + std::to_string(line) + ",\"column\":" + std::to_string(column) +
             ",\"byte\":" + std::to_string(byte) + ",\"word\":" + JsonString(token.Written) +
             ",\"suggestions\":[";
      for (size_t s = 0; s < suggestions.size(); ++s) {
        if (s > 0) out += ',';
        out += JsonString(codec_.Output(suggestions[s], token));
      }
      out += "]}";
      return;
    }
    // Piece by piece: a long word is not copied into a temporary first.
    out.append(name).append(":").append(std::to_string(line)).append(":");
    out.append(std::to_string(column)).append(": ").append(token.Written);
    for (size_t s = 0; s < suggestions.size(); ++s) {
      out += (s == 0 ? ": " : ", ") + codec_.Output(suggestions[s], token);
    }
    out += '\n';
  }

  // The place of a word of a piece in the input, as the report gives it.
  struct Place {
    size_t Line = 0;
    size_t Column = 0;  // from 1, in characters
    size_t Byte = 0;
  };
  // How many words ahead the speller is told of a word it is to check.
  static constexpr size_t kAhead = 8;

  std::unique_ptr<TGeorgian> engine_;
  const CheckOptions& options_;
  SuggestionMemory& memory_;
  // The words of the piece being checked and their places.
  std::vector<Token> tokens_;
  std::vector<Place> places_;
  TextCodec codec_;
  Speller speller_;
  Suggester suggester_;
};

// Cuts an input into pieces: up to the last line end within a piece's size; in a line
// longer than that, after the last byte within it that no word goes on over (an ASCII
// character that is neither a letter nor a hyphenation mark); else at the first such
// place after it, however far that is.
class PieceReader {
 public:
  PieceReader(Input& input, const std::string& file, const CheckOptions& options,
              const TGeoConfig& config)
      : input_(input),
        file_(file),
        size_(options.PieceSize),
        internal_(options.Internal),
        config_(config) {}

  // The next piece, or nothing at the end of the input.
  std::optional<Piece> Next() {
    Fill(size_);
    if (buffer_.empty()) return std::nullopt;
    size_t cut = FindCut();
    while (cut == std::string::npos) {
      const size_t searched = buffer_.size();
      Fill(buffer_.size() + size_);
      cut = FindCut(searched);
      if (eof_ && cut == std::string::npos) cut = buffer_.size();
    }
    Piece piece;
    if (cut == buffer_.size()) {
      piece.Text = std::move(buffer_);  // a long line that filled the buffer is not copied
      buffer_ = std::string();
    } else {
      piece.Text = buffer_.substr(0, cut);
      buffer_.erase(0, cut);
    }
    piece.Byte = byte_;
    piece.Line = line_;
    piece.Column = column_;
    Advance(piece.Text);
    return piece;
  }

  size_t Offset() const { return byte_; }

 private:
  void Fill(size_t wanted) { eof_ = eof_ || !FillBuffer(input_, file_, buffer_, wanted); }

  bool NoWordGoesOn(unsigned char b) const {
    if (b >= 0x80 || IsHyphenationMark(b)) return false;
    const int letter = config_.InternalLetter(b);
    return !internal_ || letter < 1 || letter > kAlphabetLetters;
  }

  // Where the piece ends within the first size_ bytes, or past from when there is none
  // there; npos when the buffer holds no such place.
  size_t FindCut(size_t from = 0) const {
    if (eof_ && buffer_.size() <= size_) return buffer_.size();
    if (from == 0) {
      const size_t window = std::min(size_, buffer_.size());
      const size_t end = buffer_.rfind('\n', window - 1);
      if (end != std::string::npos) return end + 1;
      for (size_t p = window; p-- > 0;) {
        if (NoWordGoesOn(static_cast<unsigned char>(buffer_[p]))) return p + 1;
      }
      from = window;
    }
    for (size_t p = from; p < buffer_.size(); ++p) {
      if (NoWordGoesOn(static_cast<unsigned char>(buffer_[p]))) return p + 1;
    }
    return std::string::npos;
  }

  // Moves the position past text: its line ends, and the characters of its last line.
  void Advance(std::string_view text) {
    byte_ += text.size();
    const size_t lastEnd = text.rfind('\n');
    if (lastEnd != std::string_view::npos) {
      line_ += static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
      column_ = 0;
      text.remove_prefix(lastEnd + 1);
    }
    // A byte-order mark at the start of the input takes no column.
    if (!internal_ && byte_ == text.size() && text.starts_with("\xEF\xBB\xBF")) {
      text.remove_prefix(3);
    }
    if (internal_) {
      column_ += text.size();
    } else {
      // A character of UTF-8 begins at every byte that does not continue one.
      column_ += static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      }));
    }
  }

  Input& input_;
  const std::string& file_;
  size_t size_;
  bool internal_;
  const TGeoConfig& config_;
  std::string buffer_;
  bool eof_ = false;
  size_t byte_ = 0;
  size_t line_ = 1;
  size_t column_ = 0;
};

// A piece on its way through a worker.
struct Job {
  Piece Work;
  std::string Name;  // the input's, for the report lines
  PieceReport Report;
  // Set by the worker under the pool's lock once Report is written; the reader polls it
  // without the lock, so it is atomic (and Wait takes the lock before Report is read).
  std::atomic<bool> Done{false};
};

// The worker threads and the pieces waiting for them.
class WorkerPool {
 public:
  explicit WorkerPool(const CheckOptions& options) {
    // One lexicon for all: the first engine loads it with the personal dictionary, the
    // others are contexts over it with the same custom words.
    std::unique_ptr<TGeorgian> first = OpenEngine(options.ConfigPath);
    workers_.resize(options.Jobs);
    for (size_t w = 1; w < options.Jobs; ++w) {
      auto engine = std::make_unique<TGeorgian>(first->Lexicon());
      engine->CustomWords = first->CustomWords;
      workers_[w] = std::make_unique<Worker>(std::move(engine), options, memory_);
    }
    workers_[0] = std::make_unique<Worker>(std::move(first), options, memory_);
    for (std::unique_ptr<Worker>& worker : workers_) {
      threads_.emplace_back([this, &worker] { Serve(*worker); });
    }
  }

  ~WorkerPool() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
    }
    waiting_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Submit(std::shared_ptr<Job> job) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      queue_.push_back(std::move(job));
    }
    waiting_.notify_one();
  }

  void Wait(const Job& job) {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [&] { return job.Done.load(); });
  }

 private:
  void Serve(Worker& worker) {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> hold(lock_);
        waiting_.wait(hold, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      PieceReport report = worker.Check(job->Work, job->Name);
      {
        const std::lock_guard<std::mutex> hold(lock_);
        job->Report = std::move(report);
        std::string().swap(job->Work.Text);  // the piece is done with
        job->Done = true;
      }
      done_.notify_all();
    }
  }

  SuggestionMemory memory_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::thread> threads_;
  std::mutex lock_;
  std::condition_variable waiting_;
  std::condition_variable done_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
};

// The report of one file as its pieces come back in order.
struct FileReport {
  Spool Entries;
  size_t Words = 0;
  bool Misspelt = false;
  std::optional<std::string> Error;
  std::optional<std::string> NamedError;

  // The first error of a file replaces its report.
  void Fail(std::string error, std::string named) {
    if (Error) return;
    Error = std::move(error);
    NamedError = std::move(named);
    Entries.Clear();
  }

  void Add(PieceReport& piece, bool json) {
    if (Error) return;
    if (piece.Error) return Fail(std::move(*piece.Error), std::move(*piece.NamedError));
    Words += piece.Words;
    Misspelt = Misspelt || piece.Misspelt;
    std::string_view entries = piece.Entries;
    // JSON entries are joined by commas: the first of the file has none before it.
    if (json && Entries.Empty() && !entries.empty()) entries.remove_prefix(1);
    try {
      Entries.Append(entries);
    } catch (const std::exception& error) {
      Fail(error.what(), error.what());
    }
  }
};

}  // namespace

int CheckFiles(const CheckOptions& options, const std::vector<std::string>& files, std::istream& in,
               std::ostream& out, std::ostream& err) {
  const TGeoConfig config = LoadConfig(options.ConfigPath);
  WorkerPool pool(options);
  // Four pieces for each worker: one it checks, the others waiting, so that a slow piece
  // at the head of the order does not leave the others idle.
  const size_t inFlight = 4 * options.Jobs;
  bool misspelt = false;
  bool failed = false;
  if (options.Json) out << "{\"files\":[";
  for (size_t f = 0; f < files.size(); ++f) {
    const std::string name = DisplayName(files[f]);
    FileReport report;
    std::deque<std::shared_ptr<Job>> jobs;
    std::optional<ProgressBar> progress;
    const auto finishFirst = [&] {
      pool.Wait(*jobs.front());
      report.Add(jobs.front()->Report, options.Json);
      jobs.pop_front();
    };
    try {
      Input input = OpenInput(files[f], in);
      const size_t total = input.Size.value_or(0);
      progress.emplace("checking " + name, total, WantsProgress(total));
      PieceReader reader(input, files[f], options, config);
      while (!report.Error) {
        std::optional<Piece> piece = reader.Next();
        if (!piece) break;
        auto job = std::make_shared<Job>();
        job->Work = std::move(*piece);
        job->Name = name;
        jobs.push_back(job);
        pool.Submit(std::move(job));
        while (jobs.size() >= inFlight || (!jobs.empty() && jobs.front()->Done)) finishFirst();
        progress->Update(reader.Offset());
      }
    } catch (const std::exception& error) {
      report.Fail(error.what(), error.what());
    }
    while (!jobs.empty()) finishFirst();
    progress.reset();
    if (options.Json) out << (f == 0 ? "" : ",") << "{\"file\":" << JsonString(name);
    if (report.Error) {
      failed = true;
      err << "zelvorin: " << *report.NamedError << '\n';
      if (options.Json) out << ",\"error\":" << JsonString(*report.Error) << '}';
      continue;
    }
    misspelt = misspelt || report.Misspelt;
    if (options.Json) out << ",\"words\":" << report.Words << ",\"misspelt\":[";
    report.Entries.CopyTo(out);
    if (options.Json) out << "]}";
  }
  if (options.Json) out << "]}\n";
  return failed ? kExitError : misspelt ? kExitMisspelt : kExitOk;
}

}  // namespace zelvorin::cli
