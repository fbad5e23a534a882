#include "platform/gui/View.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "platform/gui/Document.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PainterDC.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/PrintInfo.h"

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

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  return platform::gui::ChoosePrinter(info->GetPrinter()) ? TRUE : FALSE;
}

void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

void CView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(&info)) return;
  QPainter painter;
  if (!painter.begin(info.GetPrinter())) {
    ShowMessageBox("The printer could not be opened; nothing was printed.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CRect client;
  GetClientRect(&client);
  const QSize size(std::max(1, client.Width()), std::max(1, client.Height()));
  painter.setViewport(platform::gui::FitToPage(size, painter.viewport()));
  painter.setWindow(0, 0, size.width(), size.height());
  CPainterDC dc(&painter, true);
  OnBeginPrinting(&dc, &info);
  OnPrint(&dc, &info);
  OnEndPrinting(&dc, &info);
  painter.end();
}
