#pragma once

#include <string>

#include "platform/Types.h"
#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/GuiLayer.h"

// A device context: the selected pen, brush and font, the text colours and the
// current position, and the drawing operations. Rectangles exclude their right
// and bottom edges; text is placed by its top-left corner, on an opaque
// background of the background colour. The state lives here; an
// implementation only renders, on a painter or into a record.
class CDC {
 public:
  CDC();
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Select returns the object selected before; selecting null is not allowed.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CPen* GetCurrentPen() const { return m_pen; }
  CBrush* GetCurrentBrush() const { return m_brush; }
  CFont* GetCurrentFont() const { return m_font; }

  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetTextColor() const { return m_textColor; }
  COLORREF GetBkColor() const { return m_bkColor; }

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(CPoint point) { return LineTo(point.x, point.y); }
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(const CRect& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
  // The pie segment of the ellipse in the box, counterclockwise from the radial
  // through (xStart, yStart) to the radial through (xEnd, yEnd).
  BOOL Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  void FillSolidRect(const CRect& rect, COLORREF color);
  BOOL TextOut(int x, int y, const std::string& text);
  CSize GetTextExtent(const std::string& text) const;
  // True on a printer page, where a drawing must leave the screen's state alone.
  virtual bool IsPrinting() const { return false; }

 protected:
  // What an implementation renders; the state above is already applied.
  virtual void DrawLine(CPoint from, CPoint to) = 0;
  virtual void DrawRectangle(const CRect& rect) = 0;
  virtual void DrawEllipse(const CRect& rect) = 0;
  virtual void DrawPie(const CRect& rect, CPoint start, CPoint end) = 0;
  virtual void DrawFilledRect(const CRect& rect, COLORREF color) = 0;
  virtual void DrawText(CPoint topLeft, const std::string& text, CSize extent) = 0;

 private:
  CPen m_defaultPen;
  CBrush m_defaultBrush;
  CFont m_defaultFont;
  CPen* m_pen;
  CBrush* m_brush;
  CFont* m_font;
  COLORREF m_textColor = RGB(0, 0, 0);
  COLORREF m_bkColor = RGB(255, 255, 255);
  CPoint m_position;
};
