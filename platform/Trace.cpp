/*
 * Formats each trace line once, appends it to the innermost live TraceCapture and, when tracing is
 * on, writes it to standard error; captures nest through m_previous.
 */
#include "platform/Trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
TraceCapture* g_capture = nullptr;

bool TraceEnabled() {
  // Read once per run: any non-empty value other than "0" turns tracing on.
  static const bool enabled = [] {
    const char* value = std::getenv("VARNEK_TRACE");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
  }();
  return enabled;
}
}  // namespace

TraceCapture::TraceCapture() : m_previous(g_capture) { g_capture = this; }

TraceCapture::~TraceCapture() { g_capture = m_previous; }

void Trace(const char* format, ...) {
  if (g_capture == nullptr && !TraceEnabled()) return;
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (g_capture != nullptr) g_capture->m_text += buffer;
  if (TraceEnabled()) std::fputs(buffer, stderr);
}

}  // namespace platform
