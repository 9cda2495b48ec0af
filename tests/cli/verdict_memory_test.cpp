// The speller's memory of verdicts against a standard map doing the same: after every
// step of a random mix of lookups, insertions, erasures and clears both hold the same
// words with the same verdicts, and verdicts handed out stay where they were.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "cli/speller.h"

namespace zelvorin::cli {
namespace {

// Words from a few letters, many of them alike, with the empty word and long ones.
std::string RandomWord(std::mt19937_64& random) {
  static const std::string kLetters("abc\xac\x1e");
  std::string word(random() % 4 == 0 ? random() % 40 : random() % 5, ' ');
  for (char& c : word) c = kLetters[random() % kLetters.size()];
  return word;
}

TEST(VerdictMemory, HoldsWhatAMapHolds) {
  std::mt19937_64 random(11);
  VerdictMemory memory;
  std::map<std::string, WordVerdict> reference;
  std::map<std::string, const WordVerdict*> places;
  for (int step = 0; step < 200000; ++step) {
    const std::string word = RandomWord(random);
    switch (random() % 16) {
      case 0:
        memory.Erase(word);
        reference.erase(word);
        places.erase(word);
        break;
      case 1:
        if (random() % 64 == 0) {
          memory.Clear();
          reference.clear();
          places.clear();
        }
        break;
      case 2:
      case 3:
      case 4: {
        WordVerdict& verdict = memory[word];
        WordVerdict& expected = reference[word];
        ASSERT_EQ(verdict.Kind, expected.Kind) << word;
        ASSERT_EQ(verdict.Root, expected.Root) << word;
        verdict.Kind = expected.Kind = static_cast<Verdict>(random() % 3);
        verdict.Root = expected.Root = std::to_string(step);
        verdict.RootKnown = expected.RootKnown = true;
        if (places.contains(word)) {
          ASSERT_EQ(places[word], &verdict) << word;
        }
        places[word] = &verdict;
        break;
      }
      default: {
        const WordVerdict* found = memory.Find(word);
        const auto expected = reference.find(word);
        ASSERT_EQ(found != nullptr, expected != reference.end()) << word;
        if (found != nullptr) {
          ASSERT_EQ(found, places[word]) << word;
          ASSERT_EQ(found->Kind, expected->second.Kind) << word;
          ASSERT_EQ(found->Root, expected->second.Root) << word;
        }
      }
    }
    ASSERT_EQ(memory.Size(), reference.size());
  }
  // Every word the map holds is found at the end as well.
  for (const auto& [word, verdict] : reference) {
    const WordVerdict* found = memory.Find(word);
    ASSERT_NE(found, nullptr) << word;
    EXPECT_EQ(found->Root, verdict.Root) << word;
  }
}

}  // namespace
}  // namespace zelvorin::cli
