#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// The sketch of a triangular duration density with minimum a, most likely c
// and maximum b in a W x H area: the axes, "p(x)", and the triangle (or the
// single spike of a = c = b) with its labels under the horizontal axis.

struct DensityLine {
  CPoint from, to;
};

struct DensityLabel {
  std::string text;
  int x;  // the centre of the label, or its left edge when not centred
  bool centred;
};

struct DensityShape {
  std::vector<DensityLine> lines;
  std::vector<DensityLabel> labels;  // every label's top lies at H - 27
};

// Nothing for values outside a <= c <= b.
DensityShape ComputeDensityShape(int a, int c, int b, int width, int height);
