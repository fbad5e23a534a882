/*
 * Tests ReadReferenceTable, which reads a comma-separated table whose header must name the columns
 * problem and optimum, with critical_path optional, and keys each row by its problem name. An
 * optimum is either a number from 0 to the largest int or lo..hi with lo <= hi, kept both as text
 * and as its lower bound. Any bad row gives an error with its line number and leaves no rows at
 * all.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ReferenceTable.h"

TEST(ReferenceTable, ReadsNumbersAndRangesByColumnName) {
  // The blank third line is skipped, leaving three rows. "104..112" stays as text while its lower
  // bound reads 104.
  const ReferenceTable table =
      ReadReferenceTable("problem,critical_path,optimum\r\nj301_1,38,43\r\n\r\nj601_9,80,104..112\r\nj0,0,0\r\n");
  ASSERT_EQ(table.error, "");
  ASSERT_EQ(table.rows.size(), 3u);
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

// A byte-order mark, quotes around cells and every kind of line end are read
// as the data sets' tools and spreadsheets write them.
TEST(ReferenceTable, ReadsByteOrderMarkQuotesAndEveryLineEnd) {
  const ReferenceTable table = ReadReferenceTable(
      "\xEF\xBB\xBF\"problem\",\"optimum\"\r\"pat1\" , 7\n\"pat \"\"2\"\", with "
      "comma\",\"5..9\"\r\n\rpat3,\"\"\r\"pat4\",1");
  ASSERT_EQ(table.error, "line 5: the optimum \"\" is neither a number from 0 to 2147483647 nor lo..hi with lo <= hi");
  const ReferenceTable good = ReadReferenceTable(
      "\xEF\xBB\xBF\"problem\",\"optimum\"\r\"pat1\" , 7\n\"pat \"\"2\"\", with comma\",\"5..9\"\r\n\r");
  ASSERT_EQ(good.error, "");
  EXPECT_EQ(good.rows.at("pat1").optimumLower, 7);
  // Doubled quotes inside a quoted cell give one quote, and a comma inside quotes stays part of
  // the name.
  EXPECT_EQ(good.rows.at("pat \"2\", with comma").optimumText, "5..9");
}

// Blanks around any cell are passed over alike.
TEST(ReferenceTable, AcceptsBlanksAroundCells) {
  // A tab counts as a blank, and a line of blanks only is skipped like an empty one.
  const ReferenceTable table = ReadReferenceTable(" problem , optimum\n pat1 ,\t7 \n  \npat2, 5..9\n");
  ASSERT_EQ(table.error, "");
  EXPECT_EQ(table.rows.at("pat1").optimumLower, 7);
  EXPECT_EQ(table.rows.at("pat2").optimumText, "5..9");
  EXPECT_EQ(table.rows.at("pat2").optimumLower, 5);
}

// Every malformed row is refused with its line (blank lines count), and no
// row of the table is kept.
TEST(ReferenceTable, NamesWhatIsWrongAndWhere) {
  // kNumber is the shared tail of every optimum error.
  const std::string kNumber = "\" is neither a number from 0 to 2147483647 nor lo..hi with lo <= hi";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "the table is empty"},
      {" \n\t\r\n", "the table is empty"},
      {"problem,optimum\n\"pat1,4\n", "line 2: a quoted cell has no closing quote"},
      {"problem,optimum\n\"pat1\"x,4\n", "line 2: text follows the closing quote of the cell \"pat1\""},
      {"problem,critical_path\np,1\n", "line 1: needs the columns problem and optimum"},
      {"problem,critical_path,optimum\np,1\n", "line 2: short row p,1"},
      {"problem,critical_path,optimum\np,1,x\n", "line 2: the optimum \"x" + kNumber},
      {"problem,critical_path,optimum\np,1,4-5\n", "line 2: the optimum \"4-5" + kNumber},
      {"problem,optimum\na,1\n\nb,5..junk\n", "line 4: the optimum \"5..junk" + kNumber},
      {"problem,optimum\nb,9..3\n", "line 2: the optimum \"9..3" + kNumber},
      {"problem,optimum\nb,..3\n", "line 2: the optimum \"..3" + kNumber},
      {"problem,optimum\nb,-4\n", "line 2: the optimum \"-4" + kNumber},
      {"problem,optimum\nb,+4\n", "line 2: the optimum \"+4" + kNumber},
      {"problem,optimum\nb,12345678901234567890\n", "line 2: the optimum \"12345678901234567890" + kNumber},
      {"problem,optimum\nb,2147483648\n", "line 2: the optimum \"2147483648" + kNumber},
      {"problem,optimum\nb,\n", "line 2: the optimum \"" + kNumber},
      {"problem,critical_path,optimum\np,1..2,4\n",
       "line 2: the critical path \"1..2\" is not a number from 0 to 2147483647"},
      {"problem,critical_path,optimum\np,-1,4\n",
       "line 2: the critical path \"-1\" is not a number from 0 to 2147483647"},
      {"problem,optimum\n  ,4\n", "line 2: the problem name is empty"},
      {"problem,optimum\npat1,4\npat2,5\npat1,6\n", "line 4: the problem \"pat1\" already has a row, on line 2"},
      {"problem,critical_path,optimum\np,1,4\x1b[0m\xC3\xA4\n", "line 2: the optimum \"4\\x1B[0m\\xC3\\xA4" + kNumber},
  };
  // The whole error text must match, and the table must hold no rows after an error. Non-printable
  // bytes in a cell are shown escaped, as in the last case.
  for (const auto& c : cases) {
    const ReferenceTable table = ReadReferenceTable(c.text);
    EXPECT_EQ(table.error, c.error) << c.text;
    EXPECT_TRUE(table.rows.empty()) << c.text;
  }
}
