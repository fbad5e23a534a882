#include "platform/gui/DialogUnits.h"

#include <QFontMetrics>

#include "platform/gui/DialogFont.h"
#include "platform/gui/Fonts.h"

namespace platform::gui {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRounded(int a, int b, int c) {
  long long product = static_cast<long long>(a) * b;
  long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

int PointSizeToPixels(int pointSize) { return MulDivRounded(pointSize, 96, 72); }

QFont MakeDialogFont(const std::string& faceName, int pointSize) {
  QFont font(QString::fromStdString(MapFaceName(faceName)));
  font.setPixelSize(PointSizeToPixels(pointSize));
  font.setKerning(false);
  return font;
}

DialogBaseUnits ComputeDialogBaseUnits(const std::string& faceName, int pointSize) {
  QFontMetrics metrics(MakeDialogFont(faceName, pointSize));
  int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Twice the width of one average letter, halved with rounding.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

PixelRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  return {MulDivRounded(x, units.cx, 4), MulDivRounded(y, units.cy, 8), MulDivRounded(cx, units.cx, 4),
          MulDivRounded(cy, units.cy, 8)};
}

}  // namespace platform::gui
