// JSON reading and writing (see json.h).
#include "lsp/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/json.h"
#include "text/utf8.h"

namespace zelvorin::lsp {

namespace {

// Parses JSON text by recursive descent into Json values, writes them back as compact text, and
// gives checked access to what they hold. Json::Parse runs a Reader over the whole text; its
// methods share one position, pos_, which moves forward past what each has accepted and is named
// in most errors. Every syntax error leaves as a JsonError, so no partial value reaches the
// caller. DumpTo walks a value recursively and appends to one string. The As methods throw on a
// value of the wrong kind, while Find answers with a null pointer, which lets callers tell
// required from optional members.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Json Document() {
    Json value = Value(0);
    SkipSpace();
    // White space may follow the value but nothing else: "1 2" fails at byte 2.
    if (pos_ != text_.size()) Fail("text after the JSON value");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw JsonError("JSON: " + what + " at byte " + std::to_string(pos_));
  }

  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  // White space is skipped even when c does not follow, so after a failed Consume pos_ stands at
  // the next significant character.
  bool Consume(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void Expect(char c) {
    if (!Consume(c)) Fail(std::string("expected '") + c + "'");
  }

  // Compares only as many bytes as the word has. For "truex" it accepts "true", and the x is then
  // refused by whoever reads on, here Document.
  void Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) Fail("unknown literal");
    pos_ += word.size();
  }

  Json Value(int depth) {
    // The limit bounds the recursion, and with it the stack that hostile or broken input can use.
    // The outermost value has depth 0, so values at depth 200 are read and one at depth 201 fails.
    if (depth > Json::kMostDepth) Fail("nesting too deep");
    SkipSpace();
    if (pos_ == text_.size()) Fail("unexpected end");
    switch (text_[pos_]) {
      case '{': {
        ++pos_;
        Json::Object object;
        if (Consume('}')) return Json(std::move(object));
        // A comma must be followed by another member, as the loop demands a quote after it:
        // {"a":1,} fails with "expected a member name".
        do {
          SkipSpace();
          if (pos_ == text_.size() || text_[pos_] != '"') Fail("expected a member name");
          std::string key = String();
          Expect(':');
          // Repeated keys are kept; Find takes the last, as most readers do.
          object.emplace_back(std::move(key), Value(depth + 1));
        } while (Consume(','));
        Expect('}');
        return Json(std::move(object));
      }
      case '[': {
        ++pos_;
        Json::Array array;
        if (Consume(']')) return Json(std::move(array));
        do {
          // After a comma a value is required: in [1,] the closing bracket goes to Number, which
          // fails with "unexpected character".
          array.push_back(Value(depth + 1));
        } while (Consume(','));
        Expect(']');
        return Json(std::move(array));
      }
      case '"':
        return Json(String());
      case 't':
        Literal("true");
        return Json(true);
      case 'f':
        Literal("false");
        return Json(false);
      case 'n':
        Literal("null");
        return Json();
      default:
        return Number();
    }
  }

  Json Number() {
    const size_t start = pos_;
    // Moves pos_ over a run of digits and returns its length, so the callers can refuse an empty
    // run.
    const auto digits = [&] {
      const size_t from = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      return pos_ - from;
    };
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    const size_t intStart = pos_;
    const size_t intDigits = digits();
    // Value sends here whatever begins no other kind of value, so this is also the error for stray
    // characters such as a lone '+'.
    if (intDigits == 0) Fail("unexpected character");
    if (intDigits > 1 && text_[intStart] == '0') Fail("leading zero in a number");
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      if (digits() == 0) Fail("digits expected after '.'");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (digits() == 0) Fail("digits expected in the exponent");
    }
    double value = 0;
    // The grammar is checked by hand above because from_chars has its own: it would take "inf" or
    // ".5", which JSON does not allow. It reads the same bytes that were just accepted, from start
    // to pos_.
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    // Out of range: the number is too large for a double; no message of ours carries one.
    if (error != std::errc() || end != text_.data() + pos_ || !std::isfinite(value)) {
      Fail("number out of range");
    }
    return Json(value);
  }

  unsigned Hex4() {
    // pos_ never passes the end of the text, so the subtraction cannot wrap. With the four digits
    // known to be there, the loop needs no further bounds check.
    if (text_.size() - pos_ < 4) Fail("short \\u escape");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        Fail("bad \\u escape");
      }
    }
    return v;
  }

  std::string String() {
    ++pos_;  // the opening quote
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) Fail("unterminated string");
      const unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return out;
      }
      // JSON wants control characters written as escapes, so a raw line end inside a string is an
      // error.
      if (c < 0x20) Fail("control character in a string");
      if (c >= 0x80) {
        const size_t start = pos_;
        try {
          // Moves pos_ past one character and so checks the encoding; the bytes are then copied as
          // they are. Its error is turned into a JsonError so that callers of Parse have one type
          // to catch.
          DecodeCodePoint(text_, pos_);
        } catch (const Utf8Error& error) {
          throw JsonError("JSON: " + std::string(error.what()));
        }
        out.append(text_.substr(start, pos_ - start));
        continue;
      }
      ++pos_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated string");
      const char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          char32_t cp = Hex4();
          // A character above U+FFFF is written as two escapes, a high surrogate and then a low
          // one.
          if (cp >= 0xD800 && cp <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            const size_t save = pos_;
            pos_ += 2;
            const unsigned low = Hex4();
            if (low >= 0xDC00 && low <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else {
              // The second escape is no low surrogate and stands for itself: going back lets the
              // loop read it again, while the first becomes U+FFFD below.
              pos_ = save;
            }
          }
          // A lone surrogate names no character: it becomes U+FFFD, as decoders do.
          if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
          AppendUtf8(out, cp);
          break;
        }
        default:
          Fail("bad escape");
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Strings are written as the reports of the tool write them.
void DumpString(const std::string& s, std::string& out) { out += JsonString(s); }

}  // namespace

Json Json::Parse(std::string_view text) { return Reader(text).Document(); }

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  if (IsNull()) {
    out += "null";
  } else if (IsBool()) {
    out += AsBool() ? "true" : "false";
  } else if (IsNumber()) {
    const double n = AsNumber();
    // 9.007199254740992e15 is 2^53. Below it whole doubles fit an int64_t exactly and are written
    // without point or exponent, so an id or line number of 5 goes out as 5.
    if (n == std::floor(n) && std::fabs(n) < 9.007199254740992e15) {
      out += std::to_string(static_cast<int64_t>(n));
    } else {
      char buffer[32];
      // Gives the shortest text that reads back as the same double; 32 bytes are enough for any
      // finite one.
      const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, n);
      out.append(buffer, error == std::errc() ? end : buffer);
    }
  } else if (IsString()) {
    DumpString(AsString(), out);
  } else if (IsArray()) {
    out += '[';
    bool first = true;
    for (const Json& item : AsArray()) {
      if (!first) out += ',';
      first = false;
      item.DumpTo(out);
    }
    out += ']';
  } else {
    out += '{';
    bool first = true;
    // Members go out in stored order, repeated keys included.
    for (const auto& [key, value] : AsObject()) {
      if (!first) out += ',';
      first = false;
      DumpString(key, out);
      out += ':';
      value.DumpTo(out);
    }
    out += '}';
  }
}

bool Json::AsBool() const {
  // The kind is tested first so that a mismatch raises JsonError with a readable message, and not
  // the variant's own exception. The other accessors do the same.
  if (!IsBool()) throw JsonError("expected true or false");
  return std::get<bool>(value_);
}

double Json::AsNumber() const {
  if (!IsNumber()) throw JsonError("expected a number");
  return std::get<double>(value_);
}

const std::string& Json::AsString() const {
  if (!IsString()) throw JsonError("expected a string");
  return std::get<std::string>(value_);
}

const Json::Array& Json::AsArray() const {
  if (!IsArray()) throw JsonError("expected an array");
  return std::get<Array>(value_);
}

const Json::Object& Json::AsObject() const {
  if (!IsObject()) throw JsonError("expected an object");
  return std::get<Object>(value_);
}

int64_t Json::AsInteger(int64_t minimum, int64_t maximum) const {
  const double n = AsNumber();
  // The first test also catches NaN, which is unequal to itself. The bounds are compared as
  // doubles, which is exact for bounds up to 2^53 in size.
  if (n != std::floor(n) || n < static_cast<double>(minimum) || n > static_cast<double>(maximum)) {
    throw JsonError("expected a whole number from " + std::to_string(minimum) + " to " +
                    std::to_string(maximum));
  }
  return static_cast<int64_t>(n);
}

const Json* Json::Find(std::string_view key) const {
  // Answering for other kinds too lets callers look into optional settings without testing each
  // level.
  if (!IsObject()) return nullptr;
  const Object& object = std::get<Object>(value_);
  // The search runs from the back, so for {"a":1,"a":2} it finds 2.
  for (auto member = object.rbegin(); member != object.rend(); ++member) {
    if (member->first == key) return &member->second;
  }
  return nullptr;
}

void Json::Set(std::string key, Json value) {
  // A value of another kind, null included, loses its content and becomes an empty object first.
  if (!IsObject()) value_ = Object();
  auto& object = std::get<Object>(value_);
  for (auto& member : object) {
    if (member.first == key) {
      member.second = std::move(value);
      return;
    }
  }
  object.emplace_back(std::move(key), std::move(value));
}

}  // namespace zelvorin::lsp
