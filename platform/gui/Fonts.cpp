/*
 * Maps requested face names and CFont settings onto Qt fonts and sets the application's default
 * font.
 */
#include "platform/gui/Fonts.h"

#include <QApplication>
#include <QFont>

#include "platform/gui/GdiObjects.h"

namespace platform::gui {

std::string MapFaceName(const std::string& faceName) {
  if (faceName.empty() || faceName == "MS Sans Serif" || faceName == "Arial" || faceName == "System") {
    return "Liberation Sans";
  }
  return faceName;
}

QFont MakeQFont(const CFont& font) {
  QFont qfont(QString::fromStdString(MapFaceName(font.m_faceName)));
  qfont.setPixelSize(font.PixelSize());
  // Weights below FW_BOLD, such as 600, come out normal.
  qfont.setWeight(font.m_weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
  qfont.setItalic(font.m_italic);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  return qfont;
}

void InstallApplicationFont() {
  CFont font;
  // 80 tenths become (80*96+360)/720 = 11 pixels.
  font.CreatePointFont(80, "MS Sans Serif");
  QApplication::setFont(MakeQFont(font));
}

}  // namespace platform::gui
