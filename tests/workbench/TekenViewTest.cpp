/*
 * Tests for the network drawing view, run through the workbench fixture. Most tests open a small
 * project file and size the view's widget. They then either render into a recording device context
 * and check the recorded rectangles, lines and texts, or send real toolkit input and check the
 * selection, repaint counts and trace lines. TextsOf keeps texts in draw order, so label positions
 * pair with box positions. Clones made by a delete or by SetClone are read back through the
 * fixture's open document.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "ViewInput.h"
#include "WorkbenchFixture.h"
#include "platform/Trace.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/RecordingDC.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/ProfileView.h"
#include "workbench/TekenView1.h"

namespace {

// Two resource types of availability 5 and 7; activities 1 and 2 follow the
// start, 1 -> 3 -> 4, and 2 -> 4 spans two levels.
const char* const kNetwork =
    "6 2\n5 7\n"
    "0 0 0 2 2 3\n"
    "3 1 2 1 4\n"
    "2 2 1 1 5\n"
    "4 0 3 1 5\n"
    "1 1 1 1 6\n"
    "0 0 0 0\n";

// A project for which the view should draw only its header and no boxes.
const char* const kOnlyDummies = "2 2\n5 5\n0 0 0 1 2\n0 0 0 0\n";

class TekenViewTest : public WorkbenchTest {
 protected:
  // Returns null when Start fails, so every test asserts non-null first. The fixed 600x400 size
  // keeps the layout coordinates and the white-space point (3, 390) inside the client area.
  CTekenView* Open(const char* project) {
    if (!Start({WriteFile("network.rcp", project)})) return nullptr;
    auto* view = dynamic_cast<CTekenView*>(Frame()->GetActiveView());
    view->GetWidget()->resize(600, 400);
    return view;
  }
  CDURVDoc* Document() const { return m_app->GetOpenDocument(); }

  // Draws the view on the screen's behalf, into a record.
  static std::vector<DrawRecord> Draw(CTekenView* view) {
    CRecordingDC dc;
    view->OnDraw(&dc);
    return dc.Records();
  }
  // Same drawing as Draw, filtered to rectangles. In these tests box j is the box that HitTest
  // reports as activity j+1.
  static std::vector<DrawRecord> Boxes(CTekenView* view) {
    CRecordingDC dc;
    view->OnDraw(&dc);
    return dc.RecordsOf(DrawRecord::Kind::Rectangle);
  }
  // Integer midpoint, truncating: a rect from (10,20) to (31,41) gives (20,30).
  static QPoint Centre(const CRect& rect) { return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }
};

std::vector<std::string> TextsOf(const std::vector<DrawRecord>& records) {
  std::vector<std::string> texts;
  for (const DrawRecord& record : records) {
    if (record.kind == DrawRecord::Kind::Text) texts.push_back(record.text);
  }
  return texts;
}

}  // namespace

// With no project laid out, OnDraw records nothing, and construction is the only traced event.
TEST(TekenView, DrawsNothingBeforeItsFirstLayout) {
  platform::TraceCapture trace;
  CTekenView view;
  CRecordingDC dc;
  view.OnDraw(&dc);
  EXPECT_TRUE(dc.Records().empty());
  EXPECT_EQ(trace.Text(), "CTekenView created\n");
}

TEST_F(TekenViewTest, TheTwoDummiesAloneShowOnlyTheHeader) {
  CTekenView* view = Open(kOnlyDummies);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(TextsOf(Draw(view)), (std::vector<std::string>{"Availability: 5/5"}));
  // Making a clone active makes the header grow a second text, which must start exactly where the
  // first text's rectangle ends.
  Document()->SetClone(Document()->GetActiveProject()->Clone());
  const std::vector<DrawRecord> records = Draw(view);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].text, "   [modified]");
  EXPECT_EQ(records[1].rect.left, records[0].rect.right);
  // With no boxes, HitTest gives -1 everywhere: at the corner, the centre and near the corner.
  for (const QPoint point : {QPoint(0, 0), QPoint(300, 200), QPoint(7, 7)}) {
    EXPECT_EQ(view->HitTest(point.x(), point.y()), -1);
  }
}

TEST_F(TekenViewTest, BoxesShowActivityAndDurationOverTheRequirementsAndTheSelectionInRed) {
  CTekenView* view = Open(kNetwork);
  ASSERT_NE(view, nullptr);
  const std::vector<DrawRecord> records = Draw(view);
  // The header comes first, then two labels per box in box order: activity:duration, then the
  // requirements per resource type.
  EXPECT_EQ(TextsOf(records),
            (std::vector<std::string>{"Availability: 5/7", "1:3", "1/2", "2:2", "2/1", "3:4", "0/3", "4:1", "1/1"}));
  std::vector<DrawRecord> boxes, labels;
  for (const DrawRecord& record : records) {
    if (record.kind == DrawRecord::Kind::Rectangle) boxes.push_back(record);
    if (record.kind == DrawRecord::Kind::Text) labels.push_back(record);
  }
  ASSERT_EQ(boxes.size(), 4u);
  for (size_t j = 0; j < boxes.size(); ++j) {
    SCOPED_TRACE(j);
    const CRect& box = boxes[j].rect;
    // labels[0] is the header, so box j's labels sit at 1+2j and 2+2j.
    const CRect& first = labels[1 + 2 * j].rect;
    const CRect& second = labels[2 + 2 * j].rect;
    const int width = std::max(first.Width(), second.Width());
    EXPECT_EQ(box.top, first.top - 3);
    EXPECT_EQ(second.top, first.bottom);
    EXPECT_EQ(box.bottom, second.bottom + 3);
    // The width is the wider label rounded down to even, plus 3 px each side. For labels 21 and 17
    // wide, 21/2*2+6 = 26. Height adds 3 px above the first label and 3 px below the second, with
    // the labels stacked without a gap.
    EXPECT_EQ(box.Width(), width / 2 * 2 + 6);
    // The first label is centred on the box: for a box from 10 to 36 the centre is 23, so a label
    // 21 wide starts at 23-10 = 13.
    EXPECT_EQ(first.left, (box.left + box.right) / 2 - first.Width() / 2);
    EXPECT_EQ(boxes[j].pen.m_color, RGB(0, 0, 0));
    EXPECT_EQ(boxes[j].fill, RGB(255, 255, 255));
    EXPECT_EQ(view->HitTest(box.left, box.bottom), static_cast<int>(j) + 1);  // borders belong to the box
  }
  // Arcs 1 -> 3, 3 -> 4 and the chain 2 -> dummy -> 4 (the dummy and two arcs):
  // no arc of the start or into the end.
  int lines = 0;
  for (const DrawRecord& record : records) lines += record.kind == DrawRecord::Kind::Line ? 1 : 0;
  EXPECT_EQ(lines, 2 + 3);

  // Selecting activity 3 redraws only its box with a red pen; the other boxes stay black.
  view_input::Click(view->GetWidget(), Centre(boxes[2].rect));
  const std::vector<DrawRecord> selected = Boxes(view);
  for (size_t j = 0; j < selected.size(); ++j) {
    EXPECT_EQ(selected[j].pen.m_color, j == 2 ? RGB(255, 0, 0) : RGB(0, 0, 0)) << j;
  }
}

TEST_F(TekenViewTest, AClickSelectsTogglesOrMovesTheSelectionAndADoubleClickClearsIt) {
  CTekenView* view = Open(kNetwork);
  ASSERT_NE(view, nullptr);
  const std::vector<DrawRecord> boxes = Boxes(view);
  QWidget* widget = view->GetWidget();
  widget->show();
  // Take is called once before the loop, so the loop's first step is measured apart from the
  // paints caused by showing the widget.
  PaintCounter paints(widget);
  paints.Take();
  platform::TraceCapture trace;
  enum Action { kClick, kDoubleClick };
  const struct {
    Action action;
    int box;  // 0 for white space
    int selected;
    bool repaints;
    const char* traced;
  } steps[] = {
      {kClick, 0, -1, false, ""},
      {kClick, 1, 1, true, "Selected activity 1\n"},
      {kClick, 0, 1, false, ""},
      {kClick, 1, -1, true, "Activity 1 deselected\n"},
      {kClick, 3, 3, true, "Selected activity 3\n"},
      {kClick, 2, 2, true, "Selected activity 2 instead of 3\n"},
      // The double click's first click selects; the double click itself edits
      // the activity (cancelled here) and clears the selection.
      {kDoubleClick, 4, -1, true, "Selected activity 4 instead of 2\nClicked on activity 4\n"},
  };
  // Cancels the edit dialog that the double click opens, so the edit changes nothing and the test
  // does not wait on a modal dialog.
  platform::gui::ModalDialogScript script;
  script.Then([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
  for (const auto& step : steps) {
    SCOPED_TRACE(step.traced);
    const size_t traced = trace.Text().size();
    // Box 0 maps to the client area's bottom-left corner, outside every box. Box n maps to the
    // centre of boxes[n-1].
    const QPoint at = step.box == 0 ? QPoint(3, 390) : Centre(boxes[step.box - 1].rect);
    if (step.action == kClick) view_input::Click(widget, at);
    if (step.action == kDoubleClick) view_input::DoubleClick(widget, at);
    EXPECT_EQ(view->GetSelectedActivity(), step.selected);
    // Clicks on white space that leave the selection as it is must not repaint.
    EXPECT_EQ(paints.Take() > 0, step.repaints);
    EXPECT_EQ(trace.Text().substr(traced), step.traced);
  }
}

TEST_F(TekenViewTest, DeleteRemovesTheSelectedActivityOnceWhenReleasedAfterItsPress) {
  CTekenView* view = Open(kNetwork);
  ASSERT_NE(view, nullptr);
  const std::vector<DrawRecord> boxes = Boxes(view);
  QWidget* widget = view->GetWidget();

  // Without a selection, and a release without its press, nothing happens.
  view_input::PressKey(widget, Qt::Key_Delete);
  // The Delete press above had no selection and is ignored. This click selects activity 2, and the
  // release below has no press of its own, so the project stays unmodified.
  view_input::Click(widget, Centre(boxes[1].rect));
  view_input::Key(widget, QEvent::KeyRelease, Qt::Key_Delete);
  EXPECT_FALSE(Document()->IsCloneActive());
  EXPECT_EQ(view->GetSelectedActivity(), 2);

  platform::TraceCapture trace;
  // Five auto-repeated release/press pairs still yield one trace line, so the activity is deleted
  // once.
  view_input::PressKey(widget, Qt::Key_Delete, Qt::NoModifier, 5);
  EXPECT_EQ(trace.Text(), "Delete activity 2\n");
  ASSERT_TRUE(Document()->IsCloneActive());
  EXPECT_EQ(Document()->GetActiveProject()->GetNumberOfActivities(), 5);
  // The deletion went to a clone; the loaded project keeps its 6 activities.
  EXPECT_EQ(Document()->GetProject()->GetNumberOfActivities(), 6);
  EXPECT_EQ(view->GetSelectedActivity(), -1);
  // The view lays out the clone's 5 activities and draws 3 boxes, just as 6 activities drew 4
  // boxes.
  EXPECT_EQ(view->GetLayout().GetActivityCount(), 5);
  EXPECT_TRUE(view->IsDrawingEnabled());
  const std::vector<std::string> texts = TextsOf(Draw(view));
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1], "   [modified]");
  EXPECT_EQ(Boxes(view).size(), 3u);
}

TEST_F(TekenViewTest, KeypadAndWheelZoomTheTextWithinFourAndTwentyFive) {
  CTekenView* view = Open(kNetwork);
  ASSERT_NE(view, nullptr);
  QWidget* widget = view->GetWidget();
  widget->show();
  PaintCounter paints(widget);
  paints.Take();
  // Reads the font size of activity 1's label, or 0 if that label is missing.
  auto labelSize = [view] {
    for (const DrawRecord& record : Draw(view)) {
      if (record.text == "1:3") return record.fontPixelSize;
    }
    return 0;
  };

  const int normal = labelSize();
  // Keypad plus raises the zoom by one to 11. Main-keyboard plus and minus below are not zoom
  // keys, so the zoom stays at 9.
  view_input::PressKey(widget, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(view->GetZoom(), 11);
  EXPECT_GT(labelSize(), normal);
  view_input::PressKey(widget, Qt::Key_Minus, Qt::KeypadModifier);
  view_input::PressKey(widget, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(view->GetZoom(), 9);
  view_input::PressKey(widget, Qt::Key_Plus);
  view_input::PressKey(widget, Qt::Key_Minus);
  EXPECT_EQ(view->GetZoom(), 9);

  // A downward vertical wheel turn zooms out by one, a horizontal turn is ignored, and an upward
  // turn zooms back in.
  view_input::Wheel(widget, QPoint(0, -120));
  EXPECT_EQ(view->GetZoom(), 8);
  view_input::Wheel(widget, QPoint(-120, 0));
  EXPECT_EQ(view->GetZoom(), 8);
  view_input::Wheel(widget, QPoint(0, 120));
  EXPECT_EQ(view->GetZoom(), 9);

  // Zoom(true) steps down and clamps at 4, and Zoom(false) clamps at 25. A call at either limit
  // still triggers a repaint.
  for (int i = 0; i < 30; ++i) view->Zoom(true);
  EXPECT_EQ(view->GetZoom(), 4);
  paints.Take();
  view->Zoom(true);
  EXPECT_EQ(view->GetZoom(), 4);
  EXPECT_GT(paints.Take(), 0);
  for (int i = 0; i < 30; ++i) view->Zoom(false);
  EXPECT_EQ(view->GetZoom(), 25);
  EXPECT_GT(paints.Take(), 0);
}

TEST_F(TekenViewTest, RedrawLaysOutTheActiveProjectAgainWhileANetworkWindowIsActive) {
  CTekenView* view = Open(kNetwork);
  ASSERT_NE(view, nullptr);
  // Setting the clone does not lay the view out again: the layout keeps 6 activities until the
  // redraw command runs.
  Document()->SetClone(Document()->GetActiveProject()->RemoveActivity(1));
  EXPECT_EQ(view->GetLayout().GetActivityCount(), 6);
  ASSERT_TRUE(Frame()->QueryCommandState(ID_REDRAW_PROJECT_NETWORK).IsEnabled());
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_REDRAW_PROJECT_NETWORK));
  EXPECT_EQ(view->GetLayout().GetActivityCount(), 5);

  // Once a profile view is active, both redraw and print report disabled.
  Frame()->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, 0);
  EXPECT_FALSE(Frame()->QueryCommandState(ID_REDRAW_PROJECT_NETWORK).IsEnabled());
  EXPECT_FALSE(Frame()->QueryCommandState(ID_FILE_PRINT).IsEnabled());
}

TEST_F(TekenViewTest, CtrlPPrintsTheNetworkOnOnePageAndLeavesTheScreenBoxesAlone) {
  CTekenView* view = Open(kNetwork);
  ASSERT_NE(view, nullptr);
  const std::vector<DrawRecord> boxes = Boxes(view);
  // The printed drawing uses the client area as it is now.
  view->GetWidget()->resize(300, 700);
  QTemporaryDir directory;
  const std::string path = (directory.path() + "/network.pdf").toStdString();
  platform::gui::PrintDialogScript script;
  script.QueueAnswer(path);
  Frame()->PressKeys("Ctrl+P");
  EXPECT_EQ(script.Shown(), 1);

  QFile pdf(QString::fromStdString(path));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The trailing newline or space counts page objects only, since the page tree's own type starts
  // with the same text.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
  for (size_t j = 0; j < boxes.size(); ++j) {
    EXPECT_EQ(view->HitTest(boxes[j].rect.left, boxes[j].rect.top), static_cast<int>(j) + 1);
  }
}
