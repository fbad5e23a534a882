#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "workbench/computation/BlockPlacement.h"
#include "workbench/computation/PlacementGrid.h"

namespace {

using Builder = PlacementGrid (*)(const std::vector<ProfileItem>&, int, int);

// The grid's rows, top first.
std::vector<std::vector<int>> RowsOf(const PlacementGrid& grid) {
  std::vector<std::vector<int>> rows(grid.Rows(), std::vector<int>(grid.Columns()));
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Columns(); ++c) rows[r][c] = grid.At(r, c);
  }
  return rows;
}

// The cells per activity in one column.
std::map<int, int> CountColumn(const PlacementGrid& grid, int column) {
  std::map<int, int> counts;
  for (int r = 0; r < grid.Rows(); ++r) {
    if (grid.At(r, column) != 0) ++counts[grid.At(r, column)];
  }
  return counts;
}

// The peak of the items' usage over [0, T).
int PeakUsage(const std::vector<ProfileItem>& items, int T) {
  int peak = 0;
  for (int t = 0; t < T; ++t) {
    int usage = 0;
    for (const ProfileItem& item : items) {
      if (item.start <= t && t < item.start + item.duration) usage += item.requirement;
    }
    peak = std::max(peak, usage);
  }
  return peak;
}

}  // namespace

TEST(BlockPlacement, WorkedExamplesGiveTheirGrids) {
  // A band resting on the bottom, then bands on the full row below.
  const std::vector<ProfileItem> stacked = {{1, 2, 0, 4}, {2, 1, 0, 2}, {3, 1, 2, 2}};
  const std::vector<std::vector<int>> stackedGrid = {{2, 2, 3, 3}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  EXPECT_EQ(RowsOf(BuildContiguousBlocks(stacked, 3, 4)), stackedGrid);
  EXPECT_EQ(RowsOf(BuildSkyline(stacked, 3, 4)), stackedGrid);

  // Activity 2 neither rests on the bottom nor on a full row, so it hangs from the top.
  const std::vector<ProfileItem> hanging = {{1, 1, 0, 2}, {2, 1, 1, 2}, {3, 1, 2, 1}};
  EXPECT_EQ(RowsOf(BuildContiguousBlocks(hanging, 2, 3)), (std::vector<std::vector<int>>{{0, 2, 2}, {1, 1, 3}}));
  // The skyline stacks every period from the bottom, equal work content in list order.
  EXPECT_EQ(RowsOf(BuildSkyline(hanging, 2, 3)), (std::vector<std::vector<int>>{{0, 2, 3}, {1, 1, 2}}));
}

TEST(BlockPlacement, NoGridWithoutUsageAndNoCellsWithoutDuration) {
  for (Builder build : {&BuildContiguousBlocks, &BuildSkyline}) {
    EXPECT_TRUE(build({{1, 3, 0, 0}}, 0, 0).IsEmpty());
    EXPECT_TRUE(build({}, 0, 5).IsEmpty());
    // Duration 0 places nothing, even with a requirement above the peak.
    const PlacementGrid grid = build({{1, 9, 1, 0}, {2, 1, 0, 2}}, 1, 2);
    EXPECT_EQ(RowsOf(grid), (std::vector<std::vector<int>>{{2, 2}}));
  }
}

TEST(BlockPlacement, EqualRequirementsPlaceTheLowerNumberFirst) {
  // Both fit only in the bottom row of the first period; the lower number gets it.
  const std::vector<ProfileItem> items = {{4, 1, 0, 1}, {7, 1, 0, 2}};
  EXPECT_EQ(RowsOf(BuildContiguousBlocks(items, 2, 2)), (std::vector<std::vector<int>>{{7, 7}, {4, 0}}));
  // The larger requirement goes first whatever its number.
  const std::vector<ProfileItem> larger = {{2, 1, 0, 1}, {5, 2, 0, 1}};
  EXPECT_EQ(RowsOf(BuildContiguousBlocks(larger, 3, 1)), (std::vector<std::vector<int>>{{2}, {5}, {5}}));
}

// When no band is free over the whole span, the activity takes a band over the
// longest leading part that has one and continues with the rest.
TEST(BlockPlacement, AnActivityWithoutOneFreeBandIsSplit) {
  const std::vector<ProfileItem> items = {{1, 1, 0, 1}, {2, 1, 0, 2}, {3, 1, 3, 1}, {4, 1, 1, 3}};
  const PlacementGrid grid = BuildContiguousBlocks(items, 2, 4);
  EXPECT_EQ(RowsOf(grid), (std::vector<std::vector<int>>{{2, 2, 0, 4}, {1, 4, 4, 3}}));
  std::vector<std::vector<int>> pieces;
  for (const GridBlock& block : DecomposeBlocks(grid)) {
    if (block.activity == 4) pieces.push_back({block.r0, block.c0, block.rowEnd, block.colEnd});
  }
  EXPECT_EQ(pieces, (std::vector<std::vector<int>>{{1, 1, 1, 2}, {0, 3, 0, 3}}));
}

// Every activity holds exactly its requirement in every period of its span, on
// random schedules whose peak usage sizes the grid.
TEST(BlockPlacement, RandomSchedulesGetTheirRequirementInEveryPeriod) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    const int T = 1 + static_cast<int>(random() % 12);
    const int count = 1 + static_cast<int>(random() % 9);
    std::vector<ProfileItem> items;
    for (int i = 1; i <= count; ++i) {
      const int start = static_cast<int>(random() % T);
      const int duration = static_cast<int>(random() % (T - start + 1));
      items.push_back({i, 1 + static_cast<int>(random() % 4), start, duration});
    }
    const int U = PeakUsage(items, T);
    for (Builder build : {&BuildContiguousBlocks, &BuildSkyline}) {
      const PlacementGrid grid = build(items, U, T);
      std::ostringstream context;
      context << "seed " << seed << (build == &BuildSkyline ? " skyline" : " contiguous");
      if (U == 0) {
        EXPECT_TRUE(grid.IsEmpty()) << context.str();
        continue;
      }
      ASSERT_EQ(grid.Rows(), U) << context.str();
      ASSERT_EQ(grid.Columns(), T) << context.str();
      for (int t = 0; t < T; ++t) {
        std::map<int, int> expected;
        for (const ProfileItem& item : items) {
          if (item.start <= t && t < item.start + item.duration) expected[item.activity] = item.requirement;
        }
        EXPECT_EQ(CountColumn(grid, t), expected) << context.str() << " period " << t;
      }
      // The rectangles cover every occupied cell exactly once.
      std::vector<std::vector<int>> covered(U, std::vector<int>(T, 0));
      for (const GridBlock& block : DecomposeBlocks(grid)) {
        for (int r = block.r0; r <= block.rowEnd; ++r) {
          for (int c = block.c0; c <= block.colEnd; ++c) {
            EXPECT_EQ(grid.At(r, c), block.activity) << context.str();
            ++covered[r][c];
          }
        }
      }
      for (int r = 0; r < U; ++r) {
        for (int c = 0; c < T; ++c) EXPECT_EQ(covered[r][c], grid.At(r, c) != 0 ? 1 : 0) << context.str();
      }
    }
  }
}

// A schedule that breaks the usage (a start past the makespan, a requirement above
// the peak) is placed as far as it fits, never outside the grid.
TEST(BlockPlacement, SpansAreClippedAndOverfullColumnsTakeWhatFits) {
  const std::vector<ProfileItem> items = {{1, 1, 6, 2}, {2, 1, -2, 3}, {3, 3, 1, 2}, {4, 1, 2, 5}};
  EXPECT_EQ(RowsOf(BuildContiguousBlocks(items, 2, 3)), (std::vector<std::vector<int>>{{0, 3, 3}, {2, 3, 3}}));
  EXPECT_EQ(RowsOf(BuildSkyline(items, 2, 3)), (std::vector<std::vector<int>>{{0, 3, 3}, {2, 3, 3}}));
}

TEST(BlockPlacement, GridsAboveTheCellCapAreNotBuilt) {
  const std::vector<ProfileItem> items = {{1, 10000, 0, 2000}};
  for (Builder build : {&BuildContiguousBlocks, &BuildSkyline}) {
    EXPECT_TRUE(build(items, 10000, 2000).IsEmpty());
    EXPECT_FALSE(build({{1, 4096, 0, 4096}}, 4096, 4096).IsEmpty());
  }
}

TEST(BlockPlacement, DecomposeBlocksMergesDownThenRightInScanOrder) {
  PlacementGrid grid(3, 4);
  const std::vector<std::vector<int>> rows = {{2, 2, 5, 0}, {1, 1, 1, 5}, {1, 1, 1, 5}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) grid.At(r, c) = rows[r][c];
  }
  const std::vector<GridBlock> blocks = DecomposeBlocks(grid);
  const std::vector<std::vector<int>> expected = {{2, 0, 0, 0, 1}, {1, 1, 0, 2, 2}, {5, 0, 2, 0, 2}, {5, 1, 3, 2, 3}};
  ASSERT_EQ(blocks.size(), expected.size());
  for (std::size_t j = 0; j < blocks.size(); ++j) {
    const GridBlock& b = blocks[j];
    EXPECT_EQ((std::vector<int>{b.activity, b.r0, b.c0, b.rowEnd, b.colEnd}), expected[j]) << j;
  }
  EXPECT_TRUE(DecomposeBlocks(PlacementGrid()).empty());
}
