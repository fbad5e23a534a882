/*
 * Checks that BreakIntoLines splits text at blanks into lines no wider than the width, collapsing
 * runs of blanks to one and keeping an overlong word whole; empty text gives no lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/computation/TextLines.h"

// One pixel per character.
TEST(TextLines, BreaksAtBlanksWithinTheWidth) {
  const struct {
    std::string text;
    // At width 0, every word stands on its own line.
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 10, {}},
      {"one line", 8, {"one line"}},
      {"one line", 7, {"one", "line"}},
      {"a  b   c", 3, {"a b", "c"}},
      // A word wider than the width stands alone, unbroken.
      {"x 2147483646 y", 5, {"x", "2147483646", "y"}},
      {"a b", 0, {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.width));
    EXPECT_EQ(BreakIntoLines(c.text, c.width, [](const std::string& line) { return static_cast<int>(line.size()); }),
              c.lines);
  }
}
