/*
 * Paints a density sketch into the area. It fills the area inside a 2-pixel border, draws the x
 * and y axes with arrowheads and the "p(x)" label, then draws the lines and labels that
 * ComputeDensityShape works out for a, c and b in the area's own width and height.
 */
#include "workbench/DensityDrawing.h"

#include "platform/gui/DC.h"
#include "workbench/computation/DensitySketch.h"

namespace {

constexpr COLORREF kBackground = RGB(212, 208, 200);

}  // namespace

void DrawDensity(CDC& dc, const CRect& area, int a, int c, int b) {
  const int W = area.Width(), H = area.Height();
  // Shape coordinates are relative to the area's top-left corner; at shifts them to device
  // coordinates, and line draws every segment through it.
  auto at = [&](CPoint p) { return CPoint(area.left + p.x, area.top + p.y); };
  auto line = [&](CPoint from, CPoint to) {
    dc.MoveTo(at(from));
    dc.LineTo(at(to));
  };
  dc.FillSolidRect(CRect(area.left + 2, area.top + 2, area.right - 2, area.bottom - 2), kBackground);

  const CPoint origin(30, H - 30);
  line(origin, {W - 5, H - 30});
  line({W - 5, H - 30}, {W - 10, H - 25});
  line({W - 5, H - 30}, {W - 10, H - 35});
  line(origin, {30, 5});
  line({30, 5}, {25, 10});
  line({30, 5}, {35, 10});

  CFont font;
  font.CreateFont(16, FW_NORMAL, TRUE, "Arial");
  CFont* previousFont = dc.SelectObject(&font);
  dc.SetBkColor(kBackground);
  const CPoint label = at({5, 10});
  dc.TextOut(label.x, label.y, "p(x)");

  const DensityShape shape = ComputeDensityShape(a, c, b, W, H);
  for (const DensityLine& segment : shape.lines) line(segment.from, segment.to);
  for (const DensityLabel& text : shape.labels) {
    // Centred labels move left by half their width in the selected font, so the font must be
    // selected first; every label's top sits at H - 27, just below the x axis at H - 30.
    const int left = text.centred ? text.x - dc.GetTextExtent(text.text).cx / 2 : text.x;
    const CPoint topLeft = at({left, H - 27});
    dc.TextOut(topLeft.x, topLeft.y, text.text);
  }
  // The previous font goes back into the device context before the local font is destroyed on
  // return.
  dc.SelectObject(previousFont);
}
