/*
 * Draws the device context's shapes and text on a caller-owned QPainter. Each shape call first
 * copies the current pen and brush into the painter through ApplyPenAndBrush, then draws with
 * coordinates moved half a pixel so that one-pixel strokes land on whole pixels. Every colour
 * passes through ToQColor, which unpacks the COLORREF and turns it gray when grayscale is set.
 * Filled rectangles and text set their own colours and do not use the pen or brush.
 */
#include "platform/gui/PainterDC.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/gui/Fonts.h"

namespace {

// Shapes exclude their right and bottom edges.
QRectF ShapeRect(const CRect& rect) {
  // A rect (0, 0, 10, 10) becomes QRectF(0.5, 0.5, 9, 9), whose one-pixel outline covers pixels 0
  // to 9 and leaves 10 out.
  return QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1.0, rect.Height() - 1.0);
}

// Angle in degrees, counterclockwise on screen, of the radial through a point.
double RadialAngle(const QRectF& box, CPoint point) {
  const QPointF center = box.center();
  // Screen y grows downward, so y is negated: a point straight above the centre gives 90.
  return std::atan2(-(point.y - center.y()), point.x - center.x()) * 180.0 / M_PI;
}

}  // namespace

QColor CPainterDC::ToQColor(COLORREF color) const {
  // Red sits in the low byte, then green, then blue, so 0x0000FF is pure red.
  const int red = color & 0xFF;
  const int green = (color >> 8) & 0xFF;
  const int blue = (color >> 16) & 0xFF;
  if (!m_grayscale) return QColor(red, green, blue);
  const int gray = qGray(red, green, blue);
  return QColor(gray, gray, gray);
}

void CPainterDC::ApplyPenAndBrush() {
  const CPen* pen = GetCurrentPen();
  QPen qpen(ToQColor(pen->m_color));
  // A pen width of zero or less still draws one pixel wide.
  qpen.setWidth(std::max(1, pen->m_width));
  qpen.setStyle(pen->m_style == PS_DOT ? Qt::DotLine : pen->m_style == PS_DASH ? Qt::DashLine : Qt::SolidLine);
  // Wide pens end in round caps, so a thick stroke covers its end points.
  qpen.setCapStyle(pen->m_width > 1 ? Qt::RoundCap : Qt::FlatCap);
  m_painter->setPen(qpen);
  const CBrush* brush = GetCurrentBrush();
  m_painter->setBrush(brush->m_null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush->m_color)));
}

void CPainterDC::DrawLine(CPoint from, CPoint to) {
  ApplyPenAndBrush();
  m_painter->drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

void CPainterDC::DrawRectangle(const CRect& rect) {
  ApplyPenAndBrush();
  m_painter->drawRect(ShapeRect(rect));
}

void CPainterDC::DrawEllipse(const CRect& rect) {
  ApplyPenAndBrush();
  m_painter->drawEllipse(ShapeRect(rect));
}

void CPainterDC::DrawPie(const CRect& rect, CPoint start, CPoint end) {
  ApplyPenAndBrush();
  const QRectF box = ShapeRect(rect);
  const double startAngle = RadialAngle(box, start);
  double span = RadialAngle(box, end) - startAngle;
  // The pie always runs counterclockwise from start to end: start 90 and end 0 give a span of 270,
  // and equal points give a full 360.
  if (span <= 0) span += 360.0;
  // Qt takes angles in sixteenths of a degree, so 90 degrees is passed as 1440.
  m_painter->drawPie(box, static_cast<int>(std::lround(startAngle * 16)), static_cast<int>(std::lround(span * 16)));
}

void CPainterDC::DrawFilledRect(const CRect& rect, COLORREF color) {
  m_painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
}

void CPainterDC::DrawText(CPoint topLeft, const std::string& text, CSize extent) {
  const QFont font = platform::gui::MakeQFont(*GetCurrentFont());
  // The background covers the whole extent before the text is drawn; the point given to drawText
  // is the baseline, which sits one ascent below the top.
  m_painter->fillRect(QRect(topLeft.x, topLeft.y, extent.cx, extent.cy), ToQColor(GetBkColor()));
  m_painter->setFont(font);
  m_painter->setPen(ToQColor(GetTextColor()));
  const QFontMetrics metrics(font);
  m_painter->drawText(QPoint(topLeft.x, topLeft.y + metrics.ascent()), QString::fromStdString(text));
}
