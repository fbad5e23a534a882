#pragma once

#include <vector>

#include "core/Project.h"
#include "workbench/ChartView.h"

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

  int m_resource = 0;
  int m_appearance = 0;
};
