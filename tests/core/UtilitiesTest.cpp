/*
 * Exercises the core helpers: a clamped central binomial table, half-up rounding, draws from the
 * platform random stream, channel-wise color blending, duplicate-free appends, bit sets over
 * 32-bit words, comparators taking pointers to record pointers, and digit grouping. The random
 * tests reseed the shared stream first, so their expected values do not depend on which tests ran
 * before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/Utilities.h"
#include "platform/Random.h"

TEST(Utilities, CentralBinomialTableAndItsEnds) {
  // From m = 3 on, the value is C(m, m/2) with m/2 rounded down: 3 gives 3, 10 gives 252, 18 gives
  // 48620. Below 3 it stays at 2, and above 18 it stays at 48620.
  const std::vector<std::pair<int, int>> cases{{0, 2}, {1, 2},    {2, 2},      {3, 3},
                                               {4, 6}, {10, 252}, {18, 48620}, {40, 48620}};
  for (auto [m, expected] : cases) EXPECT_EQ(CentralBinomial(m), expected) << "m = " << m;
}

TEST(Utilities, RoundToIntRoundsHalfUp) {
  // Halves go toward positive infinity, as floor(x + 0.5) would: -0.5 gives 0 and -1.5 gives -1,
  // while -1.6 still gives -2.
  const std::vector<std::pair<double, int>> cases{{0.49999, 0}, {0.5, 1}, {2.5, 3}, {-0.5, 0}, {-1.5, -1}, {-1.6, -2}};
  for (auto [x, expected] : cases) EXPECT_EQ(RoundToInt(x), expected) << "x = " << x;
}

TEST(Utilities, RandomNumbersTakeOneDrawEach) {
  platform::SeedRand(1);  // the stream yields 41, 18467, 6334, ...
  EXPECT_EQ(Random01(), 41 / 32767.0);
  EXPECT_EQ(RandomInt(5, 5), 5);  // consumes 18467
  EXPECT_EQ(platform::Rand(), 6334);
  // Over the full range 0..32767, the fourth draw of the stream comes back unchanged.
  EXPECT_EQ(RandomInt(0, 32767), 26500);
}

TEST(Utilities, Random01CoversBothEnds) {
  // The stream reaches its smallest and largest draw within some ten thousand draws.
  bool sawZero = false, sawOne = false;
  platform::SeedRand(12345);
  // Stops once both ends have been seen, and two million draws bound the run.
  for (int i = 0; i < 2000000 && !(sawZero && sawOne); ++i) {
    const double u = Random01();
    ASSERT_GE(u, 0.0);
    ASSERT_LE(u, 1.0);
    sawZero = sawZero || u == 0.0;
    sawOne = sawOne || u == 1.0;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawOne);
}

TEST(Utilities, BlendColorsHalvesEachChannel) {
  // Each channel is the truncated mean, so (0 + 255) / 2 gives 127.
  EXPECT_EQ(BlendColors(platform::MakeRgb(255, 0, 0), platform::MakeRgb(255, 255, 255)),
            platform::MakeRgb(255, 127, 127));
  EXPECT_EQ(BlendColors(platform::MakeRgb(1, 3, 5), platform::MakeRgb(0, 0, 0)), platform::MakeRgb(0, 1, 2));
}

TEST(Utilities, DuplicateFreeAppends) {
  std::vector<int> array{4, 7};
  EXPECT_FALSE(AddIfAbsent(array, 7));
  EXPECT_EQ(array, (std::vector<int>{4, 7}));
  EXPECT_TRUE(AddIfAbsent(array, 1));
  EXPECT_EQ(array, (std::vector<int>{4, 7, 1}));

  int counted[3] = {9, 0, 0};
  int count = 1;
  // 9 is already among the first count entries, so count stays 1. Then 2 fills slot 1, and count
  // becomes 2.
  AddIfAbsentCounted(counted, &count, 9);
  AddIfAbsentCounted(counted, &count, 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(counted[1], 2);
}

TEST(Utilities, BitSetsAcrossWords) {
  const std::uint32_t empty[2] = {0, 0};
  const std::uint32_t some[2] = {BitMask(3), BitMask(31)};
  std::uint32_t all[2] = {BitMask(3) | BitMask(0), 0};
  EXPECT_TRUE(IsSubset(empty, some, 2));
  EXPECT_TRUE(IsSubset(some, empty, 0));
  EXPECT_FALSE(IsSubset(some, all, 2));
  UniteInto(all, some, 2);
  EXPECT_TRUE(IsSubset(some, all, 2));
  EXPECT_EQ(all[1], 0x80000000u);
}

TEST(Utilities, RecordComparators) {
  int r1[2] = {3, 9};
  int r2[2] = {3, 4};
  int r3[2] = {5, 1};
  int* a = r1;
  int* b = r2;
  int* c = r3;
  EXPECT_EQ(CompareFirstAscending(&a, &b), 0);
  EXPECT_LT(CompareFirstAscending(&a, &c), 0);
  EXPECT_GT(CompareFirstDescending(&a, &c), 0);
  EXPECT_GT(CompareFirstThenSecond(&a, &b), 0);
  EXPECT_LT(CompareFirstThenSecond(&b, &c), 0);
  EXPECT_EQ(CompareSecondAscending(&a, &b), 1);
  EXPECT_EQ(CompareSecondAscending(&c, &b), -1);
  EXPECT_EQ(CompareSecondAscending(&a, &a), 0);

  IntDoubleRecord x{0, 1.5}, y{1, 2.5}, nan{2, std::numeric_limits<double>::quiet_NaN()};
  IntDoubleRecord* px = &x;
  IntDoubleRecord* py = &y;
  IntDoubleRecord* pn = &nan;
  EXPECT_EQ(CompareSecondDouble(&px, &py), -1);
  EXPECT_EQ(CompareSecondDouble(&py, &px), 1);
  // NaN is neither less nor greater, so the result is 0.
  EXPECT_EQ(CompareSecondDouble(&px, &pn), 0);

  const int ints[3] = {2, 7, 2};
  EXPECT_EQ(CompareInts(&ints[0], &ints[1]), -1);
  EXPECT_EQ(CompareInts(&ints[1], &ints[0]), 1);
  EXPECT_EQ(CompareInts(&ints[0], &ints[2]), 0);
}

TEST(Utilities, GroupDigitsInThrees) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1 000"}, {4329355, "4 329 355"}, {-123456, "-123 456"}, {-12, "-12"}};
  // The minus sign is not a digit, so -12 stays ungrouped.
  for (const auto& [count, text] : cases) EXPECT_EQ(GroupDigits(count), text) << count;
}
