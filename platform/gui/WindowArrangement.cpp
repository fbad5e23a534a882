/*
 * Computes window rectangles from sizes alone: CascadeRects sizes every window once and asks
 * CascadeOffset for each diagonal offset, TileRects splits the area into columns, and
 * MainWindowRect centres a shrunk rectangle.
 */
#include "platform/gui/WindowArrangement.h"

#include <algorithm>
#include <cmath>

namespace platform::gui {

std::vector<CRect> CascadeRects(int width, int height, int count, int step) {
  std::vector<CRect> rects;
  if (count <= 0) return rects;
  step = std::max(1, step);
  // Example: 1000 wide, 3 windows, step 20 gives max(960, 750) = 960.
  const int w = std::max(width - (count - 1) * step, width * 3 / 4);
  const int h = std::max(height - (count - 1) * step, height * 3 / 4);
  for (int i = 0; i < count; ++i) {
    const int offset = CascadeOffset(width, height, w, h, i, step);
    rects.emplace_back(offset, offset, offset + w, offset + h);
  }
  return rects;
}

int CascadeOffset(int width, int height, int w, int h, int index, int step) {
  step = std::max(1, step);
  // Offsets that keep the whole window inside the area, at least the first.
  const int positions = std::max(1, std::min((width - w) / step, (height - h) / step) + 1);
  return (index % positions) * step;
}

std::vector<CRect> TileRects(int width, int height, int count) {
  std::vector<CRect> rects;
  if (count <= 0) return rects;
  const int columns = count <= 3 ? 1 : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  // Example: 5 windows make 3 columns with 3 - 2 = 1 short column, holding one window, then two
  // and two.
  const int shortColumns = columns - count % columns;  // columns of count / columns windows
  for (int c = 0; c < columns; ++c) {
    const int rows = count / columns + (count % columns != 0 && c >= shortColumns ? 1 : 0);
    // Neighbouring tiles compute the shared edge the same way, so no gap is left.
    const int left = width * c / columns;
    const int right = width * (c + 1) / columns;
    for (int r = 0; r < rows; ++r) rects.emplace_back(left, height * r / rows, right, height * (r + 1) / rows);
  }
  return rects;
}

CRect MainWindowRect(const CRect& available) {
  const int w = available.Width() * 4 / 5;
  const int h = available.Height() * 4 / 5;
  const int left = available.left + (available.Width() - w) / 2;
  const int top = available.top + (available.Height() - h) / 2;
  return CRect(left, top, left + w, top + h);
}

}  // namespace platform::gui
