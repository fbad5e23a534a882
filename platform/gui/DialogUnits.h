#pragma once

#include <string>

#include "platform/gui/GuiLayer.h"

// Dialog units to pixels. The base units of a dialog font are its average
// character width (over the 52 Latin letters, rounded) and its height in pixels;
// a dialog unit is a quarter of the first horizontally and an eighth of the
// second vertically. Fonts are sized at 96 dots per inch on every screen.
namespace platform::gui {

struct DialogBaseUnits {
  int cx;
  int cy;
};

struct PixelRect {
  int x, y, cx, cy;
};

// Pixel height of a font of the given point size at 96 dots per inch, rounded.
int PointSizeToPixels(int pointSize);

// Base units of the face (after mapping to an installed face) at the point size.
DialogBaseUnits ComputeDialogBaseUnits(const std::string& faceName, int pointSize);

// A rectangle in dialog units to pixels, each value scaled and rounded on its own.
PixelRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

}  // namespace platform::gui
