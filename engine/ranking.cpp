// Ranking of suggestion candidates by the likeliest slip, and the single edits that the
// analysis accepts.
#include "engine/ranking.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <numeric>
#include <tuple>

#include "engine/georgian.h"
#include "text/geo_list.h"
#include "text/word_distance.h"

namespace zelvorin {

namespace {

// Whether longer is shorter with one character put in somewhere.
bool IsOneInsertion(std::string_view longer, std::string_view shorter) {
  if (longer.size() != shorter.size() + 1) return false;
  size_t i = 0;
  while (i < shorter.size() && longer[i] == shorter[i]) ++i;
  return longer.substr(i + 1) == shorter.substr(i);
}

// Row and position of a key on the Latin layout; the rows are staggered by a quarter and
// a half key.
bool KeyPlace(char c, int& row, double& x) {
  static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr double kStagger[] = {0.0, 0.25, 0.75};
  const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int r = 0; r < 3; ++r) {
    const size_t column = kRows[r].find(key);
    if (column != std::string_view::npos) {
      row = r;
      x = static_cast<double>(column) + kStagger[r];
      return true;
    }
  }
  return false;
}

}  // namespace

size_t CommonEndingLength(std::string_view a, std::string_view b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}

bool IsNeighbourSwap(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a[i] != a[i + 1] &&
         a.substr(i + 2) == b.substr(i + 2);
}

bool AreKeyboardNeighbours(char a, char b) {
  int rowA = 0, rowB = 0;
  double xA = 0, xB = 0;
  if (a == b || !KeyPlace(a, rowA, xA) || !KeyPlace(b, rowB, xB)) return false;
  if (rowA == rowB) return xA == xB || std::abs(xA - xB) == 1.0;
  return std::abs(rowA - rowB) == 1 && std::abs(xA - xB) < 1.0;
}

int SlipCost(Slip slip) {
  switch (slip) {
    case Slip::Same:
    case Slip::Swap:
    case Slip::Missing:
      return 0;
    case Slip::KeyWrong:
      return 6;
    case Slip::Wrong:
    case Slip::Extra:
      return 8;
    case Slip::Several:
      break;
  }
  return 24;
}

namespace {

// The commonest words of Georgian texts: conjunctions, particles, pronouns, the copula
// and the auxiliaries, the commonest adverbs and verb forms; no noun or adjective, whose
// other case forms texts write nearly as often. Sorted by their bytes for the binary
// search.
constexpr std::string_view kFrequentWords[] = {
    "Cans",     "CemTvis",  "Cemi",    "Cems",    "Cven",      "Cveni",    "SeeZlo",    "SeiZleba",
    "Semdeg",   "Sen",      "SenTvis", "Seni",    "Sens",      "SeuZlia",  "Soris",     "Tavi",
    "Tavis",    "Tavisi",   "Tavs",    "TiTqmis", "TiTqos",    "Tqva",     "Tqven",     "Tqveni",
    "Tu",       "Tumca",    "TviTon",  "Zalian",  "aRar",      "aTi",      "adre",      "akeTebs",
    "albaT",    "am",       "aman",    "amas",    "ambobs",    "amiT",     "amis",      "amitom",
    "an",       "anu",      "aq",      "aqvT",    "aqvs",      "ar",       "ara",       "araferi",
    "arasodes", "arian",    "aris",    "ase",     "aseve",     "asi",      "axla",      "bevri",
    "bolo",     "cota",     "cudad",   "dRes",    "da",        "dainaxa",  "daiwyo",    "darCa",
    "diax",     "egona",    "erT",     "erTad",   "erTi",      "es",       "fiqrobs",   "gaakeTa",
    "gaqvs",    "gareT",    "gaxda",   "ginda",   "guSin",     "gvaqvs",   "gvian",     "hkiTxa",
    "ho",       "hqonda",   "hyavda",  "hyavs",   "ici",       "icis",     "icoda",     "igi",
    "im",       "iman",     "imas",    "imiT",    "imis",      "imitom",   "iq",        "iqneba",
    "iqneboda", "is",       "ise",     "isev",    "isini",     "iyavi",    "iyo",       "iyvnen",
    "jer",      "kargad",   "ki",      "kidev",   "maT",       "maTi",     "magram",    "mainc",
    "male",     "man",      "maqvs",   "marTla",  "marto",     "mas",      "me",        "meore",
    "mere",     "meti",     "midis",   "minda",   "mis",       "misTvis",  "misi",      "modis",
    "movida",   "movidnen", "moxda",   "mxolod",  "namdvilad", "naxa",     "nu",        "oTxi",
    "or",       "ori",      "pirveli", "rCeba",   "ra",        "raRac",    "rac",       "radgan",
    "ram",      "rame",     "ras",     "ratom",   "ris",       "risi",     "roca",      "rodesac",
    "rodis",    "rogor",    "rogorc",  "rom",     "romelic",   "romelsac", "romlebic",  "romlis",
    "sad",      "sadac",    "saerTod", "sami",    "sul",       "surda",    "surs",      "sxva",
    "uTxra",    "uceb",     "ufro",    "ukan",    "ukve",      "unda",     "undoda",    "var",
    "varT",     "veRar",    "ver",     "vici",    "vin",       "vinc",     "visac",     "viyavi",
    "wavida",   "wavidnen", "win",     "xSirad",  "xar",       "xarT",     "xdeba",     "xedavs",
    "xolo",     "xuTi",     "xval",    "yofila",  "yovelTvis", "yvela",    "yvelaferi", "zogjer"};

constexpr bool FrequentWordsSorted() {
  for (size_t i = 1; i < std::size(kFrequentWords); ++i) {
    if (!(kFrequentWords[i - 1] < kFrequentWords[i])) return false;
  }
  return true;
}
static_assert(FrequentWordsSorted(), "the frequent words must stand sorted");

}  // namespace

bool IsFrequentWord(std::string_view word) {
  return std::binary_search(std::begin(kFrequentWords), std::end(kFrequentWords), word);
}

int EndingCost(int share) {
  share = std::clamp(share, 0, kShareOfBareStems);
  return static_cast<int>(std::lround(2.0 * std::log(1001.0 / (share + 1.0))));
}

Slip SlipOf(std::string_view candidate, std::string_view word) {
  if (candidate == word) return Slip::Same;
  if (candidate.size() == word.size()) {
    if (IsNeighbourSwap(candidate, word)) return Slip::Swap;
    size_t i = 0;
    while (candidate[i] == word[i]) ++i;
    if (candidate.substr(i + 1) != word.substr(i + 1)) return Slip::Several;
    return AreKeyboardNeighbours(candidate[i], word[i]) ? Slip::KeyWrong : Slip::Wrong;
  }
  if (IsOneInsertion(candidate, word)) return Slip::Missing;
  if (IsOneInsertion(word, candidate)) return Slip::Extra;
  return Slip::Several;
}

int SwapEditDistance(std::string_view a, std::string_view b) {
  // Three rows of the table: i - 2, i - 1 and i.
  std::vector<int> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  std::iota(previous.begin(), previous.end(), 0);
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      const int replace = previous[j - 1] + (a[i - 1] != b[j - 1]);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

// The stem class of the bare consonant stems of modifiers (did, axal).
constexpr std::string_view kAttributiveClass = "at";

ReadingKeys ReadingKeysOf(TGeorgian& engine, std::string_view word) {
  // The columns of the case table that mark such a piece: the particle, the extended or
  // old plural form, the copula.
  static constexpr std::string_view kMarks[] = {"nawilaki", "forma", "meSveli"};
  // The column of the ending's share; a table without it gives every word the same.
  static constexpr std::string_view kShare = "wili";
  ReadingKeys keys{0, kShareOfOtherWords};
  if (engine.CaseTable.Count() == 0) return keys;
  const std::string header = engine.CaseTable.Items[0] + ",";
  const std::vector<std::string_view> names = CommaFields(header);
  const size_t shareField =
      static_cast<size_t>(std::find(names.begin(), names.end(), kShare) - names.begin());
  int fewest = -1, share = -1;
  for (const TGeorgian::AcceptedCut& cut : engine.AcceptedCuts(word)) {
    int marks = 0, cutShare = kShareOfOtherWords;
    if (!cut.Verb && cut.Ending.empty() && shareField < names.size()) {
      cutShare = kShareOfBareStems;
      // The bare consonant stem of a modifier (axal, Cem) stands only before a noun: a
      // form as common as a case ending, not the headword (axali) it is one letter from.
      const std::vector<TGeorgian::NounStemRow> rows = engine.NounStems(cut.Root, "");
      if (!rows.empty() && std::all_of(rows.begin(), rows.end(),
                                       [](const auto& r) { return r.Class == kAttributiveClass; }))
        cutShare = kShareOfOtherWords;
    }
    const int row = cut.Verb || cut.Ending.empty() ? -1 : engine.FindCaseRow(cut.Ending);
    if (row >= 0) {
      const std::vector<std::string_view> values =
          CommaFields(engine.CaseTable.Items[static_cast<size_t>(row)]);
      for (size_t f = 0; f < values.size() && f < names.size(); ++f) {
        if (!values[f].empty() &&
            std::find(std::begin(kMarks), std::end(kMarks), names[f]) != std::end(kMarks)) {
          ++marks;
        }
      }
      if (shareField < values.size() && !values[shareField].empty()) {
        cutShare = 0;
        for (char c : values[shareField]) {
          if (c < '0' || c > '9') break;
          cutShare = std::min(cutShare * 10 + (c - '0'), kShareOfBareStems);
        }
      }
    }
    if (fewest < 0 || marks < fewest) fewest = marks;
    share = std::max(share, cutShare);
    if (fewest == 0 && share == kShareOfBareStems) break;
  }
  keys.Marks = std::max(fewest, 0);
  if (share >= 0) keys.Share = share;
  return keys;
}

int MarkedPieces(TGeorgian& engine, std::string_view word) {
  return ReadingKeysOf(engine, word).Marks;
}

std::vector<std::string> RankCandidates(std::string_view word, std::vector<std::string> candidates,
                                        size_t max, TieBreak second, TGeorgian* known) {
  // The keys of each candidate with its place, the last key: the places make the order
  // total, so that the first max of a partial sort are those of a stable sort of all.
  // The texts stay where they are, and only the max taken are moved.
  struct Ranked {
    int distance;
    int cost;  // SlipCost + EndingCost
    bool unknown;
    int share;  // negated, so that the commoner ending comes first
    int marks;
    uint32_t ending;
    size_t place;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(candidates.size());
  for (size_t place = 0; place < candidates.size(); ++place) {
    const std::string& candidate = candidates[place];
    if (candidate == word) continue;
    Ranked r{0, 0, false, 0, 0, 0, place};
    if (second == TieBreak::Likeliest) {
      r.distance = SwapEditDistance(candidate, word);
      r.cost = SlipCost(SlipOf(candidate, word));
      r.unknown = known != nullptr && !known->IsKnownWord(candidate);
      if (known != nullptr) {
        const ReadingKeys keys = ReadingKeysOf(*known, candidate);
        r.cost += EndingCost(keys.Share) - (IsFrequentWord(candidate) ? kFrequentWordBonus : 0);
        r.share = -keys.Share;
        r.marks = keys.Marks;
      }
    } else {
      r.distance = WordDistance(candidate, word);
      r.cost = second == TieBreak::SwapThenSharedEnding && IsNeighbourSwap(candidate, word) ? 0 : 1;
    }
    if (second != TieBreak::None)
      r.ending = static_cast<uint32_t>(CommonEndingLength(candidate, word));
    ranked.push_back(r);
  }
  const auto before = [](const Ranked& a, const Ranked& b) {
    return std::tie(a.distance, a.cost, a.unknown, a.share, a.marks, b.ending, a.place) <
           std::tie(b.distance, b.cost, b.unknown, b.share, b.marks, a.ending, b.place);
  };
  const size_t taken = std::min(max, ranked.size());
  if (taken < ranked.size()) {
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(taken),
                      ranked.end(), before);
  } else {
    std::sort(ranked.begin(), ranked.end(), before);
  }
  std::vector<std::string> out;
  out.reserve(taken);
  for (size_t i = 0; i < taken; ++i) out.push_back(std::move(candidates[ranked[i].place]));
  return out;
}

std::vector<std::string> SingleEdits(std::string_view word, std::string_view alphabet) {
  std::vector<std::string> edits;
  edits.reserve(alphabet.size() * (2 * word.size() + 1) + 2 * word.size());
  const std::string w(word);
  for (size_t i = 0; i <= w.size(); ++i) {
    for (char letter : alphabet) edits.push_back(std::string(w).insert(i, 1, letter));
    if (i == w.size()) break;
    edits.push_back(std::string(w).erase(i, 1));
    for (char letter : alphabet) {
      std::string replaced = w;
      replaced[i] = letter;
      edits.push_back(std::move(replaced));
    }
    if (i + 1 < w.size()) {
      std::string swapped = w;
      std::swap(swapped[i], swapped[i + 1]);
      edits.push_back(std::move(swapped));
    }
  }
  std::sort(edits.begin(), edits.end());
  edits.erase(std::unique(edits.begin(), edits.end()), edits.end());
  std::erase_if(edits, [&](const std::string& e) { return e.size() < 2 || e == word; });
  return edits;
}

LetterRuns::LetterRuns(const TGeorgian& engine) : seen_(std::make_unique<std::bitset<kRuns>>()) {
  // 0 stands for the edge of the word, 1 to 33 for the letters, 34 for any other byte.
  for (int c = 0; c < 256; ++c) {
    const int n = engine.Alphabet().LetterNumber(static_cast<unsigned char>(c));
    code_[c] = static_cast<uint8_t>(n >= 1 && n <= 33 ? n : 34);
  }
  for (const TGeoList* list : {&engine.Words, &engine.CustomWords}) {
    for (const std::string& w : list->Items) {
      ForEachRun(w, [&](size_t run) {
        seen_->set(run);
        return true;
      });
    }
  }
}

template <typename F>
bool LetterRuns::ForEachRun(std::string_view text, F&& f) const {
  // The text with an edge on either side, in windows of kLength codes.
  size_t run = 0;
  for (size_t i = 0; i < text.size() + 2; ++i) {
    const size_t c = i == 0 || i > text.size() ? 0 : code_[static_cast<unsigned char>(text[i - 1])];
    run = (run * kCodes + c) % kRuns;
    if (i + 1 >= kLength && !f(run)) return false;
  }
  return true;
}

bool LetterRuns::MayBeWord(std::string_view text) const {
  return ForEachRun(text, [&](size_t run) { return seen_->test(run); });
}

Suggester::Suggester(TGeorgian& engine, RankingSettings settings)
    : engine_(engine), settings_(settings) {
  for (int n = 1; n <= 33; ++n) {
    alphabet_ += static_cast<char>(engine.Config().LetterToChar(n, kInternalClass));
  }
}

Suggester::~Suggester() = default;

std::vector<std::string> Suggester::Suggestions(std::string_view word) {
  return Suggestions(word, settings_.Max);
}

std::vector<std::string> Suggester::Suggestions(std::string_view word, size_t max) {
  std::vector<std::string> candidates;
  std::vector<std::string> edits;  // the single edits that join the candidates
  {
    const std::string line = engine_.Suggest(word, settings_.UseEndingHeadB, settings_.PrefixLength,
                                             settings_.MaxDistance,
                                             /*useMorphology=*/1);
    std::vector<std::string_view> fields = CommaFields(line);
    std::erase(fields, std::string_view());
    candidates.reserve(fields.size());
    candidates.assign(fields.begin(), fields.end());
    if (settings_.SingleEdits && word.size() <= kMostEditedLetters) {
      if (!runs_) runs_ = std::make_unique<LetterRuns>(engine_);
      // The candidates in byte order, as views of the line.
      std::vector<std::string_view>& sorted = fields;
      std::sort(sorted.begin(), sorted.end());
      // The edits are bound by the settings as the engine's candidates are: the same first
      // PrefixLength letters as the word, and within MaxDistance of it.
      const size_t prefix = static_cast<size_t>(std::max(settings_.PrefixLength, 0));
      const std::string_view head = word.substr(0, std::min(prefix, word.size()));
      for (std::string& edit : SingleEdits(word, alphabet_)) {
        if (std::binary_search(sorted.begin(), sorted.end(), std::string_view(edit)) ||
            std::string_view(edit).substr(0, std::min(prefix, edit.size())) != head ||
            !WithinDistance(edit, word, settings_.MaxDistance) || !runs_->MayBeWord(edit) ||
            !engine_.AcceptsWord(edit, settings_.UseEndingHeadB, 1)) {
          continue;
        }
        edits.push_back(std::move(edit));
      }
    }
  }
  if (!edits.empty()) {
    candidates.reserve(candidates.size() + edits.size());
    std::move(edits.begin(), edits.end(), std::back_inserter(candidates));
    edits = {};
    // The last key of the ranking is the collation order.
    std::sort(candidates.begin(), candidates.end(),
              [&](const std::string& a, const std::string& b) {
                return engine_.Alphabet().CompareWords(a, b) < 0;
              });
  }
  return RankCandidates(word, std::move(candidates), max, settings_.Second, &engine_);
}

}  // namespace zelvorin
