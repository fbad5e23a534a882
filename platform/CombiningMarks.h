#pragma once

namespace platform {

// Whether a character is a combining mark: an accent, a vowel sign, a
// virama and the like, drawn with the character before it.
bool IsCombiningMark(char32_t code);

}  // namespace platform
