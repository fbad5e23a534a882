#pragma once

#include <string>
#include <vector>

#include "platform/gui/DC.h"
#include "platform/gui/GuiLayer.h"

// One drawing operation as a recording device context saw it, with the state
// that applied to it.
struct DrawRecord {
  enum class Kind { Line, Rectangle, Ellipse, Pie, FilledRect, Text };
  Kind kind;
  CRect rect;    // the shape's box; for a line from (left, top) to (right, bottom); for text its extent
  CPoint start;  // pie: point on the start radial
  CPoint end;    // pie: point on the end radial
  std::string text;
  CPen pen;
  COLORREF fill = 0;      // brush colour of shapes, colour of filled rectangles
  bool hollow = false;    // shape drawn with the hollow brush
  int fontPixelSize = 0;  // text: em size of the font in pixels
  std::string fontFace;
  COLORREF textColor = 0;
  COLORREF bkColor = 0;
};

// A device context that draws nothing and keeps a record of every operation, so
// tests can check what a drawing step drew without comparing pixels.
class CRecordingDC : public CDC {
 public:
  const std::vector<DrawRecord>& Records() const { return m_records; }
  // The records of one kind, in drawing order.
  std::vector<DrawRecord> RecordsOf(DrawRecord::Kind kind) const;
  // The texts drawn, in drawing order.
  std::vector<std::string> Texts() const;

 protected:
  void DrawLine(CPoint from, CPoint to) override;
  void DrawRectangle(const CRect& rect) override;
  void DrawEllipse(const CRect& rect) override;
  void DrawPie(const CRect& rect, CPoint start, CPoint end) override;
  void DrawFilledRect(const CRect& rect, COLORREF color) override;
  void DrawText(CPoint topLeft, const std::string& text, CSize extent) override;

 private:
  DrawRecord Make(DrawRecord::Kind kind, const CRect& rect) const;
  std::vector<DrawRecord> m_records;
};
