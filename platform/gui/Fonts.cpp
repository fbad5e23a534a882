#include "platform/gui/Fonts.h"

namespace platform::gui {

std::string MapFaceName(const std::string& faceName) {
  if (faceName == "MS Sans Serif" || faceName == "Arial") return "Liberation Sans";
  return faceName;
}

}  // namespace platform::gui
