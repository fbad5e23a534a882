/*
 * Rounds chart coordinates to pixels clamped to plus or minus 2^24, places the chart frame 50
 * pixels inside the client area, and finds runs of indices whose lines fall on one pixel.
 */
#include "workbench/computation/ChartFrame.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPixelLimit = 1 << 24;

int HeldWithinPixelRange(double pixel) {
  // A NaN fails this comparison and is held at the lowest value.
  if (!(pixel > -kPixelLimit)) return -static_cast<int>(kPixelLimit);
  if (pixel > kPixelLimit) return static_cast<int>(kPixelLimit);
  return static_cast<int>(pixel);
}

}  // namespace

int CeilToPixel(double value) { return HeldWithinPixelRange(std::ceil(value)); }

int FloorToPixel(double value) { return HeldWithinPixelRange(std::floor(value)); }

ChartFrame ComputeChartFrame(const CRect& client, int titleHeight) {
  return ChartFrame{client.bottom - 50, titleHeight + 50, client.right - 50};
}

// Returns the last index below end whose line, at ceil(index x scale), lands on the same pixel as
// index. With scale 0.5 and index 2, the pixel is 1 and index 3 lands on 2, so the result is 2.
int LastLineOnPixel(int index, int end, double scale) {
  if (!(scale > 0)) return end - 1;
  const int pixel = CeilToPixel(index * scale);
  // A first guess from the inverse, then steps to correct its rounding.
  int last = static_cast<int>(std::clamp(std::floor(pixel / scale), static_cast<double>(index), end - 1.0));
  while (last > index && CeilToPixel(last * scale) > pixel) --last;
  while (last + 1 < end && CeilToPixel((last + 1.0) * scale) == pixel) ++last;
  return last;
}
