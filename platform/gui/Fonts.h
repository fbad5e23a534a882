#pragma once

#include <string>

#include "platform/gui/GuiLayer.h"

class QFont;
class CFont;

// Face names the workbench asks for ("MS Sans Serif", "Arial", the empty default
// face) mapped to faces that scripts/setup installs, so that text extents are the
// same on every machine.
namespace platform::gui {

std::string MapFaceName(const std::string& faceName);
// The toolkit font of a drawing font.
QFont MakeQFont(const CFont& font);
// Sets the application font: 8-point "MS Sans Serif", as the dialogs use.
void InstallApplicationFont();

}  // namespace platform::gui
