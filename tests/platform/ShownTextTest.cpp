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

// A red heart, a thumb with a skin tone, the keycap 1, a family, the flags of
// Germany and of Scotland.
const std::string kEmoji =
    "\u2764\uFE0F \U0001F44D\U0001F3FD 1\uFE0F\u20E3 \U0001F468\u200D\U0001F469\u200D\U0001F467 "
    "\U0001F1E9\U0001F1EA \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";

}  // namespace

// What shows as itself stays so; what would not, or would change how the
// rest reads, is spelled out.
TEST(ShownText, AMenuItemShowsEveryCharacterOfTheNameVisibly) {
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
      {"a backslash doubled, so that it never reads as the start of an escape", "/a\\b/line\\nfeed.rcp",
       "/a\\\\b/line\\\\nfeed.rcp"},
      {"a right-to-left override spelled out, so that the extension reads as it is", "/rlo\u202Emcr.evil.rcp",
       "/rlo\\u{202E}mcr.evil.rcp"},
      {"every other direction control spelled out",
       "\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069\u200E\u200F\u061C.rcp",
       "\\u{202A}\\u{202B}\\u{202C}\\u{202D}\\u{2066}\\u{2067}\\u{2068}\\u{2069}\\u{200E}\\u{200F}\\u{061C}.rcp"},
      {"line and paragraph separators spelled out", "a\u2028b\u2029c.rcp", "a\\u{2028}b\\u{2029}c.rcp"},
      {"characters drawn as nothing spelled out", "\u200Bsp\u00ADhy\uFEFFbom\u2060wj\u3164fill\U000E0001tag.rcp",
       "\\u{200B}sp\\u{00AD}hy\\u{FEFF}bom\\u{2060}wj\\u{3164}fill\\u{E0001}tag.rcp"},
      {"a joiner or selector that belongs to no character seen spelled out", "\uFE0Fa\u200Db\uFE0F\u200D\U0001F469",
       "\\u{FE0F}a\\u{200D}b\\u{FE0F}\\u{200D}\U0001F469"},
      {"emoji as they are: a selector, a skin tone, a keycap, joined pictographs, the flags of a country and a region",
       kEmoji, kEmoji},
      {"accents, letters joined into a syllable and other scripts as they are",
       "e\u0301 \u1112\u1161\u11AB \u65E5\u672C \u05E2\u05D1.rcp",
       "e\u0301 \u1112\u1161\u11AB \u65E5\u672C \u05E2\u05D1.rcp"},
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

// A name too wide for its place gives up whole escapes and whole characters
// as they show, never a part of one; a file in the root folder keeps its
// slash, as no folder is left out.
TEST(ShownText, ANameGivesUpWholeEscapesAndCharacters) {
  const struct {
    const char* what;
    std::string name;
    int width;
    std::string item;
  } cases[] = {
      {"a control character's escape", "plan\x06.rcp", 10, "plan\u2026.rcp"},
      {"escapes side by side", "\x01\x02\x03\x04\x05\x06.rcp", 10, "\\x01\\x02\u2026p"},
      {"a doubled backslash", "a\\b\\c\\d.rcp", 6, "a\\\\\u2026cp"},
      {"a letter with its combining accent", "e\u0301e\u0301e\u0301e\u0301e\u0301.rcp", 7, "e\u0301e\u0301\u2026cp"},
      {"a consonant with its vowel sign", "\u0915\u093F\u0924\u093E\u092C.rcp", 6, "\u0915\u093F\u0924\u093E\u2026p"},
      {"a Hangul syllable written in its letters", "\u1112\u1161\u11AB\u1100\u116E\u11A8\u1112\u1161\u11AB.rcp", 8,
       "\u1112\u1161\u11AB\u1100\u116E\u11A8\u2026p"},
      {"a flag's two letters", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EE\U0001F1F9.rcp", 7,
       "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\u2026cp"},
      {"pictographs joined into a family",
       "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467.rcp", 7,
       "\U0001F468\u200D\U0001F469\u200D\U0001F467\u2026p"},
      {"a file in the root folder", "/site&works.rcp", 9, "/site\u2026rcp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::ShortenedPath(platform::OneLineText(c.name), c.width, Characters), c.item);
  }
}
