#pragma once

#include <string>

class QIcon;

namespace platform::gui {

// The pictures of toolbar buttons and windows, drawn by name: "new", "open",
// "close", "about" (the toolkit's standard pictures), "add", "network",
// "redraw", "calculate", "profiles", "gantt", "summary", "blocks", "skyline",
// "tile", and "application" (the program's icon). An unknown name gives its
// first letters.
QIcon GlyphIcon(const std::string& name);

}  // namespace platform::gui
