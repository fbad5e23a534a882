#pragma once

#include <memory>
#include <string>

#include "core/Project.h"

// Reading and writing of ".rcp" project files: whitespace-separated decimal
// ints (n and K; the K availabilities; per activity its duration, K
// requirements, successor count and 1-based successors).

struct RcpReadResult {
  std::unique_ptr<CProject> project;  // null when the text was rejected
  std::string error;                  // why it was rejected
};

// Validates the whole text before building anything; a rejected text leaves
// no project behind.
RcpReadResult ReadRcpText(const std::string& text);

// The writer's layout: "%d %d\n", then "%d " per number with a line per activity.
std::string WriteRcpText(const CProject& project);
