#include <gtest/gtest.h>

#include <QSlider>
#include <QWidget>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/EarlyStartScheduleGenerator.h"
#include "core/Project.h"
#include "core/STCHelperClass.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogImpl.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/RecordingDC.h"
#include "resources/DialogTemplates.h"
#include "workbench/ServiceLevelDialog.h"

using namespace platform::gui;
using platform::gui::detail::DialogImpl;

namespace {

// Four activities of durations 3 to 6 that compete for one resource type of
// availability 4 (each needs 2 or 3), so the baseline serialises some of them.
class AnalysedBaseline : public ::testing::Test {
 protected:
  AnalysedBaseline()
      : m_project(6, 1, {4}, {0, 3, 4, 5, 6, 0}, {{0}, {2}, {3}, {2}, {3}, {0}},
                  {{1, 2, 3, 4}, {5}, {5}, {5}, {5}, {}}),
        m_helper(&m_project) {
    Analyse();
  }

  // Analyses again after a change of the robust data.
  void Analyse() {
    m_helper.SetBaselineGenerator(std::make_unique<CSerialScheduleGenerator>(kRuleSPT, kDirectionForward));
    m_helper.AnalyseBaselineSchedule();
  }

  CProject m_project;
  CSTCHelperClass m_helper;
};

// The red lines of a drawing: the curve of the distribution.
std::vector<DrawRecord> Curve(const CRecordingDC& dc) {
  std::vector<DrawRecord> red;
  for (const DrawRecord& line : dc.RecordsOf(DrawRecord::Kind::Line))
    if (line.pen.m_color == RGB(200, 0, 0)) red.push_back(line);
  return red;
}

// Counts the level slider's notifications.
class CountingServiceLevelDialog : public CServiceLevelDialog {
 public:
  using CServiceLevelDialog::CServiceLevelDialog;
  int levelMoves = 0;

 protected:
  void OnVScroll(CSliderCtrl* slider) override {
    ++levelMoves;
    CServiceLevelDialog::OnVScroll(slider);
  }
};

}  // namespace

TEST_F(AnalysedBaseline, DraggingTheDeadlineUpdatesBothLabelsAndTheLevelSliderWithoutItsHandler) {
  CountingServiceLevelDialog dialog(&m_helper);
  const int m0 = m_helper.GetBaselineMakespan();
  ModalDialogScript script;
  script.Then([&](CDialog& d) {
    EXPECT_EQ(d.GetDlgItemText(IDC_BASELINE_MAKESPAN), std::to_string(m0) + ".");
    EXPECT_EQ(d.GetDlgItemText(IDC_LEVEL_VALUE), "95");
    EXPECT_EQ(d.GetDlgItemText(IDC_DEADLINE_VALUE), std::to_string(dialog.GetDeadline()));
    auto* deadline = static_cast<CSliderCtrl*>(d.GetDlgItem(IDC_DEADLINE_SLIDER));
    EXPECT_EQ(deadline->GetPos(), dialog.GetDeadline());

    // The slider stops at the baseline makespan.
    user::DragSlider(d, IDC_DEADLINE_SLIDER, 0);
    const int level = dialog.GetModel().GetLevel();
    EXPECT_EQ(d.GetDlgItemText(IDC_DEADLINE_VALUE), std::to_string(m0));
    EXPECT_EQ(d.GetDlgItemText(IDC_LEVEL_VALUE), std::to_string(level));
    EXPECT_EQ(static_cast<CSliderCtrl*>(d.GetDlgItem(IDC_LEVEL_SLIDER))->GetPos(),
              dialog.GetModel().GetLevelSliderPosition());

    // The level slider's top: the deadline where F reaches 1.
    user::DragSlider(d, IDC_LEVEL_SLIDER, dialog.GetModel().GetMinimumLevel());
    EXPECT_EQ(d.GetDlgItemText(IDC_LEVEL_VALUE), "100");
    EXPECT_EQ(deadline->GetPos(), dialog.GetModel().GetDeadlineMaximum());
    user::Click(d, IDOK);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.levelMoves, 1);
  EXPECT_EQ(dialog.GetDeadline(), std::max(m0, m_helper.GetDeadlineForServiceLevel(1.0)));
}

TEST_F(AnalysedBaseline, DrawsTheCurveFromTheOriginToFullHeightWithTheDeadlineAndTheLevel) {
  CServiceLevelDialog dialog(&m_helper);
  CRecordingDC dc;
  dialog.DrawDistribution(&dc, CRect(0, 0, 600, 400));
  const int x0 = 70, yB = 365;

  const std::vector<DrawRecord> red = Curve(dc);
  std::vector<DrawRecord> green, dashed;
  for (const DrawRecord& line : dc.RecordsOf(DrawRecord::Kind::Line)) {
    if (line.pen.m_color == RGB(0, 200, 0)) green.push_back(line);
    if (line.pen.m_style == PS_DASH) dashed.push_back(line);
  }
  ASSERT_FALSE(red.empty());
  EXPECT_EQ(red.front().rect.left, x0);
  EXPECT_EQ(red.front().rect.top, yB);
  EXPECT_EQ(red.back().rect.right, x0 + 10 + (600 - 10 - x0 - 20));
  EXPECT_EQ(red.back().rect.bottom, 10);  // F = 1 at full height
  ASSERT_EQ(green.size(), 1u);
  EXPECT_EQ(green[0].rect.bottom, 10);
  ASSERT_EQ(dashed.size(), 1u);
  EXPECT_EQ(dashed[0].pen.m_color, RGB(0, 100, 0));
  EXPECT_EQ(dashed[0].rect.left, x0);
  EXPECT_EQ(dashed[0].rect.right, green[0].rect.left);
  EXPECT_EQ(dashed[0].rect.top, yB - (yB - 10) * 95 / 100);

  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"F(t)", "t", std::to_string(dialog.GetDeadline()), "0.95"}));
  const std::vector<DrawRecord> fills = dc.RecordsOf(DrawRecord::Kind::FilledRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect, CRect(2, 2, 598, 398));
  EXPECT_EQ(fills[0].fill, RGB(212, 208, 200));
}

// The curve has one point per period while the periods are wider than the
// pixels and one per pixel column beyond, up to maxima b of two thousand
// million periods, and always ends at full height in the last column.
TEST_F(AnalysedBaseline, TheCurveHasAtMostOnePointPerPixelColumn) {
  const int width = 600 - 10 - 70 - 20;
  for (int b : {40, 1000, 1 << 24, 2000000000}) {
    SCOPED_TRACE(b);
    for (int i = 1; i <= 4; ++i) {
      const int d = m_project.GetDuration(i);
      m_project.SetActivityRobustData(i, 5, d, d + b / 4, d);
    }
    Analyse();
    CServiceLevelDialog dialog(&m_helper);
    CRecordingDC dc;
    dialog.DrawDistribution(&dc, CRect(0, 0, 600, 400));
    const std::vector<DrawRecord> red = Curve(dc);
    const long long periods = m_helper.GetMaximumMakespan() - dialog.GetModel().GetFirstTime() + 1;
    EXPECT_EQ(static_cast<long long>(red.size()), std::min<long long>(periods, width + 1));
    for (std::size_t i = 1; i < red.size(); ++i) {
      EXPECT_EQ(red[i].rect.left, red[i - 1].rect.right);
      if (i > 1) {
        EXPECT_LT(red[i - 1].rect.right, red[i].rect.right);
        EXPECT_GE(red[i - 1].rect.bottom, red[i].rect.bottom);
      }
    }
    EXPECT_EQ(red.back().rect.right, 70 + 10 + width);
    EXPECT_EQ(red.back().rect.bottom, 10);
  }
}

// Every number the dialog shows stands whole at the largest values that the
// robust data allow (the b add up to at most 2147483647): the labels are wider
// than their texts, and the chart's texts stay inside the frame and apart
// from each other, measured in the fonts that draw them. Chains 0 -> 1 -> 2
// -> 3 without resource types, whose durations are drawn without variation
// (a = c = b): the baseline makespan and every simulated one are the sums.
TEST(ServiceLevelDialog, ShowsTheLargestNumbersWhole) {
  const struct {
    std::vector<int> durations, b;
    int baseline, deadline;
  } cases[] = {
      // The deadline at the baseline makespan, the left end of the axis.
      {{0, 1073741823, 1073741824, 0}, {0, 1073741823, 1073741824, 0}, INT_MAX, INT_MAX},
      // The deadline far right of a short baseline, at the right end.
      {{0, 1, 1, 0}, {0, 1073741823, 1073741824, 0}, 2, INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baseline);
    std::unique_ptr<CProject> project = MakeProject(c.durations, {{1}, {2}, {3}, {}});
    for (int i = 0; i < 4; ++i) project->SetActivityRobustData(i, 5, c.b[i], c.b[i], c.b[i]);
    CSTCHelperClass helper(project.get());
    helper.SetBaselineGenerator(std::make_unique<CEarlyStartScheduleGenerator>());
    helper.AnalyseBaselineSchedule();
    CServiceLevelDialog dialog(&helper);
    ModalDialogScript script;
    script.Then([&](CDialog& d) {
      DialogImpl& impl = d.Impl();
      const std::map<int, std::string> labels{{IDC_BASELINE_MAKESPAN, std::to_string(c.baseline) + "."},
                                              {IDC_DEADLINE_VALUE, std::to_string(c.deadline)},
                                              {IDC_LEVEL_VALUE, "95"}};
      for (const auto& [id, text] : labels) {
        EXPECT_EQ(d.GetDlgItemText(id), text);
        const QWidget* label = impl.Widget(id);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(QString::fromStdString(text)), label->width()) << text;
      }
      // The deadline slider reaches from the baseline makespan to the deadline.
      auto* slider = static_cast<QSlider*>(impl.Widget(IDC_DEADLINE_SLIDER));
      EXPECT_EQ(slider->minimum(), c.baseline);
      EXPECT_EQ(slider->maximum(), c.deadline);
      EXPECT_EQ(slider->value(), c.deadline);

      const QWidget* frame = impl.Widget(IDC_DISTRIBUTION);
      const CRect rc(0, 0, frame->width(), frame->height());
      CRecordingDC dc;
      dialog.DrawDistribution(&dc, rc);
      const std::vector<DrawRecord> texts = dc.RecordsOf(DrawRecord::Kind::Text);
      ASSERT_EQ(texts.size(), 4u);
      EXPECT_EQ(texts[2].text, std::to_string(c.deadline));
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const CRect& r = texts[i].rect;
        EXPECT_TRUE(r.left >= rc.left + 2 && r.right <= rc.right - 2 && r.top >= rc.top + 2 &&
                    r.bottom <= rc.bottom - 2)
            << texts[i].text;
        for (std::size_t j = 0; j < i; ++j) {
          const CRect& q = texts[j].rect;
          EXPECT_TRUE(r.right <= q.left || q.right <= r.left || r.bottom <= q.top || q.bottom <= r.top)
              << texts[i].text << " on " << texts[j].text;
        }
      }
      user::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetDeadline(), c.deadline);
  }
}
