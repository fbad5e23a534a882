/*
 * Ignores SIGXFSZ process-wide, so a write past the size limit returns EFBIG.
 */
#include "platform/FileSizeLimit.h"

#include <signal.h>

namespace platform {

void FailWritesPastFileSizeLimit() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace platform
