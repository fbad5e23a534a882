/*
 * Checks the fixed chart palette of 24 colours and how activity numbers map to fill and outline
 * colours.
 */
#include <gtest/gtest.h>

#include "workbench/DURV.h"
#include "workbench/computation/ChartPalette.h"

using platform::MakeRgb;

TEST(ColorPalette, HoldsTheTwentyFourColoursInOrder) {
  const std::vector<platform::ColorRef> expected = {
      MakeRgb(255, 0, 0),     MakeRgb(0, 255, 0),     MakeRgb(0, 0, 255),     MakeRgb(255, 255, 0),
      MakeRgb(0, 255, 255),   MakeRgb(255, 0, 255),   MakeRgb(127, 0, 0),     MakeRgb(0, 127, 0),
      MakeRgb(0, 0, 127),     MakeRgb(127, 127, 0),   MakeRgb(0, 127, 127),   MakeRgb(127, 0, 127),
      MakeRgb(255, 127, 127), MakeRgb(127, 255, 127), MakeRgb(127, 127, 255), MakeRgb(255, 255, 127),
      MakeRgb(127, 255, 255), MakeRgb(255, 127, 255), MakeRgb(191, 127, 127), MakeRgb(127, 191, 127),
      MakeRgb(127, 127, 191), MakeRgb(191, 191, 127), MakeRgb(127, 191, 191), MakeRgb(191, 127, 191),
  };
  EXPECT_EQ(GetNumberOfColors(), 24);
  EXPECT_EQ(CreateColorPalette(), expected);
}

// The expected values fit a fill of entry (activity-1) mod 24 and an outline of entry (activity-1)
// mod 12. Activity 13 fills with entry 12 and is outlined with entry 0; 24 and 48 fill with entry
// 23 and are outlined with entry 11; 25 wraps back to entry 0.
TEST(ColorPalette, ActivityColoursCycleWithOutlinesOfTheFirstTwelve) {
  const std::vector<platform::ColorRef> palette = CreateColorPalette();
  for (int activity = 1; activity <= 12; ++activity) {
    EXPECT_EQ(GetActivityFillColor(palette, activity), GetActivityOutlineColor(palette, activity)) << activity;
  }
  EXPECT_EQ(GetActivityFillColor(palette, 13), MakeRgb(255, 127, 127));
  EXPECT_EQ(GetActivityOutlineColor(palette, 13), MakeRgb(255, 0, 0));
  for (int activity : {24, 48}) {
    EXPECT_EQ(GetActivityFillColor(palette, activity), MakeRgb(191, 127, 191)) << activity;
    EXPECT_EQ(GetActivityOutlineColor(palette, activity), MakeRgb(127, 0, 127)) << activity;
  }
  EXPECT_EQ(GetActivityFillColor(palette, 25), MakeRgb(255, 0, 0));
}
