#pragma once

#include <vector>

#include "core/Project.h"
#include "platform/Color.h"
#include "platform/gui/View.h"
#include "workbench/computation/BlockPlacement.h"
#include "workbench/computation/PlacementGrid.h"

class CDURVDoc;

// The resource profile view: one resource type's usage over time in the
// committed project's current schedule, drawn as unit cells merged into labelled
// rectangles, as contiguous activity blocks or as a skyline, with a black line
// at the peak usage and a red line at the availability.
class CProfileView : public CView {
 public:
  CProfileView();

  CDURVDoc* GetDocument() const;
  void OnDraw(CDC* dc) override;

  int GetResource() const { return m_resource; }
  void SetResource(int resource) { m_resource = resource; }
  // 0 contiguous activity blocks, any other value skyline; repaints the view.
  void SetAppearance(int appearance);
  int GetAppearance() const { return m_appearance; }

  // The whole profile of the view's resource type in a client rectangle.
  void DrawProfile(CDC* dc, const CProject& project, const CRect& client) const;

 private:
  void InitColors();
  // The cells of resource type k in the current schedule in either appearance;
  // an empty grid when the peak usage is 0 or the grid is too large.
  static PlacementGrid BuildContiguousBlocks(const CProject& project, int k);
  static PlacementGrid BuildSkyline(const CProject& project, int k);
  // The activities with a nonzero requirement for k, in increasing number.
  static std::vector<ProfileItem> ListUsers(const CProject& project, int k);
  // The rectangles of the view's appearance; none when they cannot be held.
  std::vector<GridBlock> ComputeBlocks(const CProject& project) const;
  void DrawUnitGrid(CDC* dc, int yTop, double unitScale, int xRight, int peakUsage) const;
  void DrawActivityBlocks(CDC* dc, const std::vector<GridBlock>& blocks, double timeScale, double unitScale, int yTop,
                          int size) const;

  int m_resource = 0;
  int m_appearance = 0;
  std::vector<platform::ColorRef> m_palette;
};
