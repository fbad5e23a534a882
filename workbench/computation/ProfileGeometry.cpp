/*
 * Turns one resource type's usage in the current schedule into drawable parts.
 * ComputeProfileBlocks fills the unit grid in the chosen appearance and splits it into rectangles.
 * ComputeProfileGeometry then scales those rectangles into the chart frame and adds the unit
 * ticks, the peak and availability lines, and the unit grid. The blocks depend only on the project
 * and the appearance, so a caller can pass the same ones for any frame.
 */
#include "workbench/computation/ProfileGeometry.h"

#include <algorithm>
#include <new>

#include "core/Project.h"
#include "workbench/computation/BlockPlacement.h"

namespace {

// The activities with a nonzero requirement for k, in increasing number.
std::vector<ProfileItem> ListUsers(const CProject& project, int k) {
  std::vector<ProfileItem> items;
  // Every activity is scanned, the dummy start and end included; only a nonzero requirement adds
  // an item.
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) {
    const int requirement = project.GetResourceRequirement(i, k);
    if (requirement != 0) items.push_back({i, requirement, project.GetStartTime(i), project.GetDuration(i)});
  }
  return items;
}

}  // namespace

std::vector<GridBlock> ComputeProfileBlocks(const CProject& project, int k, ProfileAppearance appearance) {
  // A grid too large to allocate throws std::bad_alloc, and the profile then has no blocks.
  try {
    const std::vector<ProfileItem> users = ListUsers(project, k);
    const int U = project.GetPeakUsage(k);
    const int T = project.GetMakespan();
    return DecomposeBlocks(appearance == kAppearanceContiguousBlocks ? BuildContiguousBlocks(users, U, T)
                                                                     : BuildSkyline(users, U, T));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

ProfileGeometry ComputeProfileGeometry(const CProject& project, int k, const std::vector<GridBlock>& blocks,
                                       const ChartFrame& frame, const TextMeasure& measure) {
  ProfileGeometry geometry;
  const int T = project.GetStartTime(project.GetNumberOfActivities() - 1);
  const int A = project.GetAvailability(k);
  const int U = project.GetPeakUsage(k);
  geometry.makespan = T;
  geometry.timeAxis = ComputeTimeAxis(T, frame.xE);
  geometry.xT = kChartAxisX + geometry.timeAxis.W;
  geometry.unitAxis = ComputeUnitAxis(U, A, frame.yA, frame.yT);
  const UnitAxis& unitAxis = geometry.unitAxis;

  // Tick labels are right-aligned near x = 40 by their digit count times the width of "0". For
  // example, level 250 with w0 = 7 starts at x = 19.
  const int w0 = measure(kChartTickFontTenths, "0").cx;
  for (int j = 1; j <= unitAxis.nV; ++j) {
    const int y = frame.yA - j * unitAxis.tickPy;
    // The last tick lies beyond the axis's top value, which may be near INT_MAX.
    const long long level = static_cast<long long>(j) * unitAxis.stepV;
    const std::string text = std::to_string(level);
    const int height = measure(kChartTickFontTenths, text).cy;
    geometry.unitTicks.push_back({y, {text, CPoint(40 - GetDigitCount(level) * w0, y - height / 2)}});
  }

  // Both level labels are placed by the width of the availability's text, so
  // that they end together left of the tick labels.
  const std::string availabilityText = std::to_string(A);
  const CSize availabilityExtent = measure(kChartTickFontTenths, availabilityText);
  const int wA = availabilityExtent.cx;
  const int hA = availabilityExtent.cy;
  auto levelLine = [&](int level) {
    const int y = unitAxis.LevelY(level);
    if (level % unitAxis.stepV == 0) return ProfileLevelLine{y, kChartAxisX, std::nullopt};
    // For wA = 14, the line ends at 26 and the label starts at 2 × (19 − 14) = 10, so a label as
    // wide as the availability's text ends two pixels before the line.
    return ProfileLevelLine{y, 40 - wA, ChartLabel{std::to_string(level), CPoint(2 * (19 - wA), y - hA / 2)}};
  };
  if (U != A) geometry.peakLine = levelLine(U);
  geometry.availabilityLine = levelLine(A);

  geometry.yU = unitAxis.LevelY(U);
  geometry.hasCells = U > 0 && T > 0;
  if (!geometry.hasCells) return geometry;
  const double timeScale = geometry.timeAxis.scale;
  const double unitScale = static_cast<double>(frame.yA - geometry.yU) / U;
  for (int j = 1; j < U; ++j) {
    // This skips lines that would share a pixel with later ones. Line j is the top of unit level U
    // − j, so for U = 12 the line at j = 2 (level 10) is major.
    j = LastLineOnPixel(j, U, unitScale);
    geometry.unitGrid.push_back({geometry.yU + CeilToPixel(j * unitScale), (U - j) % 5 == 0});
  }
  geometry.labelFontTenths = std::min(100, std::min(frame.yA, frame.xE) / 4);
  for (const GridBlock& block : blocks) {
    // A block from period 0 stays one pixel clear of the vertical axis.
    const int x1 = kChartAxisX + std::max(1, CeilToPixel(block.c0 * timeScale));
    const int y1 = geometry.yU + CeilToPixel(block.r0 * unitScale);
    const CRect rect(x1, y1, kChartAxisX + CeilToPixel((block.colEnd + 1) * timeScale),
                     geometry.yU + CeilToPixel((block.rowEnd + 1) * unitScale));
    geometry.blocks.push_back({block.activity, rect, CPoint(x1 + 2, y1 + 2)});
  }
  return geometry;
}
