/*
 * Parses a decimal int by hand, accumulating in long long so range checks happen before narrowing.
 */
#include "platform/ParseInteger.h"

#include <cctype>
#include <climits>

namespace platform {

bool ParseInteger(const std::string& text, int& value) {
  std::size_t i = 0;
  auto blank = [&](std::size_t at) { return at < text.size() && (text[at] == ' ' || text[at] == '\t'); };
  while (blank(i)) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t firstDigit = i;
  long long magnitude = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Stops once past INT_MAX + 1, the largest magnitude an int holds (INT_MIN's), so long input
    // cannot overflow.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (i == firstDigit) return false;
  while (blank(i)) ++i;
  if (i != text.size()) return false;
  long long result = negative ? -magnitude : magnitude;
  // Rejects +2147483648, which passed the digit loop but fits only when negated.
  if (result < INT_MIN || result > INT_MAX) return false;
  value = static_cast<int>(result);
  return true;
}

}  // namespace platform
