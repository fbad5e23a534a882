#include "platform/gui/View.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "platform/TextFile.h"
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

namespace {

// The printer writes a PDF file while it draws and takes no notice of a write
// that fails, which leaves the file cut short. So the PDF is drawn into memory,
// with the printer's page and metadata, and saved as the program saves files.
std::unique_ptr<QPdfWriter> PdfInMemory(const QPrinter& printer, QBuffer& bytes) {
  bytes.open(QIODevice::WriteOnly);
  auto pdf = std::make_unique<QPdfWriter>(&bytes);
  pdf->setPageLayout(printer.pageLayout());
  pdf->setResolution(printer.resolution());
  pdf->setPdfVersion(printer.pdfVersion());
  pdf->setTitle(printer.docName());
  pdf->setCreator(printer.creator());
  return pdf;
}

}  // namespace

// The page is turned to suit the client area before the print dialog shows
// it, so the drawing fills as much of the one page as its aspect allows. A PDF
// file that cannot be written whole (a full disk, the file-size limit) is
// reported in words and leaves any file of that name as it was.
void CView::OnFilePrint() {
  CRect client;
  GetClientRect(&client);
  const QSize size(std::max(1, client.Width()), std::max(1, client.Height()));
  CPrintInfo info;
  QPrinter* printer = info.GetPrinter();
  printer->setPageOrientation(platform::gui::PageOrientationFor(size));
  if (!OnPreparePrinting(&info)) return;
  const std::string pdfFile =
      printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName().toStdString() : std::string();
  QBuffer pdfBytes;
  std::unique_ptr<QPdfWriter> pdf;
  if (!pdfFile.empty()) pdf = PdfInMemory(*printer, pdfBytes);
  QPainter painter;
  if (!painter.begin(pdf ? static_cast<QPaintDevice*>(pdf.get()) : printer)) {
    ShowMessageBox("The printer could not be opened; nothing was printed.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  painter.setViewport(platform::gui::FitToPage(size, painter.viewport()));
  painter.setWindow(0, 0, size.width(), size.height());
  // A PDF in memory has no colour mode of its own: the device context draws the grays.
  CPainterDC dc(&painter, true, printer->colorMode() == QPrinter::GrayScale);
  OnBeginPrinting(&dc, &info);
  OnPrint(&dc, &info);
  OnEndPrinting(&dc, &info);
  painter.end();
  if (!pdf) return;
  if (const auto failure = platform::WriteTextFile(pdfFile, pdfBytes.data().toStdString())) {
    ShowMessageBox("The page could not be printed: " + failure->Describe(pdfFile), MB_OK | MB_ICONEXCLAMATION);
  }
}
