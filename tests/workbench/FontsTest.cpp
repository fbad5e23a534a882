/*
 * Checks that the font faces the program requests map to an installed face.
 */
#include <gtest/gtest.h>

#include "platform/gui/Fonts.h"

TEST(Fonts, MapsTheProgramsFacesToInstalledOnes) {
  EXPECT_EQ(platform::gui::MapFaceName("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(platform::gui::MapFaceName("Arial"), "Liberation Sans");
}
