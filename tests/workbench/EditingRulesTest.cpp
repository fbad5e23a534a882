/*
 * Tests three workbench rules that need no window: keeping a successor or predecessor choice valid
 * around the dummy end and start activities, drawing the density sketch into a recording context,
 * and padding the values of a robust-data row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/RecordingDC.h"
#include "workbench/DensityDrawing.h"
#include "workbench/ExclusiveChoice.h"
#include "workbench/RobustDataDialog.h"
#include "workbench/computation/DensitySketch.h"

TEST(ExclusiveChoice, TheDummyIsAloneOrAbsentAndTheChoiceNeverEmpty) {
  const char* const endMessage = "To deselect dummy end, select a non-dummy activity";
  const char* const lastSuccessor =
      "If you want this activity to have zero successors, please select dummy end instead.";
  const char* const startMessage = "To deselect dummy start, select a non-dummy activity";
  const char* const lastPredecessor =
      "If you want this activity to have zero predecessors, please select dummy start instead.";
  // In flags, index 0 is the dummy start and the last index the dummy end. activity is the clicked
  // index, and selected tells whether the click selected it. The change gives the corrected flags
  // and a message, empty when the click stands. For example, with {0, 1, 0, 1}, selecting 1 clears
  // the end, giving {0, 1, 0, 0}.
  struct Case {
    const char* name;
    bool successors;
    std::vector<int> flags;  // after the click, as the list shows it
    int activity;
    bool selected;
    std::vector<int> expected;
    const char* message;
  } cases[] = {
      {"end selected clears the others", true, {0, 1, 1, 1}, 3, true, {0, 0, 0, 1}, ""},
      {"end deselected comes back", true, {0, 0, 0, 0}, 3, false, {0, 0, 0, 1}, endMessage},
      {"a real one replaces the end", true, {0, 1, 0, 1}, 1, true, {0, 1, 0, 0}, ""},
      {"a real one joins others", true, {0, 1, 1, 0}, 2, true, {0, 1, 1, 0}, ""},
      {"one of two deselected", true, {0, 0, 1, 0}, 1, false, {0, 0, 1, 0}, ""},
      {"the last one deselected comes back", true, {0, 0, 0, 0}, 2, false, {0, 0, 1, 0}, lastSuccessor},
      {"start selected clears the others", false, {1, 1, 1, 0}, 0, true, {1, 0, 0, 0}, ""},
      {"start deselected comes back", false, {0, 0, 0, 0}, 0, false, {1, 0, 0, 0}, startMessage},
      {"a real one replaces the start", false, {1, 0, 1, 0}, 2, true, {0, 0, 1, 0}, ""},
      {"the last predecessor comes back", false, {0, 0, 0, 0}, 1, false, {0, 1, 0, 0}, lastPredecessor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChoiceChange change = c.successors ? ChooseSuccessor(c.flags, c.activity, c.selected)
                                             : ChoosePredecessor(c.flags, c.activity, c.selected);
    EXPECT_EQ(change.flags, c.expected);
    EXPECT_EQ(change.message, c.message);
  }
  // {0, 1, 0, 1, 1} gives the count of flagged entries, 3, followed by their indices 1, 3 and 4.
  EXPECT_EQ(ListOfFlagged({0, 1, 0, 1, 1}), (std::vector<int>{3, 1, 3, 4}));
}

// The font in use before the call must be current again afterwards. The single fill is the area
// inset by 2 pixels on each side. The second label's top is 27 above the area's bottom, 20 + 115,
// and its centre sits at x 65.
TEST(DensitySketch, DrawsBackgroundAxesAndItalicLabelsInItsArea) {
  CRecordingDC dc;
  CFont* before = dc.GetCurrentFont();
  DrawDensity(dc, CRect(10, 20, 245, 135), 2, 2, 9);
  EXPECT_EQ(dc.GetCurrentFont(), before);
  const std::vector<DrawRecord> fills = dc.RecordsOf(DrawRecord::Kind::FilledRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect, CRect(12, 22, 243, 133));
  EXPECT_EQ(fills[0].fill, RGB(212, 208, 200));
  // Six axis strokes, then the two sides of the triangle, offset by the area's corner.
  const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].rect, CRect(40, 105, 240, 105));
  EXPECT_EQ(lines[3].rect, CRect(40, 105, 40, 25));
  EXPECT_EQ(lines[6].rect, CRect(65, 105, 65, 35));
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"p(x)", "a = c", "b"}));
  const std::vector<DrawRecord> texts = dc.RecordsOf(DrawRecord::Kind::Text);
  EXPECT_EQ(texts[0].rect.left, 15);
  EXPECT_EQ(texts[0].rect.top, 30);
  EXPECT_EQ(texts[1].rect.top, 20 + 115 - 27);
  EXPECT_EQ((texts[1].rect.left + texts[1].rect.right) / 2, 65);
  EXPECT_EQ(texts[0].fontFace, "Arial");
  EXPECT_EQ(texts[0].bkColor, RGB(212, 208, 200));
}

// The padding depends on the digits: four spaces before one digit, two before two digits, and none
// before three or four. Eight spaces follow each value.
TEST(RobustDataDialog, RowTextPadsEachValueByItsDigits) {
  const std::string eight(8, ' ');
  EXPECT_EQ(FormatRobustRow(3, 5, 2, 4, 12),
            "    3" + eight + "    5" + eight + "    2" + eight + "    4" + eight + "  12" + eight);
  EXPECT_EQ(FormatRobustRow(7, 42, 120, 0, 1000),
            "    7" + eight + "  42" + eight + "120" + eight + "    0" + eight + "1000" + eight);
}
