#pragma once

#include <string>

#include "platform/gui/GuiLayer.h"

class QIcon;

namespace platform::gui {

// The pictures of toolbar buttons and windows, drawn by name in colour: "new",
// "open", "close", "about", "add", "network", "redraw", "calculate",
// "profiles", "gantt", "summary", "blocks", "skyline", "tile", and
// "application" (the program's icon). An unknown name gives its first letters.
// The disabled look is the style's grey rendering of the picture.
QIcon GlyphIcon(const std::string& name);

}  // namespace platform::gui
