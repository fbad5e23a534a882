#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/FileSizeLimit.h"

namespace {

constexpr rlim_t kLimit = 16;

// Under a file-size limit, fills a new file up to it and writes one byte more,
// in this thread or in another one; ends the process with status 0 when that
// write failed with EFBIG, else 1.
[[noreturn]] void WriteOnePastTheLimit(const std::string& path, bool otherThread) {
  const rlimit limit{kLimit, kLimit};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const std::string full(kLimit, 'x');
  if (fd < 0 || ::write(fd, full.data(), full.size()) != static_cast<ssize_t>(full.size())) std::_Exit(2);
  bool refused = false;
  const auto writeOneMore = [&] { refused = ::write(fd, "y", 1) < 0 && errno == EFBIG; };
  if (otherThread) {
    std::thread(writeOneMore).join();
  } else {
    writeOneMore();
  }
  std::_Exit(refused ? 0 : 1);
}

}  // namespace

// The signal of a write past the limit ends a program by default; once the
// program makes such writes fail, the write fails with EFBIG in whichever
// thread it runs, and the program goes on.
TEST(FileSizeLimit, AWritePastItFailsInEveryThreadOnceTheProgramSaysSo) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("varnek-size-limit-" + std::to_string(::getpid()) + ".txt")).string();
  const struct {
    const char* what;
    bool writesFail;
    bool otherThread;
    std::function<bool(int)> ended;
  } cases[] = {
      {"by default", false, false, testing::KilledBySignal(SIGXFSZ)},
      {"in the main thread", true, false, testing::ExitedWithCode(0)},
      {"in another thread", true, true, testing::ExitedWithCode(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          if (c.writesFail) platform::FailWritesPastFileSizeLimit();
          WriteOnePastTheLimit(path, c.otherThread);
        },
        c.ended, "");
  }
  std::filesystem::remove(path);
}
