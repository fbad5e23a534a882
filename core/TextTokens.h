#pragma once

#include <cstdint>
#include <string_view>

// The blank-separated tokens of a text, read in order with the line each
// stands on. A line ends at LF, at CR LF or at a lone CR, so every line-end
// convention numbers the lines alike.
class TextTokens {
 public:
  explicit TextTokens(std::string_view text);

  // The next token; false at the end of the text.
  bool Next(std::string_view& token);
  // The line of the token read last; 1 before the first.
  long long Line() const { return m_line; }
  // Tokens not yet read.
  std::int64_t Remaining() const { return m_remaining; }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  long long m_line = 1;
  std::int64_t m_remaining = 0;
};
