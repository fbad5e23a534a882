/*
 * Fills lines greedily: each whitespace-separated word joins the last line when the joined text
 * still measures within the width.
 */
#include "workbench/computation/TextLines.h"

#include <sstream>

std::vector<std::string> BreakIntoLines(const std::string& text, int width,
                                        const std::function<int(const std::string& line)>& widthOf) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    // The first word always starts a line.
    if (!lines.empty() && widthOf(lines.back() + " " + word) <= width)
      lines.back() += " " + word;
    else
      lines.push_back(word);
  }
  return lines;
}
