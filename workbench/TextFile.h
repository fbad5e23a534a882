#pragma once

#include <optional>
#include <string>

// Whole text files, with every step checked: opening, reading or writing, and
// closing.
std::optional<std::string> ReadTextFile(const std::string& path);
bool WriteTextFile(const std::string& path, const std::string& text);
