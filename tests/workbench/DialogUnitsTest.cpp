#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogImpl.h"
#include "platform/gui/DialogUnits.h"
#include "resources/DialogTemplates.h"

using namespace platform::gui;
using platform::gui::detail::DialogImpl;

TEST(DialogUnits, EightPointDialogFontOfTheInstalledFacesHasFixedBaseUnits) {
  EXPECT_EQ(PointSizeToPixels(8), 11);
  DialogBaseUnits units = ComputeDialogBaseUnits("MS Sans Serif", 8);
  EXPECT_EQ(units.cx, 6);
  EXPECT_EQ(units.cy, 12);
}

TEST(DialogUnits, RectanglesScaleByQuarterAndEighthOfTheBaseUnitsWithRounding) {
  DialogBaseUnits units{6, 12};
  PixelRect ok = MapDialogRect(units, 170, 7, 32, 14);
  EXPECT_EQ(ok.x, 255);
  EXPECT_EQ(ok.y, 11);  // 10.5 rounds up
  EXPECT_EQ(ok.cx, 48);
  EXPECT_EQ(ok.cy, 21);
}

// The count dialog as built: window size and control rectangles in pixels;
// the arrows sit at the right end of their edit, which gives up their width.
TEST(DialogUnits, BuiltDialogPlacesControlsFromTheTemplate) {
  CDialog dialog(NbResourcesTemplate());
  ModalDialogScript script;
  QRect window, ok, edit, arrows, label;
  int labelWidthNeeded = 0;
  script.Then([&](CDialog& shown) {
    DialogImpl& impl = shown.Impl();
    window = QRect(QPoint(0, 0), impl.window->size());
    ok = impl.Widget(IDOK)->geometry();
    edit = impl.Widget(IDC_NB_RESOURCES)->geometry();
    arrows = impl.Widget(IDC_NB_RESOURCES_SPIN)->geometry();
    label = impl.Widget(IDC_STATIC)->geometry();
    labelWidthNeeded = impl.Widget(IDC_STATIC)->sizeHint().width();
    shown.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(window, QRect(0, 0, 314, 75));
  EXPECT_EQ(ok, QRect(255, 11, 48, 21));
  EXPECT_EQ(edit, QRect(153, 23, 41 - 15, 21));
  EXPECT_EQ(arrows, QRect(153 + 26, 23, 15, 21));
  // "Number of resource types:" stays on one line, wider than its 84 units if need be.
  EXPECT_EQ(label.topLeft(), QPoint(21, 27));
  EXPECT_EQ(label.height(), 12);
  EXPECT_EQ(label.width(), std::max(126, labelWidthNeeded));
}
