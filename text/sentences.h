// Text cut into sentences, for the tools that annotate running text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvorin {

// The sentences of a text (UTF-8 or the internal coding). A sentence ends after a run
// of ".", "!", "?" or "…" (with the closing quotes and brackets after it) that white
// space or the end of the text follows, and at an empty line. Each sentence comes with
// its runs of white space and control characters, line ends included, written as one
// blank and none at either end; texts of white space alone give none.
std::vector<std::string> SplitSentences(std::string_view text);

// The end of the last place in text where it may be cut without changing its sentences:
// SplitSentences of the two parts, one after the other, gives those of the whole. Such a
// place follows a line of white space alone (an empty line) or a ".", "!" or "?" that
// white space follows; 0 when text has none. A stream is cut there into parts that can
// be split one at a time.
size_t LastSentenceCut(std::string_view text);

}  // namespace zelvorin
