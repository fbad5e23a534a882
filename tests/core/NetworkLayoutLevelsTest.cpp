// Levels and dummy nodes of the network layout, on hand-made networks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkLayoutFixtures.h"
#include "ProjectFixtures.h"
#include "core/layout/NetworkLayout.h"

namespace {

// Loads the network and runs the levelling phases up to the level structures.
CNetworkLayout Levelled(const std::vector<std::vector<int>>& successors, bool promote = true) {
  CNetworkLayout layout;
  layout.LoadNetwork(static_cast<int>(successors.size()), successors, PredecessorsOf(successors));
  EXPECT_TRUE(layout.AssignLevels());
  if (promote) layout.PromoteLevels();
  layout.InsertDummyNodes();
  layout.BuildLevelStructures();
  return layout;
}

std::vector<int> Levels(const CNetworkLayout& layout) { return layout.GetNetwork().level; }

}  // namespace

TEST(NetworkLayoutLevelsTest, TwoDummiesAndAChainGetConsecutiveLevels) {
  const CNetworkLayout empty = Levelled({{1}, {}});
  EXPECT_EQ(empty.GetLastLevel(), 1);
  EXPECT_EQ(empty.GetNodeCount(), 2);
  EXPECT_EQ(empty.GetDummyCount(), 0);

  const CNetworkLayout chain = Levelled({{1}, {2}, {3}, {}});
  EXPECT_EQ(Levels(chain), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(chain.GetLevelOrder().width, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(chain.GetMaxPosition(), 0);
}

TEST(NetworkLayoutLevelsTest, LevelIsTheLongestPathFromTheStart) {
  // 0 -> 1 -> 2 -> 3 -> 5 and 0 -> 4 -> 3: node 3 waits for its deeper predecessor.
  const CNetworkLayout layout = Levelled({{1, 4}, {2}, {3}, {5}, {3}, {}}, false);
  EXPECT_EQ(Levels(layout)[3], 3);
  EXPECT_EQ(Levels(layout)[4], 1);
  EXPECT_EQ(layout.GetLastLevel(), 4);
}

struct PromotionCase {
  const char* name;
  std::vector<std::vector<int>> successors;  // a chain 1..6 at levels 1..6 and node 7 beside it
  int levelBefore;                           // of node 7
  int levelAfter;
};

void PrintTo(const PromotionCase& c, std::ostream* out) { *out << c.name; }

class NetworkLayoutPromotionTest : public testing::TestWithParam<PromotionCase> {};

TEST_P(NetworkLayoutPromotionTest, MovesOneLevelBeforeTheNearestSuccessor) {
  const PromotionCase& c = GetParam();
  CNetworkLayout layout;
  layout.LoadNetwork(static_cast<int>(c.successors.size()), c.successors, PredecessorsOf(c.successors));
  ASSERT_TRUE(layout.AssignLevels());
  const int lastLevel = layout.GetLastLevel();
  EXPECT_EQ(Levels(layout)[7], c.levelBefore);
  layout.PromoteLevels();
  EXPECT_EQ(Levels(layout)[7], c.levelAfter);
  EXPECT_EQ(layout.GetLastLevel(), lastLevel);
  for (int v = 0; v < 7; ++v) EXPECT_EQ(Levels(layout)[v], v) << v;
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkLayoutPromotionTest,
                         testing::Values(
                             // One predecessor, successors at levels 4 and 6: gap 2, moves by 1.
                             PromotionCase{"moves", {{1}, {2, 7}, {3}, {4}, {5}, {6}, {8}, {4, 6}, {}}, 2, 3},
                             // Two predecessors (1 and 8), two successors: not strictly more, stays.
                             PromotionCase{"equal", {{1, 8}, {2, 7}, {3}, {4}, {5}, {6}, {9}, {4, 6}, {7}, {}}, 2, 2},
                             // A successor of the dummy start is at level 1 and never moves.
                             PromotionCase{"levelOne", {{1, 7}, {2}, {3}, {4}, {5}, {6}, {8}, {4, 6}, {}}, 1, 1},
                             // One predecessor and only the dummy end after it: not more, stays.
                             PromotionCase{"beforeEnd", {{1}, {2, 7}, {3}, {4}, {5}, {6}, {8}, {8}, {}}, 2, 2}),
                         [](const testing::TestParamInfo<PromotionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(NetworkLayoutLevelsTest, LongArcsBecomeDummyChainsInListOrder) {
  // Chain 0..6 at levels 0..6; node 1 also has arcs to 4 (two dummies) and 5
  // (three), the first listed before its chain successor 2.
  const CNetworkLayout layout = Levelled({{1}, {4, 2, 5}, {3}, {4}, {5}, {6}, {}});
  EXPECT_EQ(layout.GetDummyCount(), 5);
  EXPECT_EQ(layout.GetNodeCount(), 12);
  EXPECT_EQ(Levels(layout), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 2, 3, 2, 3, 4}));
  EXPECT_EQ(layout.GetSuccessors(1), (std::vector<int>{7, 2, 9}));
  EXPECT_EQ(layout.GetSuccessors(7), std::vector<int>{8});
  EXPECT_EQ(layout.GetSuccessors(8), std::vector<int>{4});
  EXPECT_EQ(layout.GetPredecessors(7), std::vector<int>{1});
  EXPECT_EQ(layout.GetPredecessors(8), std::vector<int>{7});
  EXPECT_EQ(layout.GetPredecessors(4), (std::vector<int>{8, 3}));
  EXPECT_EQ(layout.GetSuccessors(11), std::vector<int>{5});
  EXPECT_EQ(layout.GetPredecessors(5), (std::vector<int>{11, 4}));
  // Activities come first in each level, then dummies, each in index order.
  EXPECT_EQ(layout.GetLevelOrder().members[2], (std::vector<int>{2, 7, 9}));
  EXPECT_EQ(layout.GetLevelOrder().arcsPerLevel, (std::vector<int>{1, 3, 3, 3, 2, 0}));
}

TEST(NetworkLayoutLevelsTest, AnArcIntoTheDummyEndIsNeverSplit) {
  const CNetworkLayout layout = Levelled({{1}, {2, 4}, {3}, {4}, {}});
  EXPECT_EQ(layout.GetLastLevel(), 4);
  EXPECT_EQ(layout.GetDummyCount(), 0);
  EXPECT_EQ(layout.GetSuccessors(1), (std::vector<int>{2, 4}));
  EXPECT_EQ(layout.GetLevelOrder().arcsPerLevel, (std::vector<int>{1, 1, 1, 0}));
}

TEST(NetworkLayoutLevelsTest, RandomNetworksGetOneLevelArcsCountedPerLevel) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<std::vector<int>> successors = RandomLayoutNetwork(seed, 4 + seed % 30);
    const CNetworkLayout layout = Levelled(successors);
    const LayeredNetwork& network = layout.GetNetwork();
    std::vector<int> arcs(network.L, 0);
    for (int v = 0; v < network.N; ++v) {
      for (int s : network.successors[v]) {
        if (s == network.n - 1) {
          EXPECT_LT(network.level[v], network.L) << "seed " << seed;
          continue;
        }
        EXPECT_EQ(network.level[s], network.level[v] + 1) << "seed " << seed << " arc " << v << "->" << s;
        ++arcs[network.level[v]];
      }
      if (v >= network.n) {
        EXPECT_EQ(network.successors[v].size(), 1u);
        EXPECT_EQ(network.predecessors[v].size(), 1u);
      }
    }
    EXPECT_EQ(layout.GetLevelOrder().arcsPerLevel, arcs) << "seed " << seed;
    EXPECT_EQ(layout.GetLevelOrder().width[0], 1);
    EXPECT_EQ(layout.GetLevelOrder().width[network.L], 1);
  }
}

TEST(NetworkLayoutLevelsTest, DiamondLadderIsLevelledOnce) {
  // 80 diamonds in a row: walking a node again from each predecessor would
  // walk 2^80 paths.
  const int diamonds = 80;
  std::vector<std::vector<int>> successors{{}};
  for (int d = 0; d < diamonds; ++d) {
    const int top = static_cast<int>(successors.size()) - 1;  // the diamond's first node
    successors[top] = {top + 1, top + 2};
    successors.push_back({top + 3});
    successors.push_back({top + 3});
    successors.push_back({});
  }
  successors.back() = {static_cast<int>(successors.size())};
  successors.push_back({});
  const CNetworkLayout layout = Levelled(successors);
  EXPECT_EQ(layout.GetLastLevel(), 2 * diamonds + 1);
}

TEST(NetworkLayoutLevelsTest, AnUnlevelledNodeLeavesAnEmptyLayout) {
  // Node 2 has no predecessor; nodes 1 and 2 of the second network form a
  // cycle; node 3 of the third leads nowhere and lies beyond the dummy end.
  for (const auto& successors :
       {std::vector<std::vector<int>>{{1}, {3}, {3}, {}}, std::vector<std::vector<int>>{{1}, {2, 3}, {1}, {}},
        std::vector<std::vector<int>>{{1}, {2, 4}, {3}, {}, {}}}) {
    CNetworkLayout layout;
    layout.LoadNetwork(static_cast<int>(successors.size()), successors, PredecessorsOf(successors));
    EXPECT_FALSE(layout.AssignLevels());
  }
  const auto project = MakeProject({0, 1, 1, 0}, {{1}, {3}, {3}, {}});
  CNetworkLayout layout;
  layout.LayoutNetwork(*project);
  EXPECT_TRUE(layout.IsEmpty());
  EXPECT_EQ(layout.GetNodeCount(), 0);
}
