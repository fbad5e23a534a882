/*
 * Implements the helpers declared with them; RandomInt builds on Random01 and RoundToInt, and
 * ShownToken builds on PrintableText.
 */
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace {

// qsort passes the address of each element, and each element is itself a pointer to the int
// record.
const int* IntRecord(const void* element) { return *static_cast<const int* const*>(element); }

// Indices 0 to 2 are held at 2; CentralBinomial clamps any m above 18 to the last entry.
constexpr int kCentralBinomials[19] = {2,   2,   2,   3,    6,    10,   20,    35,    70,   126,
                                       252, 462, 924, 1716, 3432, 6435, 12870, 24310, 48620};

// The nearest double to 1/32767: one draw of the stream scaled onto 0.0..1.0.
constexpr double kRandScale = 1.0 / 32767.0;

}  // namespace

int CompareFirstAscending(const void* a, const void* b) { return IntRecord(a)[0] - IntRecord(b)[0]; }

int CompareFirstDescending(const void* a, const void* b) { return IntRecord(b)[0] - IntRecord(a)[0]; }

int CompareFirstThenSecond(const void* a, const void* b) {
  const int* ra = IntRecord(a);
  const int* rb = IntRecord(b);
  if (ra[0] != rb[0]) return ra[0] - rb[0];
  return ra[1] - rb[1];
}

int CompareSecondAscending(const void* a, const void* b) {
  const int x = IntRecord(a)[1];
  const int y = IntRecord(b)[1];
  if (x > y) return 1;
  if (x < y) return -1;
  return 0;
}

int CompareSecondDouble(const void* a, const void* b) {
  const double x = (*static_cast<const IntDoubleRecord* const*>(a))->second;
  const double y = (*static_cast<const IntDoubleRecord* const*>(b))->second;
  if (y < x) return 1;
  if (x < y) return -1;
  return 0;  // equal, or one of them not a number
}

int CompareInts(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a);
  const int y = *static_cast<const int*>(b);
  if (x == y) return 0;
  return y < x ? 1 : -1;
}

// i must lie in 0..31; a shift by 32 or more is undefined for a 32-bit value.
std::uint32_t BitMask(int i) { return std::uint32_t{1} << i; }

// Every bit set in a must also be set in b, word by word; the first word that fails ends the scan.
bool IsSubset(const std::uint32_t* a, const std::uint32_t* b, int words) {
  for (int w = 0; w < words; ++w)
    if ((b[w] & a[w]) != a[w]) return false;
  return true;
}

void UniteInto(std::uint32_t* dest, const std::uint32_t* src, int words) {
  for (int w = words - 1; w >= 0; --w) dest[w] |= src[w];
}

bool AddIfAbsent(std::vector<int>& array, int v) {
  if (std::find(array.begin(), array.end(), v) != array.end()) return false;
  array.push_back(v);
  return true;
}

// The array must have room past *count, which grows by one on each append.
void AddIfAbsentCounted(int* array, int* count, int v) {
  if (std::find(array, array + *count, v) != array + *count) return;
  array[(*count)++] = v;
}

int CentralBinomial(int m) { return kCentralBinomials[std::min(m, 18)]; }

// Halves round upward: 2.5 gives 3 and -2.5 gives -2.
int RoundToInt(double x) { return static_cast<int>(std::floor(x + 0.5)); }

double Random01() { return platform::Rand() * kRandScale; }

// Rounding gives lo and hi about half the share of an inner value: with lo 0 and hi 2, draws up to
// 0.5 give 0 and draws from 1.5 give 2.
int RandomInt(int lo, int hi) { return lo + RoundToInt((hi - lo) * Random01()); }

platform::ColorRef BlendColors(platform::ColorRef a, platform::ColorRef b) {
  // Each channel mean truncates: 255 and 0 give 127.
  return platform::MakeRgb((platform::GetRed(a) + platform::GetRed(b)) / 2,
                           (platform::GetGreen(a) + platform::GetGreen(b)) / 2,
                           (platform::GetBlue(a) + platform::GetBlue(b)) / 2);
}

std::string CountOf(long long count, const char* singular, const char* plural) {
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string GroupDigits(long long count) {
  std::string digits = std::to_string(count);
  const int first = count < 0 ? 1 : 0;
  // Spaces go in from the right every three digits, stopping before the sign: -1234567 becomes -1
  // 234 567, and 123 gets none.
  for (int i = static_cast<int>(digits.size()) - 3; i > first; i -= 3) digits.insert(i, " ");
  return digits;
}

std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Doubling the backslash keeps a literal backslash in the text apart from the \xHH escape of a
    // byte.
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

std::string ShownToken(std::string_view token) {
  constexpr std::size_t kShownBytes = 40;
  // A cut at 40 bytes may split a multi-byte character; its bytes are escaped either way.
  return PrintableText(token.substr(0, kShownBytes)) + (token.size() > kShownBytes ? "..." : "");
}
