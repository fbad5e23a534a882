#pragma once

#include "platform/gui/DC.h"
#include "platform/gui/GuiLayer.h"

class QColor;
class QPainter;

// The device context of a paint: renders on a Qt painter that the caller owns
// (a window's paint event, an image for a screenshot, a printer page). Fonts
// keep their pixel sizes in the painter's logical units, so on a printer whose
// window maps the view's client area onto the page text scales with the drawing.
// In grayscale every colour is drawn as its gray, for a page printed so.
class CPainterDC : public CDC {
 public:
  explicit CPainterDC(QPainter* painter, bool printing = false, bool grayscale = false)
      : m_painter(painter), m_printing(printing), m_grayscale(grayscale) {}
  bool IsPrinting() const override { return m_printing; }

 protected:
  void DrawLine(CPoint from, CPoint to) override;
  void DrawRectangle(const CRect& rect) override;
  void DrawEllipse(const CRect& rect) override;
  void DrawPie(const CRect& rect, CPoint start, CPoint end) override;
  void DrawFilledRect(const CRect& rect, COLORREF color) override;
  void DrawText(CPoint topLeft, const std::string& text, CSize extent) override;

 private:
  void ApplyPenAndBrush();
  QColor ToQColor(COLORREF color) const;
  QPainter* m_painter;
  bool m_printing;
  bool m_grayscale;
};
