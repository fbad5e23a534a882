/*
 * Creates a print job's high-resolution printer and places a client area on a page.
 */
#include "platform/gui/PrintInfo.h"

#include <QPrinter>
#include <algorithm>

CPrintInfo::CPrintInfo() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

CPrintInfo::~CPrintInfo() = default;

namespace platform::gui {

QRect FitToPage(QSize client, QRect page) {
  // An empty client area counts as one pixel, so the division never divides by zero.
  const double width = std::max(1, client.width());
  const double height = std::max(1, client.height());
  // The smaller ratio keeps the whole area on the page: 200x100 on a 1000x1000 page gives scale 5
  // and 1000x500.
  const double scale = std::min(page.width() / width, page.height() / height);
  return QRect(page.left(), page.top(), static_cast<int>(width * scale), static_cast<int>(height * scale));
}

QPageLayout::Orientation PageOrientationFor(QSize client) {
  return client.width() > client.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace platform::gui
