#pragma once

#include <stdexcept>
#include <string>

// Raised by a scheduling procedure whose internal consistency check fails, or
// whose input breaks what it relies on. The code tells the check; the workbench
// catches it at its command boundary and reports it.
namespace platform {

// The code of a calculation the user stopped; the procedures' own checks use
// positive codes.
constexpr int kCalculationStopped = 0;

class SchedulingError : public std::runtime_error {
 public:
  explicit SchedulingError(int code)
      : std::runtime_error("scheduling procedure stopped with internal error " + std::to_string(code)), m_code(code) {}
  // An error a user can act on: the reason says it in words.
  SchedulingError(int code, const std::string& reason) : std::runtime_error(reason), m_code(code), m_reason(reason) {}
  int Code() const { return m_code; }
  // Empty for an internal error, which only its code describes.
  const std::string& Reason() const { return m_reason; }

 private:
  int m_code;
  std::string m_reason;
};

}  // namespace platform
