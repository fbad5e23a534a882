#include <gtest/gtest.h>

#include <string>

#include "core/ReferenceTable.h"

TEST(ReferenceTable, ReadsNumbersAndRangesByColumnName) {
  const ReferenceTable table =
      ReadReferenceTable("problem,critical_path,optimum\r\nj301_1,38,43\r\n\r\nj601_9,80,104..112\r\n");
  ASSERT_EQ(table.error, "");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows.at("j301_1").criticalPath, 38);
  EXPECT_EQ(table.rows.at("j301_1").optimumLower, 43);
  EXPECT_EQ(table.rows.at("j601_9").optimumText, "104..112");
  EXPECT_EQ(table.rows.at("j601_9").optimumLower, 104);
  // Columns are found by name; the critical path may be missing.
  const ReferenceTable reordered = ReadReferenceTable("optimum,problem\n19,pat1\n");
  ASSERT_EQ(reordered.error, "");
  EXPECT_EQ(reordered.rows.at("pat1").optimumLower, 19);
  EXPECT_EQ(reordered.rows.at("pat1").criticalPath, -1);
}

TEST(ReferenceTable, NamesWhatIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "needs the columns problem and optimum"},
      {"problem,critical_path\np,1\n", "needs the columns problem and optimum"},
      {"problem,critical_path,optimum\np,1\n", "short row p,1"},
      {"problem,critical_path,optimum\np,1,x\n", "the optimum \"x\" is neither a number nor lo..hi"},
      {"problem,critical_path,optimum\np,1,4-5\n", "the optimum \"4-5\" is neither a number nor lo..hi"},
      {"problem,critical_path,optimum\np,1..2,4\n", "the critical path \"1..2\" is not a number"},
      {"problem,critical_path,optimum\np,1,4\x1b[0m\xC3\xA4\n",
       "the optimum \"4\\x1B[0m\\xC3\\xA4\" is neither a number nor lo..hi"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadReferenceTable(c.text).error, c.error) << c.text;
}
