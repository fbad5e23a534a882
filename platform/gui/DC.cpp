/*
 * Keeps the drawing state of a device context and hands each shape to the virtual Draw hooks of a
 * renderer class. Pen, brush and font are held by pointer, and each SelectObject returns the
 * previous one so the caller can restore it. A selected object belongs to the caller and has to
 * outlive its selection. The defaults are members, so one is always selected. The drawing methods
 * pass only geometry; a renderer reads colours and objects through the getters.
 */
#include "platform/gui/DC.h"

#include <QFontMetrics>

#include "platform/gui/Fonts.h"

// The pointers start at the member defaults, so a new DC already has a pen, a brush and a font
// selected.
CDC::CDC() : m_pen(&m_defaultPen), m_brush(&m_defaultBrush), m_font(&m_defaultFont) {
  // The stock system font: a cell 16 pixels high.
  m_defaultFont.CreateFont(16, FW_BOLD, FALSE, "System");
}

// Returning the object selected before lets the caller put it back when done, which keeps the
// pointer from outliving the caller's object.
CPen* CDC::SelectObject(CPen* pen) {
  CPen* previous = m_pen;
  m_pen = pen;
  return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* previous = m_brush;
  m_brush = brush;
  return previous;
}

CFont* CDC::SelectObject(CFont* font) {
  CFont* previous = m_font;
  m_font = font;
  return previous;
}

COLORREF CDC::SetTextColor(COLORREF color) {
  const COLORREF previous = m_textColor;
  m_textColor = color;
  return previous;
}

COLORREF CDC::SetBkColor(COLORREF color) {
  const COLORREF previous = m_bkColor;
  m_bkColor = color;
  return previous;
}

CPoint CDC::MoveTo(int x, int y) {
  const CPoint previous = m_position;
  m_position = CPoint(x, y);
  return previous;
}

// A line runs from the current position, which then moves to its end. For example, MoveTo(0, 0),
// LineTo(10, 0) and LineTo(10, 10) draw two joined segments.
BOOL CDC::LineTo(int x, int y) {
  DrawLine(m_position, CPoint(x, y));
  m_position = CPoint(x, y);
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  DrawRectangle(CRect(left, top, right, bottom));
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  DrawEllipse(CRect(left, top, right, bottom));
  return TRUE;
}

BOOL CDC::Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  DrawPie(CRect(left, top, right, bottom), CPoint(xStart, yStart), CPoint(xEnd, yEnd));
  return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) { DrawFilledRect(rect, color); }

BOOL CDC::TextOut(int x, int y, const std::string& text) {
  // The extent, measured with the selected font, is passed on so that the renderer can fill the
  // opaque background box behind the text.
  DrawText(CPoint(x, y), text, GetTextExtent(text));
  return TRUE;
}

CSize CDC::GetTextExtent(const std::string& text) const {
  // The metrics are built from the currently selected font on each call. The height is the font's
  // line height, not the height of the given text.
  const QFontMetrics metrics(platform::gui::MakeQFont(*m_font));
  return CSize(metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height());
}
