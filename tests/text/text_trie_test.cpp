// The trie of texts against the plain answer: every piece of a text looked up in the
// list it was built of.
#include "text/text_trie.h"

#include <gtest/gtest.h>

#include <random>

namespace zelvorin {
namespace {

using Found = std::vector<std::pair<size_t, size_t>>;  // length, index

// Every length whose leading (or trailing) piece is in the list, shortest first, with the
// index of its first copy there.
Found LiteralMembers(const std::vector<std::string>& texts, std::string_view text, bool fromEnd) {
  Found found;
  for (size_t length = 0; length <= text.size(); ++length) {
    const std::string_view piece =
        fromEnd ? text.substr(text.size() - length) : text.substr(0, length);
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i] == piece) {
        found.emplace_back(length, i);
        break;
      }
    }
  }
  return found;
}

Found TrieMembers(const TextTrie& trie, std::string_view text, size_t stopAfter = SIZE_MAX) {
  Found found;
  trie.ForEachMember(text, [&](size_t length, size_t index) {
    found.emplace_back(length, index);
    return found.size() < stopAfter;
  });
  return found;
}

TEST(TextTrie, SameMembersAsTheListOnManyTexts) {
  std::mt19937_64 random(11);
  // A small alphabet, so that texts share their pieces; bytes above 127 and the empty
  // text among them. And a wide one with the zero byte, whose nodes near the root have
  // more children than are read one by one.
  const std::string narrow = "abT,\x80\xff";
  std::string wide(1, '\0');
  for (int c = 0; c < 40; ++c) wide += static_cast<char>(c % 2 == 0 ? 'A' + c : 0xC0 + c);
  wide += '\xff';
  for (const std::string& letters : {narrow, wide}) {
    const auto text = [&](size_t longest) {
      std::string t(random() % (longest + 1), ' ');
      for (char& c : t) c = letters[random() % letters.size()];
      return t;
    };
    const size_t most = letters == narrow ? 60 : 600;
    for (int round = 0; round < 40; ++round) {
      std::vector<std::string> texts;
      for (size_t n = random() % most; n > 0; --n) texts.push_back(text(5));
      if (!texts.empty()) texts.push_back(texts[random() % texts.size()]);  // a copy
      const std::vector<std::string_view> views(texts.begin(), texts.end());
      for (const bool fromEnd : {false, true}) {
        const TextTrie trie(views,
                            fromEnd ? TextTrie::Reading::FromEnd : TextTrie::Reading::FromStart);
        for (int n = 0; n < 200; ++n) {
          // Half of the wide alphabet's texts begin with a listed one, so that the walks
          // go past the nodes of many children.
          std::string t = text(8);
          if (letters == wide && !texts.empty() && random() % 2 == 0) {
            const std::string& listed = texts[random() % texts.size()];
            t = fromEnd ? t + listed : listed + t;
          }
          ASSERT_EQ(TrieMembers(trie, t), LiteralMembers(texts, t, fromEnd)) << t;
          const bool listed = std::find(texts.begin(), texts.end(), t) != texts.end();
          ASSERT_EQ(trie.Contains(t), listed) << t;
        }
      }
    }
  }
}

TEST(TextTrie, TheWalkStopsWhenAsked) {
  const std::vector<std::string_view> texts = {"", "s", "is", "bis"};
  const TextTrie trie(texts, TextTrie::Reading::FromEnd);
  EXPECT_EQ(TrieMembers(trie, "saxlebis"), (Found{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(TrieMembers(trie, "saxlebis", 2), (Found{{0, 0}, {1, 1}}));
  EXPECT_FALSE(trie.ForEachMember("is", [](size_t, size_t) { return false; }));
  EXPECT_TRUE(TextTrie().ForEachMember("is", [](size_t, size_t) { return false; }));
  EXPECT_FALSE(TextTrie().Contains(""));
}

}  // namespace
}  // namespace zelvorin
