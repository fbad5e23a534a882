#pragma once

#include <string>
#include <vector>

class CProject;

// The robust-scheduling data of every activity of a project: the inflexibility
// weight w and the triangular duration distribution a <= c <= b, one entry per
// activity in each array.
struct RobustData {
  std::vector<int> w, a, c, b;
};

// The robust-scheduling data file: one line "i w a c b" per activity, dummies
// included, each number right-aligned in three characters.
std::string WriteRobustData(const CProject& project);

// A file read against a project: the data to install with the corrections
// reported, or the whole message of a rejected file.
struct RobustDataReading {
  RobustData data;
  // "The following changes ..." with one line per correction; empty when none.
  std::string report;
  // Non-empty when the file is refused: nothing may then be installed.
  std::string rejection;
};

// Reads n groups of five integers by position (the first of each group is not
// used; anything after the n-th group is not read). Weights are clamped to
// 0..100 and a minimum above, or a maximum below, the activity's duration is
// moved to it, each with a report line. A file that is short, holds other than
// decimal ints, breaks a <= c <= b, has a negative a, or whose maxima b sum
// beyond the int range is refused; the refusal names the line and the activity.
RobustDataReading ReadRobustData(const std::string& text, const CProject& project);
