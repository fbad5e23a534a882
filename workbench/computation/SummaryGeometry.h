#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "workbench/computation/SummaryRuns.h"
#include "workbench/computation/TextMeasure.h"

// The layout of the performance summary in a client rectangle, in device
// pixels (int divisions truncate). The time axis runs along y = yA from x = 50
// to xE; its dotted piece from dottedFrom to dottedTo marks the break before
// the scale, which starts at x0. Each row is P pixels above the one below;
// A, B and C are the leader's parts of a row and D the glyph radius.
struct SummaryGeometry {
  int th = 0;  // title height
  int yA = 0, xE = 0, yT = 0;
  int L = 0, dottedFrom = 0, dottedTo = 0, x0 = 0;
  int axisFontTenths = 0;
  int r = 0, A = 0, B = 0, C = 0, P = 0, D = 0;
  int W = 0;  // usable axis width
  int tick = 0, lo = 0, hi = 0;
  double scale = 0;
  int labelFontTenths = 0;

  // Where makespan m stands on the axis.
  int X(int makespan) const;
};

constexpr int kSummaryTitleTenths = 130;
constexpr int kSummaryValueTenths = 70;
extern const char* const kSummaryTitle;

// The layout for the sorted records (at least one). In a client too small for
// rows, the row size r is 0 and every row lies on the axis.
SummaryGeometry ComputeSummaryGeometry(const CRect& client, const std::vector<AlgorithmResult>& records,
                                       const TextMeasure& measure);

// Scheme, direction and rule words of a record; empty for an unknown code.
std::array<std::string, 3> MakeSummaryLabels(const AlgorithmResult& result);
