#include <gtest/gtest.h>

#include <string>

#include "platform/ShownText.h"

namespace {

// One pixel per character, so that the widths can be counted in the cases.
int Characters(const std::string& text) {
  int count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

TEST(ShownText, AMenuItemShowsEveryCharacterOfTheNameAsItIs) {
  const struct {
    const char* what;
    std::string name;
    std::string item;
  } cases[] = {
      {"& stands for itself", "/R&D dept/a&b.rcp", "/R&&D dept/a&&b.rcp"},
      {"a tab no longer ends the text", "/a\tb/plan.rcp", "/a\\tb/plan.rcp"},
      {"every other control character spelled out", std::string("/\n\r\x01\x1F\x7F") + '\0' + "\xC2\x85\xC2\xA0.rcp",
       "/\\n\\r\\x01\\x1F\\x7F\\x00\\xC2\\x85\xC2\xA0.rcp"},
      {"bytes that are not UTF-8 spelled out, the rest kept", "/caf\xE9/\xE6\x97\xA5\xE6\x97.rcp",
       "/caf\\xE9/\xE6\x97\xA5\\xE6\\x97.rcp"},
      {"brackets, stars and markup as they are", "/<b>x</b>/a[*] %1.rcp", "/<b>x</b>/a[*] %1.rcp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::MenuItemText(c.name, 1000, Characters), c.item);
  }
}

// Folders go next to the first one first, then the start, and only then
// characters of the name itself; the widths are those of the text as shown,
// with one & each.
TEST(ShownText, ALongPathGivesUpWholeFoldersBeforeItsName) {
  const std::string path = "/home/ann/plans/2026/december/site&works.rcp";  // 44 characters
  const struct {
    int width;
    std::string item;
  } cases[] = {
      {44, "/home/ann/plans/2026/december/site&&works.rcp"},
      {43, "/home/\xE2\x80\xA6/plans/2026/december/site&&works.rcp"},
      {38, "/home/\xE2\x80\xA6/2026/december/site&&works.rcp"},
      {22, "/home/\xE2\x80\xA6/site&&works.rcp"},
      {21, "\xE2\x80\xA6/site&&works.rcp"},
      {16, "\xE2\x80\xA6/site&&works.rcp"},
      {10, "\xE2\x80\xA6/site\xE2\x80\xA6rcp"},
      {12, "\xE2\x80\xA6/site&&\xE2\x80\xA6.rcp"},
      {0, "\xE2\x80\xA6/\xE2\x80\xA6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(platform::MenuItemText(path, c.width, Characters), c.item);
  }
  // A window's title has no folders: its middle goes, whole characters at a time.
  EXPECT_EQ(platform::MenuItemText("site&works.rcp:2", 9, Characters),
            "site\xE2\x80\xA6"
            "cp:2");
  EXPECT_EQ(platform::ShortenedPath("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.rcp", 4, Characters),
            "\xE6\x97\xA5\xE6\x9C\xAC\xE2\x80\xA6p");
  // The slashes before the first folder stay; the empty folder between two slashes goes as any other.
  EXPECT_EQ(platform::ShortenedPath("//srv//data/x/y.rcp", 16, Characters), "//srv/\xE2\x80\xA6/x/y.rcp");
}
