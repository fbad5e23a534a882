#pragma once

#include <string>

namespace platform {

// Reads an integer: optional blanks, an optional sign, at least one digit,
// optional blanks, and a value within the range of int.
bool ParseInteger(const std::string& text, int& value);

}  // namespace platform
