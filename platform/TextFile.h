#pragma once

#include <optional>
#include <string>

namespace platform {

// The whole file as it is stored (no line-end translation); nothing when it
// cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace platform
