/*
 * Draws the summary chart of algorithm results, or a message in its place. DrawSummary takes every
 * position from ComputeSummaryGeometry. It draws a vertical axis at x = 50 and a horizontal
 * makespan axis. Then it draws, per record, a stem at its makespan, a diagonal ending in a glyph
 * for its priority rule, an optional direction marker, a label coloured by scheme, and the
 * makespan value under the axis. DrawSummaryFailure writes the title and a wrapped explanation
 * instead.
 */
#include "workbench/SummaryDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/ConstructiveScheduleGenerator.h"
#include "platform/SchedulingError.h"
#include "workbench/DCTextMeasure.h"
#include "workbench/computation/TextLines.h"

namespace {

COLORREF SchemeColor(int scheme) {
  // Scheme and algorithm constants share one switch; any other value is drawn in black.
  switch (scheme) {
    case kSchemeSerial:
      return RGB(0, 0, 200);
    case kSchemeParallel:
      return RGB(200, 0, 0);
    case kAlgorithmOptimalRecord:
      return RGB(0, 150, 0);
    case kAlgorithmTabuSearch:
      return RGB(122, 0, 225);
    default:
      return RGB(0, 0, 0);
  }
}

// A filled shape drawn with the brush selected for it.
void WithBrush(CDC& dc, COLORREF color, const std::function<void()>& draw) {
  // The brush is deselected after drawing, before its destructor runs.
  CBrush brush(color);
  CBrush* previous = dc.SelectObject(&brush);
  draw();
  dc.SelectObject(previous);
}

void DrawRuleGlyph(CDC& dc, int rule, int xe, int ye, int D) {
  // Example with D = 10: narrow is 8 and wide is 12. SPT then draws a 16 by 24 upright ellipse,
  // and LPT a 24 by 16 flat one.
  const int narrow = static_cast<int>(std::floor(0.8 * D));
  const int wide = static_cast<int>(std::floor(1.2 * D));
  const CRect circle(xe - D, ye - D, xe + D, ye + D);
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF green = RGB(0, 255, 0);
  const COLORREF red = RGB(255, 0, 0);
  // A half circle over the black one: the left half runs from the top to the
  // bottom point, the right half from the bottom to the top one.
  auto halfCircle = [&](COLORREF half, bool left) {
    // The full black circle is drawn first, so the half the pie leaves out shows black.
    WithBrush(dc, black, [&] { dc.Ellipse(circle); });
    WithBrush(dc, half, [&] {
      if (left)
        dc.Pie(circle.left, circle.top, circle.right, circle.bottom, xe, ye - D, xe, ye + D);
      else
        dc.Pie(circle.left, circle.top, circle.right, circle.bottom, xe, ye + D, xe, ye - D);
    });
  };
  switch (rule) {
    case kRuleSPT:
      WithBrush(dc, RGB(200, 200, 0), [&] { dc.Ellipse(xe - narrow, ye - wide, xe + narrow, ye + wide); });
      break;
    case kRuleLPT:
      WithBrush(dc, RGB(200, 200, 0), [&] { dc.Ellipse(xe - wide, ye - narrow, xe + wide, ye + narrow); });
      break;
    case kRuleMINSLK:
      WithBrush(dc, RGB(200, 50, 255), [&] { dc.Ellipse(circle); });
      break;
    case kRuleEST:
      halfCircle(green, true);
      break;
    case kRuleLST:
      halfCircle(red, true);
      break;
    case kRuleEFT:
      halfCircle(green, false);
      break;
    case kRuleLFT:
      halfCircle(red, false);
      break;
    // Any other rule draws no glyph, only the diagonal to where it would be.
    default:
      break;
  }
}

}  // namespace

void DrawSummary(CDC& dc, const CRect& client, const std::vector<AlgorithmResult>& records) {
  const SummaryGeometry g = ComputeSummaryGeometry(client, records, MeasureTextOn(dc));

  CFont titleFont;
  titleFont.CreatePointFont(kSummaryTitleTenths, "");
  CFont* previousFont = dc.SelectObject(&titleFont);
  dc.TextOut(5, 5, kSummaryTitle);

  // The vertical axis runs from yA up to yT and ends in a 10-pixel arrowhead.
  dc.MoveTo(50, g.yA);
  dc.LineTo(50, g.yT);
  dc.LineTo(40, g.yT + 10);
  dc.MoveTo(50, g.yT);
  dc.LineTo(60, g.yT + 10);

  CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
  // Only the middle stretch, from dottedFrom to dottedTo, uses the dotted pen. The current
  // position carries across the pen changes, so the three pieces join.
  dc.MoveTo(50, g.yA);
  dc.LineTo(g.dottedFrom, g.yA);
  CPen* previousPen = dc.SelectObject(&dotted);
  dc.LineTo(g.dottedTo, g.yA);
  dc.SelectObject(previousPen);
  dc.LineTo(g.xE, g.yA);
  dc.LineTo(g.xE - 10, g.yA - 10);
  dc.MoveTo(g.xE, g.yA);
  dc.LineTo(g.xE - 10, g.yA + 10);

  CFont axisFont;
  axisFont.CreatePointFont(g.axisFontTenths, "");
  dc.SelectObject(&axisFont);
  const int axisNameWidth = dc.GetTextExtent("Makespan").cx;
  // The axis name ends 10 pixels before the arrow's tip, 20 pixels below the axis.
  dc.TextOut(g.xE - axisNameWidth - 10, g.yA + 20, "Makespan");

  CFont valueFont;
  valueFont.CreatePointFont(kSummaryValueTenths, "");
  CFont labelFont;
  labelFont.CreatePointFont(g.labelFontTenths, "");
  // The label font is the default inside the loop; the value font is selected only around each
  // makespan value.
  dc.SelectObject(&labelFont);

  CPen marker(PS_SOLID, 4, RGB(200, 200, 255));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const AlgorithmResult& record = records[i];
    // Record i stands i * P above the axis. Example with P = 30 and yA = 400: record 0 reaches 400
    // and record 1 reaches 370, so the first record is lowest.
    const int y0 = g.yA - static_cast<int>(i) * g.P;
    const int x = g.X(record.makespan);
    dc.MoveTo(x, g.yA);
    dc.LineTo(x, y0);

    // Example with A = 10: the glyph's centre lies 20 pixels left of and 10 above the stem's top.
    const int xe = x - 2 * g.A;
    const int ye = y0 - g.A;
    // The thick marker covers the diagonal's half near the glyph for forward and the half near the
    // stem for backward. The thin diagonal is drawn over it afterwards, and other directions get
    // no marker.
    if (record.direction == kDirectionForward || record.direction == kDirectionBackward) {
      previousPen = dc.SelectObject(&marker);
      if (record.direction == kDirectionForward) {
        dc.MoveTo(x - g.A, y0 - g.A / 2);
        dc.LineTo(xe, ye);
      } else {
        dc.MoveTo(x, y0);
        dc.LineTo(x - g.A, y0 - g.A / 2);
      }
      dc.SelectObject(previousPen);
    }
    dc.MoveTo(x, y0);
    dc.LineTo(xe, ye);
    DrawRuleGlyph(dc, record.rule, xe, ye, g.D);

    const std::array<std::string, 3> labels = MakeSummaryLabels(record);
    const std::string rest = labels[1] + labels[2];
    const CSize label = dc.GetTextExtent(labels[0] + rest);
    // The label is raised by two thirds of its height against the glyph's centre and ends D + 2
    // pixels left of it, just clear of the circle.
    const int yL = ye - (2 * label.cy) / 3;
    const int xL = xe - g.D - 2 - label.cx;
    dc.SetTextColor(SchemeColor(record.scheme));
    dc.TextOut(xL, yL, labels[0]);
    dc.SetTextColor(RGB(0, 0, 0));
    // The second part starts after the first part's width, so the two colours join as one label
    // whose total width was measured above.
    dc.TextOut(xL + dc.GetTextExtent(labels[0]).cx, yL, rest);

    dc.SelectObject(&valueFont);
    const std::string value = std::to_string(record.makespan);
    // The value is centred under the stem, 7 pixels below the axis, next to a 5-pixel tick.
    dc.TextOut(x - dc.GetTextExtent(value).cx / 2, g.yA + 7, value);
    dc.SelectObject(&labelFont);

    dc.MoveTo(x, g.yA);
    dc.LineTo(x, g.yA + 5);
  }
  // The font from before the title is restored; the pens were restored inside.
  dc.SelectObject(previousFont);
}

void DrawSummaryFailure(CDC& dc, const CRect& client, int errorCode, const std::string& reason) {
  CFont titleFont;
  titleFont.CreatePointFont(kSummaryTitleTenths, "");
  CFont* previousFont = dc.SelectObject(&titleFont);
  dc.TextOut(5, 5, kSummaryTitle);
  // The title's height decides where the message's first line starts.
  const int th = dc.GetTextExtent(kSummaryTitle).cy;
  dc.SelectObject(previousFont);
  std::string text = "The summary could not be computed.";
  // A stop takes precedence over any reason or code. Example: no reason and code 7 gives the
  // internal-error sentence, while a negative code keeps the generic sentence.
  if (errorCode == platform::kCalculationStopped) {
    text = "The summary was stopped before its runs ended.";
  } else if (!reason.empty()) {
    text += " " + reason;
  } else if (errorCode >= 0) {
    text =
        "The summary could not be computed: a procedure stopped with internal error " + std::to_string(errorCode) + ".";
  }
  // The lines keep the same margin of 5 pixels on the right as on the left.
  int y = 5 + th + 10;
  for (const std::string& line : BreakIntoLines(text, client.Width() - 10,
                                                [&dc](const std::string& line) { return dc.GetTextExtent(line).cx; })) {
    dc.TextOut(5, y, line);
    // Each line moves down by its own measured height.
    y += dc.GetTextExtent(line).cy;
  }
}
