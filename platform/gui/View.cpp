#include "platform/gui/View.h"

#include <QPainter>
#include <QWidget>

#include "platform/gui/Document.h"
#include "platform/gui/PainterDC.h"

CView::CView() = default;

CView::~CView() {
  if (m_document) m_document->RemoveView(this);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, long, CObject*) { Invalidate(); }

void CView::OnPaint() {
  QPainter painter(GetWidget());
  painter.fillRect(GetWidget()->rect(), Qt::white);
  CPainterDC dc(&painter);
  OnDraw(&dc);
}
