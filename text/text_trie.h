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
    uint32_t Table = kNone;   // for a node of many children, its table in children_
  };
  // A node with more children than this has a table of them by letter: the nodes near
  // the root, which every walk passes, are answered at once. The others have few
  // children, read one after the other.
  static constexpr uint32_t kMostRead = 8;
  // The child of node by the letter c, or 0 (the root is nobody's child).
  uint32_t Child(uint32_t node, unsigned char c) const {
    const Node& n = nodes_[node];
    if (n.Table != kNone) return children_[size_t{n.Table} * 256 + c];
    for (uint32_t i = n.FirstChild, end = n.FirstChild + n.ChildCount; i < end; ++i) {
      if (labels_[i] >= c) return labels_[i] == c ? i : 0;
    }
    return 0;
  }

  Reading reading_ = Reading::FromStart;
  std::vector<Node> nodes_;
  std::vector<unsigned char> labels_;  // by node: the letter that leads to it
  std::vector<uint32_t> children_;     // 256 a table: the child by each letter, or 0
};

}  // namespace zelvorin
