// Placeholders for the operations that are not built yet: each answers "nothing found".
// Every operation moves out of this file into its own when it is built.
#include "engine/georgian.h"

namespace zelvorin {

bool TGeorgian::IsKnownWord(std::string_view) const { return false; }
bool TGeorgian::CheckWord(std::string_view, int32_t, int32_t) { return false; }
void TGeorgian::AddCustomWord(std::string_view) {}
void TGeorgian::Analyse(std::string_view, int32_t) {}
std::string TGeorgian::AnalyseNoun(std::string_view, std::string_view, std::string_view,
                                   std::string_view) const {
  return {};
}
std::string TGeorgian::DescribeNoun(std::string_view, std::string_view, std::string_view,
                                    std::string_view) const {
  return {};
}
bool TGeorgian::IsEndingKey(std::string_view) const { return false; }
std::string TGeorgian::StemQualification(std::string_view) const { return {}; }
int TGeorgian::FindCaseRow(std::string_view) const { return -1; }
std::string TGeorgian::CaseOfEnding(std::string_view) const { return {}; }
std::string TGeorgian::CaseFeatures(std::string_view) const { return {}; }
std::string TGeorgian::QualificationText(std::string_view) const { return {}; }
std::string PersonPronoun(std::string_view) { return {}; }
std::string TGeorgian::AnalyseVerb(std::string_view, std::string_view, std::string_view,
                                   std::string_view) const {
  return {};
}
std::string TGeorgian::DescribeVerb(std::string_view, std::string_view, std::string_view,
                                    std::string_view, int32_t) const {
  return {};
}
std::string TGeorgian::VerbFeatureText(std::string_view, int32_t) const { return {}; }
std::string TGeorgian::Suggest(std::string_view, int32_t, int32_t, int32_t, int32_t) { return {}; }
void TGeorgian::SuggestNearWords(std::string_view, int32_t, int32_t) {}
void TGeorgian::SuggestByMorphology(std::string_view, std::string_view) {}
bool TGeorgian::NearEndingExists(std::string_view, int32_t) const { return false; }
bool TGeorgian::IsPlausibleEnding(std::string_view) const { return false; }
std::string TGeorgian::NearEndingKeys(std::string_view, int32_t, int32_t) const { return {}; }
std::string TGeorgian::NearStems(std::string_view, std::string_view, int32_t, int64_t, int64_t,
                                 int32_t) const {
  return {};
}
std::string TGeorgian::KeyHead(std::string_view) { return {}; }
std::string TGeorgian::DescribeWord(std::string_view) { return {}; }
std::string TGeorgian::SyntaxTags(std::string_view) { return {}; }
std::string TGeorgian::CheckSentence(int32_t, std::string_view) { return {}; }
std::string TGeorgian::FilterRoots(std::string_view) const { return {}; }

}  // namespace zelvorin
