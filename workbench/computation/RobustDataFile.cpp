/*
 * Writes and reads the per-activity robust-scheduling data of a project. Reading takes two passes:
 * the first takes five decimal ints per activity in token order and remembers the line where each
 * group starts; the second checks and corrects each activity's values against its duration, adding
 * one report line per correction. Any refusal returns a fresh reading that holds only the
 * rejection text, so values read before it are never handed back.
 */
#include "workbench/computation/RobustDataFile.h"

#include <climits>
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/Project.h"
#include "core/TextTokens.h"
#include "core/Utilities.h"
#include "platform/ParseInteger.h"

namespace {

// Upper bound of the weight clamp; negative weights go to 0.
constexpr int kLargestWeight = 100;

// Fills in up to two ints; a format with a single %d ignores `second`.
std::string Format(const char* format, int first, int second = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, first, second);
  return text;
}

// The whole message of a refused file; `where` names the line or the
// activity, on a line of its own after the rest.
RobustDataReading Rejected(const std::string& reason, const std::string& where) {
  RobustDataReading reading;
  reading.rejection =
      "Invalid input file: " + reason + "\nNo changes to the project have been made.\n\n" + where + "\n";
  return reading;
}

std::string OnLine(long long line) { return "line " + std::to_string(line); }

// A decimal int as the file holds it, an optional sign and digits only; the
// reason for refusing the token otherwise.
std::string ParseDecimal(const std::string& token, int& value) {
  // A leading sign is skipped before the digit check: "-12" passes, while "+" alone, "1.5" or
  // "12a" is refused as not an integer.
  const std::size_t digits = token[0] == '+' || token[0] == '-' ? 1 : 0;
  if (token.size() == digits || token.find_first_not_of("0123456789", digits) != std::string::npos)
    return "\"" + ShownToken(token) + "\" is not an integer";
  // Well-formed digits that do not fit an int, such as 99999999999, get the range reason instead.
  if (!platform::ParseInteger(token, value)) return ShownToken(token) + " lies outside the range of int";
  return std::string();
}

}  // namespace

std::string WriteRobustData(const CProject& project) {
  std::string text;
  char line[64];
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) {
    // The index comes first so that each line reads "i w a c b"; the reader skips it by position.
    std::snprintf(line, sizeof line, "%3d %3d %3d %3d %3d\n", i, project.GetWeight(i), project.GetMinimumDuration(i),
                  project.GetMostLikelyDuration(i), project.GetMaximumDuration(i));
    text += line;
  }
  return text;
}

RobustDataReading ReadRobustData(const std::string& text, const CProject& project) {
  const int n = project.GetNumberOfActivities();
  RobustDataReading reading;
  RobustData& data = reading.data;
  data.w.resize(n), data.a.resize(n), data.c.resize(n), data.b.resize(n);
  std::vector<long long> lineOf(n);  // where the group of each activity begins
  TextTokens tokens(text);
  std::string_view token;
  for (int i = 0; i < n; ++i) {
    int values[5];
    for (int v = 0; v < 5; ++v) {
      auto inGroup = [&] { return OnLine(tokens.Line()) + ", in the group of activity " + std::to_string(i) + "."; };
      if (!tokens.Next(token))
        return Rejected(Format("the file holds fewer than %d groups of five integers", n),
                        i == 0 && v == 0 ? "The file holds no numbers." : "Its last number stands on " + inGroup());
      // The group's first token fixes the line that later checks report, even though its value is
      // discarded.
      if (v == 0) lineOf[i] = tokens.Line();
      if (const std::string refused = ParseDecimal(std::string(token), values[v]); !refused.empty())
        return Rejected(refused, "On " + inGroup());
    }
    data.w[i] = values[1], data.a[i] = values[2], data.c[i] = values[3], data.b[i] = values[4];
  }

  bool changed = false;
  std::string report = "The following changes were made to the input data:\n\n";
  long long sumOfMaxima = 0;
  for (int i = 0; i < n; ++i) {
    const int d = project.GetDuration(i);
    if (data.w[i] < 0) {
      data.w[i] = 0;
      report += Format("Weight of activity %d increased to 0\n", i);
      changed = true;
    } else if (data.w[i] > kLargestWeight) {
      data.w[i] = kLargestWeight;
      report += Format("Weight of activity %d decreased to %d\n", i, kLargestWeight);
      changed = true;
    }
    auto where = [&] {
      return "Activity " + std::to_string(i) + ", on " + OnLine(lineOf[i]) + ": a = " + std::to_string(data.a[i]) +
             ", c = " + std::to_string(data.c[i]) + ", b = " + std::to_string(data.b[i]) + ".";
    };
    // Checked on the file's values before any move, so lowering a to d or raising b to d keeps a
    // <= c <= b; for example d = 7, a = 8, c = 9, b = 10 becomes a = 7.
    if (data.a[i] > data.b[i] || data.c[i] < data.a[i] || data.b[i] < data.c[i])
      return Rejected("not all of the data satisfied the constraint a <= c <= b", where());
    if (data.a[i] < 0) return Rejected(Format("activity %d has a negative duration parameter", i), where());
    if (d < data.a[i]) {
      data.a[i] = d;
      report += Format("Parameter value a of activity %d decreased to %d\n", i, d);
      changed = true;
    }
    if (d > data.b[i]) {
      data.b[i] = d;
      report += Format("Parameter value b of activity %d increased to %d\n", i, d);
      changed = true;
    }
    sumOfMaxima += data.b[i];
    // The sum is kept in long long and holds b after any raise, so adding one int cannot overflow
    // before the test; two b of 1500000000 are refused at the second.
    if (sumOfMaxima > INT_MAX)
      return Rejected("the parameters b add up to more than the largest integer",
                      "The sum passes it at activity " + std::to_string(i) + ", on " + OnLine(lineOf[i]) + ".");
  }
  // Without corrections the report stays empty rather than holding only its heading.
  if (changed) reading.report = report;
  return reading;
}
