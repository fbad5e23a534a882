/*
 * Tests the dialog layer by driving a probe dialog, built from a fixed template, the way a user
 * would. A ModalDialogScript, while it lives, runs the steps given to Then inside DoModal once the
 * dialog is up, and records the template ids it showed. The user:: helpers type, click and drag on
 * the dialog's widgets. The probe appends each notification it handles to its events vector, and
 * MessageBoxRecorder collects the message boxes shown meanwhile. The tests then check focus,
 * validation, notifications and control behaviour against those records.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogImpl.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/MessageBox.h"

using namespace platform::gui;

namespace {

// Each id names one control of ProbeTemplate; FocusedId maps a focused widget back to its id, so
// the ids must stay distinct.
constexpr int IDC_FIRST = 1001;
constexpr int IDC_SECOND = 1002;
constexpr int IDC_BUDDY = 1003;
constexpr int IDC_ARROWS = 1004;
constexpr int IDC_LIST = 1005;
constexpr int IDC_MULTI = 1006;
constexpr int IDC_SLIDER = 1007;
constexpr int IDC_CHECK = 1008;
constexpr int IDC_RADIO_A = 1009;
constexpr int IDC_RADIO_B = 1010;
constexpr int IDC_COMBO = 1011;
constexpr int IDC_THROW = 1012;
constexpr int IDC_AREA = 1013;

// The function-local static is built once, so the dialog and FocusedId read the same control list.
const DialogTemplate& ProbeTemplate() {
  // The buttons are listed before the edits on purpose: the focus test expects the first Edit, not
  // the first control, to get the focus. script.Shown() reports 900 for this template.
  static const DialogTemplate dialog{900,
                                     "Probe",
                                     300,
                                     200,
                                     "MS Sans Serif",
                                     8,
                                     {
                                         {ControlKind::DefPushButton, IDOK, "OK", 240, 7, 50, 14},
                                         {ControlKind::PushButton, IDCANCEL, "Cancel", 240, 24, 50, 14},
                                         {ControlKind::PushButton, IDC_THROW, "Throw", 240, 41, 50, 14},
                                         {ControlKind::Edit, IDC_FIRST, "", 10, 10, 60, 14},
                                         {ControlKind::Edit, IDC_SECOND, "", 10, 30, 60, 14},
                                         {ControlKind::Edit, IDC_BUDDY, "", 10, 50, 60, 14},
                                         {ControlKind::UpDown, IDC_ARROWS, "", 70, 50, 10, 14},
                                         {ControlKind::DropDownList, IDC_COMBO, "", 10, 70, 80, 60},
                                         {ControlKind::ListBox, IDC_LIST, "", 100, 10, 60, 50},
                                         {ControlKind::ListBox, IDC_MULTI, "", 100, 70, 60, 50, kMultipleSelection},
                                         {ControlKind::Slider, IDC_SLIDER, "", 10, 130, 150, 20, kAutoTicks},
                                         {ControlKind::CheckBox, IDC_CHECK, "Check", 10, 160, 60, 10},
                                         {ControlKind::RadioButton, IDC_RADIO_A, "A", 100, 160, 40, 10, kGroup},
                                         {ControlKind::RadioButton, IDC_RADIO_B, "B", 100, 175, 40, 10},
                                         {ControlKind::EtchedFrame, IDC_AREA, "", 170, 70, 60, 50},
                                     }};
  return dialog;
}

// Records every notification it receives; exchanges two integer fields (the
// second within 1..10) and the radio group.
class CProbeDialog : public CDialog {
 public:
  // Notifications are mapped by code and control id; any notification without a mapping, such as
  // the clicks on OK and Cancel, adds no event.
  CProbeDialog() : CDialog(ProbeTemplate()) {
    MapNotification(EN_CHANGE, IDC_FIRST, &CProbeDialog::OnChangeFirst);
    MapNotification(CBN_SELCHANGE, IDC_COMBO, &CProbeDialog::OnSelchangeCombo);
    MapNotification(LBN_SELCHANGE, IDC_LIST, &CProbeDialog::OnSelchangeList);
    MapNotification(BN_CLICKED, IDC_CHECK, &CProbeDialog::OnClickedCheck);
    MapNotification(BN_CLICKED, IDC_THROW, &CProbeDialog::OnThrow);
  }

  // Loaded into the controls when the dialog opens, and read back on OK; the tests expect "1" and
  // "5" in the edits at start.
  int first = 1;
  int second = 5;
  // The index of the checked radio button: 0 checks A, 1 checks B, and -1 checks neither.
  int radio = 1;
  // 0 is no control id, so it leaves the focus to the dialog's default.
  int focusOnInit = 0;  // a control that initialisation focuses itself
  // Each handler appends one line such as "first 3" or "slider 30"; tests compare the whole
  // sequence.
  std::vector<std::string> events;

  // The static_casts hold only because the template gives these ids the matching kinds; changing a
  // kind there breaks these accessors.
  CComboBox& Combo() { return *static_cast<CComboBox*>(GetDlgItem(IDC_COMBO)); }
  CListBox& List(int id) { return *static_cast<CListBox*>(GetDlgItem(id)); }
  CSliderCtrl& Slider() { return *static_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER)); }
  CSpinButtonCtrl& Arrows() { return *static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ARROWS)); }

 protected:
  // The base call comes first; the lists are filled after it, and AddString notifies nothing, so
  // events stay empty through initialisation.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (const char* item : {"zero", "one", "two"}) {
      Combo().AddString(item);
      List(IDC_LIST).AddString(item);
      List(IDC_MULTI).AddString(item);
    }
    // TRUE lets the dialog put the focus on its first input control with the text selected.
    if (focusOnInit == 0) return TRUE;
    detail::WidgetOf(this, focusOnInit)->setFocus();
    // FALSE tells the dialog that initialisation already set the focus, so it keeps it.
    return FALSE;
  }
  // The order of steps is what the OK test checks: reading stops at the first failure, and
  // whatever was stored before it stays. With "7" and "11", first becomes 7 and second 11, then
  // the range check fails and radio is never read.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_FIRST, first);
    DDX_Text(pDX, IDC_SECOND, second);
    // This runs after DDX_Text has already stored the value, so an out-of-range entry such as 11
    // or 0 stays in second after the message.
    DDV_MinMaxInt(pDX, second, 1, 10);
    DDX_Radio(pDX, IDC_RADIO_A, radio);
  }
  // Records the control id and its size in pixels; the etched-frame test expects "draw 1013
  // 90x75".
  void OnDrawItem(int id, CDC*, const CRect& rect) override {
    events.push_back("draw " + std::to_string(id) + " " + std::to_string(rect.Width()) + "x" +
                     std::to_string(rect.Height()));
  }
  // Reached only by user moves of the slider; SetPos from the program adds nothing.
  void OnHScroll(CSliderCtrl* slider) override { events.push_back("slider " + std::to_string(slider->GetPos())); }

 private:
  void OnChangeFirst() { events.push_back("first " + GetDlgItemText(IDC_FIRST)); }
  void OnSelchangeCombo() { events.push_back("combo " + std::to_string(Combo().GetCurSel())); }
  void OnSelchangeList() { events.push_back("list " + std::to_string(List(IDC_LIST).GetCurSel())); }
  void OnClickedCheck() { events.push_back("check"); }
  // The exception escapes DoModal, and the dialog window is gone afterwards.
  void OnThrow() { throw std::runtime_error("handler failed"); }
};

// The control that has the focus within the dialog, 0 when none.
int FocusedId(CDialog& dialog) {
  // Returns 0 when nothing has the focus or when the focused widget belongs to no template
  // control. The null check keeps a missing focus from matching any control.
  const QWidget* focus = dialog.Impl().window->focusWidget();
  for (const ControlTemplate& control : ProbeTemplate().controls)
    if (focus != nullptr && detail::WidgetOf(&dialog, control.id) == focus) return control.id;
  return 0;
}

}  // namespace

// The buttons come first in the template, yet the first control that takes
// input gets the focus, its text selected so that typing replaces it; a
// dialog whose initialisation focused a control itself keeps that focus.
TEST(Dialog, OpensWithTheFocusOnItsFirstInputControlUnlessInitialisationSetsIt) {
  // 0 keeps the default focus on IDC_FIRST, whose selected "1" is replaced by the typed "7". With
  // IDC_SECOND focused, the "7" goes there and first still reads "1".
  for (int focusOnInit : {0, IDC_SECOND}) {
    CProbeDialog dialog;
    dialog.focusOnInit = focusOnInit;
    // The script must be alive when DoModal runs; its step ends the dialog with IDCANCEL so
    // DoModal returns.
    ModalDialogScript script;
    int focused = 0;
    std::string first;
    script.Then([&](CDialog& d) {
      focused = FocusedId(d);
      user::TypeKeys(d, "7");
      first = d.GetDlgItemText(IDC_FIRST);
      d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(focused, focusOnInit == 0 ? IDC_FIRST : IDC_SECOND);
    EXPECT_EQ(first, focusOnInit == 0 ? "7" : "1");
  }
}

// OK stops at the first failing field with its message and focus, keeps the
// fields read before it, and leaves the dialog open.
TEST(DataExchange, OkStopsAtTheFirstFailingFieldKeepsWhatWasReadAndFocusesTheField) {
  // Each case types both fields, presses OK, and gives the expected message, the focused field,
  // and the fields afterwards. "2147483648" is one past the largest int, so it is rejected like
  // "abc" and the empty text. Fields after a failure keep their earlier values.
  struct Case {
    const char* first;
    const char* second;
    const char* message;
    int focus;
    int firstAfter;
    int secondAfter;
  } cases[] = {
      {"abc", "5", "Please enter an integer.", IDC_FIRST, 1, 5},
      {"", "5", "Please enter an integer.", IDC_FIRST, 1, 5},
      {"2147483648", "5", "Please enter an integer.", IDC_FIRST, 1, 5},
      {"7", "x", "Please enter an integer.", IDC_SECOND, 7, 5},
      {"7", "11", "Please enter an integer between 1 and 10.", IDC_SECOND, 7, 11},
      {"7", "0", "Please enter an integer between 1 and 10.", IDC_SECOND, 7, 0},
  };
  for (const Case& c : cases) {
    // Labels any failure with the two inputs of its case.
    SCOPED_TRACE(std::string(c.first) + " / " + c.second);
    CProbeDialog dialog;
    MessageBoxRecorder boxes;
    ModalDialogScript script;
    bool stayedOpen = false;
    int focus = 0;
    script.Then([&](CDialog&) {
      user::TypeText(dialog, IDC_FIRST, c.first);
      user::TypeText(dialog, IDC_SECOND, c.second);
      // A failed OK must leave the dialog visible with the focus on the bad field; Cancel then
      // closes it so DoModal returns IDCANCEL.
      user::Click(dialog, IDOK);
      stayedOpen = dialog.IsWindowVisible();
      focus = FocusedId(dialog);
      user::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    // Exactly one box shows that validation stopped at the first failing field.
    ASSERT_EQ(boxes.Entries().size(), 1u);
    EXPECT_EQ(boxes.Entries()[0].text, c.message);
    EXPECT_EQ(boxes.Entries()[0].Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(dialog.first, c.firstAfter);
    EXPECT_EQ(dialog.second, c.secondAfter);
  }
}

// The loaded text "1 5" comes from the initial fields. The padded " -2147483648 " parses to
// INT_MIN, so surrounding spaces and the full int range are accepted. Enter presses the default
// button OK, and clicking A stores radio 0.
TEST(DataExchange, OkWithValidFieldsStoresThemAndEndsTheDialog) {
  CProbeDialog dialog;
  MessageBoxRecorder boxes;
  ModalDialogScript script;
  std::string loaded;
  script.Then([&](CDialog&) {
    loaded = dialog.GetDlgItemText(IDC_FIRST) + " " + dialog.GetDlgItemText(IDC_SECOND);
    user::TypeText(dialog, IDC_FIRST, " -2147483648 ");
    user::TypeText(dialog, IDC_SECOND, "10");
    user::Click(dialog, IDC_RADIO_A);
    user::PressEnter(dialog);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(loaded, "1 5");
  EXPECT_TRUE(boxes.Entries().empty());
  EXPECT_EQ(dialog.first, INT_MIN);
  EXPECT_EQ(dialog.second, 10);
  EXPECT_EQ(dialog.radio, 0);
}

// Each index loads the matching check state; -1 leaves both buttons unchecked, and Escape cancels
// without storing.
TEST(DataExchange, RadioGroupLoadsItsIndexAndMinusOneChecksNone) {
  for (int radio : {-1, 0, 1}) {
    CProbeDialog dialog;
    dialog.radio = radio;
    ModalDialogScript script;
    int a = -1, b = -1;
    script.Then([&](CDialog&) {
      a = dialog.IsDlgButtonChecked(IDC_RADIO_A);
      b = dialog.IsDlgButtonChecked(IDC_RADIO_B);
      user::PressEscape(dialog);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(a, radio == 0 ? 1 : 0);
    EXPECT_EQ(b, radio == 1 ? 1 : 0);
  }
}

// Up-down arrows clamp to their range, which may be reversed; a typed value
// stays as typed until an arrow is used.
TEST(UpDown, ArrowsClampToAReversedRangeAndLeaveTypedValuesAlone) {
  CProbeDialog dialog;
  ModalDialogScript script;
  std::vector<std::string> seen;
  script.Then([&](CDialog&) {
    auto text = [&] { seen.push_back(dialog.GetDlgItemText(IDC_BUDDY)); };
    dialog.Arrows().SetRange(10, 1);  // the up arrow counts down
    user::TypeText(dialog, IDC_BUDDY, "5");
    user::ClickArrow(dialog, IDC_ARROWS, +1);
    text();  // 4
    user::ClickArrow(dialog, IDC_ARROWS, +10);
    text();  // 1
    user::ClickArrow(dialog, IDC_ARROWS, -20);
    text();  // 10
    user::TypeText(dialog, IDC_BUDDY, "50");
    text();  // 50, unbounded
    // 50 lies outside 1..10; one click down on this reversed range counts up to 51, which clamps
    // to 10.
    user::ClickArrow(dialog, IDC_ARROWS, -1);
    text();  // 10
    user::TypeText(dialog, IDC_BUDDY, "-3");
    // On the reversed range, up moves -3 to -4, which clamps to the low end 1.
    user::ClickArrow(dialog, IDC_ARROWS, +1);
    text();  // 1
    dialog.Arrows().SetRange(0, 20000);
    user::TypeText(dialog, IDC_BUDDY, "9999");
    user::ClickArrow(dialog, IDC_ARROWS, +1);
    text();  // 10000, no separator
    // The up arrow key in the buddy edit steps it like the up arrow button.
    user::PressArrowKey(dialog, IDC_BUDDY, true);
    text();  // 10001
    user::ClickArrow(dialog, IDC_ARROWS, +20000);
    text();  // 20000
    int lower = 0, upper = 0;
    dialog.Arrows().GetRange(lower, upper);
    seen.push_back(std::to_string(lower) + ".." + std::to_string(upper));
    user::Click(dialog, IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(seen, (std::vector<std::string>{"4", "1", "10", "50", "10", "1", "10000", "10001", "20000", "0..20000"}));
}

// An edit notifies every change of its text, also by the program and to the
// same text; lists, drop-down lists, sliders and buttons notify user actions
// only; nothing is notified while data is exchanged.
TEST(Notifications, EditsNotifyEveryChangeOtherControlsOnlyUserActions) {
  // Of all the changes below, only these add events. Setting "3" twice notifies twice; typing "4"
  // notifies once. Both UpdateData calls, SetCurSel, SetPos and CheckDlgButton notify nothing.
  // ChooseItem, ClickListItem, DragSlider and the click on the check box each add one event.
  CProbeDialog dialog;
  ModalDialogScript script;
  std::vector<std::string> afterInit;
  script.Then([&](CDialog&) {
    // Captured before any change, so it holds what initialisation and the first data exchange
    // produced.
    afterInit = dialog.events;
    dialog.SetDlgItemText(IDC_FIRST, "3");
    dialog.SetDlgItemText(IDC_FIRST, "3");
    user::TypeText(dialog, IDC_FIRST, "4");
    dialog.UpdateData(FALSE);
    dialog.UpdateData(TRUE);
    dialog.Combo().SetCurSel(2);
    user::ChooseItem(dialog, IDC_COMBO, 1);
    dialog.List(IDC_LIST).SetCurSel(2);
    user::ClickListItem(dialog, IDC_LIST, 0);
    dialog.Slider().SetRange(0, 50);
    dialog.Slider().SetPos(20);
    user::DragSlider(dialog, IDC_SLIDER, 30);
    dialog.CheckDlgButton(IDC_CHECK, 1);
    user::Click(dialog, IDC_CHECK);
    user::Click(dialog, IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_TRUE(afterInit.empty());
  EXPECT_EQ(dialog.events,
            (std::vector<std::string>{"first 3", "first 3", "first 4", "combo 1", "list 0", "slider 30", "check"}));
}

// The expected values read: no combo selection (-1); items 0 and 2 both selected after two clicks,
// with the caret on 0; a second click on 2 toggles it off and moves the caret to 2.
TEST(Notifications, DropDownListsStartWithoutSelectionAndMultipleListsToggle) {
  CProbeDialog dialog;
  ModalDialogScript script;
  std::vector<int> seen;
  script.Then([&](CDialog&) {
    seen.push_back(dialog.Combo().GetCurSel());
    CListBox& multi = dialog.List(IDC_MULTI);
    user::ClickListItem(dialog, IDC_MULTI, 2);
    user::ClickListItem(dialog, IDC_MULTI, 0);
    auto selection = [&] { seen.insert(seen.end(), {multi.GetSel(0), multi.GetSel(1), multi.GetSel(2)}); };
    selection();
    seen.push_back(multi.GetCaretIndex());
    user::ClickListItem(dialog, IDC_MULTI, 2);
    selection();
    seen.push_back(multi.GetCaretIndex());
    user::Click(dialog, IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(seen, (std::vector<int>{-1, 1, 0, 1, 0, 1, 0, 0, 2}));
}

// The list then holds 40 items, 0 to 39. Selecting 39 scrolls it fully into the viewport.
// Deselecting 0 does not scroll back, so item 0 stays out of view.
TEST(Notifications, SelectingAnItemOfAMultipleListScrollsItIntoView) {
  CProbeDialog dialog;
  ModalDialogScript script;
  bool lastVisible = false, firstVisibleAfterDeselect = false;
  script.Then([&](CDialog&) {
    CListBox& multi = dialog.List(IDC_MULTI);
    for (int i = 3; i < 40; ++i) multi.AddString("item " + std::to_string(i));
    auto* list = qobject_cast<QListWidget*>(detail::WidgetOf(&dialog, IDC_MULTI));
    auto visible = [&](int i) { return list->viewport()->rect().contains(list->visualItemRect(list->item(i))); };
    multi.SetSel(39, TRUE);
    lastVisible = visible(39);
    multi.SetSel(0, FALSE);
    firstVisibleAfterDeselect = visible(0);
    user::Click(dialog, IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_TRUE(lastVisible);
  EXPECT_FALSE(firstVisibleAfterDeselect);
}

// A slider with automatic ticks marks every position of a short range, and at
// most one position per pixel of a range of two thousand million.
TEST(Slider, AutomaticTicksStandAtMostOnePerPixel) {
  // For 5..50 the span of 45 is below the width in pixels (checked below), so every position gets
  // a tick. For the 2000000000 span, the interval is the smallest one whose ticks fit one per
  // pixel: at 225 pixels wide, 2000000000/225 rounds up to 8888889.
  CProbeDialog dialog;
  ModalDialogScript script;
  std::vector<int> intervals;
  int length = 0;
  script.Then([&](CDialog&) {
    auto* slider = qobject_cast<QSlider*>(detail::WidgetOf(&dialog, IDC_SLIDER));
    length = slider->width();
    for (int maximum : {50, 2000000005}) {
      dialog.Slider().SetRange(5, maximum);
      intervals.push_back(slider->tickInterval());
    }
    user::Click(dialog, IDCANCEL);
  });
  dialog.DoModal();
  // Without this the interval of 1 expected for the span of 45 would not follow.
  ASSERT_GT(length, 45);
  ASSERT_EQ(intervals.size(), 2u);
  EXPECT_EQ(intervals[0], 1);
  EXPECT_GE(static_cast<long long>(intervals[1]) * length, 2000000000LL);
  EXPECT_LT(static_cast<long long>(intervals[1] - 1) * length, 2000000000LL);
}

// The handler throws inside DoModal; the dialog closes and the exception reaches this caller.
TEST(Dialog, AnExceptionOfAHandlerClosesTheDialogAndReachesTheCaller) {
  CProbeDialog dialog;
  ModalDialogScript script;
  script.Then([&](CDialog&) { user::Click(dialog, IDC_THROW); });
  EXPECT_THROW(dialog.DoModal(), std::runtime_error);
  EXPECT_FALSE(dialog.HasWindow());
}

// The script has no step, so nothing ends the dialog; DoModal returns -1 and the script records
// one shown dialog, template 900.
TEST(Dialog, ADialogTheHookLeavesOpenReturnsMinusOne) {
  CProbeDialog dialog;
  ModalDialogScript script;
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(script.Shown(), std::vector<int>{900});
}

// The frame's 60 by 50 dialog units become 90 by 75 pixels at base units 6 by 12: 60*6/4 and
// 50*12/8. Clearing events first and grabbing the widget makes this paint the only record.
TEST(Dialog, AnEtchedFrameIsPaintedByTheDialogOverItsClientArea) {
  CProbeDialog dialog;
  ModalDialogScript script;
  script.Then([&](CDialog&) {
    dialog.events.clear();
    dialog.Impl().Widget(IDC_AREA)->grab();
    user::Click(dialog, IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(dialog.events, std::vector<std::string>{"draw 1013 90x75"});
}

// Without a hook the dialog runs its own modal loop; a timer plays the user
// (and, should the loop not end, gives up after five seconds).
TEST(Dialog, WithoutAHookRunsItsModalLoopUntilOkOrEscape) {
  // No script is alive, so DoModal runs its own loop. The zero-delay timer fires inside that loop
  // and types 3 before pressing Enter or Escape. Enter stores 3 through OK; Escape cancels and
  // second stays 5. If the loop fails to end, the five-second timer ends it with -2, which fails
  // the check.
  for (bool ok : {true, false}) {
    CProbeDialog dialog;
    QTimer play, giveUp;  // stopped with the test, whatever happens
    play.setSingleShot(true);
    giveUp.setSingleShot(true);
    QObject::connect(&play, &QTimer::timeout, [&] {
      user::TypeText(dialog, IDC_SECOND, "3");
      ok ? user::PressEnter(dialog) : user::PressEscape(dialog);
    });
    QObject::connect(&giveUp, &QTimer::timeout, [&] { dialog.EndDialog(-2); });
    play.start(0);
    giveUp.start(5000);
    EXPECT_EQ(dialog.DoModal(), ok ? IDOK : IDCANCEL);
    EXPECT_EQ(dialog.second, ok ? 3 : 5);
  }
}
