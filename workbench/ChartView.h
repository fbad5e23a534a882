#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/gui/View.h"

class CDURVDoc;
class CProject;

// A chart of the document's committed project in the charts' colours: each
// paint draws the whole chart into the client area, and nothing while no
// project is open.
class CChartView : public CView {
 public:
  CDURVDoc* GetDocument() const;
  void OnDraw(CDC* dc) override;

 protected:
  CChartView();

  // The whole chart of the project in a client rectangle.
  virtual void DrawChart(CDC* dc, const CProject& project, const CRect& client) const = 0;
  // The activity's rectangle, outlined and filled in its colours, and its
  // number at `label` in a font of labelFontTenths tenths of a point.
  void DrawActivityRectangle(CDC* dc, int activity, const CRect& rect, CPoint label, int labelFontTenths) const;

 private:
  void InitColors();

  std::vector<platform::ColorRef> m_palette;
};
