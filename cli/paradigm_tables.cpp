// Paradigm tables laid out for people (rows and columns of forms) and as JSON.
#include "cli/paradigm_tables.h"

#include <algorithm>
#include <ostream>

#include "engine/georgian.h"
#include "engine/paradigms.h"
#include "lsp/json.h"
#include "text/utf8.h"

namespace zelvorin::cli {

namespace {

using lsp::Json;

// Characters, not bytes, for the columns to line up.
size_t Width(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// A table with a heading row; each cell may hold several forms.
class Table {
 public:
  void Column(std::string heading) { columns_.push_back(std::move(heading)); }
  // The cell of a row (added with its label when its key is new) and a column.
  void Add(const std::string& key, const std::string& label, size_t column,
           const std::string& text) {
    auto found = std::find(keys_.begin(), keys_.end(), key);
    if (found == keys_.end()) {
      keys_.push_back(key);
      rows_.emplace_back(label, std::vector<std::string>(columns_.size()));
      found = keys_.end() - 1;
    }
    std::string& cell = rows_[static_cast<size_t>(found - keys_.begin())].second[column];
    cell += (cell.empty() ? "" : ", ") + text;
  }
  void Write(std::ostream& out, const std::string& indent) const {
    size_t first = 0;
    for (const auto& row : rows_) first = std::max(first, Width(row.first));
    std::vector<size_t> widths;
    for (size_t c = 0; c < columns_.size(); ++c) {
      size_t w = Width(columns_[c]);
      for (const auto& row : rows_) w = std::max(w, Width(row.second[c]));
      widths.push_back(w);
    }
    // An empty cell shows as "-", an empty heading as nothing.
    const auto line = [&](const std::string& head, const std::vector<std::string>& cells,
                          bool body) {
      std::string text = indent + head + std::string(first - Width(head), ' ');
      for (size_t c = 0; c < cells.size(); ++c) {
        const std::string cell = cells[c].empty() && body ? "-" : cells[c];
        text += "  " + cell + std::string(widths[c] - Width(cell), ' ');
      }
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out << text << '\n';
    };
    if (std::any_of(columns_.begin(), columns_.end(),
                    [](const std::string& c) { return !c.empty(); })) {
      line("", columns_, false);
    }
    for (const auto& row : rows_) line(row.first, row.second, true);
  }
  bool Empty() const { return rows_.empty(); }

 private:
  std::vector<std::string> columns_;
  std::vector<std::string> keys_;
  std::vector<std::pair<std::string, std::vector<std::string>>> rows_;
};

std::string FeatureValue(const NounForm& form, std::string_view column) {
  for (const auto& [name, value] : form.Features) {
    if (name == column) return value;
  }
  return {};
}

bool Shown(const NounForm& form, const ParadigmOptions& options) {
  return (options.Postpositions || FeatureValue(form, kPostpositionColumn).empty()) &&
         (options.Particles || FeatureValue(form, kParticleColumn).empty());
}

Json Texts(const TextCodec& codec, const std::vector<std::string>& texts) {
  Json::Array out;
  for (const std::string& t : texts) out.emplace_back(codec.Output(t));
  return Json(std::move(out));
}

// The labels of a stem's qualification codes (internal coding).
std::vector<std::string> Labels(const TGeorgian& engine, const std::string& qualification) {
  std::vector<std::string> out;
  const std::string codes = qualification + ",";
  for (std::string_view code : CommaFields(codes)) {
    const std::string label = engine.QualificationText(code);
    if (!label.empty()) out.push_back(label);
  }
  return out;
}

}  // namespace

bool WriteDeclension(TGeorgian& engine, const TextCodec& codec, const std::string& written,
                     const std::string& word, const ParadigmOptions& options, std::ostream& out,
                     std::ostream& err) {
  const std::vector<NounParadigm> paradigms = DeclineNoun(engine, word);
  if (paradigms.empty()) {
    err << "zelvorin: " << written << ": not a form of a noun of the lexicon\n";
    return false;
  }
  if (options.Json) {
    Json::Array list;
    for (const NounParadigm& p : paradigms) {
      Json::Array forms;
      for (const NounForm& f : p.Forms) {
        if (!Shown(f, options)) continue;
        Json::Object features;
        for (const auto& [name, value] : f.Features) {
          features.emplace_back(codec.Output(name), codec.Output(value));
        }
        forms.push_back(Json::Make({{"form", codec.Output(f.Form)},
                                    {"stem", codec.Output(f.Stem)},
                                    {"ending", codec.Output(f.Ending)},
                                    {"code", f.CaseCode},
                                    {"case", codec.Output(f.Case)},
                                    {"number", codec.Output(f.Number)},
                                    {"features", Json(std::move(features))}}));
      }
      list.push_back(Json::Make({{"lemma", codec.Output(p.Lemma)},
                                 {"stems", Texts(codec, p.Stems)},
                                 {"labels", Texts(codec, Labels(engine, p.Qualification))},
                                 {"forms", Json(std::move(forms))}}));
    }
    out << Json::Make({{"word", written}, {"paradigms", Json(std::move(list))}}).Dump() << '\n';
    return true;
  }
  for (const NounParadigm& p : paradigms) {
    std::string stems;
    for (const std::string& s : p.Stems) stems += (stems.empty() ? "" : ", ") + codec.Output(s);
    std::string labels;
    for (const std::string& label : Labels(engine, p.Qualification)) {
      labels += (labels.empty() ? "" : ", ") + codec.Output(label);
    }
    out << codec.Output(p.Lemma.empty() ? word : p.Lemma) << ": noun, "
        << (p.Stems.size() == 1 ? "stem " : "stems ") << stems
        << (labels.empty() ? "" : " (" + labels + ")") << '\n';
    // The numbers in the order of the codes, singular first.
    std::vector<std::string> numbers;
    for (const NounForm& f : p.Forms) {
      if (std::find(numbers.begin(), numbers.end(), f.Number) == numbers.end())
        numbers.push_back(f.Number);
    }
    Table table;
    for (const std::string& n : numbers) table.Column(codec.Output(n));
    for (const NounForm& f : p.Forms) {
      if (!Shown(f, options)) continue;
      std::string row = codec.Output(f.Case);
      std::string marks;
      for (const auto& [name, value] : f.Features) {
        if (name == kPostpositionColumn || name == kParticleColumn) {
          row += " + " + codec.Output(value);
        } else {
          marks += (marks.empty() ? "" : ", ") + codec.Output(value);
        }
      }
      const size_t column = static_cast<size_t>(
          std::find(numbers.begin(), numbers.end(), f.Number) - numbers.begin());
      table.Add(row, row, column, codec.Output(f.Form) + (marks.empty() ? "" : " (" + marks + ")"));
    }
    table.Write(out, "  ");
  }
  return true;
}

bool WriteConjugation(TGeorgian& engine, const TextCodec& codec, const std::string& written,
                      const std::string& word, const ParadigmOptions& options, std::ostream& out,
                      std::ostream& err) {
  std::optional<std::string_view> preverb;
  if (options.Preverb) preverb = *options.Preverb;
  const std::vector<VerbParadigm> paradigms = ConjugateVerb(engine, word, preverb);
  if (paradigms.empty()) {
    err << "zelvorin: " << written << ": not a form of a verb of the lexicon\n";
    return false;
  }
  for (const VerbParadigm& p : paradigms) {
    if (!p.Preverb.empty() &&
        std::find(p.Preverbs.begin(), p.Preverbs.end(), p.Preverb) == p.Preverbs.end()) {
      err << "zelvorin: " << written << ": the root " << codec.Output(p.Root)
          << " takes no preverb " << codec.Output(p.Preverb) << '\n';
      return false;
    }
  }
  if (options.Json) {
    Json::Array list;
    for (const VerbParadigm& p : paradigms) {
      Json::Array forms;
      for (const VerbForm& f : p.Forms) {
        forms.push_back(
            Json::Make({{"form", codec.Output(f.Form)},
                        {"pieces", Texts(codec, {f.Preverb, f.Prefix, f.Root, f.Ending})},
                        {"code", f.Code},
                        {"voice", f.Voice},
                        {"version", f.Version},
                        {"screeve", f.Screeve},
                        {"subject", f.Subject - '0'},
                        {"object", f.Object - '0'},
                        {"names", Texts(codec, f.Names)},
                        {"pronouns", Texts(codec, f.Pronouns)}}));
      }
      list.push_back(Json::Make({{"root", codec.Output(p.Root)},
                                 {"preverb", codec.Output(p.Preverb)},
                                 {"verbalNoun", codec.Output(p.VerbalNoun)},
                                 {"preverbs", Texts(codec, p.Preverbs)},
                                 {"forms", Json(std::move(forms))}}));
    }
    out << Json::Make({{"word", written}, {"paradigms", Json(std::move(list))}}).Dump() << '\n';
    return true;
  }
  for (const VerbParadigm& p : paradigms) {
    std::string preverbs;
    for (const std::string& v : p.Preverbs)
      preverbs += (preverbs.empty() ? "" : ", ") + codec.Output(v);
    out << (p.VerbalNoun.empty() ? written : codec.Output(p.VerbalNoun)) << ": verb, root "
        << codec.Output(p.Root)
        << (p.Preverb.empty() ? ", without preverb" : ", preverb " + codec.Output(p.Preverb));
    if (!preverbs.empty()) out << " (preverbs: " << preverbs << ")";
    out << '\n';
    // The third person object, unless every object is asked for or the verb has none.
    const bool thirdOnly =
        !options.Objects && std::any_of(p.Forms.begin(), p.Forms.end(),
                                        [](const VerbForm& f) { return f.Object == '3'; });
    for (size_t from = 0; from < p.Forms.size();) {
      size_t to = from;
      while (to < p.Forms.size() && p.Forms[to].Voice == p.Forms[from].Voice &&
             p.Forms[to].Version == p.Forms[from].Version) {
        ++to;
      }
      const VerbForm& first = p.Forms[from];
      std::string heading;
      for (size_t n = 0; n + 1 < first.Names.size(); ++n) {
        heading += (heading.empty() ? "" : ", ") + codec.Output(first.Names[n]);
      }
      out << "  " << (heading.empty() ? "voice " + std::to_string(first.Voice) : heading) << '\n';
      Table table;
      for (char person = '1'; person <= '6'; ++person) {
        table.Column(codec.Output(PersonPronoun(std::string(1, person) + "n")));
      }
      for (size_t i = from; i < to; ++i) {
        const VerbForm& f = p.Forms[i];
        if (thirdOnly && f.Object != '3') continue;
        if (f.Subject < '1' || f.Subject > '6') continue;
        std::string row = f.Names.size() >= 3 ? codec.Output(f.Names.back())
                                              : "screeve " + std::to_string(f.Screeve);
        std::string key = std::to_string(f.Screeve);
        if (options.Objects && f.Pronouns.size() >= 2) {
          row += " (" + codec.Output(f.Pronouns.back()) + ")";
          key += f.Object;
        }
        table.Add(key, row, static_cast<size_t>(f.Subject - '1'), codec.Output(f.Form));
      }
      table.Write(out, "    ");
      from = to;
    }
  }
  return true;
}

}  // namespace zelvorin::cli
