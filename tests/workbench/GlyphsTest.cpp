#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <string>

#include "platform/gui/Glyphs.h"

namespace {

// Pixels of clear colour (saturated, not dark) in the icon's picture of that mode and state.
int ColouredPixels(const QIcon& icon, QIcon::Mode mode, QIcon::State state) {
  const QImage image = icon.pixmap(QSize(16, 15), mode, state).toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 128 && c.hsvSaturation() > 100 && c.value() > 100) ++count;
    }
  }
  return count;
}

}  // namespace

// An enabled button shows its picture in colour; a disabled one, checked or
// not, shows it in grey.
TEST(Glyphs, ToolbarPicturesAreInColourWhenEnabledAndGreyWhenDisabled) {
  for (const char* name : {"new", "open", "close", "add", "network", "redraw", "calculate", "profiles", "gantt",
                           "summary", "blocks", "skyline", "tile", "about"}) {
    SCOPED_TRACE(name);
    const QIcon icon = platform::gui::GlyphIcon(name);
    EXPECT_GE(ColouredPixels(icon, QIcon::Normal, QIcon::Off), 6);
    EXPECT_EQ(ColouredPixels(icon, QIcon::Disabled, QIcon::Off), 0);
    EXPECT_EQ(ColouredPixels(icon, QIcon::Disabled, QIcon::On), 0);
  }
}
