#pragma once

#include <QFont>
#include <string>

#include "platform/gui/GuiLayer.h"

// The Qt font of a dialog template's face and point size (layer-internal).
namespace platform::gui {

QFont MakeDialogFont(const std::string& faceName, int pointSize);

}  // namespace platform::gui
