#include "platform/gui/GdiObjects.h"

#include <QFont>
#include <QFontMetrics>
#include <cstdlib>

#include "platform/gui/Fonts.h"

namespace {
constexpr int kScreenDotsPerInch = 96;
}

// A point size acts by its absolute value, so a size computed from a window too
// small for it still gives a small font rather than one by cell height.
BOOL CFont::CreatePointFont(int pointSizeTenths, const std::string& faceName, CDC*) {
  const int height = (std::abs(pointSizeTenths) * kScreenDotsPerInch + 360) / 720;
  return CreateFont(-height, FW_NORMAL, FALSE, faceName);
}

BOOL CFont::CreateFont(int height, int weight, BOOL italic, const std::string& faceName) {
  m_weight = weight == 0 ? FW_NORMAL : weight;
  m_italic = italic != FALSE;
  m_faceName = faceName;
  if (height < 0) {
    m_pixelSize = -height;
  } else if (height > 0) {
    // A cell height: scale the em size so that ascent plus descent match it.
    QFont probe(QString::fromStdString(platform::gui::MapFaceName(faceName)));
    probe.setPixelSize(100);
    const int cell = QFontMetrics(probe).height();
    m_pixelSize = cell > 0 ? std::max(1, height * 100 / cell) : height;
  } else {
    m_pixelSize = 13;
  }
  return TRUE;
}
