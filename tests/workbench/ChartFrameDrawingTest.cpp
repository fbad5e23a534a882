/*
 * Tests the drawing of a chart's time axis and time grid against a recording device context, which
 * keeps each line and text as a record so the tests can read back coordinates, texts and pen
 * colours. The tick test covers the makespan marker when the makespan falls on a tick and when it
 * falls between ticks. The grid tests check that every fifth period is black and the rest light
 * grey, and that no pixel gets two lines.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/gui/RecordingDC.h"
#include "workbench/ChartFrameDrawing.h"
#include "workbench/computation/ChartAxes.h"

TEST(ChartAxes, MakespanMarkerOnATickAndBetweenTicks) {
  const ChartFrame frame{400, 80, 410};
  {
    CRecordingDC dc;
    DrawTimeTicks(&dc, frame, ComputeTimeAxis(30, frame.xE), 30);
    // Makespan 30 falls on the tick 30, so the texts are only the seven tick labels from 5 to 35,
    // with no separate marker label.
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"5", "10", "15", "20", "25", "30", "35"}));
    const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].rect, CRect(100, 400, 100, 405));
    // The last line, at x 350, runs the full height from 80 to 400 and marks the makespan.
    EXPECT_EQ(lines.back().rect, CRect(350, 80, 350, 400));
  }
  {
    CRecordingDC dc;
    // Makespan 123 lies between the ticks 120 and 130, so a fourteenth text, the marker "123",
    // follows the thirteen tick labels.
    DrawTimeTicks(&dc, frame, ComputeTimeAxis(123, 710), 123);
    const std::vector<DrawRecord> texts = dc.RecordsOf(DrawRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[12].text, "130");
    const DrawRecord& marker = texts.back();
    EXPECT_EQ(marker.text, "123");
    const int hM = marker.rect.bottom - marker.rect.top;
    const int wM = marker.rect.right - marker.rect.left;
    // The marker text sits one text height plus 12 below the axis at 400 and is centred on x 50 +
    // 615.
    EXPECT_EQ(marker.rect.top, 400 + hM + 12);
    EXPECT_EQ(marker.rect.left, 50 + 615 - wM / 2);
    // The marker line reaches down past the axis to the marker text.
    EXPECT_EQ(dc.RecordsOf(DrawRecord::Kind::Line).back().rect, CRect(665, 80, 665, 400 + 10 + hM));
  }
}

TEST(ChartAxes, TimeGridDarkensEveryFifthPeriod) {
  CRecordingDC dc;
  // Boundaries run from t = 1 to 6, which gives six lines. t = 1 lands at 50 + ceil(10.5) = 61,
  // and t = 5 at 50 + ceil(52.5) = 103, in black.
  DrawTimeGrid(&dc, 10.5, 400, 100, 7);
  const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].rect, CRect(61, 400, 61, 100));
  EXPECT_EQ(lines[0].pen.m_color, RGB(200, 200, 200));
  EXPECT_EQ(lines[4].rect.left, 50 + 53);
  EXPECT_EQ(lines[4].pen.m_color, RGB(0, 0, 0));
  CRecordingDC single;
  // With makespan 1 there is no boundary between 1 and 0, so nothing is recorded.
  DrawTimeGrid(&single, 10.0, 400, 100, 1);
  EXPECT_TRUE(single.Records().empty());
}

// Below a pixel per period the boundaries share pixels: each pixel gets the line
// of its last boundary, so the colours are those a line per period leaves.
TEST(ChartAxes, TimeGridDrawsOneLinePerPixel) {
  const struct {
    double scale;
    int makespan;
  } cases[] = {{0.3, 40}, {0.5, 23}, {1.0 / 3.0, 31}, {0.001, 100000}, {1.0, 12}, {2.5, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    std::map<int, COLORREF> expected;
    for (int t = 1; t < c.makespan; ++t) {
      // With scale 0.3, t = 4, 5 and 6 all map to pixel 52, and the grey of t = 6 overwrites the
      // black of t = 5.
      expected[50 + CeilToPixel(t * c.scale)] = t % 5 == 0 ? RGB(0, 0, 0) : RGB(200, 200, 200);
    }
    CRecordingDC dc;
    DrawTimeGrid(&dc, c.scale, 400, 100, c.makespan);
    std::map<int, COLORREF> drawn;
    for (const DrawRecord& line : dc.RecordsOf(DrawRecord::Kind::Line)) {
      // Each pixel may carry only one line.
      EXPECT_EQ(drawn.count(line.rect.left), 0u);
      drawn[line.rect.left] = line.pen.m_color;
    }
    EXPECT_EQ(drawn, expected);
  }
  // A zero scale still yields a result, 9 for these arguments, instead of failing.
  EXPECT_EQ(LastLineOnPixel(1, 10, 0.0), 9);
}
