// The base protocol of the language server: messages framed by a Content-Length header.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelvorin::lsp {

// One framed message as read: its body, or why the bytes gave no message.
struct Frame {
  std::string Body;
  std::string Error;  // empty for a message
};

// Cuts a stream of bytes, given in pieces of any size, into messages. A header block is
// lines "Name: value" ended by CRLF (a bare LF is accepted too) and an empty line;
// Content-Length is required, other fields are ignored. A block without a usable length
// is dropped with an error; a body longer than the most (kMostBody) is skipped, with an error,
// as it arrives, so that no header makes the reader hold more than it was given.
class MessageReader {
 public:
  static constexpr size_t kMostHeader = 8192;
  static constexpr size_t kMostBody = size_t{256} << 20;
  explicit MessageReader(size_t mostBody = kMostBody) : mostBody_(mostBody) {}

  void Append(std::string_view bytes);
  // The next message or error, once its bytes have arrived.
  std::optional<Frame> Next();
  // Whether bytes of an unfinished message are waiting.
  bool Pending() const { return start_ < buffer_.size() || skipping_ > 0; }

 private:
  size_t mostBody_;
  std::string buffer_;
  size_t start_ = 0;       // bytes of buffer_ before start_ are consumed
  size_t bodyLength_ = 0;  // the length of the body being read, once its header is read
  bool inBody_ = false;
  size_t skipping_ = 0;  // bytes of an overlong body still to drop
};

// The message framed for writing.
std::string FrameMessage(std::string_view body);

}  // namespace zelvorin::lsp
