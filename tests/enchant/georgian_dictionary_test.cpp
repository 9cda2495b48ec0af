// The spelling service's dictionary: UTF-8 words checked and suggested for as the tool
// does, words added for a session or to the personal dictionary, and callers on many
// threads at once.
#include "enchant/georgian_dictionary.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <thread>
#include <vector>

#include "cli/run_tool.h"

namespace zelvorin::testing {
namespace {

// The tool's personal dictionary in a home of the test's own.
class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest() { setenv("XDG_DATA_HOME", (home_.Path() / "data").c_str(), 1); }
  ~ServiceTest() override { unsetenv("XDG_DATA_HOME"); }
  std::string PersonalDictionary() const { return (home_.Path() / "data/zelvorin2/Custom.dic"); }

  TempDir home_;
  Installation install_{ToolLexicon()};
};

TEST_F(ServiceTest, ChecksAndSuggestsInUtf8) {
  enchant::GeorgianService service(install_.IniPath());
  enchant::GeorgianDictionary dictionary(service);
  struct Case {
    const char* Word;
    bool Correct;
  };
  for (const Case& c : std::vector<Case>{{"სახლი", true},
                                         {"სახლის", true},  // by the analysis
                                         {"ᲡᲐᲮᲚᲘᲡ", true},
                                         {"სახ\u00adლი", true},
                                         {"სახლსი", false},
                                         {"ᲡᲐᲮᲚᲡᲘ", false},
                                         {"hello", true},  // not Georgian: not judged
                                         {"სახლი-სახლსი", false},
                                         {"", true}}) {
    EXPECT_EQ(dictionary.Check(c.Word), c.Correct) << c.Word;
  }
  EXPECT_THROW(dictionary.Check("ს\xff"), Utf8Error);
  // The tool's ranking, capitals kept.
  const std::vector<std::string> suggestions = dictionary.Suggest("სახლსი");
  ASSERT_GE(suggestions.size(), 2u);
  EXPECT_EQ(suggestions[0], "სახლის");
  EXPECT_EQ(suggestions[1], "სახლი");
  EXPECT_EQ(dictionary.Suggest("ᲡᲐᲮᲚᲡᲘ").front(), "ᲡᲐᲮᲚᲘᲡ");
  EXPECT_TRUE(dictionary.Suggest("hello").empty());
  EXPECT_TRUE(dictionary.Suggest("სახლი სახლსი").empty());
}

TEST_F(ServiceTest, SessionWordsAreTheDictionarysAndPersonalWordsEveryones) {
  enchant::GeorgianService service(install_.IniPath());
  enchant::GeorgianDictionary first(service), second(service);
  first.AddToSession("ბბბ");
  EXPECT_TRUE(first.Check("ბბბ"));
  EXPECT_FALSE(second.Check("ბბბ"));
  ASSERT_FALSE(second.Check("გგგ"));  // a verdict the speller keeps
  first.AddToPersonal("გგგ");
  EXPECT_TRUE(first.Check("გგგ"));
  EXPECT_TRUE(second.Check("გგგ"));
  first.AddToPersonal("not Georgian");  // nothing to add
  // Saved at once, to the tool's own personal dictionary: a new service knows the word.
  enchant::GeorgianService later(install_.IniPath());
  EXPECT_TRUE(enchant::GeorgianDictionary(later).Check("გგგ"));
  EXPECT_FALSE(ReadFile(PersonalDictionary()).empty());
}

TEST_F(ServiceTest, ManyThreadsGetTheAnswersOfOne) {
  enchant::GeorgianService service(install_.IniPath());
  const std::vector<std::string> words = {"სახლი", "სახლის", "სახლსი", "კაცი", "კაცის",
                                          "კაცსი", "ბბბ",    "წერს",   "წესრ"};
  std::vector<std::string> expected;
  {
    enchant::GeorgianDictionary alone(service);
    for (const std::string& word : words) {
      expected.push_back(std::to_string(alone.Check(word)) + ":" +
                         std::to_string(alone.Suggest(word).size()));
    }
  }
  std::vector<std::vector<std::string>> answers(4);
  std::vector<std::thread> threads;
  for (auto& answer : answers) {
    threads.emplace_back([&service, &words, &answer] {
      enchant::GeorgianDictionary dictionary(service);
      for (int round = 0; round < 5; ++round) {
        answer.clear();
        for (const std::string& word : words) {
          answer.push_back(std::to_string(dictionary.Check(word)) + ":" +
                           std::to_string(dictionary.Suggest(word).size()));
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& answer : answers) EXPECT_EQ(answer, expected);
}

}  // namespace
}  // namespace zelvorin::testing
