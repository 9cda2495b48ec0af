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

}  // namespace zelvorin
