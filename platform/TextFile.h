#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Whole files as they are stored (no line-end translation), with every step
// checked: opening, reading or writing, and closing. A read that fails sets
// `*error`, where given, to the system's reason (an errno value).
std::optional<std::string> ReadTextFile(const std::string& path, int* error = nullptr);

// The system's reason `error` (an errno value) for refusing a path, in words
// for the user that complete "... failed because " and follow "PATH: " alike:
// "a part of the path is not a folder". Empty where the words depend on what
// was done with the path (nothing stands there, no permission) and for a
// reason without words of its own.
std::string PathErrorInWords(int error);

// The path made absolute against the working folder and cleaned of "." and
// "..", and of repeated slashes; its bytes are kept otherwise, in whatever
// encoding, and symbolic links are not followed. The path as given when the
// working folder cannot be told.
std::string AbsolutePath(const std::string& path);

// Why a save failed, in words for the user.
struct WriteFailure {
  std::string reason;     // completes "... failed because ": "there is no room left on the disk"
  bool unchanged = true;  // false only when a file rewritten in place could not get its old bytes back

  // "writing PATH failed because REASON; any file of that name is unchanged."
  std::string Describe(const std::string& path) const;
};

// Saves the text at `path` without changing what the path is:
// - a symbolic link is followed and the file it leads to is written (a
//   dangling link gets the file it names); the link stays;
// - a folder, a FIFO, a device and a file the user may not write are refused;
// - an existing file is replaced by a new file written beside it under a short
//   temporary name, flushed to the disk and renamed over it, with the old
//   file's mode (set-user-ID and set-group-ID bits included), owner and group,
//   so a failed write (a full disk, a quota, the file-size limit, an I/O
//   error) leaves the old file byte for byte and no other file behind;
// - where that new file cannot be made (a folder that allows no new file) or
//   cannot take the old owner and group, and for a file with further hard
//   links, the file is rewritten in place once the room for the whole text is
//   reserved, and keeps its mode as far as the system lets this user set it;
//   a write that fails after that puts the old bytes back, so a file that
//   cannot be read is refused, as is a text beyond the file-size limit.
// A write past the file-size limit fails in words in a program whose writes
// fail there (FailWritesPastFileSizeLimit). Returns std::nullopt once the text
// is on the disk.
std::optional<WriteFailure> WriteTextFile(const std::string& path, const std::string& text);

// Makes every write of a save fail, as on a full disk, once this many bytes of
// its text have been written; std::nullopt restores normal writing.
void SetWriteLimitForTesting(std::optional<std::size_t> bytes);

}  // namespace platform
