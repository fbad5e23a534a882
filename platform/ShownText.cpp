#include "platform/ShownText.h"

#include <vector>

#include "platform/CombiningMarks.h"

namespace platform {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kEllipsis[] = "\xE2\x80\xA6";  // U+2026 "…"

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kBlackFlag = 0x1F3F4;
constexpr char32_t kCancelTag = 0xE007F;

// A character of a byte string read as UTF-8, or a byte that belongs to no
// valid UTF-8 sequence (code kNotUtf8).
struct Piece {
  std::size_t start;
  std::size_t length;
  char32_t code;
};

Piece PieceAt(const std::string& bytes, std::size_t i) {
  const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byteAt(i);
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  bool valid = length > 0 && i + length <= bytes.size();
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; valid && k < length; ++k) {
    valid = (byteAt(i + k) & 0xC0) == 0x80;
    code = (code << 6) | (byteAt(i + k) & 0x3F);
  }
  // Neither an overlong form, nor a surrogate, nor past the last code point.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  valid = valid && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? Piece{i, length, code} : Piece{i, 1, kNotUtf8};
}

std::vector<Piece> Pieces(const std::string& bytes) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < bytes.size(); i += pieces.back().length) pieces.push_back(PieceAt(bytes, i));
  return pieces;
}

bool IsVariationSelector(char32_t c) {
  return (c >= 0x180B && c <= 0x180D) || c == 0x180F || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }

bool IsTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The pictographs that zero-width joiners join into one emoji, taken a
// little wide: the symbol and emoji blocks.
bool IsPictograph(char32_t c) {
  return (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
         (c >= 0x1F000 && c <= 0x1FAFF && !IsRegionalIndicator(c) && !IsSkinTone(c));
}

// The characters that variation selectors choose a form of, taken a little
// wide: digits, # and *, © and ®, symbols and pictographs (as text or as
// emoji), CJK ideographs, and the Mongolian and Myanmar letters.
bool HasVariants(char32_t c) {
  return (c >= '0' && c <= '9') || c == '#' || c == '*' || c == 0xA9 || c == 0xAE || (c >= 0x1000 && c <= 0x109F) ||
         (c >= 0x1800 && c <= 0x18AF) || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
         (c >= 0x3200 && c <= 0x32FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xA9E0 && c <= 0xA9FF) || (c >= 0xAA60 && c <= 0xAA7F) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Drawn as nothing, or as a break of the line: the line and paragraph
// separators and the characters that a font need not draw
// (Default_Ignorable_Code_Point of Unicode 14.0).
bool IsHidden(char32_t c) {
  return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
         (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3) ||
         (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The letters of Hangul syllables: leading consonants, vowels, trailing
// consonants, and the syllables without and with a trailing consonant.
enum class Jamo { kNone, kL, kV, kT, kLV, kLVT };

Jamo JamoOf(char32_t c) {
  if ((c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97C)) return Jamo::kL;
  if ((c >= 0x1160 && c <= 0x11A7) || (c >= 0xD7B0 && c <= 0xD7C6)) return Jamo::kV;
  if ((c >= 0x11A8 && c <= 0x11FF) || (c >= 0xD7CB && c <= 0xD7FB)) return Jamo::kT;
  if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Jamo::kLV : Jamo::kLVT;
  return Jamo::kNone;
}

// Whether `c` is drawn as part of the character before it, `previous`, that
// follows `regionalIndicators` regional indicators in a row.
bool JoinsPrevious(char32_t previous, char32_t c, int regionalIndicators) {
  if (IsCombiningMark(c) || IsVariationSelector(c) || IsSkinTone(c) || IsTag(c) || c == kZeroWidthJoiner) return true;
  // Thai and Lao AM, and the halfwidth kana sound marks, are letters that join as marks do.
  if (c == 0x0E33 || c == 0x0EB3 || c == 0xFF9E || c == 0xFF9F) return true;
  if (previous == kZeroWidthJoiner) return true;
  if (IsRegionalIndicator(c)) return regionalIndicators % 2 == 1;
  const Jamo before = JamoOf(previous);
  const Jamo jamo = JamoOf(c);
  switch (before) {
    case Jamo::kL:
      return jamo != Jamo::kNone && jamo != Jamo::kT;
    case Jamo::kV:
    case Jamo::kLV:
      return jamo == Jamo::kV || jamo == Jamo::kT;
    case Jamo::kT:
    case Jamo::kLVT:
      return jamo == Jamo::kT;
    case Jamo::kNone:
      return false;
  }
  return false;
}

// The length of the escape of OneLineText at `i`, where the text has a
// backslash: \xHH, \u{...}, or the backslash and the character after it.
std::size_t EscapeLength(const std::string& text, std::size_t i) {
  if (text.compare(i, 2, "\\x") == 0 && i + 4 <= text.size()) return 4;
  if (text.compare(i, 3, "\\u{") == 0) {
    const std::size_t close = text.find('}', i);
    if (close != std::string::npos) return close + 1 - i;
  }
  return i + 1 < text.size() ? 2 : 1;
}

// Where each unit of a text shown by OneLineText starts (see ShortenedPath).
std::vector<std::size_t> UnitStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  char32_t previous = kNotUtf8;
  int regionalIndicators = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\\') {
      starts.push_back(i);
      i += EscapeLength(text, i);
      previous = kNotUtf8;
      regionalIndicators = 0;
      continue;
    }
    const Piece piece = PieceAt(text, i);
    if (starts.empty() || !JoinsPrevious(previous, piece.code, regionalIndicators)) starts.push_back(i);
    regionalIndicators = IsRegionalIndicator(piece.code) ? regionalIndicators + 1 : 0;
    previous = piece.code;
    i += piece.length;
  }
  return starts;
}

// A byte as \xHH.
void AppendHexEscape(std::string& text, unsigned char byte) {
  text += "\\x";
  text += kHex[byte >> 4];
  text += kHex[byte & 15];
}

// A code point as \u{XXXX}, with at least four digits.
void AppendCodeEscape(std::string& text, char32_t code) {
  std::string digits;
  for (; code != 0 || digits.size() < 4; code >>= 4) digits.insert(digits.begin(), kHex[code & 15]);
  text += "\\u{" + digits + "}";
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

// The name with `dropped` units of its middle replaced by "…"; of those kept,
// the front has the extra one.
std::string WithoutMiddle(const std::string& name, const std::vector<std::size_t>& starts, int dropped) {
  const int count = static_cast<int>(starts.size());
  const int kept = count - dropped;
  const auto offset = [&](int unit) { return unit < count ? starts[unit] : name.size(); };
  return name.substr(0, offset((kept + 1) / 2)) + kEllipsis + name.substr(offset(count - kept / 2));
}

}  // namespace

std::string ReadableText(const std::string& bytes) {
  std::string shown;
  for (const Piece& piece : Pieces(bytes)) {
    if (piece.code == kNotUtf8) {
      AppendHexEscape(shown, static_cast<unsigned char>(bytes[piece.start]));
    } else {
      shown.append(bytes, piece.start, piece.length);
    }
  }
  return shown;
}

std::string OneLineText(const std::string& bytes) {
  const std::vector<Piece> pieces = Pieces(bytes);
  const auto codeAt = [&](std::size_t k) { return k < pieces.size() ? pieces[k].code : kNotUtf8; };
  std::string shown;
  // The last character shown as itself, and whether it ends a pictograph
  // (with its skin tone or selector), which a zero-width joiner may join.
  char32_t itself = kNotUtf8;
  bool pictograph = false;
  std::size_t flagTagsEnd = 0;  // the pieces before it that are tags of a flag
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const char32_t c = pieces[k].code;
    bool asItself = false;
    if (c == kNotUtf8) {
      AppendHexEscape(shown, static_cast<unsigned char>(bytes[pieces[k].start]));
    } else if (c == '\\') {
      shown += "\\\\";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      AppendHexEscape(shown, static_cast<unsigned char>(c));
    } else if (c >= 0x80 && c <= 0x9F) {
      // U+0080 .. U+009F as its two bytes in UTF-8.
      AppendHexEscape(shown, 0xC2);
      AppendHexEscape(shown, static_cast<unsigned char>(c));
    } else {
      const bool selectsVariant = IsVariationSelector(c) && HasVariants(itself) && !IsHidden(itself);
      const bool joinsPictographs = c == kZeroWidthJoiner && pictograph && IsPictograph(codeAt(k + 1));
      asItself = !IsHidden(c) || k < flagTagsEnd || selectsVariant || joinsPictographs;
      if (asItself) {
        shown.append(bytes, pieces[k].start, pieces[k].length);
      } else {
        AppendCodeEscape(shown, c);
      }
    }
    if (c == kBlackFlag && asItself) {
      // A flag of a region: tags that spell it, ended by the cancel tag.
      std::size_t end = k + 1;
      while (IsTag(codeAt(end)) && codeAt(end) != kCancelTag) ++end;
      if (end > k + 1 && codeAt(end) == kCancelTag) flagTagsEnd = end + 1;
    }
    pictograph = asItself && (IsPictograph(c) || (pictograph && (IsSkinTone(c) || IsVariationSelector(c))));
    itself = asItself ? c : kNotUtf8;
  }
  return shown;
}

std::string ShortenedPath(const std::string& path, int width, const TextWidth& widthOf) {
  const auto fits = [&](const std::string& text) { return widthOf(text) <= width; };
  if (fits(path)) return path;
  const std::size_t lastSlash = path.rfind('/');
  const bool hasFolder = lastSlash != std::string::npos;
  const std::string name = hasFolder ? path.substr(lastSlash + 1) : path;
  // The start ends with the first folder's name; none when the name lies in the root folder.
  const std::size_t firstName = path.find_first_not_of('/');
  const bool inRoot = hasFolder && firstName > lastSlash;
  if (hasFolder && !inRoot) {
    // The slashes after the start end the folders that may go, the last one
    // ends the folders.
    const std::size_t startEnd = path.find('/', firstName);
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
  const std::string prefix = !hasFolder ? std::string()
                             : inRoot   ? path.substr(0, lastSlash + 1)
                                        : std::string(kEllipsis) + "/";
  if (fits(prefix + name)) return prefix + name;
  const std::vector<std::size_t> starts = UnitStarts(name);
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
