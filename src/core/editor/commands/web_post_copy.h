#pragma once
// The copy of a selection for pasting into a web post: labels (a first run of "$", "%", digits,
// letters and "_", with a colon right after it) are followed by one blank, and the statements that stood at or right of
// the column after the longest label are lined up one column further. The desktop program then puts a zero-width space
// after every blank, so that sites that collapse blanks keep the layout.
#include <string>
#include <vector>

namespace quor {

std::vector<std::string> WebPostLines(const std::vector<std::string>& Lines);

}  // namespace quor
