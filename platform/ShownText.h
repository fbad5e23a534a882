#pragma once

#include <functional>
#include <string>

// How names from outside the program, file names above all, are shown in
// widget texts: every character that shows as itself as it is, what would not
// show, or would show as something else, spelled out, and a path too wide for
// its place shortened where it tells least.
namespace platform {

// The bytes as UTF-8 text: a byte that belongs to no valid UTF-8 sequence (a
// file name in another encoding, say) shows as \xHH instead of a replacement
// character, so the user can still tell the name.
std::string ReadableText(const std::string& bytes);

// The bytes on one line, every character that would not show as itself
// spelled out in characters that every font has:
// - a backslash as \\, so that every backslash shown starts one of these;
// - a tab, a line feed and a carriage return as \t, \n and \r, the other
//   control characters' bytes as \xHH (DEL as \x7F, U+0085 as \xC2\x85), and
//   a byte that belongs to no valid UTF-8 sequence as \xHH as well;
// - the line and paragraph separators, and every character that is drawn as
//   nothing or only changes how others are drawn (the direction marks,
//   embeddings, overrides and isolates, zero-width spaces and joiners, the
//   soft hyphen, the byte order mark, the Hangul fillers, tags, variation
//   selectors), as \u{XXXX}, the code point in at least four hexadecimal
//   digits. Such a character stays itself only where it belongs to a
//   character that the user sees: a variation selector after a symbol, an
//   emoji, a digit or a CJK ideograph shown as itself, a zero-width joiner
//   between two pictographs (a family emoji), the tags of a flag.
std::string OneLineText(const std::string& bytes);

// The width in pixels of a UTF-8 text in the font that shows it.
using TextWidth = std::function<int(const std::string& text)>;

// A path as OneLineText shows it in at most `width` pixels. It stays whole if
// it fits. Otherwise the folders after the first one are replaced by "…", as
// few as needed and those next to the first one before the others, so that
// the start and the file name stay whole ("/home/…/parent/name"); if even
// "/home/…/name" is too wide, "…/name" (but "/name" for a file in the root
// folder, where no folder is left out), and if the name alone is too wide it
// gives up units in its middle to "…" as well. A unit is an escape of
// OneLineText or a character as the user sees it: with its combining marks,
// variation selectors and skin tone, a flag's two letters or tags, the
// pictographs that zero-width joiners join, a Hangul syllable's letters.
std::string ShortenedPath(const std::string& path, int width, const TextWidth& widthOf);

// The text of a menu item that names a file or window: the name as
// OneLineText, shortened to `width`, with every & doubled so that it shows as
// itself instead of marking the item's key.
std::string MenuItemText(const std::string& name, int width, const TextWidth& widthOf);

}  // namespace platform
