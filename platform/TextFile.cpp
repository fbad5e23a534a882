#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::optional<std::size_t>& WriteLimit() {
  static std::optional<std::size_t> limit;
  return limit;
}

// Writes all bytes, resuming after interruptions and short writes.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    std::size_t chunk = text.size() - done;
    if (WriteLimit()) {
      if (done >= *WriteLimit()) {
        errno = ENOSPC;
        return false;
      }
      chunk = std::min(chunk, *WriteLimit() - done);
    }
    const ssize_t written = ::write(fd, text.data() + done, chunk);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// A new file beside `path` that no one else uses, created with the usual
// permissions; -1 when none can be created.
int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string text;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, count);
  // A directory opens but cannot be read: the error shows here.
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return text;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::string temporary;
  int fd = CreateTemporaryBeside(path, temporary);
  if (fd < 0) return false;
  struct stat target {};
  const bool replaces = ::stat(path.c_str(), &target) == 0;
  bool written = (!replaces || ::fchmod(fd, target.st_mode & 07777) == 0) && WriteAll(fd, text) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

void SetWriteLimitForTesting(std::optional<std::size_t> bytes) { WriteLimit() = bytes; }

}  // namespace platform
