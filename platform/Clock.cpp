/*
 * Reads milliseconds from the steady clock, or from a function that tests install, held in a
 * function-local static.
 */
#include "platform/Clock.h"

#include <chrono>
#include <utility>

namespace platform {

namespace {
std::function<long long()>& TestClock() {
  static std::function<long long()> clock;
  return clock;
}
}  // namespace

long long ElapsedMilliseconds() {
  // A non-empty test function supplies every reading in place of the real clock.
  if (TestClock()) return TestClock()();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SetClockForTesting(std::function<long long()> clock) { TestClock() = std::move(clock); }

}  // namespace platform
