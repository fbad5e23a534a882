#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "ChildProcess.h"

// The child's answer comes back whatever the work does; a child whose work
// raises reports it and ends there, never running the rest of the test runner
// (the parent would then wait for all of it, and see its output).
TEST(ChildProcess, ReportsWhatTheWorkReturnedRaisedOrEndedBy) {
  const pid_t parent = ::getpid();
  const struct {
    const char* name;
    std::function<std::string()> work;
    std::string told;
  } cases[] = {
      {"an answer", [parent] { return ::getpid() != parent ? std::string("in a child") : std::string("here"); },
       "in a child"},
      {"an exception", []() -> std::string { throw std::runtime_error("no room"); },
       "the work in the child process raised: no room"},
      {"something else", []() -> std::string { throw 7; },
       "the work in the child process raised something other than an exception"},
      {"a signal",
       []() -> std::string {
         ::raise(SIGKILL);
         return "alive";
       },
       "ended by the signal Killed"},
      {"a status of its own", []() -> std::string { ::_exit(3); }, "the child process ended with status 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InChildProcess(c.work), c.told);
  }
}
