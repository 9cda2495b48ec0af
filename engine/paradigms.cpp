// Paradigm tables from the lexicon's rows (see paradigms.h).
#include "engine/paradigms.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/georgian.h"

namespace zelvorin {

namespace {

constexpr std::string_view kVowels = "aeiou";

// --- Nouns ----------------------------------------------------------------------------

// The stem type of a class code: the code without its trailing group digits.
std::string_view StemType(std::string_view stemClass) {
  size_t end = stemClass.size();
  while (end > 0 && stemClass[end - 1] >= '0' && stemClass[end - 1] <= '9') --end;
  return stemClass.substr(0, end);
}

// What the noun tables read of the lexicon, gathered once per request.
class NounRows {
 public:
  explicit NounRows(const TGeorgian& engine) : engine_(engine) {
    for (const std::string& row : engine.Stems.Items) classes_.insert(std::string(KeyOf(row)));
    // The empty ending takes the classes of the head row a loaded engine uses.
    const std::string& head = engine.EndingHeadB.empty() && !engine.Endings.Items.empty()
                                  ? engine.EndingHead()
                                  : engine.EndingHeadB;
    AddEndingRow(head);
    for (size_t i = 1; i < engine.Endings.Items.size(); ++i) AddEndingRow(engine.Endings.Items[i]);
    const std::string header =
        engine.CaseTable.Items.empty() ? "" : engine.CaseTable.Items[0] + ",";
    for (std::string_view name : CommaFields(header)) header_.emplace_back(name);
  }

  // (class, qualification) of every Stems row of the stem.
  std::vector<std::pair<std::string, std::string>> ClassesOf(std::string_view stem) const {
    std::vector<std::pair<std::string, std::string>> found;
    const std::string tail = "," + std::to_string(stem.size()) + "," + std::string(stem);
    for (const std::string& c : classes_) {
      std::string q = engine_.StemQualification(c + tail);
      if (!q.empty()) found.emplace_back(c, std::move(q));
    }
    return found;
  }

  const std::vector<std::string>& EndingsOf(const std::string& stemClass) const {
    static const std::vector<std::string> none;
    const auto found = endings_.find(stemClass);
    return found == endings_.end() ? none : found->second;
  }

  // The form of stem and ending with the features of the ending's CaseTable row.
  NounForm Form(std::string_view stem, std::string_view ending) const {
    NounForm f;
    f.Stem = stem;
    f.Ending = ending;
    f.Form = std::string(stem) + std::string(ending);
    int row = engine_.FindCaseRow(ending);
    if (row < 0 && ending.empty()) row = PlainRowOfCode(engine_.CaseOfEnding(ending));
    f.CaseCode = engine_.CaseOfEnding(ending);
    if (row < 0) {
      f.Case = f.CaseCode.substr(0, 1);
      return f;
    }
    const std::vector<std::string_view> values =
        CommaFields(engine_.CaseTable.Items[static_cast<size_t>(row)]);
    for (size_t i = 3; i < values.size(); ++i) {
      if (values[i].empty()) continue;
      const std::string name = i < header_.size() ? header_[i] : std::string();
      if (name == kCaseColumn) {
        f.Case = values[i];
      } else if (name == kNumberColumn) {
        f.Number = values[i];
      } else {
        f.Features.emplace_back(name, std::string(values[i]));
      }
    }
    if (f.Case.empty()) f.Case = f.CaseCode.substr(0, 1);
    return f;
  }

 private:
  void AddEndingRow(std::string_view row) {
    const std::vector<std::string_view> fields = CommaFields(row);
    if (fields.empty() || fields[0].empty() || fields[0][0] != '_') return;
    const std::string ending(fields[0].substr(1));
    for (size_t i = 1; i < fields.size(); ++i) {
      std::vector<std::string>& list = endings_[std::string(fields[i])];
      if (std::find(list.begin(), list.end(), ending) == list.end()) list.push_back(ending);
    }
  }

  // A CaseTable row of the code with no features beyond case and number: the empty
  // ending has no row of its own, and takes the names of such a row.
  int PlainRowOfCode(std::string_view code) const {
    for (size_t i = 1; i < engine_.CaseTable.Items.size(); ++i) {
      const std::vector<std::string_view> values = CommaFields(engine_.CaseTable.Items[i]);
      if (values.size() < 2 || values[1] != code) continue;
      bool plain = true;
      for (size_t v = 3; v < values.size(); ++v) {
        const std::string name = v < header_.size() ? header_[v] : std::string();
        if (!values[v].empty() && name != kCaseColumn && name != kNumberColumn) plain = false;
      }
      if (plain) return static_cast<int>(i);
    }
    return -1;
  }

  const TGeorgian& engine_;
  std::set<std::string> classes_;
  std::map<std::string, std::vector<std::string>> endings_;  // by class, in Endings order
  std::vector<std::string> header_;
};

std::set<std::string> TypesOf(const std::vector<std::pair<std::string, std::string>>& classes) {
  std::set<std::string> types;
  for (const auto& [c, q] : classes) types.emplace(StemType(c));
  return types;
}

bool Disjoint(const std::set<std::string>& a, const std::set<std::string>& b) {
  for (const std::string& t : a) {
    if (b.contains(t)) return false;
  }
  return true;
}

size_t LastVowel(std::string_view stem) { return stem.find_last_of(kVowels); }

// The stem and its other shapes: the stems of other types that lack the vowel of its last
// syllable (syncope, megobar and megobr; a final vowel cut off, fanjara and fanjar), or
// that have one more vowel there.
std::vector<std::string> ShapesOf(const NounRows& rows, const std::string& stem) {
  const auto types = TypesOf(rows.ClassesOf(stem));
  std::vector<std::string> shapes{stem};
  const auto consider = [&](std::string candidate) {
    if (candidate.empty() || std::find(shapes.begin(), shapes.end(), candidate) != shapes.end())
      return;
    const auto classes = rows.ClassesOf(candidate);
    if (!classes.empty() && Disjoint(TypesOf(classes), types))
      shapes.push_back(std::move(candidate));
  };
  const size_t last = LastVowel(stem);
  if (last != std::string::npos) consider(stem.substr(0, last) + stem.substr(last + 1));
  // The vowel goes after the stem's last vowel (a stem without vowels takes one anywhere).
  for (size_t i = last == std::string::npos ? 0 : last + 1; i <= stem.size(); ++i) {
    for (char v : kVowels) {
      std::string candidate = stem.substr(0, i) + v + stem.substr(i);
      if (LastVowel(candidate) == i) consider(std::move(candidate));
    }
  }
  // The full shape first: the one a vowel longer.
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return shapes;
}

// --- Verbs ----------------------------------------------------------------------------

// The VerbRoots rows of a root, as their fields.
std::vector<std::vector<std::string_view>> RootRows(const TGeorgian& engine,
                                                    std::string_view root) {
  std::vector<std::vector<std::string_view>> rows;
  if (engine.VerbRoots.Items.empty()) return rows;
  const std::string key = std::string(root) + ",";
  for (size_t i = static_cast<size_t>(engine.Alphabet().FindNearest(engine.VerbRoots, key));
       i < engine.VerbRoots.Items.size(); ++i) {
    std::vector<std::string_view> fields = CommaFields(engine.VerbRoots.Items[i]);
    if (fields.empty() || fields[0] != root) break;
    if (fields.size() >= 4) rows.push_back(std::move(fields));
  }
  return rows;
}

// "name;name;name;(p1;p2);" cut into the names and the pronouns.
void SplitFeatureText(std::string_view text, VerbForm& form) {
  const size_t open = text.find('(');
  const auto split = [](std::string_view part, std::vector<std::string>& into) {
    for (size_t from = 0; from <= part.size();) {
      const size_t semi = std::min(part.find(';', from), part.size());
      if (semi > from) into.emplace_back(part.substr(from, semi - from));
      from = semi + 1;
    }
  };
  split(text.substr(0, open), form.Names);
  if (open != std::string_view::npos) {
    std::string_view inner = text.substr(open + 1);
    split(inner.substr(0, inner.find(')')), form.Pronouns);
  }
}

// Every form of the root with the preverb that the analysis accepts, from the pieces the
// Conjugations rows of the root's classes name.
std::vector<VerbForm> FormsOfRows(const TGeorgian& engine,
                                  const std::vector<std::vector<std::string_view>>& rows,
                                  std::string_view root, std::string_view preverb) {
  std::set<std::pair<std::string, std::string>> pieces;  // (prefix, ending)
  for (const auto& fields : rows) {
    if (fields[1] != preverb) continue;
    const std::string_view letters = fields[3].empty() ? std::string_view("0") : fields[3];
    const std::string key = std::string(fields[2]) + ",";
    if (engine.Conjugations.Items.empty()) break;
    for (size_t k = static_cast<size_t>(engine.Alphabet().FindNearest(engine.Conjugations, key));
         k < engine.Conjugations.Items.size(); ++k) {
      const std::string& row = engine.Conjugations.Items[k];
      if (row.compare(0, key.size(), key) != 0) break;
      const std::vector<std::string_view> f = CommaFields(row);
      if (f.size() < 2) continue;
      if (!preverb.empty() &&
          (f.size() < 3 || f[2].size() != 1 || letters.find(f[2][0]) == std::string_view::npos)) {
        continue;
      }
      const size_t cut = f[1].find('_');
      if (cut == std::string_view::npos) continue;
      pieces.emplace(f[1].substr(0, cut), f[1].substr(cut + 1));
    }
  }
  std::vector<VerbForm> forms;
  std::set<std::pair<std::string, std::string>> seen;  // (form, code)
  for (const auto& [prefix, ending] : pieces) {
    const std::string codes = engine.AnalyseVerb(preverb, prefix, root, ending);
    for (std::string_view code : CommaFields(codes)) {
      VerbForm form;
      form.Preverb = preverb;
      form.Prefix = prefix;
      form.Root = root;
      form.Ending = ending;
      form.Form = form.Preverb + form.Prefix + form.Root + form.Ending;
      form.Code = code;
      if (!seen.emplace(form.Form, form.Code).second) continue;
      // AnalyseVerb gives only codes whose first four characters are digits.
      form.Voice = code[0] - '0';
      form.Version = code[1] - '0';
      form.Screeve = 10 * (code[2] - '0') + (code[3] - '0');
      form.Subject = code[4];
      form.Object = code[5];
      SplitFeatureText(engine.VerbFeatureText(code, 1), form);
      forms.push_back(std::move(form));
    }
  }
  return forms;
}

// Whether the word is a form of the root with the preverb, by the analysis.
bool IsFormOf(const TGeorgian& engine, std::string_view word, std::string_view root,
              std::string_view preverb) {
  if (!word.starts_with(preverb) || root.empty()) return false;
  for (size_t at = word.find(root, preverb.size()); at != std::string_view::npos;
       at = word.find(root, at + 1)) {
    const std::string_view prefix = word.substr(preverb.size(), at - preverb.size());
    if (!engine.AnalyseVerb(preverb, prefix, root, word.substr(at + root.size())).empty())
      return true;
  }
  return false;
}

}  // namespace

std::vector<NounParadigm> DeclineNoun(const TGeorgian& engine, std::string_view word) {
  const NounRows rows(engine);
  std::vector<NounParadigm> paradigms;
  std::set<std::vector<std::string>> done;
  for (size_t cut = word.size(); cut >= 1; --cut) {
    const std::string stem(word.substr(0, cut));
    if (engine.AnalyseNoun("", "", stem, word.substr(cut)).empty()) continue;
    std::vector<std::string> shapes = ShapesOf(rows, stem);
    std::vector<std::string> key = shapes;
    std::sort(key.begin(), key.end());
    if (!done.insert(key).second) continue;
    NounParadigm p;
    p.Stems = shapes;
    std::set<std::string> forms;
    for (const std::string& shape : shapes) {
      for (const auto& [stemClass, qualification] : rows.ClassesOf(shape)) {
        if (p.Qualification.empty()) p.Qualification = qualification;
        for (const std::string& ending : rows.EndingsOf(stemClass)) {
          if (!forms.insert(shape + "," + ending).second) continue;
          p.Forms.push_back(rows.Form(shape, ending));
        }
      }
    }
    // By case; within it the plain forms first, then by code (singular first).
    std::stable_sort(p.Forms.begin(), p.Forms.end(), [](const NounForm& a, const NounForm& b) {
      return std::make_tuple(a.CaseCode.substr(0, 1), !a.Features.empty(), a.CaseCode) <
             std::make_tuple(b.CaseCode.substr(0, 1), !b.Features.empty(), b.CaseCode);
    });
    // The nominative with an ending of its own before the bare stem, where both are forms.
    for (const bool bare : {false, true}) {
      for (const NounForm& f : p.Forms) {
        if (p.Lemma.empty() && f.CaseCode == "a" && f.Features.empty() &&
            f.Ending.empty() == bare) {
          p.Lemma = f.Form;
        }
      }
    }
    paradigms.push_back(std::move(p));
  }
  return paradigms;
}

std::vector<VerbParadigm> ConjugateVerb(const TGeorgian& engine, std::string_view word,
                                        std::optional<std::string_view> preverb) {
  // (root, preverb) of every reading of the word.
  std::vector<std::pair<std::string, std::string>> readings;
  const auto add = [&](std::string_view root, std::string_view pv) {
    const std::pair<std::string, std::string> reading(root, preverb ? *preverb : pv);
    if (std::find(readings.begin(), readings.end(), reading) == readings.end()) {
      readings.push_back(reading);
    }
  };
  for (const std::string& row : engine.VerbRoots.Items) {
    const std::vector<std::string_view> f = CommaFields(row);
    if (f.size() < 4) continue;
    if (word == f[0]) add(f[0], "");
    if ((f.size() > 4 && word == f[4]) || IsFormOf(engine, word, f[0], f[1])) add(f[0], f[1]);
  }
  std::vector<VerbParadigm> paradigms;
  for (const auto& [root, pv] : readings) {
    const auto rows = RootRows(engine, root);
    VerbParadigm p;
    p.Root = root;
    p.Preverb = pv;
    for (const auto& fields : rows) {
      if (!fields[1].empty() &&
          std::find(p.Preverbs.begin(), p.Preverbs.end(), fields[1]) == p.Preverbs.end()) {
        p.Preverbs.emplace_back(fields[1]);
      }
      if (p.VerbalNoun.empty() && fields.size() > 4 && fields[1] == pv) p.VerbalNoun = fields[4];
    }
    p.Forms = FormsOfRows(engine, rows, root, pv);
    if (!pv.empty()) {
      std::set<std::tuple<int, int, int>> given;
      for (const VerbForm& f : p.Forms) given.emplace(f.Voice, f.Version, f.Screeve);
      for (VerbForm& f : FormsOfRows(engine, rows, root, "")) {
        if (!given.contains({f.Voice, f.Version, f.Screeve})) p.Forms.push_back(std::move(f));
      }
    }
    std::stable_sort(p.Forms.begin(), p.Forms.end(), [](const VerbForm& a, const VerbForm& b) {
      return std::tie(a.Voice, a.Version, a.Screeve, a.Subject, a.Object) <
             std::tie(b.Voice, b.Version, b.Screeve, b.Subject, b.Object);
    });
    paradigms.push_back(std::move(p));
  }
  return paradigms;
}

}  // namespace zelvorin
