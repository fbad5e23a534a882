#pragma once

#include "platform/gui/View.h"

// The algorithm performance summary: many procedures' makespans on one time line.
class CMakespanView : public CView {
 public:
  void OnDraw(CDC* dc) override;
};
