#pragma once

#include <optional>
#include <string>

namespace platform {

// Whole files as they are stored (no line-end translation), with every step
// checked: opening, reading or writing, and closing.
std::optional<std::string> ReadTextFile(const std::string& path);
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace platform
