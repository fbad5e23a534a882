#include "core/ReferenceTable.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/Utilities.h"

namespace {

// The comma-separated cells of a row, each without the blanks around it.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream stream(row);
  std::string cell;
  while (std::getline(stream, cell, ',')) {
    const std::size_t first = cell.find_first_not_of(" \t");
    const std::size_t last = cell.find_last_not_of(" \t");
    cells.push_back(first == std::string::npos ? std::string() : cell.substr(first, last - first + 1));
  }
  // A row that ends with a comma has an empty last cell.
  if (!row.empty() && row.back() == ',') cells.emplace_back();
  return cells;
}

// Decimal digits only, 0..INT_MAX.
bool ParseCount(std::string_view text, long long& value) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value <= INT_MAX;
}

// A count, or "lo..hi" with lo <= hi (value: lo).
bool ParseOptimum(std::string_view text, long long& value) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) return ParseCount(text, value);
  long long upper = 0;
  return ParseCount(text.substr(0, dots), value) && ParseCount(text.substr(dots + 2), upper) && value <= upper;
}

}  // namespace

ReferenceTable ReadReferenceTable(const std::string& text) {
  ReferenceTable table;
  std::istringstream in(text);
  std::string row;
  int problemColumn = -1, optimumColumn = -1, criticalPathColumn = -1;
  bool header = true;
  std::map<std::string, long long> lineOf;  // of each problem read
  long long line = 0;
  auto fail = [&](const std::string& why) {
    table.rows.clear();
    table.error = "line " + std::to_string(line) + ": " + why;
    return table;
  };
  while (std::getline(in, row)) {
    ++line;
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (row.find_first_not_of(" \t") == std::string::npos) continue;
    const std::vector<std::string> cells = Cells(row);
    if (header) {
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c] == "problem") problemColumn = static_cast<int>(c);
        if (cells[c] == "optimum") optimumColumn = static_cast<int>(c);
        if (cells[c] == "critical_path") criticalPathColumn = static_cast<int>(c);
      }
      if (problemColumn < 0 || optimumColumn < 0) return fail("needs the columns problem and optimum");
      header = false;
      continue;
    }
    const int last = std::max(std::max(problemColumn, optimumColumn), criticalPathColumn);
    if (static_cast<int>(cells.size()) <= last) return fail("short row " + ShownToken(row));
    const std::string& problem = cells[problemColumn];
    if (problem.empty()) return fail("the problem name is empty");
    if (const auto seen = lineOf.find(problem); seen != lineOf.end())
      return fail("the problem \"" + ShownToken(problem) + "\" already has a row, on line " +
                  std::to_string(seen->second));
    ReferenceRow reference;
    reference.optimumText = cells[optimumColumn];
    if (!ParseOptimum(reference.optimumText, reference.optimumLower))
      return fail("the optimum \"" + ShownToken(reference.optimumText) +
                  "\" is neither a number from 0 to 2147483647 nor lo..hi with lo <= hi");
    if (criticalPathColumn >= 0) {
      long long criticalPath = 0;
      if (!ParseCount(cells[criticalPathColumn], criticalPath))
        return fail("the critical path \"" + ShownToken(cells[criticalPathColumn]) +
                    "\" is not a number from 0 to 2147483647");
      reference.criticalPath = static_cast<int>(criticalPath);
    }
    lineOf[problem] = line;
    table.rows[problem] = reference;
  }
  if (header) table.error = "needs the columns problem and optimum";
  return table;
}
