#include "platform/ShownText.h"

#include <vector>

namespace platform {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kEllipsis[] = "\xE2\x80\xA6";  // U+2026 "…"

// A byte as \xHH.
void AppendHexEscape(std::string& text, unsigned char byte) {
  text += "\\x";
  text += kHex[byte >> 4];
  text += kHex[byte & 15];
}

// The least n in [low, high] for which fits(n) holds, given that fits(n)
// implies fits(n + 1); high when no smaller n fits.
int LeastFitting(int low, int high, const std::function<bool(int)>& fits) {
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (fits(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// Where each character of a UTF-8 text starts.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

// The name with `dropped` characters of its middle replaced by "…"; of those
// kept, the front has the extra one.
std::string WithoutMiddle(const std::string& name, const std::vector<std::size_t>& starts, int dropped) {
  const int count = static_cast<int>(starts.size());
  const int kept = count - dropped;
  const auto offset = [&](int character) { return character < count ? starts[character] : name.size(); };
  return name.substr(0, offset((kept + 1) / 2)) + kEllipsis + name.substr(offset(count - kept / 2));
}

}  // namespace

std::string ReadableText(const std::string& bytes) {
  std::string shown;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byteAt(i);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    bool valid = length > 0 && i + length <= bytes.size();
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (byteAt(i + k) & 0xC0) == 0x80;
      code = (code << 6) | (byteAt(i + k) & 0x3F);
    }
    // Neither an overlong form, nor a surrogate, nor past the last code point.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (valid) {
      shown.append(bytes, i, length);
      i += length;
    } else {
      AppendHexEscape(shown, lead);
      ++i;
    }
  }
  return shown;
}

std::string OneLineText(const std::string& bytes) {
  const std::string text = ReadableText(bytes);
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // In valid UTF-8, 0xC2 before 0x80 .. 0x9F is U+0080 .. U+009F.
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (byte == '\t') {
      shown += "\\t";
    } else if (byte == '\n') {
      shown += "\\n";
    } else if (byte == '\r') {
      shown += "\\r";
    } else if (byte < 0x20 || byte == 0x7F || c1) {
      AppendHexEscape(shown, byte);
      if (c1) AppendHexEscape(shown, static_cast<unsigned char>(text[++i]));
    } else {
      shown += text[i];
    }
  }
  return shown;
}

std::string ShortenedPath(const std::string& path, int width, const TextWidth& widthOf) {
  const auto fits = [&](const std::string& text) { return widthOf(text) <= width; };
  if (fits(path)) return path;
  const std::size_t lastSlash = path.rfind('/');
  const bool hasFolder = lastSlash != std::string::npos;
  const std::string name = hasFolder ? path.substr(lastSlash + 1) : path;
  if (hasFolder) {
    // The start ends with the first folder's name; the slashes after it end
    // the folders that may go, the last one ends the folders.
    const std::size_t firstName = path.find_first_not_of('/');
    const std::size_t startEnd = firstName < lastSlash ? path.find('/', firstName) : std::string::npos;
    std::vector<std::size_t> folderEnds;
    for (std::size_t slash = startEnd; slash != std::string::npos && slash <= lastSlash;
         slash = path.find('/', slash + 1)) {
      folderEnds.push_back(slash);
    }
    const int folders = static_cast<int>(folderEnds.size()) - 1;
    const auto withoutFolders = [&](int dropped) {
      return path.substr(0, startEnd) + "/" + kEllipsis + path.substr(folderEnds[dropped]);
    };
    if (folders > 0) {
      const int dropped = LeastFitting(1, folders, [&](int n) { return fits(withoutFolders(n)); });
      if (fits(withoutFolders(dropped))) return withoutFolders(dropped);
    }
  }
  const std::string prefix = hasFolder ? std::string(kEllipsis) + "/" : std::string();
  if (fits(prefix + name)) return prefix + name;
  const std::vector<std::size_t> starts = CharacterStarts(name);
  const int count = static_cast<int>(starts.size());
  if (count == 0) return prefix;
  return prefix + WithoutMiddle(name, starts, LeastFitting(1, count, [&](int n) {
                                  return fits(prefix + WithoutMiddle(name, starts, n));
                                }));
}

std::string MenuItemText(const std::string& name, int width, const TextWidth& widthOf) {
  std::string text;
  for (const char c : ShortenedPath(OneLineText(name), width, widthOf)) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

}  // namespace platform
