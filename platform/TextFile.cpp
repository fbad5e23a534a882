#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

std::string PathErrorInWords(int error) {
  switch (error) {
    case ENOSPC:
      return "there is no room left on the disk";
    case EDQUOT:
      return "your disk quota is used up";
    case EROFS:
      return "the disk is read-only";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case ELOOP:
      return "its symbolic links lead in a circle";
    case ENAMETOOLONG:
      return "the name is too long";
    case EFBIG:
      return "the file would be larger than the size allowed for your files";
    case EIO:
      return "the disk reported an input/output error";
    default:
      return {};
  }
}

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::optional<std::size_t>& WriteLimit() {
  static std::optional<std::size_t> limit;
  return limit;
}

// Symbolic links lead on at most this many times before the path counts as a loop.
constexpr int kMostLinks = 40;

// What the user is doing when an error strikes, for the words of the reason.
enum class Step { kWriting, kCreating };

WriteFailure Failed(int error, Step step = Step::kWriting) {
  switch (error) {
    case EACCES:
    case EPERM:
      return {step == Step::kCreating ? "you have no permission to create a file in that folder"
                                      : "you have no permission to write that file"};
    case ENOENT:
      return {"the folder does not exist"};
  }
  const std::string words = PathErrorInWords(error);
  if (!words.empty()) return {words};
  return {std::string("of the system error \"") + std::strerror(error) + "\""};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows the symbolic links at the end of `path` to the name they lead to,
// which need not exist; false with errno set when the links cannot be read
// or form a loop.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) return errno == ENOENT;
    if (!S_ISLNK(status.st_mode)) return true;
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return false;
    if (static_cast<std::size_t>(length) == link.size()) {
      errno = ENAMETOOLONG;
      return false;
    }
    link.resize(static_cast<std::size_t>(length));
    target = link[0] == '/' ? link : FolderOf(target) + "/" + link;
  }
  errno = ELOOP;
  return false;
}

// Writes all bytes from the start of the file, resuming after interruptions
// and short writes; fails as on a full disk past `limit` bytes.
bool WriteAll(int fd, std::string_view bytes, std::optional<std::size_t> limit) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t chunk = bytes.size() - done;
    if (limit) {
      if (done >= *limit) {
        errno = ENOSPC;
        return false;
      }
      chunk = std::min(chunk, *limit - done);
    }
    const ssize_t written = ::pwrite(fd, bytes.data() + done, chunk, static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool ReadAll(int fd, std::size_t size, std::string& bytes) {
  bytes.assign(size, '\0');
  std::size_t done = 0;
  while (done < size) {
    const ssize_t count = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

// Closes and reports the first error: of the steps before (`written`) or of
// the close itself.
bool CloseAfter(int fd, bool written) {
  const int error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = error;
  return written && closed;
}

// A file that was not there: made at its name and removed again when a write fails.
std::optional<WriteFailure> WriteNewFile(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return Failed(errno, Step::kCreating);
  if (CloseAfter(fd, WriteAll(fd, text, WriteLimit()) && ::fsync(fd) == 0)) return std::nullopt;
  const int error = errno;
  ::unlink(path.c_str());
  return Failed(error);
}

// Makes the rename that put a new file in place survive a power failure. A
// folder that cannot be opened or synced costs only that, not the save.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Why a file is rewritten in place instead of replaced, in words that begin
// the reason when it cannot be.
constexpr const char* kNoNewFile = "the folder allows no new file";
constexpr const char* kNoOwnerAndGroup = "a new file there cannot take its owner and group";
constexpr const char* kHardLinks = "the file has further hard links";

// The old file stays whole until a complete copy with its mode, owner and
// group takes its name. Returns nullptr once `outcome` holds how the save
// ended; else, having changed nothing, why the file is to be rewritten in
// place: no new file can be made in the folder or take the owner and group.
const char* ReplaceBeside(const std::string& path, const struct stat& old, const std::string& text,
                          std::optional<WriteFailure>& outcome) {
  const std::string folder = FolderOf(path);
  std::string temporary = folder + "/.varnek-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM) return kNoNewFile;
    outcome = Failed(errno, Step::kCreating);
    return nullptr;
  }
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    if (error == EPERM) return kNoOwnerAndGroup;
    outcome = Failed(error);
    return nullptr;
  }
  // The mode goes last: a new owner and a write by a user without special
  // rights both clear the set-user-ID and set-group-ID bits.
  const bool written = WriteAll(fd, text, WriteLimit()) && ::fchmod(fd, old.st_mode & 07777) == 0 && ::fsync(fd) == 0;
  if (CloseAfter(fd, written) && ::rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolder(folder);
    outcome = std::nullopt;
    return nullptr;
  }
  outcome = Failed(errno);
  ::unlink(temporary.c_str());
  return nullptr;
}

// Gives a file rewritten in place its old mode back: writing, reserving room
// and truncating clear the set-user-ID and set-group-ID bits for a user
// without special rights. What the system does not let this user set stays
// as it is (a file of another owner, the set-group-ID bit of a group the user
// is not in); false on any other error.
bool KeepMode(int fd, mode_t mode) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return false;
  return (status.st_mode & 07777) == mode || ::fchmod(fd, mode) == 0 || errno == EPERM;
}

// The file keeps its inode, so its owner, group and every hard link. The
// room for the whole text is reserved before its first byte is overwritten;
// a write that fails all the same puts the old bytes back, which needs them
// read first. `because` says why the file is not replaced instead.
std::optional<WriteFailure> RewriteInPlace(const std::string& path, const std::string& text, const char* because) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  // The caller made sure that this user may write the file: what is refused is reading it.
  if (fd < 0 && errno == EACCES)
    return WriteFailure{std::string(because) +
                        " and you have no permission to read that file, which rewriting it in place needs"};
  if (fd < 0) return Failed(errno);
  struct stat status {};
  std::string old;
  if (::fstat(fd, &status) != 0 || !ReadAll(fd, static_cast<std::size_t>(status.st_size), old)) {
    CloseAfter(fd, false);
    return Failed(errno);
  }
  const mode_t mode = status.st_mode & 07777;
  // A file-size limit would stop the writes that put the old bytes back as
  // well, so a text beyond it is refused before a byte is overwritten.
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && text.size() > limit.rlim_cur) {
    ::close(fd);
    return Failed(EFBIG);
  }
  if (!text.empty()) {
    if (const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(text.size())); error != 0) {
      // A reservation that the C library makes by writing may have grown the file.
      CloseAfter(fd, ::ftruncate(fd, status.st_size) == 0 && KeepMode(fd, mode));
      return Failed(error);
    }
  }
  if (WriteAll(fd, text, WriteLimit()) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && KeepMode(fd, mode) &&
      ::fsync(fd) == 0)
    return CloseAfter(fd, true) ? std::nullopt : std::optional<WriteFailure>(Failed(errno));
  WriteFailure failure = Failed(errno);
  failure.unchanged = CloseAfter(fd, WriteAll(fd, old, std::nullopt) && ::ftruncate(fd, status.st_size) == 0 &&
                                         KeepMode(fd, mode) && ::fsync(fd) == 0);
  return failure;
}

}  // namespace

std::string WriteFailure::Describe(const std::string& path) const {
  return "writing " + path + " failed because " + reason +
         (unchanged ? "; any file of that name is unchanged." : "; the file may now be incomplete.");
}

std::optional<std::string> ReadTextFile(const std::string& path, int* error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    if (error != nullptr) *error = errno;
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, count);
  // A directory opens but cannot be read: the error shows here.
  if (std::ferror(file.get()) != 0) {
    if (error != nullptr) *error = errno;
    return std::nullopt;
  }
  return text;
}

std::optional<WriteFailure> WriteTextFile(const std::string& path, const std::string& text) {
  std::string target;
  if (!FollowLinks(path, target)) return Failed(errno);
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) {
    if (errno == ENOENT) return WriteNewFile(target, text);
    return Failed(errno);
  }
  if (S_ISDIR(status.st_mode)) return WriteFailure{"it is a folder"};
  if (!S_ISREG(status.st_mode)) return WriteFailure{"it is not a regular file"};
  // Whether this user may write the file, as the system decides it.
  const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (probe < 0) return Failed(errno);
  ::close(probe);
  if (status.st_nlink > 1) return RewriteInPlace(target, text, kHardLinks);
  std::optional<WriteFailure> outcome;
  const char* inPlaceBecause = ReplaceBeside(target, status, text, outcome);
  if (inPlaceBecause == nullptr) return outcome;
  return RewriteInPlace(target, text, inPlaceBecause);
}

void SetWriteLimitForTesting(std::optional<std::size_t> bytes) { WriteLimit() = bytes; }

}  // namespace platform
