#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

// Runs `work` in a forked child process, so that what it changes for the
// process (user, limits, signal actions) or a signal that ends it stays
// there. Returns what `work` returned, or the signal that ended the child.
inline std::string InChildProcess(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const std::string told = work();
    const ssize_t written = ::write(channel[1], told.data(), told.size());
    ::_exit(written == static_cast<ssize_t>(told.size()) ? 0 : 1);
  }
  ::close(channel[1]);
  std::string told;
  char buffer[512];
  ssize_t count = 0;
  while ((count = ::read(channel[0], buffer, sizeof buffer)) > 0) told.append(buffer, static_cast<std::size_t>(count));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return std::string("ended by the signal ") + ::strsignal(WTERMSIG(status));
  return told;
}
