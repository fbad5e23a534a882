/*
 * Counts the proper crossings among polyline arcs. Each pair of arcs without a common end is
 * tested, first by comparing bounding boxes and, where these overlap, by testing every segment of
 * one arc against every segment of the other with orientation signs.
 */
#include "bench/GeometricCrossings.h"

#include <algorithm>

namespace {

// The sign shows the side of line o→a on which b lies: positive is counterclockwise, zero means
// collinear.
double Cross(const DrawnPoint& o, const DrawnPoint& a, const DrawnPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// True when the segments cross at one point inside both; touching and
// collinear overlaps do not count.
bool SegmentsCross(const DrawnPoint& a, const DrawnPoint& b, const DrawnPoint& c, const DrawnPoint& d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  // Strict signs mean an end point lying on the other segment gives zero and does not count. For
  // (0,0)-(2,2) against (0,2)-(2,0), d1 = -4, d2 = 4, d3 = 4 and d4 = -4, which is one crossing.
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

struct Box {
  double left, right, bottom, top;
};

Box BoundsOf(const std::vector<DrawnPoint>& points) {
  // Requires at least one point, which the two-point rule for arcs ensures.
  Box box{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const DrawnPoint& p : points) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.bottom = std::min(box.bottom, p.y);
    box.top = std::max(box.top, p.y);
  }
  return box;
}

}  // namespace

long long CountGeometricCrossings(const std::vector<DrawnArc>& arcs) {
  std::vector<Box> boxes;
  for (const DrawnArc& arc : arcs) boxes.push_back(BoundsOf(arc.points));
  long long crossings = 0;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    for (std::size_t j = i + 1; j < arcs.size(); ++j) {
      const DrawnArc& a = arcs[i];
      const DrawnArc& b = arcs[j];
      if (a.tail == b.tail || a.tail == b.head || a.head == b.tail || a.head == b.head) continue;
      // Arcs whose boxes are apart cannot cross, so their segment pairs are skipped.
      if (boxes[i].right < boxes[j].left || boxes[j].right < boxes[i].left || boxes[i].top < boxes[j].bottom ||
          boxes[j].top < boxes[i].bottom)
        continue;
      for (std::size_t s = 0; s + 1 < a.points.size(); ++s)
        for (std::size_t t = 0; t + 1 < b.points.size(); ++t)
          if (SegmentsCross(a.points[s], a.points[s + 1], b.points[t], b.points[t + 1])) ++crossings;
    }
  }
  return crossings;
}
