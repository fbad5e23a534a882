#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

// Runs `work` in a forked child process, so that what it changes for the
// process (user, limits, signal actions) or a signal that ends it stays
// there. Returns what `work` returned, or says what went wrong instead: no
// pipe or no child process could be made, `work` raised (with the what() of
// an exception), or a signal or a status of its own ended the child. The
// child always ends with _exit, so it never returns into the test runner's
// code, whatever `work` does.
inline std::string InChildProcess(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return std::string("no pipe to a child process: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    ::close(channel[0]);
    ::close(channel[1]);
    return std::string("no child process: ") + std::strerror(error);
  }
  if (child == 0) {
    ::close(channel[0]);
    std::string told;
    try {
      told = work();
    } catch (const std::exception& error) {
      told = std::string("the work in the child process raised: ") + error.what();
    } catch (...) {
      told = "the work in the child process raised something other than an exception";
    }
    std::size_t written = 0;
    while (written < told.size()) {
      const ssize_t count = ::write(channel[1], told.data() + written, told.size() - written);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      written += static_cast<std::size_t>(count);
    }
    ::_exit(written == told.size() ? 0 : 1);
  }
  ::close(channel[1]);
  std::string told;
  char buffer[512];
  for (;;) {
    const ssize_t count = ::read(channel[0], buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    told.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::string("the child process was lost: ") + std::strerror(errno);
  }
  if (WIFSIGNALED(status)) return std::string("ended by the signal ") + ::strsignal(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) {
    return "the child process ended with status " + std::to_string(WEXITSTATUS(status)) +
           (told.empty() ? std::string() : " after telling: " + told);
  }
  return told;
}
