#pragma once

#include <functional>

// Elapsed wall-clock time in milliseconds, for time limits. Tests replace the
// source with a fake clock.
namespace platform {

// Milliseconds on a steady clock; only differences are meaningful.
long long ElapsedMilliseconds();

// Replaces the clock (an empty function restores the real one).
void SetClockForTesting(std::function<long long()> clock);

}  // namespace platform
