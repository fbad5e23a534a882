/*
 * Checks the arrangement helpers CascadeRects, CascadeOffset, TileRects and MainWindowRect against
 * worked numbers without an application. It then checks through a started workbench that the
 * Cascade and Tile commands put the QMdiArea sub-windows at those same rectangles. Further tests
 * cover keeping minimised windows visible, scrolling a client area that is too small, and
 * bracketing a maximised window's caption in the frame title. Workbench tests read the sub-windows
 * in stacking order and feed the helpers the viewport's size.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

#include "WorkbenchFixture.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/WindowArrangement.h"
#include "resources/Resource.h"
#include "workbench/ProfileView.h"

using platform::gui::CascadeRects;
using platform::gui::MainWindowRect;
using platform::gui::TileRects;

namespace {

// Three resource types, one real activity.
const char* const kThreeTypes = "3 3\n5 5 5\n0 0 0 0 1 2\n2 1 1 1 1 3\n0 0 0 0 0\n";

// Builds right and bottom as left plus width and top plus height, not QRect::right() or bottom(),
// which are one less, so the result compares directly with the helpers' CRects.
CRect Geometry(const QWidget* widget) {
  const QRect g = widget->geometry();
  return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

}  // namespace

TEST(WindowArrangement, CascadeOffsetsEachWindowByOneTitleAndKeepsMostOfTheArea) {
  // Two windows with a step of 24 each shrink by (2 - 1) * 24, giving 776 by 576, and the second
  // window, offset by 24, ends exactly at 800 by 600.
  EXPECT_EQ(CascadeRects(800, 600, 2, 24), (std::vector<CRect>{{0, 0, 776, 576}, {24, 24, 800, 600}}));
  EXPECT_EQ(CascadeRects(800, 600, 3, 24),
            (std::vector<CRect>{{0, 0, 752, 552}, {24, 24, 776, 576}, {48, 48, 800, 600}}));
  EXPECT_EQ(CascadeRects(800, 600, 1, 24), std::vector<CRect>{CRect(0, 0, 800, 600)});
  // Many windows: three quarters of the area, the offsets start again at the top left.
  const std::vector<CRect> many = CascadeRects(800, 600, 12, 24);
  // Twelve windows get 600 by 450. Offsets of 0 to 144 fit, since 450 + 144 = 594 <= 600, but 168
  // would reach 618, so window 7 restarts at 0.
  for (const CRect& rect : many) {
    EXPECT_EQ(rect.Width(), 600);
    EXPECT_EQ(rect.Height(), 450);
    EXPECT_LE(rect.right, 800);
    EXPECT_LE(rect.bottom, 600);
  }
  EXPECT_EQ(many[6].left, 144);
  EXPECT_EQ(many[7].left, 0);
}

TEST(WindowArrangement, ANewWindowsOffsetStartsAgainWhereItWouldNoLongerFit) {
  // 600 x 450 in 800 x 600 leaves room for offsets 0 .. 144 in steps of 24.
  EXPECT_EQ(platform::gui::CascadeOffset(800, 600, 600, 450, 0, 24), 0);
  // Index 6 with a step of 24 gives 6 * 24 = 144.
  EXPECT_EQ(platform::gui::CascadeOffset(800, 600, 600, 450, 6, 24), 144);
  EXPECT_EQ(platform::gui::CascadeOffset(800, 600, 600, 450, 7, 24), 0);
  // A window as large as the area always opens at the top left; a step of 0 counts as 1.
  EXPECT_EQ(platform::gui::CascadeOffset(800, 600, 800, 600, 3, 24), 0);
  EXPECT_EQ(platform::gui::CascadeOffset(800, 600, 600, 450, 5, 0), 5);
}

TEST(WindowArrangement, TilesCoverTheAreaWithoutOverlapping) {
  // Two or three windows are stacked as full-width rows: 600 / 3 = 200 high each.
  EXPECT_EQ(TileRects(800, 600, 2), (std::vector<CRect>{{0, 0, 800, 300}, {0, 300, 800, 600}}));
  EXPECT_EQ(TileRects(800, 600, 3), (std::vector<CRect>{{0, 0, 800, 200}, {0, 200, 800, 400}, {0, 400, 800, 600}}));
  // Five in three columns: the first column holds one window.
  EXPECT_EQ(TileRects(800, 600, 5),
            (std::vector<CRect>{
                {0, 0, 266, 600}, {266, 0, 533, 300}, {266, 300, 533, 600}, {533, 0, 800, 300}, {533, 300, 800, 600}}));
  // For an odd 801 by 599 area and 1 to 10 windows, the tile areas must add up to exactly the
  // whole area, so integer division may leave no strip uncovered.
  for (int count = 1; count <= 10; ++count) {
    long long covered = 0;
    for (const CRect& rect : TileRects(801, 599, count)) covered += 1LL * rect.Width() * rect.Height();
    EXPECT_EQ(covered, 801LL * 599) << count << " windows";
  }
}

// Four fifths of 1280 by 800 is 1024 by 640, with margins of (1280 - 1024) / 2 = 128 and (800 -
// 640) / 2 = 80. In the second case the 30-pixel top offset is added to the 60 margin, giving 90.
TEST(WindowArrangement, TheMainWindowTakesFourFifthsOfTheScreenCentred) {
  EXPECT_EQ(MainWindowRect(CRect(0, 0, 1280, 800)), CRect(128, 80, 1152, 720));
  EXPECT_EQ(MainWindowRect(CRect(0, 30, 800, 630)), CRect(80, 90, 720, 570));
}

TEST_F(WorkbenchTest, TheMainWindowOpensWithinTheAvailableScreen) {
  ASSERT_TRUE(Start());
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(Frame()->GetWidget()->frameGeometry()));
  // Uses the same integer four fifths of the available width.
  EXPECT_EQ(Frame()->GetWidget()->width(), available.width() * 4 / 5);
}

TEST_F(WorkbenchTest, CascadeAndTileLeaveEveryDocumentWindowUsable) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  auto* area = frame->GetWidget()->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  // Cascade and Tile are checked against the viewport's size, not the area's outer size.
  const QSize client = area->viewport()->size();
  for (int count : {2, 3}) {
    SCOPED_TRACE(std::to_string(count) + " windows");
    // Start leaves one child, so the resource index children - 1 opens types 0, then 1, until
    // there are count children.
    while (static_cast<int>(frame->GetChildren().size()) < count) {
      frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView),
                             static_cast<int>(frame->GetChildren().size()) - 1, 0);
    }
    ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_CASCADE));
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), count);
    // The step is measured rather than fixed; requiring more than 10 ensures the windows really
    // are offset.
    const int step = Geometry(stacked[1]).left - Geometry(stacked[0]).left;
    EXPECT_GT(step, 10);
    for (int i = 0; i < count; ++i) {
      const CRect rect = Geometry(stacked[i]);
      EXPECT_EQ(rect.left, i * step);
      EXPECT_EQ(rect.top, i * step);
      // Each window loses (count - 1) steps, so the last one ends at the client area's edge.
      EXPECT_EQ(rect.Width(), client.width() - (count - 1) * step);
      EXPECT_EQ(rect.Height(), client.height() - (count - 1) * step);
    }
    // The topmost window in stacking order is the active one.
    EXPECT_EQ(stacked.back(), area->activeSubWindow());

    ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_TILE_HORZ));
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(Geometry(stacked[i]), TileRects(client.width(), client.height(), count)[i]);
    }
  }
}

TEST_F(WorkbenchTest, CascadeAndTileKeepTheMinimisedWindowsInSight) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  for (int k = 0; k < 3; ++k) frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), k, 0);
  auto* area = frame->GetWidget()->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  // The second sub-window is minimised before both commands run.
  QMdiSubWindow* minimised = area->subWindowList()[1];
  minimised->showMinimized();
  for (UINT command : {ID_WINDOW_TILE_HORZ, ID_WINDOW_CASCADE}) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(frame->ExecuteCommand(command));
    const QRect icon = minimised->geometry();
    // After each command, the minimised window's icon sits on the viewport's bottom edge and no
    // other window may cover it.
    EXPECT_EQ(icon.bottom(), area->viewport()->rect().bottom());
    for (QMdiSubWindow* window : area->subWindowList()) {
      if (window == minimised) continue;
      EXPECT_FALSE(window->geometry().intersects(icon)) << window->windowTitle().toStdString();
    }
  }
}

// Made smaller than its document windows, the main window's client area
// scrolls to every part of them, captions and buttons included. Cascade and
// Tile, scrolled or not, fill the whole area again, and the scroll bars go, as
// they do for a maximised window.
TEST_F(WorkbenchTest, EveryDocumentWindowCanBeScrolledToInASmallMainWindow) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  for (int k = 0; k < 3; ++k) frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), k, 0);
  auto* area = frame->GetWidget()->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  QScrollBar* across = area->horizontalScrollBar();
  QScrollBar* down = area->verticalScrollBar();
  // Processes events after resizing so that the layout and scroll bars reflect the new size before
  // they are read.
  const auto resize = [&](int width, int height) {
    frame->GetWidget()->resize(width, height);
    QCoreApplication::processEvents();
  };
  // With a minimum of 0, a value of 0 and a maximum of 200 on a 300-high viewport, reach spans 500
  // pixels down from the top; a scrolled value shifts it up by that amount.
  const auto expectEveryWindowInReach = [&] {
    // What the scroll bars bring into sight, in the client area's present coordinates.
    const QRect reach(across->minimum() - across->value(), down->minimum() - down->value(),
                      area->viewport()->width() + across->maximum() - across->minimum(),
                      area->viewport()->height() + down->maximum() - down->minimum());
    for (const QMdiSubWindow* window : area->subWindowList()) {
      EXPECT_TRUE(reach.contains(window->geometry())) << window->windowTitle().toStdString();
    }
  };
  const auto expectNoScrollBars = [&] {
    QCoreApplication::processEvents();
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    // No space is held for hidden bars: the viewport fills the whole area.
    EXPECT_EQ(area->viewport()->size(), area->size());
  };

  resize(640, 480);
  EXPECT_TRUE(down->isVisible());
  expectEveryWindowInReach();
  // Scrolling to the end first shows that Tile lays out from the area's origin, not from the
  // scrolled position.
  down->setValue(down->maximum());
  ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_TILE_HORZ));
  expectNoScrollBars();
  const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::StackingOrder);
  // Once the bars are gone, the area and the viewport are the same size, so the area's size feeds
  // TileRects.
  const std::vector<CRect> tiles = TileRects(area->width(), area->height(), static_cast<int>(windows.size()));
  for (int i = 0; i < windows.size(); ++i) EXPECT_EQ(Geometry(windows[i]), tiles[i]);

  resize(400, 300);
  EXPECT_TRUE(across->isVisible());
  EXPECT_TRUE(down->isVisible());
  expectEveryWindowInReach();
  across->setValue(across->maximum());
  ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_CASCADE));
  expectNoScrollBars();
  const QList<QMdiSubWindow*> cascade = area->subWindowList(QMdiArea::StackingOrder);
  // The cascade step is measured from the first two windows and then used to rebuild every
  // expected rectangle.
  const int step = Geometry(cascade[1]).left - Geometry(cascade[0]).left;
  const std::vector<CRect> rects = CascadeRects(area->width(), area->height(), static_cast<int>(cascade.size()), step);
  for (int i = 0; i < cascade.size(); ++i) EXPECT_EQ(Geometry(cascade[i]), rects[i]);

  resize(300, 250);
  EXPECT_TRUE(down->isVisible());
  // Maximising the active window also removes the scroll bars of a client area too small for it.
  frame->MDIGetActive()->GetWidget()->showMaximized();
  expectNoScrollBars();
}

TEST_F(WorkbenchTest, AMaximisedDocumentWindowPutsItsCaptionInBracketsAfterTheProgramName) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  CMainFrame* frame = Frame();
  EXPECT_EQ(frame->GetWindowText(), "VARNEK - small.rcp");
  QWidget* child = frame->MDIGetActive()->GetWidget();
  child->showMaximized();
  // The bracketed title is read after OnIdle runs; the restored title is read without it.
  frame->OnIdle();
  EXPECT_EQ(frame->GetWindowText(), "VARNEK - [small.rcp]");
  child->showNormal();
  EXPECT_EQ(frame->GetWindowText(), "VARNEK - small.rcp");
}
