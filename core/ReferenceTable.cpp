#include "core/ReferenceTable.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/Utilities.h"

namespace {

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream stream(row);
  std::string cell;
  while (std::getline(stream, cell, ',')) cells.push_back(cell);
  return cells;
}

// A whole number, or with `range` also "lo..hi" (value: lo); false for anything else.
bool ParseNumber(const std::string& text, bool range, long long& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  value = std::strtoll(begin, &end, 10);
  return end != begin && (*end == '\0' || (range && std::string(end).rfind("..", 0) == 0));
}

}  // namespace

ReferenceTable ReadReferenceTable(const std::string& text) {
  ReferenceTable table;
  std::istringstream in(text);
  std::string row;
  int problemColumn = -1, optimumColumn = -1, criticalPathColumn = -1;
  bool header = true;
  while (std::getline(in, row)) {
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (row.empty()) continue;
    const std::vector<std::string> cells = Cells(row);
    if (header) {
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c] == "problem") problemColumn = static_cast<int>(c);
        if (cells[c] == "optimum") optimumColumn = static_cast<int>(c);
        if (cells[c] == "critical_path") criticalPathColumn = static_cast<int>(c);
      }
      if (problemColumn < 0 || optimumColumn < 0) {
        table.error = "needs the columns problem and optimum";
        return table;
      }
      header = false;
      continue;
    }
    const int last = std::max(std::max(problemColumn, optimumColumn), criticalPathColumn);
    if (static_cast<int>(cells.size()) <= last) {
      table.error = "short row " + PrintableText(row);
      return table;
    }
    ReferenceRow reference;
    reference.optimumText = cells[optimumColumn];
    if (!ParseNumber(reference.optimumText, true, reference.optimumLower)) {
      table.error = "the optimum \"" + PrintableText(reference.optimumText) + "\" is neither a number nor lo..hi";
      return table;
    }
    if (criticalPathColumn >= 0) {
      long long criticalPath = 0;
      if (!ParseNumber(cells[criticalPathColumn], false, criticalPath) || criticalPath < 0 || criticalPath > INT_MAX) {
        table.error = "the critical path \"" + PrintableText(cells[criticalPathColumn]) + "\" is not a number";
        return table;
      }
      reference.criticalPath = static_cast<int>(criticalPath);
    }
    table.rows[cells[problemColumn]] = reference;
  }
  if (header) table.error = "needs the columns problem and optimum";
  return table;
}
