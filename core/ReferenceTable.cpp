#include "core/ReferenceTable.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "core/Utilities.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits a row into its comma-separated cells, each without the blanks around
// it. A cell may be quoted: its quotes go, "" inside stands for one quote and
// a comma inside belongs to the cell. Returns why the row cannot be split, or
// an empty text.
std::string SplitCells(std::string_view row, std::vector<std::string>& cells) {
  cells.clear();
  std::size_t i = 0;
  while (true) {
    while (i < row.size() && IsBlank(row[i])) ++i;
    std::string cell;
    if (i < row.size() && row[i] == '"') {
      for (++i;; ++i) {
        if (i == row.size()) return "a quoted cell has no closing quote";
        if (row[i] == '"') {
          if (i + 1 == row.size() || row[i + 1] != '"') break;
          ++i;
        }
        cell += row[i];
      }
      for (++i; i < row.size() && IsBlank(row[i]); ++i) {
      }
      if (i < row.size() && row[i] != ',')
        return "text follows the closing quote of the cell \"" + ShownToken(cell) + "\"";
    } else {
      const std::size_t end = std::min(row.find(',', i), row.size());
      std::size_t last = end;
      while (last > i && IsBlank(row[last - 1])) --last;
      cell = row.substr(i, last - i);
      i = end;
    }
    cells.push_back(std::move(cell));
    if (i == row.size()) return {};
    ++i;  // past the comma; a row that ends with one has an empty last cell
  }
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
  std::string_view rest = text;
  // A UTF-8 byte-order mark at the very start, which some editors write, is passed over.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
  int problemColumn = -1, optimumColumn = -1, criticalPathColumn = -1;
  bool header = true;
  std::map<std::string, long long> lineOf;  // of each problem read
  long long line = 0;
  auto fail = [&](const std::string& why) {
    table.rows.clear();
    table.error = "line " + std::to_string(line) + ": " + why;
    return table;
  };
  std::vector<std::string> cells;
  while (!rest.empty()) {
    // A line ends at LF, at CR LF or at a lone CR.
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    const std::string_view row = rest.substr(0, end);
    rest.remove_prefix(std::min(rest.size(), end + (rest.substr(end, 2) == "\r\n" ? 2 : 1)));
    ++line;
    if (std::all_of(row.begin(), row.end(), IsBlank)) continue;
    if (const std::string why = SplitCells(row, cells); !why.empty()) return fail(why);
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
  if (header) table.error = "the table is empty";
  return table;
}
