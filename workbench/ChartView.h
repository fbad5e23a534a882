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
  const std::vector<platform::ColorRef>& GetPalette() const { return m_palette; }

 private:
  void InitColors();

  std::vector<platform::ColorRef> m_palette;
};
