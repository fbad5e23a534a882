// The crossing-reduction search: its moves, its level draw, its stop rules and
// its result, with a stopped clock and an iteration budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkLayoutFixtures.h"
#include "core/layout/NetworkLayout.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

class NetworkLayoutSearchTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockForTesting([this] { return now; });
  }
  void TearDown() override { platform::SetClockForTesting({}); }

  long long now = 0;
};

// A random network after the mean-position ordering.
CNetworkLayout Ordered(unsigned seed, int n) {
  CNetworkLayout layout = RandomLevelled(seed, n);
  layout.OrderLevelsByMeanPosition();
  return layout;
}

// Six nodes 1..6 in level 1, at positions 0..5.
CNetworkLayout WideLevel() {
  std::vector<std::vector<int>> successors{{1, 2, 3, 4, 5, 6}, {7}, {7}, {7}, {7}, {7}, {7}, {}};
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(8, {0, 1, 1, 1, 1, 1, 1, 2}, successors));
  return layout;
}

}  // namespace

struct MoveCase {
  int p;                   // position of the moved node (the block's first)
  int t;                   // target
  int size;                // of the block
  std::vector<int> order;  // nodes by position afterwards (node = 1 + its old position)
};

class NetworkLayoutMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(NetworkLayoutMoveTest, ShiftsTheNodesBetweenBlockAndTarget) {
  const MoveCase& c = GetParam();
  for (bool asBlock : {true, false}) {
    if (!asBlock && c.size != 1) continue;
    CNetworkLayout layout = WideLevel();
    if (asBlock)
      layout.MoveBlock(1 + c.p, c.t, c.size);
    else
      layout.MoveNode(1 + c.p, c.t);
    std::vector<int> order(6);
    for (int v = 1; v <= 6; ++v) order[layout.GetPosition(v)] = v;
    EXPECT_EQ(order, c.order) << (asBlock ? "MoveBlock" : "MoveNode");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkLayoutMoveTest,
                         testing::Values(MoveCase{4, 1, 1, {1, 5, 2, 3, 4, 6}},   // t < p
                                         MoveCase{1, 4, 1, {1, 3, 4, 5, 2, 6}},   // t > p
                                         MoveCase{3, 0, 2, {4, 5, 1, 2, 3, 6}},   // block to the front
                                         MoveCase{1, 5, 2, {1, 4, 5, 6, 2, 3}},   // its last node to t
                                         MoveCase{2, 1, 3, {1, 3, 4, 5, 2, 6}},   // past one node
                                         MoveCase{0, 4, 3, {4, 5, 1, 2, 3, 6}},   // last node to 4
                                         MoveCase{0, 2, 2, {3, 1, 2, 4, 5, 6}}),  // next to it
                         [](const testing::TestParamInfo<MoveCase>& info) {
                           return "p" + std::to_string(info.param.p) + "t" + std::to_string(info.param.t) + "size" +
                                  std::to_string(info.param.size);
                         });

TEST_F(NetworkLayoutSearchTest, WithoutCrossingsItReturnsAtOnceAfterSeeding) {
  platform::SeedRand(0);
  const int firstDraw = platform::Rand();
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(6, {0, 1, 1, 2, 2, 3}, {{1, 2}, {3}, {4}, {5}, {5}, {}}));
  platform::SeedRand(99);
  const CNetworkLayout::SearchResult result = layout.ReduceCrossingsBySearch(0);
  EXPECT_EQ(result.iterations, 0);
  EXPECT_EQ(platform::Rand(), firstDraw);
}

TEST_F(NetworkLayoutSearchTest, WithThreeLevelsTheMiddleLevelsAlternate) {
  // Levels 1 and 2 of width 2 with crossing arcs between them.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(6, {0, 1, 1, 2, 2, 3}, {{1, 2}, {4}, {3}, {5}, {5}, {}}));
  const std::vector<float> weights = layout.ComputeLevelWeights();
  ASSERT_EQ(weights.size(), 3u);
  std::vector<int> lastChosen(4, 0);
  platform::SeedRand(0);
  int previous = 0;
  for (int iteration = 1; iteration <= 50; ++iteration) {
    const int l = layout.DrawSearchLevel(weights, lastChosen);
    if (previous != 0) {
      EXPECT_NE(l, previous) << "iteration " << iteration;
    }
    lastChosen[l] = iteration;
    previous = l;
  }
}

TEST_F(NetworkLayoutSearchTest, ALevelDrawThatCannotChangeStopsRedrawing) {
  // Weights that always give level 1, chosen more recently than its neighbours.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(6, {0, 1, 1, 2, 2, 3}, {{1, 2}, {4}, {3}, {5}, {5}, {}}));
  EXPECT_EQ(layout.DrawSearchLevel({0.0f, 2.0f, 2.0f}, {0, 5, 0, 0}), 1);
}

TEST_F(NetworkLayoutSearchTest, AnIterationBudgetRepeatsExactlyAndKeepsTheBestTotal) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    CNetworkLayout first = Ordered(seed, 40 + seed);
    CNetworkLayout second = first;
    // Start from a worse order, so the search has work to do.
    std::vector<int> reversed = first.GetLevelOrder().position;
    for (int v = 0; v < first.GetNodeCount(); ++v)
      reversed[v] = first.GetLevelOrder().width[first.GetLevel(v)] - 1 - reversed[v];
    first.SetPositions(reversed);
    second.SetPositions(reversed);
    first.SetSearchIterationBudget(200);
    second.SetSearchIterationBudget(200);
    const CNetworkLayout::SearchResult a = first.ReduceCrossingsBySearch(0);
    const CNetworkLayout::SearchResult b = second.ReduceCrossingsBySearch(0);
    EXPECT_EQ(first.GetLevelOrder().position, second.GetLevelOrder().position) << "seed " << seed;
    EXPECT_EQ(a.iterations, b.iterations);
    ASSERT_GT(a.startTotal, 0) << "seed " << seed;
    EXPECT_EQ(a.iterations, 200) << "seed " << seed;
    const int L = first.GetLastLevel();
    EXPECT_EQ(first.CountCrossings(0, L), a.bestTotal) << "seed " << seed;
    EXPECT_EQ(BruteForceCrossings(first.GetNetwork(), first.GetLevelOrder().position), a.bestTotal);
    EXPECT_LE(a.bestTotal, a.startTotal) << "seed " << seed;
  }
}

TEST_F(NetworkLayoutSearchTest, TheTimeLimitCountsFromTheLayoutStartAndIsHeardWithinAnIteration) {
  CNetworkLayout layout = Ordered(5, 60);
  std::vector<int> reversed = layout.GetLevelOrder().position;
  for (int v = 0; v < layout.GetNodeCount(); ++v)
    reversed[v] = layout.GetLevelOrder().width[layout.GetLevel(v)] - 1 - reversed[v];
  layout.SetPositions(reversed);
  const long long start = layout.CountCrossings(0, layout.GetLastLevel());
  ASSERT_GT(start, 0);
  now = 1000;
  EXPECT_EQ(layout.ReduceCrossingsBySearch(500).iterations, 0);  // half a second already gone
  EXPECT_EQ(layout.GetLevelOrder().position, reversed);
  // The limit passes after the test that starts the first iteration: the
  // iteration ends before its first node's moves, uncounted, and every node
  // takes its best position.
  int readings = 0;
  platform::SetClockForTesting([&readings] { return readings++ == 0 ? 0LL : 500LL; });
  const CNetworkLayout::SearchResult result = layout.ReduceCrossingsBySearch(0);
  EXPECT_EQ(result.iterations, 0);
  EXPECT_EQ(readings, 2);
  EXPECT_EQ(result.startTotal, start);
  EXPECT_EQ(layout.CountCrossings(0, layout.GetLastLevel()), result.bestTotal);
}
