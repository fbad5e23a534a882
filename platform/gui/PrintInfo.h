#pragma once

#include <QPageLayout>
#include <QRect>
#include <memory>

#include "platform/gui/GuiLayer.h"

class QPrinter;

// One print job of a view: the printer it goes to. A view prints one page.
class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  QPrinter* GetPrinter() const { return m_printer.get(); }

 private:
  std::unique_ptr<QPrinter> m_printer;
};

namespace platform::gui {

// The largest rectangle at the page's top-left corner with the aspect ratio of
// a client area: where that client area lands on a printed page.
QRect FitToPage(QSize client, QRect page);

// The page orientation that gives a client area the most room: landscape for
// one wider than high, else portrait.
QPageLayout::Orientation PageOrientationFor(QSize client);

}  // namespace platform::gui
