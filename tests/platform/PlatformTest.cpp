/*
 * Checks the platform layer: the seeded random stream, a stable sort with a C-style comparator,
 * trace capture, a replaceable clock and strict integer parsing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/ParseInteger.h"
#include "platform/Random.h"
#include "platform/StableSort.h"
#include "platform/Trace.h"

// state × 214013 + 2531011, output bits 16..30.
TEST(RandomStream, FollowsItsLinearCongruentialRecurrence) {
  platform::SeedRand(1);
  const std::vector<int> expected{41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(platform::Rand(), value);
  // Reseeding with 0 restarts the stream from that state, which gives values apart from seed 1's
  // stream.
  platform::SeedRand(0);
  EXPECT_EQ(platform::Rand(), 38);
  EXPECT_EQ(platform::Rand(), 7719);
}

namespace {
struct Keyed {
  int key;
  int order;
};
int CompareKeys(const void* a, const void* b) {
  // Keys stay within 0..4 here, so the subtraction cannot overflow.
  return static_cast<const Keyed*>(a)->key - static_cast<const Keyed*>(b)->key;
}
}  // namespace

TEST(StableSort, KeepsEqualElementsInOrder) {
  std::vector<Keyed> items;
  // Keys cycle through 0, 2, 4, 1, 3, so each key repeats seven or eight times. The order field
  // keeps the input position, which lets the test check stability.
  for (int i = 0; i < 37; ++i) items.push_back({(i * 7) % 5, i});
  platform::StableSort(items, CompareKeys);
  for (std::size_t i = 1; i < items.size(); ++i) {
    ASSERT_LE(items[i - 1].key, items[i].key);
    if (items[i - 1].key == items[i].key) {
      EXPECT_LT(items[i - 1].order, items[i].order);
    }
  }
}

TEST(Trace, CaptureCollectsFormattedText) {
  platform::TraceCapture capture;
  platform::Trace("count: %d\n", 7);
  EXPECT_EQ(capture.Text(), "count: 7\n");
}

TEST(Clock, FakeClockReplacesTheRealOne) {
  platform::SetClockForTesting([] { return 1234LL; });
  EXPECT_EQ(platform::ElapsedMilliseconds(), 1234);
  platform::SetClockForTesting(nullptr);
  // Passing nullptr restores the real clock, which the test assumes does not read exactly 1234.
  EXPECT_NE(platform::ElapsedMilliseconds(), 1234);
}

// Blanks around the number and a plus sign are accepted. Anything outside the int range, an empty
// text, a lone sign, trailing text, an inner blank or a hex prefix fails.
TEST(ParseInteger, ReadsSignedIntegersWithinTheIntRangeBetweenBlanks) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"42", true, 42},
      {" +7 ", true, 7},
      {"-2147483648", true, INT_MIN},
      {"2147483647", true, INT_MAX},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"12x", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(platform::ParseInteger(c.text, value), c.ok) << c.text;
    // The value is checked only where parsing succeeds.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}
