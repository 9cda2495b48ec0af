// Word descriptions, word tags and the syntax report of a sentence.
#include <gtest/gtest.h>

#include "engine/georgian.h"
#include "fixture.h"
#include "morphology_lexicon.h"

namespace zelvorin {
namespace {

class SentenceAnalysis : public ::testing::Test {
 protected:
  testing::Installation inst_{testing::MorphologyLexicon()};
  std::unique_ptr<TGeorgian> engine_ = inst_.Engine();
};

TEST_F(SentenceAnalysis, DescribeWordAndTags) {
  EXPECT_EQ(engine_->DescribeWord("dedas"),
            "deda-s,deda=fuZe,micemiTi=brunva,,arsebiTi,sulieri,adamianTa,");
  EXPECT_EQ(engine_->DescribeWord("wers"),
            ",zmna --wer-s,wer=fuZe,s=sufiqsi,moqmedebiTi;neitraluri;awmyo;(me;mas);,");
  EXPECT_EQ(engine_->DescribeWord("gamarjoba"), "");
  EXPECT_EQ(engine_->SyntaxTags("gamarjoba"), "0:");
  EXPECT_EQ(engine_->SyntaxTags("dedas"), "n:c;");
  EXPECT_EQ(engine_->SyntaxTags("xati"), "v:ae;n:a;");
  EXPECT_EQ(engine_->SyntaxTags("teso"), "v:;v:a;v:ae;v:aef;v:af;v:b;v:bd;v:bdf;v:bf;v:c;v:cd;");
}

TEST_F(SentenceAnalysis, RolesOfEveryTag) {
  const std::pair<const char*, const char*> cases[] = {
      // ae: subject a, direct object c
      {"kaci dedas wers", "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      {"kaci, dedas (wers)!", "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      // (of two nouns side by side in the subject's case the first belongs to the second)
      {"kaci mama dedas wers", "Semasmeneli:\twers,qvemdebare: \tmama,pir_damateba:\tdedas,"},
      // bd: subject b, direct object a
      {"dedama kaci wera", "Semasmeneli:\twera,qvemdebare: \tdedama,pir_damateba:\tkaci,"},
      // bdf: subject b, direct object a, indirect object c
      {"dedas kacma kaci wero",
       "Semasmeneli:\twero,qvemdebare: \tkacma,pir_damateba:\tkaci,ir_damateba:\tdedas,"},
      // aef: a nominative subject, both objects c, then the exchange by the labels
      {"kaci Zmas cols were",
       "Semasmeneli:\twere,qvemdebare: \tkaci,pir_damateba:\tcols,ir_damateba:\tZmas,"},
      {"kaci dedas mamas were",
       "Semasmeneli:\twere,qvemdebare: \tkaci,pir_damateba:\tdedas,ir_damateba:\tmamas,"},
      {"kaci Zagls kats were",
       "Semasmeneli:\twere,qvemdebare: \tkaci,pir_damateba:\tkats,ir_damateba:\tZagls,"},
      {"kaci mgelas Zmas were",
       "Semasmeneli:\twere,qvemdebare: \tkaci,pir_damateba:\tZmas,ir_damateba:\tmgelas,"},
      {"kaci saxlis Zmas were",
       "Semasmeneli:\twere,qvemdebare: \tkaci,pir_damateba:\tZmas,ir_damateba:\tsaxlis,"},
      // nouns whose labels say nothing: the earlier is the indirect object
      {"kaci tbas xmas were",
       "Semasmeneli:\twere,qvemdebare: \tkaci,pir_damateba:\txmas,ir_damateba:\ttbas,"},
      // a word with analyses in two cases stands in either (xma, x-ma)
      {"xma kaci wera", "Semasmeneli:\twera,qvemdebare: \txma,pir_damateba:\tkaci,"},
      // a and b: a subject only; a dative that no role takes is the indirect object of a
      // relative verb, which the tags do not tell from the others
      {"kaci dedas weri", "Semasmeneli:\tweri,qvemdebare: \tkaci,ir_damateba:\tdedas,"},
      // ... but weru is a medial aorist, which takes the nominative beside its ergative
      // subject as its object
      {"dedama kaci weru", "Semasmeneli:\tweru,qvemdebare: \tdedama,pir_damateba:\tkaci,"},
      // the later verb is the predicate; the earlier one, a verb form, fills no role
      {"weri dedas wers", "Semasmeneli:\twers,pir_damateba:\tdedas,"},
      // the verb of a clause opened by a subordinator or a relative word is not the
      // predicate, unless every verb is in one
      {"kaci wers rom dedama wera", "Semasmeneli:\twers,qvemdebare: \tkaci,"},
      {"roca dedama wera kaci dedas wers",
       "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      {"rom kaci wers", "Semasmeneli:\twers,qvemdebare: \tkaci,"},
      // of coordinated clauses the first is the predicate's, and its roles are words of
      // its own clause; a piece without a verb belongs to a clause with one
      {"kaci dedas wers da dedama kaci wera",
       "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      {"dedama wera, kaci dedas wers", "Semasmeneli:\twera,qvemdebare: \tdedama,"},
      {"dedas wers, kaci", "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      // ... but not to one of a word with the shape of a verb form
      {"dedas wers, kaci gaukvirda", "Semasmeneli:\twers,pir_damateba:\tdedas,"},
      // the personal pronouns stand in every case; conjunctions fill no role; a word
      // without analysis is read by its ending (-m after a vowel: the ergative)
      {"me dedas wers", "Semasmeneli:\twers,qvemdebare: \tme,pir_damateba:\tdedas,"},
      {"dedas me wera", "Semasmeneli:\twera,qvemdebare: \tme,ir_damateba:\tdedas,"},
      {"da kaci wers", "Semasmeneli:\twers,qvemdebare: \tkaci,"},
      {"gogonam kaci wera", "Semasmeneli:\twera,qvemdebare: \tgogonam,pir_damateba:\tkaci,"},
      // ... also with the particle -c/-ac after the ending
      {"tinikomac kaci wera", "Semasmeneli:\twera,qvemdebare: \ttinikomac,pir_damateba:\tkaci,"},
      // ... unless it has the shape of a verb form
      {"gaukvirda kaci dedas wers", "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      // a noun with a postposition is no argument; a modifier gives way to its noun
      {"saxlSi kaci wers", "Semasmeneli:\twers,qvemdebare: \tkaci,"},
      {"saxlSic kaci wers", "Semasmeneli:\twers,qvemdebare: \tkaci,"},
      {"Cemi kaci dedas wers", "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      // a word with both analyses counts as a verb, but gives way to a verb that is no
      // noun in its clause
      {"kaci dedas xati", "Semasmeneli:\txati,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      {"kaci dedas wers xati", "Semasmeneli:\twers,qvemdebare: \tkaci,pir_damateba:\tdedas,"},
      // no subject (Georgian leaves the pronoun out): the predicate and its object
      {"dedas wers", "Semasmeneli:\twers,pir_damateba:\tdedas,"},
      // an empty first tag matches no word
      {"kaci teso", "Semasmeneli:\tteso,"},
      {"kaci dedas", ""},
      {"gamarjoba", ""},
      {"", ""},
  };
  for (const auto& [sentence, report] : cases) {
    EXPECT_EQ(engine_->CheckSentence(2, sentence), report) << sentence;
  }
}

// The persons of the grammar's rows: a role of the first or second person is its
// pronoun or no word.
TEST(SentenceRoles, PersonsOfTheGrammarsRows) {
  LexiconSections lexicon = testing::MorphologyLexicon();
  lexicon.VerbRoots.push_back("xed,,g1,,");
  lexicon.VerbRoots.push_back("nerviul,,g2,,");
  lexicon.Conjugations.push_back("g1,m_avs,1101312,");  // m-xed-av-s: subject 3, object 1
  lexicon.Conjugations.push_back("g2,v_ob,3101102,");   // v-nerviul-ob: subject 1
  testing::Installation inst(lexicon);
  std::unique_ptr<TGeorgian> engine = inst.Engine();
  const std::pair<const char*, const char*> cases[] = {
      {"kaci dedas mxedavs", "Semasmeneli:\tmxedavs,qvemdebare: \tkaci,"},
      {"kaci me mxedavs", "Semasmeneli:\tmxedavs,qvemdebare: \tkaci,pir_damateba:\tme,"},
      {"kaci vnerviulob", "Semasmeneli:\tvnerviulob,"},
      {"kaci me vnerviulob", "Semasmeneli:\tvnerviulob,qvemdebare: \tme,"},
  };
  for (const auto& [sentence, report] : cases) {
    EXPECT_EQ(engine->CheckSentence(2, sentence), report) << sentence;
  }
}

TEST_F(SentenceAnalysis, KindsOneAndOthers) {
  EXPECT_EQ(engine_->CheckSentence(1, "kaci gamarjoba, wers"), "n:a;,0:,v:ae;,");
  EXPECT_EQ(engine_->CheckSentence(1, ""), "");
  EXPECT_EQ(engine_->CheckSentence(1, " .,! "), "");
  EXPECT_EQ(engine_->CheckSentence(0, "kaci dedas wers"), "");
  EXPECT_EQ(engine_->CheckSentence(3, "kaci dedas wers"), "");
  // Words reach the analysis as the sentence gives them: the nominal analysis takes the
  // pieces as they are, the verbal one cuts each piece at its first non-letter.
  EXPECT_EQ(engine_->CheckSentence(1, "wer1s dedas1"), "v:ae;,0:,");
  // A word met again is tagged as the first time.
  EXPECT_EQ(engine_->CheckSentence(1, "kaci wers kaci gamarjoba wers kaci"),
            "n:a;,v:ae;,n:a;,0:,v:ae;,n:a;,");
}

}  // namespace
}  // namespace zelvorin
