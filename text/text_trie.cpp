// A set of texts as a trie.
#include "text/text_trie.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace zelvorin {

TextTrie::TextTrie(const std::vector<std::string_view>& texts, Reading reading)
    : reading_(reading) {
  const bool fromEnd = reading == Reading::FromEnd;
  // The character of a text at a depth, in reading order.
  const auto at = [fromEnd](std::string_view t, size_t depth) {
    return static_cast<unsigned char>(fromEnd ? t[t.size() - 1 - depth] : t[depth]);
  };
  // The indexes of the texts in reading order (by unsigned characters): the texts below
  // a node stand together, a member before the longer texts it begins. Of equal texts
  // only the first is a member, so the copies are passed over before the sort.
  std::vector<uint32_t> order;
  std::unordered_set<std::string_view> seen;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (seen.insert(texts[i]).second) order.push_back(static_cast<uint32_t>(i));
  }
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    const std::string_view x = texts[a], y = texts[b];
    for (size_t d = 0; d < x.size() && d < y.size(); ++d) {
      if (at(x, d) != at(y, d)) return at(x, d) < at(y, d);
    }
    return x.size() < y.size();
  });

  struct Pending {
    uint32_t Node;
    size_t From, To, Depth;  // the texts order[From, To) lead through the node
  };
  nodes_.emplace_back();
  labels_.push_back(0);
  std::deque<Pending> pending = {{0, 0, order.size(), 0}};
  while (!pending.empty()) {
    const Pending p = pending.front();
    pending.pop_front();
    size_t from = p.From;
    if (from < p.To && texts[order[from]].size() == p.Depth) nodes_[p.Node].Member = order[from++];
    nodes_[p.Node].FirstChild = static_cast<uint32_t>(nodes_.size());
    while (from < p.To) {
      const unsigned char c = at(texts[order[from]], p.Depth);
      size_t to = from + 1;
      while (to < p.To && at(texts[order[to]], p.Depth) == c) ++to;
      const auto child = static_cast<uint32_t>(nodes_.size());
      nodes_.emplace_back();
      labels_.push_back(c);
      ++nodes_[p.Node].ChildCount;
      pending.push_back({child, from, to, p.Depth + 1});
      from = to;
    }
  }
  uint32_t tables = 0;
  for (Node& node : nodes_) {
    if (node.ChildCount <= kMostRead) continue;
    node.Table = tables++;
    children_.resize(size_t{tables} * 256, 0);
    for (uint32_t child = node.FirstChild; child < node.FirstChild + node.ChildCount; ++child) {
      children_[size_t{node.Table} * 256 + labels_[child]] = child;
    }
  }
  nodes_.shrink_to_fit();
  labels_.shrink_to_fit();
  children_.shrink_to_fit();
}

bool TextTrie::Contains(std::string_view text) const {
  bool member = false;
  ForEachMember(text, [&](size_t length, size_t) {
    member = length == text.size();
    return !member;
  });
  return member;
}

}  // namespace zelvorin
