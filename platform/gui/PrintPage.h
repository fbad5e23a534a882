#pragma once

#include <QRect>

namespace platform::gui {

// The largest rectangle at the page's top-left corner with the aspect ratio of
// a client area: where that client area lands on a printed page.
QRect FitToPage(QSize client, QRect page);

}  // namespace platform::gui
