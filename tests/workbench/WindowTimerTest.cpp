#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "FakeClock.h"
#include "platform/SchedulingError.h"
#include "platform/gui/CalculationProgress.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/WindowWidgets.h"
#include "platform/gui/Wnd.h"

namespace {

// A window that records its timer calls; a call of the throwing id raises.
class TimedWindow : public CWnd {
 public:
  static constexpr UINT kThrowingId = 9;
  TimedWindow() { AttachWidget(new platform::gui::WndWidget(this)); }
  void OnTimer(UINT id) override {
    calls.push_back(id);
    if (id == kThrowingId) {
      KillTimer(id);
      throw platform::SchedulingError(3);
    }
  }
  std::vector<UINT> calls;
};

}  // namespace

TEST(WindowTimer, ZeroElapseFiresOnEveryPassUntilKilled) {
  TimedWindow window;
  EXPECT_EQ(window.SetTimer(4, 0), 4u);
  EXPECT_TRUE(window.calls.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(window.calls, (std::vector<UINT>{4}));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.calls.size(), 2u);
  EXPECT_TRUE(window.KillTimer(4));
  EXPECT_FALSE(window.KillTimer(4));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.calls.size(), 2u);
}

TEST(WindowTimer, WindowWithoutWidgetSetsNoTimer) {
  class Bare : public CWnd {};
  Bare bare;
  EXPECT_EQ(bare.SetTimer(1, 0), 0u);
}

TEST(WindowTimer, AnErrorInTheCallEndsAtTheCommandBoundaryWithOneWarning) {
  platform::gui::MessageBoxRecorder boxes;
  TimedWindow window;
  window.SetTimer(TimedWindow::kThrowingId, 0);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.calls, (std::vector<UINT>{TimedWindow::kThrowingId}));
  ASSERT_EQ(boxes.Entries().size(), 1u);
  EXPECT_EQ(boxes.Entries()[0].Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
}

// A window that goes while its timer runs is never called again. Nothing to
// assert: a call would be a use after free, which the sanitizer build reports.
TEST(WindowTimer, DestroyedWindowIsNotCalledUnderSanitizers) {
  auto window = std::make_unique<TimedWindow>();
  window->SetTimer(2, 0);
  window.reset();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SUCCEED();
}

// A 0 ms timer whose call the gate drops does not fire on every pass of the
// event loop of a dialog or message box that the action under way shows: it
// waits, and fires once the action (and any calculation in it) has ended.
TEST(WindowTimer, ADroppedCallWaitsForTheGateAndFiresOnceItIsOpen) {
  using platform::gui::CalculationProgress;
  using platform::gui::Handler;
  using platform::gui::RunAtCommandBoundary;
  const struct {
    const char* name;
    std::function<void(const std::function<void()>&)> hold;  // runs its argument while the gate is held
  } holders[] = {
      {"an action", [](const std::function<void()>& inside) { RunAtCommandBoundary(Handler::kAction, inside); }},
      {"a calculation",
       [](const std::function<void()>& inside) {
         CalculationProgress progress;
         inside();
       }},
      {"a calculation inside an action",
       [](const std::function<void()>& inside) {
         RunAtCommandBoundary(Handler::kAction, [&] {
           {
             CalculationProgress progress;
             inside();
           }
           // The calculation is over, the action not yet.
           inside();
         });
       }},
  };
  FakeClock clock;
  for (const auto& holder : holders) {
    SCOPED_TRACE(holder.name);
    TimedWindow window;
    window.SetTimer(1, 0);
    auto* timer = window.GetWidget()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    int firings = 0;
    QObject::connect(timer, &QTimer::timeout, [&firings] { ++firings; });
    holder.hold([] {
      for (int pass = 0; pass < 200; ++pass) QCoreApplication::processEvents();
    });
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(firings, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.calls, (std::vector<UINT>{1}));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.calls.size(), 2u);
  }
}

// Nothing to assert: a call would be a use after free, which the sanitizer
// build reports.
TEST(WindowTimer, AWindowGoneWhileItsDroppedCallWaitsIsNotCalledUnderSanitizers) {
  auto window = std::make_unique<TimedWindow>();
  window->SetTimer(2, 0);
  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [&window] {
    QCoreApplication::processEvents();
    window.reset();
  });
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SUCCEED();
}
