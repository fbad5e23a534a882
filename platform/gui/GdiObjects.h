#pragma once

#include <string>

#include "platform/Types.h"
#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

// Pen styles and font weights.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The drawing objects that a device context selects: pens, brushes and fonts.
// Plain values: creating one allocates nothing of the GUI toolkit.
class CPen {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) : m_style(style), m_width(width), m_color(color) {}
  int m_style = PS_SOLID;
  int m_width = 1;
  COLORREF m_color = 0;
};

class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) : m_color(color) {}
  COLORREF m_color = RGB(255, 255, 255);
  bool m_null = false;  // the hollow brush: shapes are outlined only
};

class CDC;

// A font by point size at the screen's resolution (96 dots per inch) or by
// height in pixels: a positive height is the character cell, a negative one the
// character height without internal leading.
class CFont {
 public:
  BOOL CreatePointFont(int pointSizeTenths, const std::string& faceName, CDC* dc = nullptr);
  // weight 0 is FW_NORMAL.
  BOOL CreateFont(int height, int weight, BOOL italic, const std::string& faceName);

  // Pixel size of the em square that the toolkit font uses.
  int PixelSize() const { return m_pixelSize; }
  int m_weight = FW_NORMAL;
  bool m_italic = false;
  std::string m_faceName;

 private:
  int m_pixelSize = 16;
};
