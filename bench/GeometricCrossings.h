#pragma once

#include <vector>

// Crossings of a drawing counted from its geometry, the same way for every
// drawing compared: each arc is a polyline between two activities, and two
// arcs count once per point where their polylines properly cross. Arcs with a
// common end never count.
struct DrawnPoint {
  double x;
  double y;
};

struct DrawnArc {
  int tail;
  int head;
  std::vector<DrawnPoint> points;  // at least two
};

long long CountGeometricCrossings(const std::vector<DrawnArc>& arcs);
