#pragma once

// Receives the progress percentage of the branch-and-bound procedure, on the
// thread that runs it; an implementation must show it at once.
class CProgressListener {
 public:
  virtual ~CProgressListener() = default;
  virtual void ReportProgress(int percent) = 0;
  virtual void Finish() = 0;
};
