// A set of texts as a trie.
#include "text/text_trie.h"

#include <deque>
#include <utility>

namespace zelvorin {

TextTrie::TextTrie(const std::vector<std::string_view>& texts, Reading reading)
    : reading_(reading) {
  // The texts as read, each with its index.
  std::vector<std::pair<std::string, uint32_t>> sorted;
  sorted.reserve(texts.size());
  for (std::string_view t : texts) {
    sorted.emplace_back(t, static_cast<uint32_t>(sorted.size()));
    if (reading == Reading::FromEnd)
      std::reverse(sorted.back().first.begin(), sorted.back().first.end());
  }
  // In byte order (the order of unsigned characters) the texts below a node stand
  // together, a member before the longer texts it begins; of equal texts the first
  // stays.
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const auto& a, const auto& b) { return a.first == b.first; }),
               sorted.end());

  struct Pending {
    uint32_t Node;
    size_t From, To, Depth;  // the texts [From, To) lead through the node
  };
  nodes_.emplace_back();
  labels_.push_back(0);
  std::deque<Pending> pending = {{0, 0, sorted.size(), 0}};
  while (!pending.empty()) {
    const Pending p = pending.front();
    pending.pop_front();
    size_t from = p.From;
    if (from < p.To && sorted[from].first.size() == p.Depth) {
      nodes_[p.Node].Member = sorted[from].second;
      ++from;
    }
    nodes_[p.Node].FirstChild = static_cast<uint32_t>(nodes_.size());
    while (from < p.To) {
      const char c = sorted[from].first[p.Depth];
      size_t to = from + 1;
      while (to < p.To && sorted[to].first[p.Depth] == c) ++to;
      const auto child = static_cast<uint32_t>(nodes_.size());
      nodes_.emplace_back();
      labels_.push_back(static_cast<unsigned char>(c));
      ++nodes_[p.Node].ChildCount;
      pending.push_back({child, from, to, p.Depth + 1});
      from = to;
    }
  }
  nodes_.shrink_to_fit();
  labels_.shrink_to_fit();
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
