#include "workbench/computation/DensitySketch.h"

DensityShape ComputeDensityShape(int a, int c, int b, int width, int height) {
  const int W = width, H = height;
  const CPoint left(55, H - 30), right(W - 30, H - 30);
  DensityShape shape;
  if (a == b && a == c) {
    const int x0 = (W - 35) / 2;
    shape.lines = {{{x0, H - 30}, {x0, 5}}};
    shape.labels = {{"a = b = c", x0, true}};
  } else if (a == c && c < b) {
    shape.lines = {{left, {55, 15}}, {{55, 15}, right}};
    shape.labels = {{"a = c", 55, true}, {"b", W - 30, true}};
  } else if (a < c && c == b) {
    shape.lines = {{left, {W - 30, 15}}, {{W - 30, 15}, right}};
    shape.labels = {{"a", 55, true}, {"c = b", W - 30, true}};
  } else if (a < c && c < b) {
    // The peak sits between the foot points of a and b in proportion to c, so it never
    // leaves the triangle, however close c lies to a or to b.
    const int xc = static_cast<int>(static_cast<double>(c - a) / (b - a) * (W - 85) + 55);
    shape.lines = {{left, {xc, 15}}, {{xc, 15}, {xc, H - 30}}, {{xc, 15}, right}};
    shape.labels = {{"a", 55, true}, {"c", xc, false}, {"b", W - 30, true}};
  }
  return shape;
}
