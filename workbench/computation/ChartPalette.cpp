/*
 * Builds the 24-colour chart palette and picks each activity's colours from it. The fill cycles
 * through every entry, while the outline always comes from the first half: the pure and darkened
 * colours.
 */
#include "workbench/computation/ChartPalette.h"

#include "core/Utilities.h"

std::vector<platform::ColorRef> MakeChartPalette() {
  using platform::MakeRgb;
  std::vector<platform::ColorRef> palette(kChartColorCount);
  const platform::ColorRef pure[6] = {MakeRgb(255, 0, 0),   MakeRgb(0, 255, 0),   MakeRgb(0, 0, 255),
                                      MakeRgb(255, 255, 0), MakeRgb(0, 255, 255), MakeRgb(255, 0, 255)};
  for (int i = 0; i < 6; ++i) palette[i] = pure[i];
  // Entries 6 to 11 are the six pure colours blended with black.
  for (int i = 0; i < 6; ++i) palette[6 + i] = BlendColors(palette[i], MakeRgb(0, 0, 0));
  // After the darkened entries, so that entries 18 to 23 lighten those.
  for (int i = 0; i < 12; ++i) palette[12 + i] = BlendColors(palette[i], MakeRgb(255, 255, 255));
  return palette;
}

platform::ColorRef GetActivityFillColor(const std::vector<platform::ColorRef>& palette, int activity) {
  const int count = static_cast<int>(palette.size());
  return palette[(activity - 1) % count];
}

platform::ColorRef GetActivityOutlineColor(const std::vector<platform::ColorRef>& palette, int activity) {
  const int count = static_cast<int>(palette.size());
  // With 24 colours, activity 20 fills with entry 19 and is outlined with 19 mod 12 = 7. Activity
  // 30 wraps round to fill entry 5 and outline entry 5.
  return palette[((activity - 1) % count) % (count / 2)];
}
