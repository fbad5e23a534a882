#pragma once

#include <cstdint>

// Receives the progress percentage of the branch-and-bound procedure, on the
// thread that runs it; an implementation must show it at once.
class CProgressListener {
 public:
  virtual ~CProgressListener() = default;
  virtual void ReportProgress(int percent) = 0;
  virtual void Finish() = 0;
  // A search that counts its nodes reports through this instead, with the
  // nodes explored so far, so that a long search shows it is alive while its
  // percentage stands still; the default shows the percentage alone.
  virtual void ReportSearchProgress(int percent, std::int64_t /*nodesExplored*/) { ReportProgress(percent); }
};
