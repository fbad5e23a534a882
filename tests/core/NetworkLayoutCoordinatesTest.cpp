// Coordinate assignment: untangling of dummy chains, medians, conflict marks,
// alignment, the choice of the reference layout and the final coordinates.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "NetworkLayoutFixtures.h"
#include "ProjectFixtures.h"
#include "core/layout/NetworkLayout.h"
#include "platform/Clock.h"

namespace {

class NetworkLayoutCoordinatesTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockForTesting([] { return 0LL; });
  }
  void TearDown() override { platform::SetClockForTesting({}); }
};

// Inner segments (dummy to dummy) whose ends lie in opposite order.
int InnerSegmentCrossings(const CNetworkLayout& layout) {
  const LayeredNetwork& network = layout.GetNetwork();
  const auto& pos = layout.GetLevelOrder().position;
  int crossings = 0;
  for (int a = network.n; a < network.N; ++a) {
    for (int b = a + 1; b < network.N; ++b) {
      const int sa = network.successors[a][0], sb = network.successors[b][0];
      if (network.level[a] != network.level[b] || sa < network.n || sb < network.n) continue;
      if ((pos[a] - pos[b]) * (pos[sa] - pos[sb]) < 0) ++crossings;
    }
  }
  return crossings;
}

// The compaction as plainly written: a block is placed by placing, first, by
// recursion, the block beside each of its members.
struct PlainCompaction {
  const CNetworkLayout& layout;
  const CNetworkLayout::Alignment& alignment;
  bool left;
  std::vector<int> x, sink, shift;

  static constexpr int kNoShift = std::numeric_limits<int>::max();

  PlainCompaction(const CNetworkLayout& layout, const CNetworkLayout::Alignment& alignment, bool left)
      : layout(layout), alignment(alignment), left(left) {
    const int N = layout.GetNodeCount();
    x.assign(N, CNetworkLayout::kUndefined);
    shift.assign(N, kNoShift);
    for (int v = 0; v < N; ++v) sink.push_back(v);
    for (int v = 0; v < N; ++v)
      if (alignment.root[v] == v) PlaceBlock(v);
    for (int v = 0; v < N; ++v)
      if (alignment.root[v] == v && shift[sink[v]] != kNoShift) x[v] += left ? shift[sink[v]] : -shift[sink[v]];
    for (int v = 0; v < N; ++v) x[v] = x[alignment.root[v]];
  }

  void PlaceBlock(int v) {
    if (x[v] != CNetworkLayout::kUndefined) return;
    x[v] = 0;
    int w = v;
    do {
      const std::vector<int>& members = layout.GetLevelOrder().members[layout.GetLevel(w)];
      const int neighbour = layout.GetPosition(w) + (left ? -1 : 1);
      if (neighbour >= 0 && neighbour < static_cast<int>(members.size())) {
        const int u = alignment.root[members[neighbour]];
        PlaceBlock(u);
        if (sink[v] == v) sink[v] = sink[u];
        if (sink[v] != sink[u])
          shift[sink[u]] = std::min(shift[sink[u]], left ? x[v] - x[u] - 1 : x[u] - x[v] - 1);
        else
          x[v] = left ? std::max(x[v], x[u] + 1) : std::min(x[v], x[u] - 1);
      }
      w = alignment.align[w];
    } while (w != v);
  }
};

// The coordinate assignment with the plain compaction: the layout's own
// untangling, medians, conflict marks, alignments and combination of the four
// candidates, then two units between neighbours and the smallest at 0.
std::vector<int> PlainCoordinates(CNetworkLayout layout) {
  const int L = layout.GetLastLevel();
  if (layout.GetMaxPosition() == 0) return layout.GetLevelOrder().position;
  if (layout.GetDummyCount() > 0) layout.UntangleInnerSegments();
  const CNetworkLayout::Medians medians = layout.ComputeMedians();
  const CNetworkLayout::ConflictMarks marks = layout.MarkTypeOneConflicts();
  for (int l = 0; l <= L; ++l) layout.RebuildMembers(l);
  std::array<std::vector<int>, 4> x;
  for (int r = 0; r < 4; ++r) {
    const bool topDown = r < 2;
    const CNetworkLayout::Alignment alignment = layout.AlignVertically(
        topDown ? medians.upper : medians.lower, topDown ? marks.upper : marks.lower, r % 2 == 0, topDown);
    x[r] = PlainCompaction(layout, alignment, r % 2 == 0).x;
  }
  std::vector<int> coordinate = layout.CombineCandidates(x);
  for (int l = 0; l <= L; ++l) {
    const std::vector<int>& members = layout.GetLevelOrder().members[l];
    for (std::size_t i = 1; i < members.size(); ++i)
      coordinate[members[i]] = std::max(coordinate[members[i]], coordinate[members[i - 1]] + 2);
  }
  const int smallest = *std::min_element(coordinate.begin(), coordinate.end());
  for (int& value : coordinate) value -= smallest;
  return coordinate;
}

}  // namespace

TEST_F(NetworkLayoutCoordinatesTest, OneNodePerLevelLeavesEveryPositionZero) {
  const auto project = MakeProject({0, 1, 2, 3, 0}, {{1}, {2}, {3}, {4}, {}});
  CNetworkLayout layout;
  layout.LayoutNetwork(*project);
  ASSERT_FALSE(layout.IsEmpty());
  for (int v = 0; v < layout.GetNodeCount(); ++v) EXPECT_EQ(layout.GetCoordinate(v), 0);
  EXPECT_EQ(layout.GetMaxCoordinate(), 0);
}

TEST_F(NetworkLayoutCoordinatesTest, TheDummiesOfALongArcShareOneCoordinate) {
  // Chain 0..5 and the arc 1 -> 4 over dummies 6 and 7.
  const auto project = MakeProject({0, 1, 1, 1, 1, 0}, {{1}, {2, 4}, {3}, {4}, {5}, {}});
  CNetworkLayout layout;
  layout.LayoutNetwork(*project);
  ASSERT_EQ(layout.GetDummyCount(), 2);
  EXPECT_EQ(layout.GetCoordinate(6), layout.GetCoordinate(7));
  EXPECT_NE(layout.GetCoordinate(6), layout.GetCoordinate(2));
  EXPECT_EQ(layout.GetCoordinate(1), layout.GetCoordinate(4));  // both ends stand between their two paths
}

TEST_F(NetworkLayoutCoordinatesTest, CrossingDummyChainsAreUntangled) {
  // Activities 1, 2 (level 1) and 3, 4 (level 5); chains 1-6-7-8-4 and
  // 2-9-10-11-3 whose inner segments cross between levels 2 and 3.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(6, {0, 1, 1, 5, 5, 6, 2, 3, 4, 2, 3, 4},
                                       {{1, 2}, {6}, {9}, {5}, {5}, {}, {7}, {8}, {4}, {10}, {11}, {3}}));
  layout.SetPositions({0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0});
  ASSERT_EQ(InnerSegmentCrossings(layout), 1);
  const int before = layout.CountCrossings(0, layout.GetLastLevel());
  layout.UntangleInnerSegments();
  EXPECT_EQ(InnerSegmentCrossings(layout), 0);
  EXPECT_LE(layout.CountCrossings(0, layout.GetLastLevel()), before);
  // The member lists follow the exchanged positions.
  for (int l = 0; l <= layout.GetLastLevel(); ++l) {
    const auto& members = layout.GetLevelOrder().members[l];
    for (std::size_t p = 0; p < members.size(); ++p) EXPECT_EQ(layout.GetPosition(members[p]), static_cast<int>(p));
  }
}

TEST_F(NetworkLayoutCoordinatesTest, MediansOfOddAndEvenNeighbourCounts) {
  // Level 1: 1..4; level 2: 5 (from 1, 2, 4), 6 (from 3, 1), 7 (from all four);
  // 5 leads to 8 and to the end, 6 and 7 to 8; end 9 at level 4.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(10, {0, 1, 1, 1, 1, 2, 2, 2, 3, 4},
                                       {{1, 2, 3, 4}, {5, 6, 7}, {5, 7}, {6, 7}, {5, 7}, {8, 9}, {8}, {8}, {9}, {}}));
  layout.SetPositions({0, 3, 2, 1, 0, 0, 1, 2, 0, 0});  // level 1 in the order 4, 3, 2, 1
  const CNetworkLayout::Medians medians = layout.ComputeMedians();
  EXPECT_EQ(medians.upper[5], std::vector<int>{2});       // 4 (0), 2 (2), 1 (3): the middle one
  EXPECT_EQ(medians.upper[6], (std::vector<int>{3, 1}));  // in position order
  EXPECT_EQ(medians.upper[7], (std::vector<int>{3, 2}));  // positions 1 and 2 of 0..3
  EXPECT_EQ(medians.lower[5], std::vector<int>{8});       // the dummy end is left out
  EXPECT_EQ(medians.lower[1], std::vector<int>{6});       // 5 (0), 6 (1), 7 (2)
  EXPECT_TRUE(medians.upper[0].empty());
  EXPECT_TRUE(medians.lower[8].empty());
}

TEST_F(NetworkLayoutCoordinatesTest, AMarkedTypeOneConflictIsNeverAligned) {
  // Activities 1, 2 (level 1), 3 (level 2), 4 (level 3), 5 (level 4); the
  // chain 1-7-8-5 has an inner segment 7-8 that the arc 3-4 crosses.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(
      MakeLayered(7, {0, 1, 1, 2, 3, 4, 5, 2, 3}, {{1, 2}, {7}, {3}, {4}, {5}, {6}, {}, {8}, {5}}));
  layout.SetPositions({0, 0, 1, 1, 0, 0, 0, 0, 1});
  const CNetworkLayout::ConflictMarks marks = layout.MarkTypeOneConflicts();
  EXPECT_EQ(marks.upper[4], std::vector<int>{3});
  EXPECT_EQ(marks.lower[3], std::vector<int>{4});
  EXPECT_TRUE(marks.upper[8].empty());
  const CNetworkLayout::Medians medians = layout.ComputeMedians();
  ASSERT_EQ(medians.upper[4], std::vector<int>{3});
  for (bool leftToRight : {true, false}) {
    const CNetworkLayout::Alignment up = layout.AlignVertically(medians.upper, marks.upper, leftToRight, true);
    EXPECT_NE(up.root[4], up.root[3]);
    EXPECT_EQ(up.root[8], up.root[7]);  // the inner segment is aligned
    const CNetworkLayout::Alignment down = layout.AlignVertically(medians.lower, marks.lower, leftToRight, false);
    EXPECT_NE(down.root[4], down.root[3]);
  }
}

TEST_F(NetworkLayoutCoordinatesTest, TheFirstNarrowestLayoutIsTheReferenceAndEqualWidthsStay) {
  // Level 0: node 0; level 1: nodes 1, 2; the end 3 at level 2 is not measured.
  CNetworkLayout layout;
  layout.SetLayeredNetwork(MakeLayered(4, {0, 1, 1, 2}, {{1, 2}, {3}, {3}, {}}));
  // Widths 2, 2, 3 and 4: layout 0 is the reference; layout 1 has its width
  // and stays; layout 2 moves its minimum to 0 (-3), layout 3 its maximum to 2
  // (-21). The same candidates beyond a million, as a level of a million nodes
  // gives, are aligned the same way.
  for (int offset : {0, 2000000}) {
    std::array<std::vector<int>, 4> x{std::vector<int>{0, 0, 2, 0}, std::vector<int>{10, 9, 11, 0},
                                      std::vector<int>{3, 3, 6, 0}, std::vector<int>{20, 19, 23, 0}};
    for (auto& candidate : x)
      for (int& value : candidate) value += offset;
    std::vector<int> combined = layout.CombineCandidates(x);
    for (int& value : combined) value -= 2 * offset;
    EXPECT_EQ(combined, (std::vector<int>{0, 0, 5, -3})) << "offset " << offset;
  }
}

TEST_F(NetworkLayoutCoordinatesTest, FinalCoordinatesStartAtZeroAndKeepTheLevelOrder) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const int n = 10 + static_cast<int>(seed) * 3;
    const std::vector<std::vector<int>> successors = RandomLayoutNetwork(seed, n);
    CNetworkLayout layout;
    layout.SetSearchIterationBudget(20);
    const auto project = MakeProject(std::vector<int>(n, 1), successors);
    layout.LayoutNetwork(*project);
    ASSERT_FALSE(layout.IsEmpty());
    const auto& pos = layout.GetLaidOutNetwork().coordinate;
    EXPECT_EQ(*std::min_element(pos.begin(), pos.end()), 0) << "seed " << seed;
    EXPECT_EQ(*std::max_element(pos.begin(), pos.end()), layout.GetMaxCoordinate()) << "seed " << seed;
    for (int l = 0; l <= layout.GetLastLevel(); ++l) {
      const auto& members = layout.GetLevelOrder().members[l];
      for (std::size_t i = 1; i < members.size(); ++i)
        EXPECT_GE(pos[members[i]] - pos[members[i - 1]], 2) << "seed " << seed << " level " << l;
    }
    // The same project laid out again gives the same drawing.
    CNetworkLayout again;
    again.SetSearchIterationBudget(20);
    again.LayoutNetwork(*project);
    EXPECT_EQ(again.GetLaidOutNetwork().coordinate, pos) << "seed " << seed;
    EXPECT_EQ(again.GetNetwork().successors, layout.GetNetwork().successors) << "seed " << seed;
  }
}

TEST_F(NetworkLayoutCoordinatesTest, EveryCoordinateIsThatOfThePlainCompaction) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const int n = 6 + static_cast<int>(seed % 120);
    CNetworkLayout layout = RandomLevelled(seed, n);
    layout.SetSearchIterationBudget(static_cast<int>(seed % 30));
    layout.OrderLevelsByMeanPosition();
    layout.ReduceCrossingsBySearch(0);
    layout.TransposeAllLevels();
    const std::vector<int> expected = PlainCoordinates(layout);
    layout.AssignCoordinates();
    EXPECT_EQ(layout.GetLaidOutNetwork().coordinate, expected) << "seed " << seed << ", n " << n;
  }
}

// The blocks of a level are placed one after the other, each after the block
// beside it: in a level of thousands of activities that chain is as long as
// the level is wide, and it must not take the call stack with it. Laid out on
// a thread of 256 KiB of stack (in a child process, so that an overflow ends
// only the child), a star of 5 000 activities gets its coordinates.
TEST_F(NetworkLayoutCoordinatesTest, AWideLevelIsPlacedWithinASmallStack) {
  constexpr int kWidth = 5000;
  std::vector<std::vector<int>> successors(kWidth + 2);
  for (int i = 1; i <= kWidth; ++i) {
    successors[0].push_back(i);
    successors[i].push_back(kWidth + 1);
  }
  const auto project = MakeProject(std::vector<int>(kWidth + 2, 1), successors);
  const std::string told = InChildProcess([&project] {
    struct Run {
      const CProject* project;
      std::string told;
    } run{project.get(), {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
          auto* run = static_cast<Run*>(argument);
          CNetworkLayout layout;
          layout.SetSearchIterationBudget(0);
          layout.LayoutNetwork(*run->project);
          const auto& coordinate = layout.GetLaidOutNetwork().coordinate;
          run->told = "max " + std::to_string(*std::max_element(coordinate.begin(), coordinate.end()));
          return nullptr;
        },
        &run);
    pthread_attr_destroy(&attributes);
    if (started != 0) return std::string("no thread");
    pthread_join(thread, nullptr);
    return run.told;
  });
  // Two units between neighbours: the widest level reaches 2 * (5000 - 1).
  EXPECT_EQ(told, "max 9998");
}
