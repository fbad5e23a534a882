/*
 * The constructor counts the tokens once; Next skips blanks, counting line ends, and returns the
 * next run of non-blanks as a view into the text.
 */
#include "core/TextTokens.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

TextTokens::TextTokens(std::string_view text) : m_text(text) {
  bool inToken = false;
  for (char c : text) {
    if (IsBlank(c)) {
      inToken = false;
    } else if (!inToken) {
      inToken = true;
      ++m_remaining;
    }
  }
}

bool TextTokens::Next(std::string_view& token) {
  // Lines are counted in a copy and kept only when a token follows, so trailing blank lines leave
  // Line at the last token's line.
  long long line = m_line;
  for (; m_pos < m_text.size() && IsBlank(m_text[m_pos]); ++m_pos) {
    const char c = m_text[m_pos];
    // The LF of a CR LF pair ends no further line.
    if (c == '\r' || (c == '\n' && (m_pos == 0 || m_text[m_pos - 1] != '\r'))) ++line;
  }
  if (m_pos == m_text.size()) return false;
  m_line = line;
  const std::size_t begin = m_pos;
  while (m_pos < m_text.size() && !IsBlank(m_text[m_pos])) ++m_pos;
  --m_remaining;
  token = m_text.substr(begin, m_pos - begin);
  return true;
}
