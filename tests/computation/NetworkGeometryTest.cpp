#include <gtest/gtest.h>

#include <vector>

#include "workbench/computation/NetworkGeometry.h"

namespace {

struct Node {
  int level;
  int position;
};

// A laid-out network from its nodes and arcs; predecessors follow from the arcs.
LaidOutNetwork Network(int n, int lastLevel, const std::vector<Node>& nodes,
                       const std::vector<std::pair<int, int>>& arcs) {
  LaidOutNetwork laidOut;
  LayeredNetwork& network = laidOut.network;
  network.n = n;
  network.N = static_cast<int>(nodes.size());
  network.L = lastLevel;
  network.dummyCount = network.N - n;
  network.successors.resize(nodes.size());
  network.predecessors.resize(nodes.size());
  for (const Node& node : nodes) {
    network.level.push_back(node.level);
    laidOut.coordinate.push_back(node.position);
    laidOut.maxCoordinate = std::max(laidOut.maxCoordinate, node.position);
  }
  for (const auto& [from, to] : arcs) {
    network.successors[from].push_back(to);
    network.predecessors[to].push_back(from);
  }
  return laidOut;
}

// Every box 30 wide, two lines of 12: half width 15, half text height 12.
std::vector<BoxLabelExtents> Labels(int n) {
  return std::vector<BoxLabelExtents>(n - 2, BoxLabelExtents{CSize(30, 12), CSize(20, 12)});
}

}  // namespace

TEST(NetworkGeometry, BoxesSitOnTheirColumnAndRowWithTheirLabelsCentred) {
  // Columns 200 apart, rows at most 2 * 16 + 3 = 35 apart.
  const LaidOutNetwork network = Network(4, 2, {{0, 0}, {1, 0}, {1, 2}, {2, 0}}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
  const NetworkGeometry geometry = ComputeNetworkGeometry(network, Labels(4), {500, 400, 16});
  ASSERT_EQ(geometry.boxes.size(), 2u);
  EXPECT_EQ(geometry.boxes[0].rect, CRect(232, 47, 268, 77));
  EXPECT_EQ(geometry.boxes[0].label1, CPoint(235, 50));
  EXPECT_EQ(geometry.boxes[0].label2, CPoint(240, 62));
  EXPECT_EQ(geometry.boxes[1].rect, CRect(232, 117, 268, 147));
  EXPECT_EQ(geometry.inPoints[1], CPoint(232, 62));
  EXPECT_EQ(geometry.outPoints[1], CPoint(268, 62));
  // Arcs of the dummy start and into the dummy end are not drawn.
  EXPECT_TRUE(geometry.arcs.empty());
  EXPECT_TRUE(geometry.dummies.empty());

  // A low window shares its height among the rows instead.
  const NetworkGeometry low = ComputeNetworkGeometry(network, Labels(4), {500, 130, 16});
  EXPECT_EQ(low.boxes[1].rect.top, 50 + 2 * 30 / 3 - 3);
}

TEST(NetworkGeometry, TheTwoDummiesAloneHaveNothingToDraw) {
  const LaidOutNetwork network = Network(2, 1, {{0, 0}, {1, 0}}, {{0, 1}});
  const NetworkGeometry geometry = ComputeNetworkGeometry(network, {}, {500, 400, 16});
  EXPECT_TRUE(geometry.boxes.empty());
  EXPECT_TRUE(geometry.arcs.empty());
}

TEST(NetworkGeometry, ADummyAtTheHeightOfItsNeighbourKeepsASegmentAsWideAsTheWidestBox) {
  // 1 (level 1) -> dummy 4 (level 2) -> 2 (level 3), all in row 0.
  const LaidOutNetwork network =
      Network(4, 4, {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {2, 0}}, {{0, 1}, {1, 4}, {4, 2}, {2, 3}});
  const NetworkGeometry geometry = ComputeNetworkGeometry(network, Labels(4), {500, 400, 16});
  ASSERT_EQ(geometry.dummies.size(), 1u);
  EXPECT_EQ(geometry.dummies[0], (Segment{CPoint(235, 62), CPoint(265, 62)}));
  EXPECT_EQ(geometry.arcs,
            (std::vector<Segment>{{geometry.outPoints[1], CPoint(235, 62)}, {CPoint(265, 62), geometry.inPoints[2]}}));
}

TEST(NetworkGeometry, ALongArcIsOneStraightLineOnlyWhereItClearsTheNeighbouringBoxes) {
  // 1 (level 1, row 0) -> dummy 5 (level 2, row 4) -> 2 (level 3, row 8); activity 3
  // stands in level 2 above the dummy, in row 0 (clear of the line) or row 3 (in its way).
  const struct {
    int neighbourRow;
    bool straight;
  } cases[] = {{0, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.neighbourRow);
    const LaidOutNetwork network = Network(5, 4, {{0, 0}, {1, 0}, {3, 8}, {2, c.neighbourRow}, {4, 0}, {2, 4}},
                                           {{0, 1}, {0, 3}, {1, 5}, {5, 2}, {2, 4}, {3, 4}});
    const NetworkGeometry geometry = ComputeNetworkGeometry(network, Labels(5), {500, 1000, 16});
    const Segment straight{geometry.outPoints[1], geometry.inPoints[2]};
    const Segment level{CPoint(235, 50 + 4 * 35 + 12), CPoint(265, 50 + 4 * 35 + 12)};
    EXPECT_EQ(geometry.dummies[0], c.straight ? straight : level);
  }
}

TEST(NetworkGeometry, AChainBendsAtItsDummyWhereItRunsOnAndKeepsASegmentWhereItTurns) {
  // 1 (row 0) -> dummy 4 (row 2) -> dummy 5 -> 2: a chain of two dummies is never
  // one straight line; it runs on downwards, or turns back up at dummy 4.
  const struct {
    int secondDummyRow;
    int lastRow;
    bool bends;
  } cases[] = {{4, 6, true}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondDummyRow);
    const LaidOutNetwork network =
        Network(4, 5, {{0, 0}, {1, 0}, {4, c.lastRow}, {5, 0}, {2, 2}, {3, c.secondDummyRow}},
                {{0, 1}, {1, 4}, {4, 5}, {5, 2}, {2, 3}});
    const NetworkGeometry geometry = ComputeNetworkGeometry(network, Labels(4), {600, 1000, 16});
    const CPoint centre(250, 50 + 2 * 35 + 12);
    const Segment segment{CPoint(235, centre.y), CPoint(265, centre.y)};
    EXPECT_EQ(geometry.dummies[0], c.bends ? (Segment{centre, centre}) : segment);
  }
}

TEST(NetworkGeometry, ColumnsNarrowerThanTheBoxesKeepEveryDummyAsItsSegment) {
  // In a 120 x 120 client the columns are 5 pixels apart: lines run right to left.
  const LaidOutNetwork network =
      Network(5, 4, {{0, 0}, {1, 0}, {3, 8}, {2, 0}, {4, 0}, {2, 4}}, {{0, 1}, {0, 3}, {1, 5}, {5, 2}, {2, 4}, {3, 4}});
  const NetworkGeometry geometry = ComputeNetworkGeometry(network, Labels(5), {120, 120, 16});
  ASSERT_EQ(geometry.dummies.size(), 1u);
  EXPECT_EQ(geometry.dummies[0].to.x - geometry.dummies[0].from.x, 30);
  EXPECT_EQ(geometry.dummies[0].from.y, geometry.dummies[0].to.y);
  for (const ActivityBox& box : geometry.boxes) {
    EXPECT_GE(box.rect.left, 0);
    EXPECT_LE(box.rect.right, 120);
  }
}
