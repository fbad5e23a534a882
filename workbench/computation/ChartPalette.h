#pragma once

#include <vector>

#include "platform/Color.h"

// The fixed palette of the charts: 24 colours, the six pure ones, these blended
// with black, then all twelve blended with white.
constexpr int kChartColorCount = 24;
std::vector<platform::ColorRef> MakeChartPalette();

// The colours of activity i (1 .. n-2) in the charts, from a palette of N colours:
// filled with entry (i - 1) mod N, outlined with entry ((i - 1) mod N) mod (N / 2),
// so an activity with a lightened fill has the outline of the colour N / 2 places earlier.
platform::ColorRef GetActivityFillColor(const std::vector<platform::ColorRef>& palette, int activity);
platform::ColorRef GetActivityOutlineColor(const std::vector<platform::ColorRef>& palette, int activity);
