#pragma once

#include <sys/resource.h>

#include <functional>
#include <string>

#include "ChildProcess.h"
#include "platform/FileSizeLimit.h"

// Runs `work` in a child process under a file-size limit of `bytes`, whose
// writes past it fail as the program makes them fail. Returns what `work`
// returned, or the signal that ended the child.
inline std::string UnderFileSizeLimit(rlim_t bytes, const std::function<std::string()>& work) {
  return InChildProcess([&] {
    platform::FailWritesPastFileSizeLimit();
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? work() : std::string("could not limit the file size");
  });
}
