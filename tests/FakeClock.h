#pragma once

#include "platform/Clock.h"

// A fake clock for the test's lifetime: every reading moves it on by `step`
// milliseconds (0: it stands still), and `now` can also be moved by hand.
struct FakeClock {
  explicit FakeClock(long long step = 0) : step(step) {
    platform::SetClockForTesting([this] { return now += this->step; });
  }
  ~FakeClock() { platform::SetClockForTesting(nullptr); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  long long now = 0;
  long long step;
};
