#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Project.h"
#include "workbench/ChartView.h"
#include "workbench/computation/PlacementGrid.h"
#include "workbench/computation/ProfileAppearance.h"

struct ProfileBlock;

// The resource profile view: one resource type's usage over time in the
// committed project's current schedule, drawn as unit cells merged into labelled
// rectangles, as contiguous activity blocks or as a skyline, with a black line
// at the peak usage and a red line at the availability.
class CProfileView : public CChartView {
 public:
  int GetResource() const { return m_resource; }
  void SetResource(int resource) { m_resource = resource; }
  // 0 contiguous activity blocks, any other value skyline; repaints the view.
  void SetAppearance(int appearance);
  int GetAppearance() const { return m_appearance; }

  // The whole profile of the view's resource type in a client rectangle.
  void DrawProfile(CDC* dc, const CProject& project, const CRect& client) const;

 private:
  void DrawChart(CDC* dc, const CProject& project, const CRect& client) const override {
    DrawProfile(dc, project, client);
  }
  void DrawActivityBlocks(CDC* dc, const std::vector<ProfileBlock>& blocks, int labelFontTenths) const;
  // The blocks of the view's resource type in the project, placed again only
  // when the project, the resource type or the appearance changed since the
  // last paint: placing costs far more than drawing, and the window's size
  // does not enter it.
  const std::vector<GridBlock>& PlacedBlocks(const CProject& project, ProfileAppearance appearance) const;

  // What the last placement was made from, and its blocks.
  struct Placement {
    std::uint64_t revision;
    int resource;
    ProfileAppearance appearance;
    std::vector<GridBlock> blocks;
  };

  int m_resource = 0;
  int m_appearance = 0;
  mutable std::optional<Placement> m_placement;
};
