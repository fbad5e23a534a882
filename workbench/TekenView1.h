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

  // The robust-scheduling data of the active project (TekenViewRobustData.cpp).
  void OnSaveRobustSchedulingData();
  void OnReadRobustSchedulingData();
  void OnShowRobustSchedulingData();

 private:
  void MapRobustDataCommands();
};
