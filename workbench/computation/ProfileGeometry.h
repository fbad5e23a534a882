#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "workbench/computation/ChartAxes.h"
#include "workbench/computation/ChartFrame.h"
#include "workbench/computation/PlacementGrid.h"
#include "workbench/computation/ProfileAppearance.h"
#include "workbench/computation/TextMeasure.h"

class CProject;

// A text and the top left corner it is drawn at.
struct ChartLabel {
  std::string text;
  CPoint topLeft;
};

// A tick of the unit axis: a line from (kChartAxisX, y) 5 pixels to the left,
// and its label, which ends near x = 40.
struct ProfileTick {
  int y;
  ChartLabel label;
};

// A horizontal line at a unit level, from the makespan's x leftward to xEnd. A
// level on a multiple of the step is named by its tick: the line ends on the
// vertical axis without a label; any other level ends left of the tick labels
// and carries its own.
struct ProfileLevelLine {
  int y;
  int xEnd;
  std::optional<ChartLabel> label;
};

// A line of the unit grid from the vertical axis to the makespan's x; major
// (black) where its unit level is a multiple of 5, light grey otherwise.
struct ProfileGridLine {
  int y;
  bool major;
};

// One rectangle of an activity's cells and the corner of its label.
struct ProfileBlock {
  int activity;
  CRect rect;
  CPoint label;
};

// Where every part of one resource type's profile goes inside its frame, in
// client pixels. The unit grid, the time grid (from the time axis up to yU)
// and the blocks exist only when the profile has cells: a peak usage and a
// makespan of at least 1.
struct ProfileGeometry {
  int makespan = 0;  // the start of the dummy end
  TimeAxis timeAxis;
  int xT = kChartAxisX;  // the makespan's x
  UnitAxis unitAxis;
  std::vector<ProfileTick> unitTicks;
  std::optional<ProfileLevelLine> peakLine;  // none when the peak usage equals the availability
  ProfileLevelLine availabilityLine;
  bool hasCells = false;
  int yU = 0;  // the peak usage's y, the top of the profile
  std::vector<ProfileGridLine> unitGrid;
  int labelFontTenths = 0;           // the size of the block labels
  std::vector<ProfileBlock> blocks;  // in drawing order; none when the grid cannot be held
};

// The rectangles of the cells of resource type k in the project's current
// schedule, in either appearance, in drawing order; none when the grid cannot
// be held. They follow from the project and the appearance alone, whatever the
// frame, and cost far more than the rest of the profile (see BlockPlacement.h).
std::vector<GridBlock> ComputeProfileBlocks(const CProject& project, int k, ProfileAppearance appearance);

// The profile of resource type k in the project's current schedule, in a
// frame, with its blocks from ComputeProfileBlocks and the labels measured in
// the tick font.
ProfileGeometry ComputeProfileGeometry(const CProject& project, int k, const std::vector<GridBlock>& blocks,
                                       const ChartFrame& frame, const TextMeasure& measure);
