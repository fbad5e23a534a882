#pragma once

#include <functional>
#include <string>
#include <vector>

// Breaks a text at its blanks into lines no wider than `width`, as `widthOf`
// measures a line; a word wider than that stands on a line of its own. The
// blanks at a break are dropped.
std::vector<std::string> BreakIntoLines(const std::string& text, int width,
                                        const std::function<int(const std::string& line)>& widthOf);
