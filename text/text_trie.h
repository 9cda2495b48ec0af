// A set of texts as a trie: the members that a text begins with (or, for a trie that
// reads from the end, the members that it ends with), all found in one walk along it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

class TextTrie {
 public:
  enum class Reading { FromStart, FromEnd };

  TextTrie() = default;
  TextTrie(const std::vector<std::string_view>& texts, Reading reading);

  // Calls found(length, index) for every member that is the first (FromStart) or the
  // last (FromEnd) length characters of text, shortest first, until found returns false;
  // index is the place of the member's first copy among the texts it was built of.
  // Returns false when found stopped the walk.
  template <class Found>
  bool ForEachMember(std::string_view text, Found&& found) const {
    if (nodes_.empty()) return true;
    const bool fromEnd = reading_ == Reading::FromEnd;
    uint32_t node = 0;
    for (size_t length = 0;; ++length) {
      const Node& n = nodes_[node];
      if (n.Member != kNone && !found(length, static_cast<size_t>(n.Member))) return false;
      if (length == text.size()) return true;
      const auto c =
          static_cast<unsigned char>(fromEnd ? text[text.size() - 1 - length] : text[length]);
      node = Child(node, c);
      if (node == 0) return true;
    }
  }

  // Whether the text is a member.
  bool Contains(std::string_view text) const;

 private:
  // Nodes in breadth-first order: the children of a node stand together, in the order
  // of their letters, so that a child is found by a halving search of labels_.
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Node {
    uint32_t FirstChild = 0;
    uint32_t ChildCount = 0;
    uint32_t Member = kNone;  // the index of the text that ends here
  };
  // The child of node by the letter c, or 0 (the root is nobody's child).
  uint32_t Child(uint32_t node, unsigned char c) const {
    const Node& n = nodes_[node];
    const unsigned char* first = labels_.data() + n.FirstChild;
    const unsigned char* last = first + n.ChildCount;
    const unsigned char* at = std::lower_bound(first, last, c);
    return at != last && *at == c ? static_cast<uint32_t>(at - labels_.data()) : 0;
  }

  Reading reading_ = Reading::FromStart;
  std::vector<Node> nodes_;
  std::vector<unsigned char> labels_;  // by node: the letter that leads to it
};

}  // namespace zelvorin
