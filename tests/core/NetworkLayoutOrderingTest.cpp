// Crossing counts, mean positions, the mean-position ordering and the
// adjacent exchanges, on hand-made and random level orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "NetworkLayoutFixtures.h"
#include "core/layout/NetworkLayout.h"

namespace {

// Shuffles the positions within every level.
void ShufflePositions(CNetworkLayout& layout, std::mt19937& random) {
  std::vector<int> position = layout.GetLevelOrder().position;
  for (const auto& members : layout.GetLevelOrder().members) {
    std::vector<int> places(members.size());
    std::iota(places.begin(), places.end(), 0);
    std::shuffle(places.begin(), places.end(), random);
    for (std::size_t i = 0; i < members.size(); ++i) position[members[i]] = places[i];
  }
  layout.SetPositions(position);
}

// Two levels of activities between the dummies: top nodes 1..top at level 1,
// bottom nodes at level 2, the given arcs between them (bottom numbered from 0).
CNetworkLayout TwoLevels(int top, int bottom, const std::vector<std::pair<int, int>>& arcs) {
  const int n = 1 + top + bottom + 1;
  std::vector<std::vector<int>> successors(n);
  std::vector<int> levels(n, 1);
  levels[0] = 0;
  levels[n - 1] = 3;
  for (int i = 1; i <= top; ++i) successors[0].push_back(i);
  for (const auto& arc : arcs) successors[arc.first].push_back(1 + top + arc.second);
  for (int j = 0; j < bottom; ++j) {
    levels[1 + top + j] = 2;
    successors[1 + top + j].push_back(n - 1);
  }
  for (int i = 1; i <= top; ++i)
    if (successors[i].empty()) successors[i].push_back(n - 1);
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(n, levels, successors));
  return layout;
}

}  // namespace

TEST(NetworkLayoutCrossingsTest, OppositeArcsCrossOnceAndSharedEndsNever) {
  // 1->b1 and 2->b0 cross; 1->b0 shares an end with both.
  EXPECT_EQ(TwoLevels(2, 2, {{1, 1}, {2, 0}}).CountCrossings(0, 3), 1);
  EXPECT_EQ(TwoLevels(2, 2, {{1, 0}, {1, 1}, {2, 1}}).CountCrossings(0, 3), 0);
  EXPECT_EQ(TwoLevels(2, 1, {{1, 0}, {2, 0}}).CountCrossings(0, 3), 0);  // minor level of width 1
  EXPECT_EQ(TwoLevels(2, 2, {{1, 1}, {2, 0}}).CountCrossings(2, 2), 0);
  EXPECT_EQ(TwoLevels(2, 2, {{1, 1}, {2, 0}}).CountCrossings(3, 1), 0);
}

TEST(NetworkLayoutCrossingsTest, FullCountEqualsBruteForceOnRandomOrders) {
  std::mt19937 random(7);
  for (unsigned seed = 1; seed <= 60; ++seed) {
    CNetworkLayout layout = RandomLevelled(seed, 5 + seed % 40);
    for (int round = 0; round < 5; ++round) {
      ShufflePositions(layout, random);
      const int L = layout.GetLastLevel();
      EXPECT_EQ(layout.CountCrossings(0, L), BruteForceCrossings(layout.GetNetwork(), layout.GetLevelOrder().position))
          << "seed " << seed;
    }
  }
  // Wide level pairs in both directions of the major level.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 arcsRandom(seed);
    const int top = 1 + arcsRandom() % 12, bottom = 1 + arcsRandom() % 12;
    std::vector<std::pair<int, int>> arcs;
    for (int i = 1; i <= top; ++i)
      for (int j = 0; j < bottom; ++j)
        if (arcsRandom() % 3 == 0) arcs.push_back({i, j});
    CNetworkLayout layout = TwoLevels(top, bottom, arcs);
    ShufflePositions(layout, random);
    EXPECT_EQ(layout.CountCrossings(0, 3), BruteForceCrossings(layout.GetNetwork(), layout.GetLevelOrder().position))
        << "seed " << seed;
  }
}

TEST(NetworkLayoutCrossingsTest, LocalCountsChangeAsTheFullCountWhenARunIsPermuted) {
  std::mt19937 random(11);
  for (unsigned seed = 1; seed <= 60; ++seed) {
    CNetworkLayout layout = RandomLevelled(seed, 8 + seed % 40);
    const int L = layout.GetLastLevel();
    ShufflePositions(layout, random);
    for (int round = 0; round < 20; ++round) {
      const int l = 1 + static_cast<int>(random() % std::max(1, L - 1));
      const int w = layout.GetLevelOrder().width[l];
      if (w < 2) continue;
      layout.RebuildMembers(l);
      const int first = static_cast<int>(random() % w);
      const int last = first + static_cast<int>(random() % (w - first));
      const auto& members = layout.GetLevelOrder().members[l];
      const std::vector<int> run(members.begin() + first, members.begin() + last + 1);
      const auto local = [&] {
        return layout.CountLocalCrossings(run, l, true) + layout.CountLocalCrossings(run, l, false);
      };
      const int fullBefore = layout.CountCrossings(0, L);
      const int localBefore = local();
      std::vector<int> position = layout.GetLevelOrder().position;
      std::vector<int> places;
      for (int v : run) places.push_back(position[v]);
      std::shuffle(places.begin(), places.end(), random);
      for (std::size_t i = 0; i < run.size(); ++i) position[run[i]] = places[i];
      layout.SetPositions(position);
      EXPECT_EQ(layout.CountCrossings(0, L) - fullBefore, local() - localBefore) << "seed " << seed << " level " << l;
    }
  }
}

TEST(NetworkLayoutCrossingsTest, LocalDownwardCountLeavesOutArcsIntoTheDummyEnd) {
  // Level 1: nodes 1, 2; level 2: nodes 3, 4; end 5 at level 3. Node 1 leads
  // to 4 and to the end, node 2 to 3: only 1->4 and 2->3 count, once.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(6, {0, 1, 1, 2, 2, 3}, {{1, 2}, {4, 5}, {3}, {5}, {5}, {}}));
  EXPECT_EQ(layout.CountLocalCrossings({1, 2}, 1, false), 1);
  EXPECT_EQ(layout.CountLocalCrossings({1, 2}, 1, true), 0);
}

// Counts beyond the int range: two levels of 310 nodes, every one joined to
// every other, cross C(310, 2)^2 times in any order; and two levels of 50000
// nodes, whose packed position pairs need more than 31 bits, still count the
// one crossing of their last two arcs.
TEST(NetworkLayoutCrossingsTest, CountsAndPositionPairsBeyondTheIntRange) {
  std::vector<std::pair<int, int>> complete;
  for (int i = 1; i <= 310; ++i)
    for (int j = 0; j < 310; ++j) complete.emplace_back(i, j);
  EXPECT_EQ(TwoLevels(310, 310, complete).CountCrossings(1, 2), 47895LL * 47895LL);

  const CNetworkLayout wide = TwoLevels(50000, 50000, {{49999, 49999}, {50000, 49998}});
  EXPECT_EQ(wide.CountCrossings(1, 2), 1);
  EXPECT_EQ(wide.CountLocalCrossings({49999, 50000}, 1, false), 1);
}

TEST(NetworkLayoutOrderingTest, MeanPositions) {
  // Level 1: 1, 2, 3; level 2: 4 (from 1 and 2), 5 (from 3, leads only to the
  // end), 6 (from 2 and 3, leads to 7); level 3: 7; end 8.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(
      MakeLayered(9, {0, 1, 1, 1, 2, 2, 2, 3, 4}, {{1, 2, 3}, {4}, {4, 6}, {5, 6}, {8}, {8}, {7}, {8}, {}}));
  EXPECT_EQ(layout.GetPredecessorMeanPosition(4), 0.0);  // (0 + 1) / 2 truncates
  EXPECT_EQ(layout.GetPredecessorMeanPosition(6), 1.0);  // (1 + 2) / 2
  EXPECT_EQ(layout.GetCombinedMeanPosition(5), 4.0);     // only the end follows: twice 2
  EXPECT_EQ(layout.GetSuccessorMeanPosition(4), 0.5);    // no successor but the end: half of width 1
  EXPECT_EQ(layout.GetSuccessorMeanPosition(2), 1.0);    // (0 + 2) / 2
  EXPECT_EQ(layout.GetCombinedMeanPosition(2), 1.0);     // 1.0 + predecessor mean 0
}

// Means over a level of 70 000 nodes, whose positions add up beyond the int
// range: a (1) precedes all of them and b (2) the second half; every one
// precedes Z (70 004), the last also Z2 (70 003).
TEST(NetworkLayoutOrderingTest, MeanPositionsOverALevelOfSeventyThousand) {
  constexpr int kWidth = 70000;
  const int z2 = kWidth + 3, z = kWidth + 4, end = kWidth + 5;
  std::vector<std::vector<int>> successors(end + 1);
  std::vector<int> levels(end + 1, 2);
  levels[0] = 0;
  levels[1] = levels[2] = 1;
  levels[z2] = levels[z] = 3;
  levels[end] = 4;
  successors[0] = {1, 2};
  for (int i = 0; i < kWidth; ++i) {
    successors[1].push_back(3 + i);
    if (i >= kWidth / 2) successors[2].push_back(3 + i);
    successors[3 + i].push_back(z);
  }
  successors[2 + kWidth].push_back(z2);
  successors[z2] = successors[z] = {end};
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(end + 1, levels, successors));
  EXPECT_EQ(layout.GetPredecessorMeanPosition(z), 34999.0);  // 0..69 999, truncated
  EXPECT_EQ(layout.GetPredecessorMeanPosition(z2), 69999.0);
  EXPECT_EQ(layout.GetSuccessorMeanPosition(1), 34999.5);
  EXPECT_EQ(layout.GetSuccessorMeanPosition(2), 52499.5);
  layout.SortLevelByMeanPosition(3, true);
  EXPECT_EQ(layout.GetPosition(z), 0);
  EXPECT_EQ(layout.GetPosition(z2), 1);
}

TEST(NetworkLayoutOrderingTest, ACrossingFreeNetworkKeepsItsIndexOrder) {
  // Nodes 1 and 2 lead only to the end: every exchange of them leaves the
  // counts equal, so a transposition would move them.
  CNetworkLayout layout = TwoLevels(2, 2, {{1, 0}, {2, 1}});
  layout.OrderLevelsByMeanPosition();
  EXPECT_EQ(layout.GetLevelOrder().position, (std::vector<int>{0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(layout.GetStatistics().orderingRotations, 0);

  CNetworkLayout free;
  free.SetLayeredNetwork(MakeLayered(4, {0, 1, 1, 2}, {{1, 2}, {3}, {3}, {}}));
  EXPECT_FALSE(free.TransposeLevel(1));                                      // an equal exchange is no improvement
  EXPECT_EQ(free.GetLevelOrder().position, (std::vector<int>{0, 1, 0, 0}));  // but stays made
  free.TransposeAllLevels();
}

struct RotationCase {
  int n;
  int width;  // of level 1, the first wide level
  int rotations;
};

class NetworkLayoutRotationTest : public testing::TestWithParam<RotationCase> {};

TEST_P(NetworkLayoutRotationTest, RotatesTheFirstWideLevelMinOfAQuarterOfNAndItsWidthTimes) {
  const RotationCase& c = GetParam();
  // Level 1 nodes 1..w lead to level 2 nodes in reverse order (crossings); a
  // chain of the remaining activities hangs off the last level-2 node.
  const int w = c.width;
  std::vector<std::vector<int>> successors(c.n);
  for (int i = 1; i <= w; ++i) {
    successors[0].push_back(i);
    successors[i].push_back(2 * w + 1 - i);
  }
  for (int v = w + 1; v < c.n - 1; ++v) successors[v].push_back(v == 2 * w ? v + 1 : (v < 2 * w ? c.n - 1 : v + 1));
  CNetworkLayout layout;
  layout.LoadNetwork(c.n, successors, PredecessorsOf(successors));
  ASSERT_TRUE(layout.AssignLevels());
  layout.InsertDummyNodes();
  layout.BuildLevelStructures();
  ASSERT_EQ(layout.GetLevelOrder().width[1], w);
  ASSERT_GT(layout.CountCrossings(1, layout.GetLastLevel() - 1), 0);
  layout.OrderLevelsByMeanPosition();
  EXPECT_EQ(layout.GetStatistics().orderingRotations, c.rotations);
  EXPECT_EQ(layout.CountCrossings(0, layout.GetLastLevel()), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkLayoutRotationTest,
                         testing::Values(RotationCase{6, 2, 1}, RotationCase{7, 2, 1}, RotationCase{12, 2, 2},
                                         RotationCase{12, 4, 3}, RotationCase{10, 4, 2}),
                         [](const testing::TestParamInfo<RotationCase>& info) {
                           return "n" + std::to_string(info.param.n) + "w" + std::to_string(info.param.width);
                         });

TEST(NetworkLayoutOrderingTest, TranspositionReportsExactlyTheStrictImprovementsAndEnds) {
  std::mt19937 random(3);
  for (unsigned seed = 1; seed <= 40; ++seed) {
    CNetworkLayout layout = RandomLevelled(seed, 10 + seed % 50);
    ShufflePositions(layout, random);
    const int L = layout.GetLastLevel();
    for (int l = 1; l < L; ++l) {
      const int before = layout.CountCrossings(0, L);
      const bool improved = layout.TransposeLevel(l);
      const int after = layout.CountCrossings(0, L);
      EXPECT_EQ(improved, after < before) << "seed " << seed;
      EXPECT_LE(after, before) << "seed " << seed;
    }
    const int before = layout.CountCrossings(0, L);
    layout.TransposeAllLevels();
    EXPECT_LE(layout.CountCrossings(0, L), before) << "seed " << seed;
    // Ordering keeps positions a permutation of 0..width-1 in every level.
    layout.OrderLevelsByMeanPosition();
    for (int l = 0; l <= L; ++l) {
      std::vector<int> places;
      for (int v : layout.GetLevelOrder().members[l]) places.push_back(layout.GetPosition(v));
      std::sort(places.begin(), places.end());
      for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], static_cast<int>(i)) << "seed " << seed;
    }
  }
}
