// Content-Length framing (see framing.h).
#include "lsp/framing.h"

#include <charconv>

namespace zelvorin::lsp {

namespace {

// Turns a stream of bytes into messages framed by a Content-Length header, and frames outgoing
// bodies the same way. Append adds bytes to a buffer and Next cuts one frame at a time from it,
// first the header block, then the body, whose awaited length is kept between calls. Consumed
// bytes are only counted by start_ until a later Append erases them. An overlong body puts the
// reader in a skipping state, in which Append discards input and Next returns nothing until the
// count is used up. Call Next until it returns nothing after each Append, since one piece may hold
// several messages.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool NameIs(std::string_view name, std::string_view expected) {
  if (name.size() != expected.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(name[i]) != lower(expected[i])) return false;
  }
  return true;
}

}  // namespace

void MessageReader::Append(std::string_view bytes) {
  // Bytes of a skipped body never enter the buffer: with 100 still to drop and 150 given, the last
  // 50 are kept.
  if (skipping_ > 0) {
    const size_t dropped = std::min(skipping_, bytes.size());
    skipping_ -= dropped;
    bytes.remove_prefix(dropped);
  }
  // Consumed bytes are let go once they are the larger part of the buffer.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

std::optional<Frame> MessageReader::Next() {
  if (skipping_ > 0) return std::nullopt;
  const std::string_view rest = std::string_view(buffer_).substr(start_);
  if (inBody_) {
    // bodyLength_ and inBody_ outlast the call, so a body split over many pieces is awaited
    // without reading its header again.
    if (rest.size() < bodyLength_) return std::nullopt;
    Frame frame{std::string(rest.substr(0, bodyLength_)), {}};
    start_ += bodyLength_;
    inBody_ = false;
    return frame;
  }
  // Blank lines between messages are passed over.
  size_t lead = 0;
  while (lead < rest.size() && (rest[lead] == '\r' || rest[lead] == '\n')) ++lead;
  start_ += lead;
  const std::string_view header = rest.substr(lead);
  // The header ends at the first empty line.
  size_t end = std::string_view::npos;
  size_t after = 0;
  for (size_t i = header.find('\n'); i != std::string_view::npos; i = header.find('\n', i + 1)) {
    if (i + 1 < header.size() && header[i + 1] == '\n') {
      end = i + 1, after = i + 2;
      break;
    }
    // For "A: 1\r\n\r\n" i is 5, so end is 6, just past the last header line, and after is 8,
    // where the body begins.
    if (i + 2 < header.size() && header[i + 1] == '\r' && header[i + 2] == '\n') {
      end = i + 1, after = i + 3;
      break;
    }
  }
  if (end == std::string_view::npos) {
    // Without an empty line the header may still be arriving; the limit keeps input that holds no
    // header from being buffered without end.
    if (header.size() <= kMostHeader) return std::nullopt;
    start_ = buffer_.size();
    return Frame{{},
                 "a message header longer than " + std::to_string(kMostHeader) +
                     " bytes, or no header: the bytes were dropped"};
  }
  start_ += after;
  std::optional<size_t> length;
  std::string error;
  for (size_t from = 0; from < end;) {
    const size_t newline = header.find('\n', from);
    const std::string_view line = Trim(header.substr(from, newline - from));
    from = newline + 1;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      error = "a header line without ':'";
      break;
    }
    if (!NameIs(Trim(line.substr(0, colon)), "Content-Length")) continue;
    const std::string_view value = Trim(line.substr(colon + 1));
    size_t n = 0;
    const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The digits must fill the whole value: "12x" yields 12 but stops before the x, so it is
    // refused.
    if (ec != std::errc() || p != value.data() + value.size() || value.empty()) {
      error = "Content-Length is not a number";
      break;
    }
    length = n;
  }
  if (error.empty() && !length) error = "a message header without Content-Length";
  if (!error.empty()) return Frame{{}, error + ": the message was dropped"};
  if (*length > mostBody_) {
    // Part of the body may be here already: of 1000 announced bytes with 300 buffered, 300 are
    // consumed now and 700 are left for Append to drop.
    const size_t have = buffer_.size() - start_;
    const size_t dropped = std::min(have, *length);
    start_ += dropped;
    skipping_ = *length - dropped;
    return Frame{{},
                 "a message of " + std::to_string(*length) + " bytes, more than " +
                     std::to_string(mostBody_) + ": it was skipped"};
  }
  bodyLength_ = *length;
  inBody_ = true;
  // The body may be buffered too. With inBody_ set, this call takes the body branch, so the
  // recursion goes one level deep.
  return Next();
}

std::string FrameMessage(std::string_view body) {
  std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  out.append(body);
  return out;
}

}  // namespace zelvorin::lsp
