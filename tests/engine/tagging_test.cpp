// The annotation of running text over the bundled lexicon: the part of speech that each
// word of a sentence gets from its readings, its neighbours and its use there.
#include "engine/tagging.h"

#include <gtest/gtest.h>

#include "bundled_suite.h"
#include "text/utf8.h"

namespace zelvorin::testing {
namespace {

class TaggingTest : public BundledSuite {
 protected:
  // The parts of speech of the words of a sentence (UTF-8, words between spaces, no marks),
  // separated by spaces.
  std::string Tags(std::string_view sentence) {
    std::string tags;
    for (const WordAnalysis& r : Tagged(sentence)) tags += (tags.empty() ? "" : " ") + r.Upos;
    return tags;
  }
  // The reading chosen for each word of the sentence.
  std::vector<WordAnalysis> Tagged(std::string_view sentence) {
    const TextCodec codec(engine_->Config(), false);
    std::vector<std::vector<WordAnalysis>> readings;
    std::vector<std::string> words;
    for (const Token& token : codec.Tokens(sentence)) {
      words.push_back(token.Word);
      readings.push_back(TaggingReadings(token.Word, AnalyseWordValues(*engine_, token.Word)));
    }
    std::vector<TagSlot> slots;
    for (size_t i = 0; i < words.size(); ++i) slots.push_back({words[i], &readings[i]});
    return TagReadings(slots);
  }

  // The case of each chosen reading ("-" for none), of the words of part of speech upos
  // alone when one is given, separated by spaces.
  std::string Cases(std::string_view sentence, std::string_view upos = {}) {
    std::string out;
    for (const WordAnalysis& r : Tagged(sentence)) {
      if (!upos.empty() && r.Upos != upos) continue;
      if (!out.empty()) out += ' ';
      out += r.Feat("Case").empty() ? std::string_view("-") : r.Feat("Case");
    }
    return out;
  }

  struct Sentence {
    const char* Text;
    const char* Tags;
  };
  void ExpectTags(const std::vector<Sentence>& sentences) {
    for (const Sentence& s : sentences) EXPECT_EQ(Tags(s.Text), s.Tags) << s.Text;
  }
};

TEST_F(TaggingTest, ParticiplesWithTheCopulaOrWithQonaAreVerbForms) {
  ExpectTags({
      // The passive with the copula, as a word of its own, after a negation or enclitic.
      {"კარი დაკეტილი იყო", "NOUN VERB AUX"},
      {"ის დარწმუნებული არ არის", "PRON VERB ADV AUX"},
      {"წერილი უკვე დაწერილია", "NOUN ADV VERB"},
      // The perfect with qona: both the participle and qona change.
      {"მას წიგნი წაკითხული ჰქონდა", "PRON NOUN VERB AUX"},
      // Before its noun the participle qualifies it; qona alone is the verb of having.
      {"დაკეტილი კარი გავაღე", "ADJ NOUN VERB"},
      {"მას დიდი სახლი ჰქონდა", "PRON ADJ NOUN VERB"},
  });
}

TEST_F(TaggingTest, AdjectivesByTheFormsAnAttributeTakes) {
  ExpectTags({
      // A noun's bare stem before a noun is the attribute's form.
      {"ის მეზობელ სოფელში ცხოვრობს", "PRON ADJ NOUN VERB"},
      {"ჩემი მეზობელი მოვიდა", "PRON NOUN VERB"},
      // An adjective with a postposition, in the plural of -eb- or in the ergative with
      // no noun after it stands for its noun.
      {"მოხუცმა გაიღიმა", "NOUN VERB"},
      {"ახალმა მასწავლებელმა გაიღიმა", "ADJ NOUN VERB"},
      {"ახალგაზრდები მღერიან", "NOUN VERB"},
      {"ისინი ლამაზები არიან", "PRON ADJ AUX"},
      {"წიგნი ბოლომდე წაიკითხა", "NOUN NOUN VERB"},
      // The adverbial of a future or privative participle stays a participle, that of an
      // adjective is an adverb.
      {"წიგნი წასაკითხად მომცა", "NOUN ADJ VERB"},
      {"ის შეუმჩნევლად შევიდა", "PRON ADJ VERB"},
      {"ის კარგად მღერის", "PRON ADV VERB"},
  });
}

// A stem in -o has one form in -s for the dative and the genitive: before a noun it is the
// genitive, elsewhere the dative.
TEST_F(TaggingTest, TheGenitiveOfAStemInOBeforeItsNoun) {
  const auto firstCase = [&](std::string_view sentence) {
    return std::string(Tagged(sentence).front().Feat("Case"));
  };
  EXPECT_EQ(firstCase("ბიუროს თანამშრომელი მოვიდა"), "Gen");
  EXPECT_EQ(firstCase("წყაროს წყალი დალიეს"), "Gen");
  EXPECT_EQ(firstCase("ბიუროს ვხედავ"), "Dat");
  EXPECT_EQ(firstCase("სახლს ვხედავ"), "Dat");
}

// An attribute agrees with its noun in case where its form allows it: the caseless forms
// in an oblique case, the form in -i in the nominative, genitive and instrumental, a bare
// vowel stem in any; a form of its own case stays so.
TEST_F(TaggingTest, AttributesTakeTheCaseOfTheirNoun) {
  EXPECT_EQ(Cases("ამ კაცს დიდი სახლის პატარა ოთახში"), "Dat Dat Gen Gen Dat Dat");
  EXPECT_EQ(Cases("ჩემი მეგობრის ახალ წიგნს"), "Gen Gen Dat Dat");
  EXPECT_EQ(Cases("დიდი ლამაზი სახლით"), "Ins Ins Ins");
  EXPECT_EQ(Cases("ახალმა მასწავლებელმა ორ ბავშვს"), "Erg Erg Dat Dat");
  // A form of its own case, and an attribute with no noun after it.
  EXPECT_EQ(Cases("ეს სახლი დიდია"), "Nom Nom Nom");
  EXPECT_EQ(Cases("სახლი დიდი და ლამაზი იყო"), "Nom Nom - Nom -");
}

// The personal pronouns of the first and second person have one form for three cases:
// the finite verb of the clause tells which argument each is, and its class and series
// the case of that argument.
TEST_F(TaggingTest, PersonalPronounsTakeTheCaseTheirVerbGivesThem) {
  for (const auto& [sentence, cases] : std::vector<std::pair<const char*, const char*>>{
           {"მე წიგნს ვწერ", "Nom"},
           {"მე წიგნი დავწერე", "Erg"},
           {"შენ წიგნი დაგიწერია", "Dat"},
           {"მე შენ მიყვარხარ", "Dat Nom"},
           {"შენ მე მნახე", "Erg Nom"},
           {"ჩვენ მას ვეხმარებით", "Nom Dat"},
           {"თქვენ მოხვედით", "Nom"},
       })
    EXPECT_EQ(Cases(sentence, "PRON"), cases) << sentence;
}

TEST_F(TaggingTest, TheNeighboursOfConjunctionsPostpositionsAndModals) {
  ExpectTags({
      // tu before ara and between two words of one case joins; before a clause, if.
      {"არ ვიცი მოვა თუ არა", "ADV VERB VERB CCONJ ADV"},
      {"ზღვაზე თუ მთაზე წავალთ", "NOUN CCONJ NOUN VERB"},
      {"თუ მოვა გავიხარებ", "SCONJ VERB VERB"},
      {"ჩაი თუ ყავა", "NOUN CCONJ NOUN"},
      {"ვიცი თუ რა მოხდა", "VERB SCONJ PRON VERB"},
      // A conjunction before a name stays one, though a name's bare stem spells it (რომ).
      {"ვიცი რომ ნინო მოვა", "VERB SCONJ PROPN VERB"},
      // A postposition after a genitive, a form in -Tan or a pronoun in the dative.
      {"ომის შემდეგ წავიდა", "NOUN ADP VERB"},
      {"შემდეგ წავიდა", "ADV VERB"},
      {"მასთან ერთად წავიდა", "PRON ADP VERB"},
      {"ისინი ერთად წავიდნენ", "PRON ADV VERB"},
      {"მას შემდეგ ბევრი იმუშავა", "PRON ADP DET VERB"},
      // The modal of ability with a verb of its clause, or with a verbal noun.
      {"მას შეუძლია წავიდეს", "PRON AUX VERB"},
      {"შეიძლება წასვლა", "VERB NOUN"},
      // After a modifier a word's noun reading before its adverb or postposition.
      {"ერთ დღეს მოვიდა", "NUM NOUN VERB"},
      {"დღეს მოვიდა", "ADV VERB"},
      {"იმ დროს მოვიდა", "PRON NOUN VERB"},
      {"ომის დროს წავიდა", "NOUN ADP VERB"},
  });
}

TEST_F(TaggingTest, ClosedClassWordsWithEncliticsAndNamesOfTheTable) {
  ExpectTags({
      {"მაშინაც არ მოვიდა", "ADV ADV VERB"},
      {"თვითონაც იცის", "ADV VERB"},
      {"აქედანაც ჩანს", "ADV VERB"},
      // A verb form that the dictionary lists as a plain noun, by its beginning.
      {"ეზოდან ხმა გაისმა", "NOUN NOUN VERB"},
      // A name of the table that the lexicon holds as a noun, also by the stem without
      // its -a; a first name and a surname; a place's name in the genitive before a noun.
      {"ის სოხუმში ცხოვრობს", "PRON PROPN VERB"},
      {"გაგრის სანაპიროზე ვიყავით", "PROPN NOUN AUX"},
      {"ნინო ბერიძემ დაწერა", "PROPN PROPN VERB"},
      {"თბილისის მერიამ გადაწყვიტა", "PROPN NOUN VERB"},
      // A name the lexicon lacks before a ruler's title; one it holds as a noun stays one
      // there, no attribute.
      {"მირდატ მეფემ ააშენა", "PROPN NOUN VERB"},
      {"ფარნავაზ მეფემ ააშენა", "NOUN NOUN VERB"},
  });
}

}  // namespace
}  // namespace zelvorin::testing
