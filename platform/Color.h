#pragma once

#include <cstdint>

// A colour word as the charts store it: red in the low byte, green in the
// second, blue in the third, the top byte 0.
namespace platform {

using ColorRef = std::uint32_t;

constexpr ColorRef MakeRgb(int red, int green, int blue) {
  return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRed(ColorRef color) { return static_cast<int>(color & 0xFF); }
constexpr int GetGreen(ColorRef color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int GetBlue(ColorRef color) { return static_cast<int>((color >> 16) & 0xFF); }

}  // namespace platform
