// A small JSON value with a reader and a writer, for the messages of the language server.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zelvorin::lsp {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;  // in the order written

  Json() = default;  // null
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  Json(int n) : value_(static_cast<double>(n)) {}
  Json(int64_t n) : value_(static_cast<double>(n)) {}
  Json(size_t n) : value_(static_cast<double>(n)) {}
  Json(double n) : value_(n) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(std::string_view s) : value_(std::string(s)) {}
  Json(Array a) : value_(std::move(a)) {}
  Json(Object o) : value_(std::move(o)) {}
  // An object from its members: Json::Make({{"a", 1}, {"b", "x"}}).
  static Json Make(std::initializer_list<Member> members) { return Json(Object(members)); }

  // Reads one JSON text (RFC 8259): strings must be UTF-8, nesting at most kMostDepth deep.
  // Throws JsonError saying what is wrong and at which byte.
  static Json Parse(std::string_view text);
  static constexpr int kMostDepth = 200;

  // The compact text of the value; strings as UTF-8, control characters escaped.
  std::string Dump() const;
  void DumpTo(std::string& out) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  // The value itself; each throws JsonError when the value is of another kind.
  bool AsBool() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;
  // A whole number in [minimum, maximum], else JsonError.
  int64_t AsInteger(int64_t minimum, int64_t maximum) const;

  // The member of an object, or nullptr (also when this is no object).
  const Json* Find(std::string_view key) const;
  // Sets a member of an object, replacing one of the same key.
  void Set(std::string key, Json value);

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace zelvorin::lsp
