#include "platform/gui/View.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "platform/gui/Document.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PainterDC.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/PrintPage.h"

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

void CView::OnFilePrint() {
  QPrinter printer(QPrinter::HighResolution);
  if (!platform::gui::ChoosePrinter(&printer)) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    AfxMessageBox("The printer could not be opened; nothing was printed.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CRect client;
  GetClientRect(&client);
  const QSize size(std::max(1, client.Width()), std::max(1, client.Height()));
  painter.setViewport(platform::gui::FitToPage(size, painter.viewport()));
  painter.setWindow(0, 0, size.width(), size.height());
  CPainterDC dc(&painter, true);
  OnDraw(&dc);
  painter.end();
}
