#pragma once

#include <string>

// Face names the workbench asks for ("MS Sans Serif", "Arial") mapped to faces
// installed by scripts/setup, so that text extents match on every machine.
namespace platform::gui {

std::string MapFaceName(const std::string& faceName);

}  // namespace platform::gui
