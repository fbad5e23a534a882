/*
 * Each drawing override builds a DrawRecord through Make, which takes a copy of the current pen,
 * brush, font and text colours, then adds the fields of its kind and appends the record to
 * m_records. The queries walk m_records in drawing order.
 */
#include "platform/gui/RecordingDC.h"

std::vector<DrawRecord> CRecordingDC::RecordsOf(DrawRecord::Kind kind) const {
  std::vector<DrawRecord> result;
  for (const DrawRecord& record : m_records) {
    if (record.kind == kind) result.push_back(record);
  }
  return result;
}

std::vector<std::string> CRecordingDC::Texts() const {
  std::vector<std::string> result;
  for (const DrawRecord& record : m_records) {
    if (record.kind == DrawRecord::Kind::Text) result.push_back(record.text);
  }
  return result;
}

DrawRecord CRecordingDC::Make(DrawRecord::Kind kind, const CRect& rect) const {
  DrawRecord record;
  record.kind = kind;
  record.rect = rect;
  record.pen = *GetCurrentPen();
  // The brush colour is recorded even for a hollow brush; hollow tells the two apart.
  record.fill = GetCurrentBrush()->m_color;
  record.hollow = GetCurrentBrush()->m_null;
  record.fontPixelSize = GetCurrentFont()->PixelSize();
  record.fontFace = GetCurrentFont()->m_faceName;
  record.textColor = GetTextColor();
  record.bkColor = GetBkColor();
  return record;
}

void CRecordingDC::DrawLine(CPoint from, CPoint to) {
  // A line keeps its start as left and top and its end as right and bottom.
  m_records.push_back(Make(DrawRecord::Kind::Line, CRect(from.x, from.y, to.x, to.y)));
}

void CRecordingDC::DrawRectangle(const CRect& rect) { m_records.push_back(Make(DrawRecord::Kind::Rectangle, rect)); }

void CRecordingDC::DrawEllipse(const CRect& rect) { m_records.push_back(Make(DrawRecord::Kind::Ellipse, rect)); }

void CRecordingDC::DrawPie(const CRect& rect, CPoint start, CPoint end) {
  DrawRecord record = Make(DrawRecord::Kind::Pie, rect);
  record.start = start;
  record.end = end;
  m_records.push_back(record);
}

void CRecordingDC::DrawFilledRect(const CRect& rect, COLORREF color) {
  DrawRecord record = Make(DrawRecord::Kind::FilledRect, rect);
  // The given colour replaces the brush colour that Make recorded, while hollow still reflects the
  // current brush.
  record.fill = color;
  m_records.push_back(record);
}

void CRecordingDC::DrawText(CPoint topLeft, const std::string& text, CSize extent) {
  // The text's extent becomes its rect, measured from its top-left corner.
  DrawRecord record =
      Make(DrawRecord::Kind::Text, CRect(topLeft.x, topLeft.y, topLeft.x + extent.cx, topLeft.y + extent.cy));
  record.text = text;
  m_records.push_back(record);
}
