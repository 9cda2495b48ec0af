// Construction of the lexicon (the custom dictionary, the lexicon file and its sections)
// and of the engines over it.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "engine/georgian.h"
#include "engine/lexicon_checksum.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace zelvorin {

std::string_view KeyOf(std::string_view row) { return row.substr(0, row.find(',')); }

namespace {

// Lexicon bytes decoded in place: a byte b stands for letter number b mod 60, and a byte
// whose character code is below the comma's ends a row; the data ends at the first byte
// 26. Each byte that ends a row becomes one byte that no character decodes to, so that a
// row's end is found by a search for that byte alone.
class DecodedRows {
 public:
  DecodedRows(const TGeoConfig& config, std::string& data) {
    std::array<char, 256> decoded{};
    std::array<bool, 256> isChar{};
    std::array<bool, 256> taken{};
    for (size_t b = 0; b < 256; ++b) {
      const int32_t c = config.LetterToChar(static_cast<int32_t>(b % 60), kInternalClass);
      decoded[b] = static_cast<char>(c);
      isChar[b] = c >= 44;
      if (isChar[b]) taken[static_cast<unsigned char>(decoded[b])] = true;
    }
    // Fewer than 60 letter numbers have a character, so some byte is free.
    rowEnd_ = static_cast<char>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    for (size_t b = 0; b < 256; ++b) {
      if (!isChar[b]) decoded[b] = rowEnd_;
    }
    data.resize(std::min(data.find('\x1a'), data.size()));
    for (char& c : data) c = decoded[static_cast<unsigned char>(c)];
    text_ = data;
  }

  // Calls onRow with each row that is not empty; a row still open at the end of the data
  // is dropped.
  template <class OnRow>
  void ForEach(OnRow&& onRow) const {
    const char* at = text_.data();
    const char* const end = at + text_.size();
    while (at != end) {
      const auto* rowEnd = static_cast<const char*>(std::memchr(at, rowEnd_, end - at));
      if (rowEnd == nullptr) break;
      if (rowEnd != at) onRow(std::string_view(at, rowEnd));
      at = rowEnd + 1;
    }
  }

 private:
  std::string_view text_;
  char rowEnd_ = 0;
};

// The keys of the lookups (RowIndex::KeyOf).
std::string_view WholeRow(std::string_view row) { return row; }

// A stem row is found by its first three fields, followed by a comma.
std::string_view StemKey(std::string_view row) {
  int commas = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    if (row[i] == ',' && ++commas == 3) return row.substr(0, i);
  }
  return {};
}

// The text of a row up to its n-th comma, with it; no key for a row with fewer commas.
template <int n>
std::string_view FieldsHead(std::string_view row) {
  size_t end = 0;
  for (int field = 0; field < n; ++field) {
    end = row.find(',', end);
    if (end == std::string_view::npos) return {};
    ++end;
  }
  return row.substr(0, end);
}

// The stem alone: the third field.
std::string_view StemText(std::string_view row) {
  const std::string_view key = StemKey(row);
  return RowIndex::IsKey(key) ? key.substr(key.rfind(',') + 1) : key;
}

// The walk through the sections: each marker row "2" ... "7" ends its section, looked
// for only after the previous one.
struct SectionWalk {
  // The section (0..5) a row of the given length and first character goes to, or -1
  // for a marker row or a row after the "7".
  int Place(size_t length, char first) {
    ++rows;
    if (section < 6 && length == 1 && first == '2' + section) {
      ++section;
      return -1;
    }
    return section < 6 ? section : -1;
  }
  int section = 0;
  long long rows = 0;
};

}  // namespace

TLexicon::TLexicon(TGeoConfig config, EngineFiles files)
    : config_(std::move(config)), collation_(config_) {
  customFile_ = files.UseCustomDictionary;
  if (customFile_) {
    customPath_ = files.CustomDictionary ? *files.CustomDictionary : config_.FilePath("Custom.dic");
  }
  lexiconPath_ = config_.FilePath(config_.EditionName == "standard" ? "geo.bin" : "geo0.bin");

  if (customFile_) CustomWords.LoadFromFile(customPath_);
  collation_.SortUnique(CustomWords);
  try {
    std::string data = ReadFileBytes(lexiconPath_);
    // The verified data is the file's beginning: the trailer is cut off in place.
    data.resize(VerifiedLexiconData(data, lexiconPath_).size());
    LoadSections(std::move(data));
  } catch (const LexiconError&) {
    throw;
  } catch (const Error& e) {
    throw LexiconError(lexiconPath_, e.what());
  }
  // The indexes of the check are built here; those of the suggestions at their first use
  // (a check alone never needs them), once, whichever thread comes first.
  Index();
  BuildLookups();
}

std::shared_ptr<const TLexicon> TLexicon::FromConfigFile(const std::string& iniPath,
                                                         EngineFiles files) {
  return std::make_shared<const TLexicon>(TGeoConfig::LoadCodeTables(iniPath), std::move(files));
}

TGeorgian::TGeorgian(TGeoConfig config, EngineFiles files)
    : TGeorgian(std::make_shared<const TLexicon>(std::move(config), std::move(files))) {}

TGeorgian::TGeorgian(std::shared_ptr<const TLexicon> lexicon)
    : lexicon_(std::move(lexicon)),
      Words(lexicon_->Words),
      Stems(lexicon_->Stems),
      EndingKeys(lexicon_->EndingKeys),
      Conjugations(lexicon_->Conjugations),
      VerbRoots(lexicon_->VerbRoots),
      CaseTable(lexicon_->CaseTable),
      EndingHeadA(lexicon_->EndingHeadA),
      EndingHeadB(lexicon_->EndingHeadB),
      Endings(lexicon_->Endings),
      CustomWords(lexicon_->CustomWords),
      config_(lexicon_->Config()),
      collation_(lexicon_->Alphabet()),
      lookup_(lexicon_->Lookups()),
      customPath_(lexicon_->CustomDictionaryPath()),
      customFile_(lexicon_->UsesCustomDictionary()),
      endingHead_(&EndingHeadB) {}

std::unique_ptr<TGeorgian> TGeorgian::FromConfigFile(const std::string& iniPath,
                                                     EngineFiles files) {
  return std::make_unique<TGeorgian>(TGeoConfig::LoadCodeTables(iniPath), std::move(files));
}

void TGeorgian::LoadLexiconFile(TGeoList& list, const std::string& path) const {
  const std::string file = ReadFileBytes(path);
  DecodeLexicon(list, VerifiedLexiconData(file, path));
}

void TGeorgian::DecodeLexicon(TGeoList& list, std::string_view data) const {
  std::string bytes(data);
  DecodedRows(config_, bytes).ForEach([&list](std::string_view row) {
    list.Items.emplace_back(row);
  });
}

void TLexicon::BuildLookups() {
  const auto sorted = [this](const TGeoList& list) {
    return std::is_sorted(list.Items.begin(), list.Items.end(),
                          [this](const std::string& a, const std::string& b) {
                            return collation_.CompareWords(a, b) < 0;
                          });
  };
  std::vector<int32_t> firstOfStem;
  lookup_.StemTexts = RowIndex(Stems.Items, StemText, &firstOfStem);
  if (sorted(Words)) lookup_.Words = RowIndex(Words.Items, WholeRow);
  if (sorted(Stems)) {
    lookup_.Stems = RowIndex(Stems.Items, StemKey);
    BuildStemClasses(firstOfStem);
  }
  lookup_.EndingKeys = RowIndex(EndingKeys.Items, WholeRow);  // sorted when it was made
  if (sorted(VerbRoots)) lookup_.VerbRootHeads = RowIndex(VerbRoots.Items, FieldsHead<2>);
  if (sorted(Conjugations)) lookup_.ConjugationHeads = RowIndex(Conjugations.Items, FieldsHead<2>);
  // A key "_" + ending is met as the ending of a word: the trie holds the endings.
  std::vector<std::string_view> endings;
  for (std::string_view key : EndingKeys.Items) {
    if (key.starts_with('_')) endings.push_back(key.substr(1));
  }
  lookup_.EndingTails = TextTrie(endings, TextTrie::Reading::FromEnd);
  if (!lookup_.StemClassesFrom.empty()) BuildEndingClasses(endings);
}

void TLexicon::BuildEndingClasses(const std::vector<std::string_view>& endings) {
  const size_t words = (lookup_.ClassNumbers.size() + 63) / 64;
  lookup_.EndingClassWords = words;
  std::string key;
  for (size_t head = 0; head < 2; ++head) {
    std::vector<uint64_t>& bits = lookup_.EndingClasses[head];
    bits.assign(endings.size() * words, 0);
    for (size_t i = 0; i < endings.size(); ++i) {
      key.assign("_").append(endings[i]);
      const std::string* row =
          EndingRow(collation_, Endings, head == 0 ? EndingHeadA : EndingHeadB, key);
      if (row == nullptr) continue;
      AnyEndingClass(*row, [&](std::string_view stemClass) {
        const auto number = lookup_.ClassNumbers.find(stemClass);
        if (number != lookup_.ClassNumbers.end())
          bits[i * words + number->second / 64] |= uint64_t{1} << (number->second % 64);
        return false;
      });
    }
  }
}

void TLexicon::BuildStemClasses(const std::vector<int32_t>& firstOfStem) {
  auto& numbers = lookup_.ClassNumbers;
  // The class number of every row that counts, by row; kNone for the others.
  constexpr uint16_t kNone = UINT16_MAX;
  std::vector<uint16_t> classOf(Stems.Items.size(), kNone);
  std::string_view lastClass;
  uint32_t lastNumber = UINT32_MAX;
  for (size_t r = 0; r < Stems.Items.size(); ++r) {
    const std::string_view key = StemKey(Stems.Items[r]);
    if (!RowIndex::IsKey(key)) continue;
    const size_t first = key.find(',');
    const size_t second = key.find(',', first + 1);
    const std::string_view stem = key.substr(second + 1);
    // A row whose length field is not the stem's is never met by a key made of a root.
    char digits[24];
    const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, stem.size()).ptr;
    if (key.substr(first + 1, second - first - 1) != std::string_view(digits, digitsEnd)) continue;
    // Sorted rows come class by class.
    const std::string_view stemClass = key.substr(0, first);
    if (stemClass != lastClass || lastNumber == UINT32_MAX) {
      const auto [number, added] =
          numbers.try_emplace(std::string(stemClass), static_cast<uint32_t>(numbers.size()));
      if (numbers.size() > UINT16_MAX) {
        numbers.clear();
        return;
      }
      lastClass = number->first;
      lastNumber = number->second;
    }
    classOf[r] = static_cast<uint16_t>(lastNumber);
  }
  // Placed by the rows StemTexts finds for their stems, each row's classes together in
  // row order (a repeated one does no harm): counted, then filled from each row's start,
  // which moves every start to the next row's.
  std::vector<uint32_t>& from = lookup_.StemClassesFrom;
  from.assign(Stems.Items.size() + 1, 0);
  for (size_t r = 0; r < classOf.size(); ++r) {
    if (classOf[r] != kNone) ++from[static_cast<size_t>(firstOfStem[r]) + 1];
  }
  for (size_t r = 1; r < from.size(); ++r) from[r] += from[r - 1];
  lookup_.StemClasses.resize(from.back());
  for (size_t r = 0; r < classOf.size(); ++r) {
    if (classOf[r] != kNone) {
      lookup_.StemClasses[from[static_cast<size_t>(firstOfStem[r])]++] = classOf[r];
    }
  }
  std::copy_backward(from.begin(), from.end() - 1, from.end());
  from[0] = 0;
}

void TGeorgian::SelectEndingHead(int32_t useEndingHeadB) {
  endingHead_ = useEndingHeadB == 0 ? &EndingHeadA : &EndingHeadB;
}

void TLexicon::LoadSections(std::string data) {
  // The rows go straight into their sections, as distributing the list of all decoded
  // rows would; counting first lets each section take its exact size.
  const DecodedRows rows(config_, data);
  SectionWalk counter;
  std::array<size_t, 6> counts{};
  rows.ForEach([&](std::string_view row) {
    const int s = counter.Place(row.size(), row.front());
    if (s >= 0) ++counts[static_cast<size_t>(s)];
  });
  TGeoList* const sections[6] = {&Stems, &Endings, &Words, &Conjugations, &VerbRoots, &CaseTable};
  for (size_t s = 0; s < 6; ++s) sections[s]->Items.reserve(counts[s]);
  SectionWalk walk;
  rows.ForEach([&](std::string_view row) {
    const int s = walk.Place(row.size(), row.front());
    if (s >= 0) sections[s]->Items.emplace_back(row);
  });

  // A missing marker means running past the last row: the list error for the index one
  // past it. An empty first section fails as soon as its marker is found.
  if (walk.section < 1) throw ListError(walk.rows);
  if (Stems.Count() == 0) throw ListError(0);
  if (walk.section < 6) throw ListError(walk.rows);

  EndingHeadA = "_" + Endings.Get(0);
  EndingHeadB = Endings.Get(1);
  Endings.Delete(0);
  for (const std::string& row : Endings.Items) EndingKeys.Add(std::string(KeyOf(row)));
  collation_.SortUnique(EndingKeys);
}

}  // namespace zelvorin
