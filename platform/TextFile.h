#pragma once

#include <optional>
#include <string>

namespace platform {

// Whole text files as they are stored (no line-end translation), with every
// step checked: opening, reading or writing, and closing.
// The whole file; nothing when it cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::string& path);
// Replaces the file with the text; false when any step fails.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace platform
