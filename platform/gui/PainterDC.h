#pragma once

#include "platform/gui/DC.h"

class QPainter;

// The device context of a paint: renders on a Qt painter that the caller owns
// (a window's paint event, an image for a screenshot, a printer page).
class CPainterDC : public CDC {
 public:
  explicit CPainterDC(QPainter* painter) : m_painter(painter) {}

 protected:
  void DrawLine(CPoint from, CPoint to) override;
  void DrawRectangle(const CRect& rect) override;
  void DrawEllipse(const CRect& rect) override;
  void DrawPie(const CRect& rect, CPoint start, CPoint end) override;
  void DrawFilledRect(const CRect& rect, COLORREF color) override;
  void DrawText(CPoint topLeft, const std::string& text, CSize extent) override;

 private:
  void ApplyPenAndBrush();
  QPainter* m_painter;
};
