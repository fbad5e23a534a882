#pragma once

#include <string>

// Diagnostic trace output: printf-style lines for developers. Off by default;
// VARNEK_TRACE=1 in the environment sends them to standard error. Tests capture
// them with TraceCapture.
namespace platform {

void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While alive, collects every trace text (whether or not tracing is on).
class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::string& Text() const { return m_text; }
  bool Contains(const std::string& fragment) const { return m_text.find(fragment) != std::string::npos; }

 private:
  friend void Trace(const char* format, ...);
  std::string m_text;
  TraceCapture* m_previous;
};

}  // namespace platform
