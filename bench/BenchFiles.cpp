/*
 * Turns file names and system errors into the bench's one-line refusals, and opens its input
 * files. EscapedName makes a path printable on one line, Refusal joins it with a reason, and
 * RefusalWords maps an errno value to the caller's words for "missing" and "denied", else to the
 * platform's words, else to strerror's text. ReadWholeFile and ReadProjectFile read and parse a
 * project. LoadSchedulingLibrary checks a path that has a slash before it hands the path to the
 * loader, so a missing or unreadable file gets its own reason rather than the loader's general
 * one.
 */
#include "bench/BenchFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoSuchFile = "no such file";
constexpr const char* kNoReading = "you have no permission to read that file";
// The only permission that looking up a path needs is to search its folders.
constexpr const char* kNoLookingUp = "you have no permission to look into a folder of that path";

}  // namespace

std::string EscapedName(const std::string& name) {
  std::string escaped;
  for (const char c : name) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        // The cast matters because iscntrl accepts only unsigned char values or EOF. A byte that
        // it does not count as a control character is copied unchanged.
        if (std::iscntrl(static_cast<unsigned char>(c))) {
          char code[5];
          // Five bytes hold a backslash, the x, two hex digits and the terminator. Byte 0x01
          // becomes "\x01", and DEL becomes "\x7f".
          std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          escaped += code;
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

std::string Refusal(const std::string& path, const std::string& reason) { return EscapedName(path) + ": " + reason; }

std::string RefusalWords(int error, const char* missing, const char* denied) {
  // The specific cases come first, so ENOENT always reads as the caller's `missing` words. EACCES
  // and EPERM always read as `denied`, whichever the caller passes.
  if (error == ENOENT) return missing;
  if (error == EACCES || error == EPERM) return denied;
  std::string words = platform::PathErrorInWords(error);
  if (!words.empty()) return words;
  // A rare reason in the system's own text, begun in lower case like the
  // driver's words ("too many open files"); a leading abbreviation stays.
  words = std::strerror(error);
  // "Too many open files" becomes "too many open files". A text whose first two letters are
  // capitals keeps its case, and so does a one-character text.
  if (words.size() > 1 && std::isupper(static_cast<unsigned char>(words[0])) &&
      !std::isupper(static_cast<unsigned char>(words[1])))
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

std::string PathProblem(const fs::file_status& status, const std::error_code& error, const char* missing) {
  // Callers reach this only once the status is not a regular file, so anything that exists here is
  // a folder, a device or the like.
  if (fs::exists(status)) return "not a regular file";
  if (!error) return missing;
  // EACCES at this stage comes from the status lookup, which needs search permission on the
  // folders. It therefore reads as kNoLookingUp rather than as a missing read permission.
  return RefusalWords(error.value(), missing, kNoLookingUp);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& why) {
  int error = 0;
  std::optional<std::string> text = platform::ReadTextFile(path, &error);
  // `why` is written only on failure, so on success it keeps whatever the caller had put there.
  if (!text) why = RefusalWords(error, kNoSuchFile, kNoReading);
  return text;
}

RcpReadResult ReadProjectFile(const std::string& path) {
  RcpReadResult read;
  const std::optional<std::string> text = ReadWholeFile(path, read.error);
  // On success the whole result is replaced by the parse result, including its error text. On
  // failure the default result keeps its null project and the reading reason.
  if (text) read = ReadRcpText(*text);
  return read;
}

std::shared_ptr<platform::DynamicLibrary> LoadSchedulingLibrary(const std::string& path, std::string& why) {
  // A name without a slash is looked up by the loader in its own search path.
  if (path.find('/') != std::string::npos) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::is_regular_file(status)) {
      why = PathProblem(status, error, kNoSuchFile);
      return nullptr;
    }
    // fs::status does not show whether this user may read the file, so the file is opened once as
    // a test and closed again at once. O_CLOEXEC keeps the descriptor out of any child process.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      // errno is read directly after the failed open, before any other call can change it.
      why = RefusalWords(errno, kNoSuchFile, kNoReading);
      return nullptr;
    }
    ::close(fd);
  }
  // Both bare names and paths that passed the checks reach the loader.
  std::shared_ptr<platform::DynamicLibrary> library = platform::DynamicLibrary::Load(path);
  if (!library) why = "the system cannot load it as a shared library (VARNEK_TRACE=1 says why)";
  return library;
}
