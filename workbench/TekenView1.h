#pragma once

#include "platform/gui/View.h"

class CDURVDoc;

// The network view: the window in which a project opens, showing its
// activity-on-the-node network.
class CTekenView : public CView {
 public:
  CTekenView();
  CDURVDoc* GetDocument() const;
  void OnDraw(CDC* dc) override;

  // "Show project statistics": the active project's network metrics in a message box.
  void OnShowProjectStatistics();
};
