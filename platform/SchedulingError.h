#pragma once

#include <stdexcept>
#include <string>

// Raised by a scheduling procedure whose internal consistency check fails, or
// whose input breaks what it relies on. The code tells the check; the workbench
// catches it at its command boundary and reports it.
namespace platform {

class SchedulingError : public std::runtime_error {
 public:
  explicit SchedulingError(int code)
      : std::runtime_error("scheduling procedure stopped with internal error " + std::to_string(code)), m_code(code) {}
  int Code() const { return m_code; }

 private:
  int m_code;
};

}  // namespace platform
