#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Whole files as they are stored (no line-end translation), with every step
// checked: opening, reading or writing, and closing.
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes the text to a new file beside the target, flushes it to the disk,
// closes it and only then renames it over the target, so a write that fails
// (a full disk, a quota, an I/O error) leaves a file already at the path
// exactly as it was, and no new file behind. A replaced file's permissions
// carry over; a new file gets the usual ones.
bool WriteTextFile(const std::string& path, const std::string& text);

// Makes every write fail, as on a full disk, once this many bytes of a file
// have been written; std::nullopt restores normal writing.
void SetWriteLimitForTesting(std::optional<std::size_t> bytes);

}  // namespace platform
