#pragma once

#include <functional>
#include <string>

// How names from outside the program, file names above all, are shown in
// widget texts: every character as it is, what would not show spelled out,
// and a path too wide for its place shortened where it tells least.
namespace platform {

// The bytes as UTF-8 text: a byte that belongs to no valid UTF-8 sequence (a
// file name in another encoding, say) shows as \xHH instead of a replacement
// character, so the user can still tell the name.
std::string ReadableText(const std::string& bytes);

// ReadableText on one line with every control character spelled out, in
// characters that every font has: a tab, a line feed and a carriage return as
// \t, \n and \r, the other controls' bytes as \xHH (DEL as \x7F, U+0085 as
// \xC2\x85).
std::string OneLineText(const std::string& bytes);

// The width in pixels of a UTF-8 text in the font that shows it.
using TextWidth = std::function<int(const std::string& text)>;

// A path in at most `width` pixels. It stays whole if it fits. Otherwise the
// folders after the first one are replaced by "…", as few as needed and those
// next to the first one before the others, so that the start and the file name
// stay whole ("/home/…/parent/name"); if even "/home/…/name" is too wide,
// "…/name", and if the name alone is too wide it gives up characters in its
// middle to "…" as well.
std::string ShortenedPath(const std::string& path, int width, const TextWidth& widthOf);

// The text of a menu item that names a file or window: the name as
// OneLineText, shortened to `width`, with every & doubled so that it shows as
// itself instead of marking the item's key.
std::string MenuItemText(const std::string& name, int width, const TextWidth& widthOf);

}  // namespace platform
