/*
 * Paints one resource type's profile. DrawProfile draws the framed chart with its title. It then
 * takes every position from ComputeProfileGeometry, fed with the cached block placement and with
 * text measured on the DC. Ticks, the peak line, the grid and the blocks follow, and the
 * availability line comes last. PlacedBlocks keeps the placement in m_placement across paints,
 * keyed by project revision, resource type and appearance. Every pen and font selected here is
 * deselected again before it is destroyed.
 */
#include "workbench/ProfileView.h"

#include <string>

#include "platform/gui/DC.h"
#include "workbench/ChartFrameDrawing.h"
#include "workbench/DCTextMeasure.h"
#include "workbench/computation/ProfileGeometry.h"

namespace {

// A level line from the makespan's x leftward, with its label when it has one.
void DrawLevelLine(CDC* dc, int xT, const ProfileLevelLine& line) {
  // The line runs from the makespan's x leftward to xEnd, at the level's y.
  dc->MoveTo(xT, line.y);
  dc->LineTo(line.xEnd, line.y);
  if (line.label) dc->TextOut(line.label->topLeft.x, line.label->topLeft.y, line.label->text);
}

// The unit grid from the vertical axis to the makespan's x.
void DrawUnitGrid(CDC* dc, const ProfileGeometry& geometry) {
  for (const ProfileGridLine& line : geometry.unitGrid) {
    // Major lines are black and the others light grey. Each pen is deselected before it is
    // destroyed at the end of its iteration.
    CPen pen(PS_SOLID, 1, line.major ? RGB(0, 0, 0) : RGB(200, 200, 200));
    CPen* previous = dc->SelectObject(&pen);
    dc->MoveTo(kChartAxisX, line.y);
    dc->LineTo(geometry.xT, line.y);
    dc->SelectObject(previous);
  }
}

}  // namespace

void CProfileView::SetAppearance(int appearance) {
  m_appearance = appearance;
  // The next paint sees a different appearance key, so PlacedBlocks places the blocks again.
  Invalidate();
}

void CProfileView::DrawProfile(CDC* dc, const CProject& project, const CRect& client) const {
  const ChartFrame frame = DrawChartFrame(dc, client, "Resource profile " + std::to_string(m_resource + 1));
  // Any stored value other than kAppearanceContiguousBlocks maps to the skyline, so an unexpected
  // value still picks one of the two.
  const ProfileAppearance appearance =
      m_appearance == kAppearanceContiguousBlocks ? kAppearanceContiguousBlocks : kAppearanceSkyline;
  const ProfileGeometry geometry =
      ComputeProfileGeometry(project, m_resource, PlacedBlocks(project, appearance), frame, MeasureTextOn(*dc));

  CFont tickFont;
  tickFont.CreatePointFont(kChartTickFontTenths, "");
  // The tick font stays selected until the end, so the level lines' labels are drawn in it too.
  CFont* previousFont = dc->SelectObject(&tickFont);
  DrawTimeTicks(dc, frame, geometry.timeAxis, geometry.makespan);
  for (const ProfileTick& tick : geometry.unitTicks) {
    dc->MoveTo(kChartAxisX, tick.y);
    // Each unit tick is a 5-pixel mark left of the vertical axis.
    dc->LineTo(kChartAxisX - 5, tick.y);
    dc->TextOut(tick.label.topLeft.x, tick.label.topLeft.y, tick.label.text);
  }
  if (geometry.peakLine) DrawLevelLine(dc, geometry.xT, *geometry.peakLine);
  // Without cells the grid and blocks are skipped; the axes, ticks and level lines are still
  // drawn.
  if (geometry.hasCells) {
    DrawUnitGrid(dc, geometry);
    DrawTimeGrid(dc, geometry.timeAxis.scale, frame.yA, geometry.yU, geometry.makespan);
    DrawActivityBlocks(dc, geometry.blocks, geometry.labelFontTenths);
  }

  // Last, over the blocks.
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  CPen* previousPen = dc->SelectObject(&red);
  DrawLevelLine(dc, geometry.xT, geometry.availabilityLine);
  dc->SelectObject(previousPen);
  dc->SelectObject(previousFont);
}

const std::vector<GridBlock>& CProfileView::PlacedBlocks(const CProject& project, ProfileAppearance appearance) const {
  // Example: an edit to the project changes its revision and forces a new placement. A resize
  // changes none of the four keys, so the cached blocks are reused.
  if (!m_placement || m_placement->revision != project.GetRevision() || m_placement->resource != m_resource ||
      m_placement->appearance != appearance) {
    // The old blocks go first, so that the two placements never take memory together.
    m_placement.reset();
    m_placement =
        Placement{project.GetRevision(), m_resource, appearance, ComputeProfileBlocks(project, m_resource, appearance)};
  }
  return m_placement->blocks;
}

void CProfileView::DrawActivityBlocks(CDC* dc, const std::vector<ProfileBlock>& blocks, int labelFontTenths) const {
  for (const ProfileBlock& block : blocks)
    DrawActivityRectangle(dc, block.activity, block.rect, block.label, labelFontTenths);
}
