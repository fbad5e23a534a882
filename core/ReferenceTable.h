#pragma once

#include <map>
#include <string>

// A table of published figures per problem, as the data sets ship it: CSV
// text whose header names the columns "problem", "optimum" and, optionally,
// "critical_path" (other columns are ignored). The optimum is a number, or
// "lo..hi" where only bounds are known; numbers are decimal, 0 to INT_MAX.
// Blanks around a cell do not count, nor do the quotes of a quoted cell ("pat1"
// names pat1); blank lines are passed over, as is a UTF-8 byte-order mark at
// the start; lines end at LF, CR LF or a lone CR. A row that is short, names no
// problem or one already named, holds a malformed number or an unclosed quote
// refuses the whole table.
struct ReferenceRow {
  int criticalPath = -1;       // -1 without that column
  std::string optimumText;     // as written
  long long optimumLower = 0;  // the optimum, or its lower bound
};

struct ReferenceTable {
  std::map<std::string, ReferenceRow> rows;  // by problem (file name without extension)
  std::string error;  // "line N: why", or "the table is empty"; empty when the whole table was read
};

ReferenceTable ReadReferenceTable(const std::string& text);
