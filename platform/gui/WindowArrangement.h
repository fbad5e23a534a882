#pragma once

#include <vector>

#include "platform/Types.h"
#include "platform/gui/GuiLayer.h"

// Where Cascade, Tile and the main window put their windows: plain geometry in
// pixels, tested on data; the frames only apply it.
namespace platform::gui {

// Cascade of `count` windows in a client area of width x height, bottom window
// first: each window is offset by `step` (one title bar) from the one below it
// and as large as the area leaves room for, but at least three quarters of the
// area in each direction; when the offsets reach the edge they start again at
// the top left.
std::vector<CRect> CascadeRects(int width, int height, int count, int step);

// The offset from the top left, in both directions, of the window with this
// index in a cascade of windows of w x h in a client area of width x height:
// index x step, starting again at 0 where the window would no longer fit.
int CascadeOffset(int width, int height, int w, int h, int index, int step);

// Non-overlapping tiles that cover the area: up to three windows one above the
// other at full width, more in ceil(sqrt(count)) columns (the first columns
// take one window fewer when they do not divide evenly).
std::vector<CRect> TileRects(int width, int height, int count);

// The main window's first geometry: 80 % of the available screen area in each
// direction, centred in it.
CRect MainWindowRect(const CRect& available);

}  // namespace platform::gui
