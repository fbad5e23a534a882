/*
 * Tests the drawing context wrappers in two ways. CRecordingDC keeps one record per drawing call,
 * with the pen, brush, background and font current at that moment, so selection and font sizing
 * can be checked without pixels. CPainterDC draws through a QPainter onto a QImage, whose pixels
 * are then checked.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gui/PainterDC.h"
#include "platform/gui/RecordingDC.h"

// MoveTo records nothing, so the three records come from Rectangle, LineTo and Ellipse. LineTo
// runs from the position MoveTo set. After the previous objects are restored, Ellipse uses the
// default solid black pen and white brush.
TEST(DrawingContext, SelectReturnsThePreviousObjectAndDrawsWithTheSelectedOnes) {
  CRecordingDC dc;
  CPen dotted(PS_DOT, 1, RGB(0, 0, 255));
  CBrush red(RGB(255, 0, 0));
  CPen* previousPen = dc.SelectObject(&dotted);
  CBrush* previousBrush = dc.SelectObject(&red);
  dc.Rectangle(10, 20, 30, 40);
  dc.MoveTo(1, 2);
  dc.LineTo(5, 6);
  EXPECT_EQ(dc.SelectObject(previousPen), &dotted);
  EXPECT_EQ(dc.SelectObject(previousBrush), &red);
  dc.Ellipse(0, 0, 4, 4);

  const std::vector<DrawRecord>& records = dc.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].kind, DrawRecord::Kind::Rectangle);
  EXPECT_EQ(records[0].rect, CRect(10, 20, 30, 40));
  EXPECT_EQ(records[0].pen.m_style, PS_DOT);
  EXPECT_EQ(records[0].fill, RGB(255, 0, 0));
  EXPECT_EQ(records[1].kind, DrawRecord::Kind::Line);
  EXPECT_EQ(records[1].rect, CRect(1, 2, 5, 6));
  EXPECT_EQ(records[2].pen.m_style, PS_SOLID);
  EXPECT_EQ(records[2].pen.m_color, RGB(0, 0, 0));
  EXPECT_EQ(records[2].fill, RGB(255, 255, 255));
}

// The text record spans from the given corner by the extent, on a default white background. 10
// points at 96 dots per inch is 10*96/72, about 13.3, giving 13 pixels.
TEST(DrawingContext, TextSitsOnItsTopLeftCornerOnAnOpaqueBackground) {
  CRecordingDC dc;
  CFont font;
  font.CreatePointFont(100, "");
  CFont* previous = dc.SelectObject(&font);
  const CSize extent = dc.GetTextExtent("Makespan");
  dc.TextOut(7, 9, "Makespan");
  dc.TextOut(7, 30, "x");
  dc.SelectObject(previous);

  const std::vector<DrawRecord> texts = dc.RecordsOf(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].rect, CRect(7, 9, 7 + extent.cx, 9 + extent.cy));
  EXPECT_EQ(texts[0].bkColor, RGB(255, 255, 255));
  EXPECT_EQ(texts[0].fontPixelSize, 13);  // 10 points at 96 dots per inch
  EXPECT_GT(extent.cx, 0);
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Makespan", "x"}));
}

// CreatePointFont takes tenths of a point, so 80 and 130 are 8 and 13 points. CreateFont takes a
// cell height in pixels, so the text's height comes to about 16.
TEST(DrawingContext, FontsByCellHeightAndByPointSizeGrowWithTheirSize) {
  CRecordingDC dc;
  CFont small, large, cell;
  small.CreatePointFont(80, "MS Sans Serif");
  large.CreatePointFont(130, "MS Sans Serif");
  cell.CreateFont(16, FW_NORMAL, TRUE, "Arial");
  dc.SelectObject(&small);
  const CSize smallExtent = dc.GetTextExtent("p(x)");
  dc.SelectObject(&large);
  const CSize largeExtent = dc.GetTextExtent("p(x)");
  dc.SelectObject(&cell);
  const CSize cellExtent = dc.GetTextExtent("p(x)");
  EXPECT_LT(smallExtent.cx, largeExtent.cx);
  EXPECT_LT(smallExtent.cy, largeExtent.cy);
  EXPECT_NEAR(cellExtent.cy, 16, 1);
}

// 75 tenths of a point is 7.5*96/72 = 10 pixels, and -75 gives the same. 0 falls back to the same
// default as a height of 0.
TEST(DrawingContext, PointSizesActByTheirAbsoluteValue) {
  CFont positive, negative, zero, defaultSize;
  positive.CreatePointFont(75, "");
  negative.CreatePointFont(-75, "");
  zero.CreatePointFont(0, "");
  defaultSize.CreateFont(0, FW_NORMAL, FALSE, "");
  EXPECT_EQ(positive.PixelSize(), 10);
  EXPECT_EQ(negative.PixelSize(), positive.PixelSize());
  EXPECT_EQ(zero.PixelSize(), defaultSize.PixelSize());
}

// Rectangles exclude their right and bottom edges: a rectangle covers
// left..right-1 and top..bottom-1, outlined by the pen and filled by the brush.
TEST(DrawingContext, PainterRectanglesExcludeTheirRightAndBottomEdges) {
  // Rectangle 10..20 paints pixels 10 to 19: a black outline from the default pen at 10 and 19,
  // red inside, and white at 20. FillSolidRect 30..35 likewise reaches only 34.
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    CPainterDC dc(&painter);
    CBrush red(RGB(255, 0, 0));
    CBrush* previous = dc.SelectObject(&red);
    dc.Rectangle(10, 10, 20, 20);
    dc.SelectObject(previous);
    dc.FillSolidRect(CRect(30, 30, 35, 35), RGB(0, 0, 255));
  }
  EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(19, 19), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(34, 34), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(35, 35), QColor(255, 255, 255));
}

// A pie runs counterclockwise on screen from its start radial to its end radial.
TEST(DrawingContext, PainterPieRunsCounterclockwise) {
  // The 41 by 41 box centres on (20, 20). Going counterclockwise from the top radial to the bottom
  // one passes through the left, so only the left half is filled.
  QImage image(41, 41, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    CPainterDC dc(&painter);
    CBrush green(RGB(0, 255, 0));
    CBrush* previous = dc.SelectObject(&green);
    dc.Pie(0, 0, 41, 41, 20, 0, 20, 40);  // top to bottom: the left half
    dc.SelectObject(previous);
  }
  EXPECT_EQ(image.pixelColor(10, 20), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(30, 20), QColor(255, 255, 255));
}

// A wide pen's line covers its end points with round caps; a thin line stops at them.
TEST(DrawingContext, PainterWidePensHaveRoundEnds) {
  // The 4-pixel pen's round caps reach 2 pixels past each end, covering 9 and 31. The default thin
  // pen leaves 9 white.
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    CPainterDC dc(&painter);
    CPen wide(PS_SOLID, 4, RGB(0, 0, 255));
    CPen* previous = dc.SelectObject(&wide);
    dc.MoveTo(10, 10);
    dc.LineTo(30, 10);
    dc.SelectObject(previous);
    dc.MoveTo(10, 30);
    dc.LineTo(30, 30);
  }
  EXPECT_EQ(image.pixelColor(9, 10), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(31, 10), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(9, 30), QColor(255, 255, 255));
}
