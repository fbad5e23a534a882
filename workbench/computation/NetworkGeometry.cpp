#include "workbench/computation/NetworkGeometry.h"

#include <algorithm>

namespace {

// Pixels that a straight arc keeps clear of a neighbouring box, beyond half a box.
constexpr int kClearance = 4;

// Only a line that runs left to right has a slope; with columns narrower than
// the boxes a line can run the other way.
bool RunsRight(CPoint p, CPoint q) { return q.x > p.x; }

double Slope(CPoint p, CPoint q) { return (static_cast<double>(q.y) - p.y) / (static_cast<double>(q.x) - p.x); }

// The y of the line through p and q at x; the line runs right.
double LineY(CPoint p, CPoint q, int x) { return p.y + (static_cast<double>(x) - p.x) * Slope(p, q); }

// The nearest activities of a dummy's level on either side of it; -1 for none.
struct Neighbours {
  int above = -1;
  int below = -1;
};

Neighbours NeighboursOf(const LaidOutNetwork& laidOut, int dummy) {
  Neighbours result;
  const int level = laidOut.network.level[dummy];
  const int position = laidOut.coordinate[dummy];
  for (int v = 1; v < laidOut.network.n - 1; ++v) {
    if (laidOut.network.level[v] != level) continue;
    const int p = laidOut.coordinate[v];
    if (p < position && (result.above == -1 || p > laidOut.coordinate[result.above])) result.above = v;
    if (p > position && (result.below == -1 || p < laidOut.coordinate[result.below])) result.below = v;
  }
  return result;
}

}  // namespace

NetworkGeometry ComputeNetworkGeometry(const LaidOutNetwork& laidOut, const std::vector<BoxLabelExtents>& labels,
                                       const DrawingArea& area) {
  NetworkGeometry geometry;
  const int n = laidOut.network.n;
  const int nodeCount = laidOut.network.N;
  if (nodeCount <= 2 || laidOut.network.L <= 0 || static_cast<int>(labels.size()) < n - 2) return geometry;

  const float rowSpacing =
      std::min(static_cast<float>(area.height - 2 * area.topMargin) / static_cast<float>(laidOut.maxCoordinate + 1),
               static_cast<float>(2 * area.textHeight + 3));
  const float columnSpacing =
      static_cast<float>(area.width - 2 * area.leftMargin) / static_cast<float>(laidOut.network.L);
  auto centreX = [&](int v) { return static_cast<int>(laidOut.network.level[v] * columnSpacing + area.leftMargin); };
  auto rowTop = [&](int v) { return static_cast<int>(laidOut.coordinate[v] * rowSpacing + area.topMargin); };

  geometry.inPoints.assign(nodeCount, CPoint());
  geometry.outPoints.assign(nodeCount, CPoint());
  int halfWidth = 0;   // the widest box's half width
  int halfHeight = 0;  // half the text height of the last box
  for (int i = 1; i <= n - 2; ++i) {
    const BoxLabelExtents& extents = labels[i - 1];
    const int boxWidth = std::max(extents.label1.cx, extents.label2.cx);
    const int textHeight = extents.label1.cy + extents.label2.cy;
    const int cx = centreX(i);
    const int ry = rowTop(i);
    ActivityBox box;
    box.rect = CRect(cx - boxWidth / 2 - 3, ry - 3, cx + boxWidth / 2 + 3, ry + textHeight + 3);
    box.label1 = CPoint(cx - extents.label1.cx / 2, ry);
    box.label2 = CPoint(cx - extents.label2.cx / 2, ry + extents.label1.cy);
    geometry.boxes.push_back(box);
    geometry.outPoints[i] = CPoint(box.rect.right, box.rect.bottom - 3 - textHeight / 2);
    geometry.inPoints[i] = CPoint(box.rect.left, box.rect.top + textHeight / 2 + 3);
    halfWidth = std::max(halfWidth, boxWidth / 2);
    halfHeight = textHeight / 2;
  }

  // First placement: a horizontal segment as wide as the widest box, at the
  // middle height of the dummy's row. A dummy level with one of its ends keeps it.
  std::vector<bool> done(nodeCount, false);
  for (int d = n; d < nodeCount; ++d) {
    const int y = rowTop(d) + halfHeight;
    geometry.inPoints[d] = CPoint(centreX(d) - halfWidth, y);
    geometry.outPoints[d] = CPoint(geometry.inPoints[d].x + 2 * halfWidth, y);
    const int p = laidOut.network.predecessors[d][0];
    const int s = laidOut.network.successors[d][0];
    done[d] = laidOut.coordinate[d] == laidOut.coordinate[p] || laidOut.coordinate[d] == laidOut.coordinate[s];
  }

  const int margin = halfHeight + kClearance;
  for (int d = n; d < nodeCount; ++d) {
    if (done[d]) continue;
    const int p = laidOut.network.predecessors[d][0];
    const int s = laidOut.network.successors[d][0];
    const CPoint a = geometry.outPoints[p];
    const CPoint b = geometry.inPoints[s];
    const Neighbours near = NeighboursOf(laidOut, d);
    const CPoint* aboveIn = near.above >= 0 ? &geometry.inPoints[near.above] : nullptr;
    const CPoint* aboveOut = near.above >= 0 ? &geometry.outPoints[near.above] : nullptr;
    const CPoint* belowIn = near.below >= 0 ? &geometry.inPoints[near.below] : nullptr;
    const CPoint* belowOut = near.below >= 0 ? &geometry.outPoints[near.below] : nullptr;

    // One straight line from p to s, when it clears both neighbours.
    if (p < n && s < n && RunsRight(a, b)) {
      auto y = [&](const CPoint* at) { return LineY(a, b, at->x); };
      bool clear;
      if (laidOut.coordinate[s] < laidOut.coordinate[p]) {
        clear = (!belowIn || y(belowIn) < belowIn->y - margin) && (!aboveOut || y(aboveOut) > aboveOut->y + margin);
      } else {
        clear = (!aboveIn || y(aboveIn) > aboveIn->y + margin) && (!belowOut || y(belowOut) < belowOut->y - margin);
      }
      if (clear) {
        geometry.inPoints[d] = a;
        geometry.outPoints[d] = b;
        continue;
      }
    }

    // Otherwise the arcs may bend at the centre of the dummy's column.
    const CPoint c(centreX(d), rowTop(d) + halfHeight);
    if (!RunsRight(a, c) || !RunsRight(c, b)) continue;
    const double m1 = Slope(a, c);
    const double m2 = Slope(c, b);
    bool keepSegment = (m1 > 0 && m2 < 0) || (m1 < 0 && m2 > 0);
    if (!keepSegment && m1 >= 0) {
      keepSegment = (aboveIn && LineY(a, c, aboveIn->x) < aboveIn->y + margin) ||
                    (belowOut && LineY(c, b, belowOut->x) > belowOut->y - margin);
    }
    if (!keepSegment && m1 <= 0) {
      keepSegment = (belowIn && LineY(a, c, belowIn->x) > belowIn->y - margin) ||
                    (aboveOut && LineY(c, b, aboveOut->x) < aboveOut->y + margin);
    }
    if (!keepSegment) {
      geometry.inPoints[d] = c;
      geometry.outPoints[d] = c;
    }
  }

  for (int d = n; d < nodeCount; ++d) geometry.dummies.push_back({geometry.inPoints[d], geometry.outPoints[d]});
  for (int v = 1; v < nodeCount; ++v) {
    for (int s : laidOut.network.successors[v]) {
      if (s != n - 1) geometry.arcs.push_back({geometry.outPoints[v], geometry.inPoints[s]});
    }
  }
  return geometry;
}
