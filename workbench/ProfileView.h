#pragma once

#include "platform/gui/View.h"

// The resource profile view: one resource type's usage over time in the
// current schedule, drawn as contiguous activity blocks or as a skyline.
class CProfileView : public CView {
 public:
  void OnDraw(CDC* dc) override;

  int GetResource() const { return m_resource; }
  void SetResource(int resource) { m_resource = resource; }
  // 0 contiguous activity blocks, 1 skyline; redraws the view.
  void SetAppearance(int appearance);
  int GetAppearance() const { return m_appearance; }

 private:
  int m_resource = 0;
  int m_appearance = 0;
};
