#pragma once

#include "platform/gui/View.h"

// The resource profile view: one resource type's usage over time in the current schedule.
class CProfileView : public CView {
 public:
  void OnDraw(CDC* dc) override;
};
