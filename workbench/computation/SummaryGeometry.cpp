#include "workbench/computation/SummaryGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/ConstructiveScheduleGenerator.h"

const char* const kSummaryTitle = "Algorithm performance summary";

int SummaryGeometry::X(int makespan) const { return x0 + static_cast<int>(std::floor((makespan - lo) * scale)); }

SummaryGeometry ComputeSummaryGeometry(const CRect& client, const std::vector<AlgorithmResult>& records,
                                       const TextMeasure& measure) {
  SummaryGeometry g;
  g.th = measure(kSummaryTitleTenths, kSummaryTitle).cy;
  g.yA = client.bottom - 50;
  g.xE = client.right - 50;
  g.yT = g.th + 50;
  g.L = static_cast<int>(std::ceil((g.xE - 60) * 0.1 * 0.25));
  g.dottedFrom = 50 + g.L;
  g.dottedTo = 50 + 3 * g.L;
  g.x0 = 50 + 4 * g.L;
  g.axisFontTenths = std::min({100, (100 * g.xE) / 700, (100 * g.yA) / 400});

  const int n = static_cast<int>(records.size());
  // Below the title height plus the margins the quotient is negative: no room
  // for rows at all, so every row lies on the axis.
  g.r = std::max(0, static_cast<int>(std::floor((g.yA - g.th) / (0.1 * n + 2.0 * (n + 1)))));
  g.A = static_cast<int>(std::floor(1.5 * g.r));
  g.B = static_cast<int>(std::floor(0.5 * g.r));
  g.C = static_cast<int>(std::floor(0.1 * g.r));
  g.P = g.A + g.B + g.C;
  g.D = g.P / 3;
  // A client narrower than the margins leaves no width, rather than an axis
  // that runs backwards.
  g.W = std::max(0, g.xE - g.x0 - 20);

  const int low = records.front().makespan;
  const int high = records.back().makespan;
  g.tick = 5 * (((high - low) / 10) / 5);
  if (g.tick <= 5) g.tick = 5;
  g.lo = low - g.tick;
  g.hi = (high / g.tick) * g.tick;
  if (g.hi < high) g.hi += g.tick;
  g.scale = static_cast<double>(g.W) / (g.hi - g.lo);

  // One size above the first that leaves less than 4 pixels; sizes from 100
  // on give the cap, so the search ends at 99.
  const std::array<std::string, 3> labels = MakeSummaryLabels(records.front());
  const std::string label = labels[0] + labels[1] + labels[2];
  g.labelFontTenths = 100;
  for (int size = 10; size < 100; ++size) {
    if (g.C + g.A - measure(size, label).cy / 2 < 4) {
      g.labelFontTenths = size + 1;
      break;
    }
  }
  return g;
}

std::array<std::string, 3> MakeSummaryLabels(const AlgorithmResult& result) {
  std::array<std::string, 3> labels;
  switch (result.scheme) {
    case kAlgorithmOptimalRecord:
      labels[0] = "Brakmoor-Quessel";
      break;
    case kAlgorithmTabuSearch:
      labels[0] = "Tabu search";
      break;
    case kSchemeSerial:
      labels[0] = "Serial ";
      break;
    case kSchemeParallel:
      labels[0] = "Parallel ";
      break;
    default:
      break;
  }
  switch (result.direction) {
    case kDirectionForward:
      labels[1] = "forward ";
      break;
    case kDirectionBackward:
      labels[1] = "backward ";
      break;
    case kDirectionBidirectional:
      labels[1] = "bidirectional ";
      break;
    default:
      break;
  }
  static const char* const kRules[] = {"SPT", "LPT", "MINSLK", "EST", "LST", "EFT", "LFT"};
  if (result.rule >= kRuleSPT && result.rule <= kRuleLFT) labels[2] = kRules[result.rule - kRuleSPT];
  return labels;
}
