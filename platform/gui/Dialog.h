#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/Controls.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/Wnd.h"

class CDataExchange;
class CDC;

namespace platform::gui::detail {
struct DialogImpl;
}

// Notifications that controls send to their dialog.
enum Notification {
  EN_CHANGE,      // an edit's text changed, by the user or by the program
  BN_CLICKED,     // the user clicked a button, check box or radio button
  CBN_SELCHANGE,  // the user changed a drop-down list's selection
  LBN_SELCHANGE,  // the user changed a list box's selection
};

// A modal dialog built from its template. DoModal creates the window, runs
// OnInitDialog (whose default loads the data with UpdateData(FALSE)), gives
// the focus to the first control that takes input unless OnInitDialog returned
// FALSE (it set the focus itself), and runs the modal loop until EndDialog; OK runs OnOK, which keeps the dialog open
// when UpdateData(TRUE) fails. While UpdateData runs, control notifications
// are not delivered, so exchanging data never re-enters the handlers. The
// window is a child of the parent's window, or of the active window.
class CDialog : public CWnd {
 public:
  explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  ~CDialog() override;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // IDOK, IDCANCEL or what EndDialog was given; -1 when a test hook left the
  // dialog open. An exception raised by a handler closes the dialog and is
  // raised again here.
  virtual int DoModal();
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  int GetTemplateId() const;
  // Whether the dialog's window exists (from creation until DoModal returns).
  BOOL HasWindow() const;

  // The handle of the control of that id, of its kind's class, owned by the
  // dialog; nullptr while there is no window or no such control.
  CControl* GetDlgItem(int id);
  void SetDlgItemText(int id, const std::string& text);
  std::string GetDlgItemText(int id) const;
  void SetDlgItemInt(int id, int value);
  void CheckDlgButton(int id, int check);
  int IsDlgButtonChecked(int id) const;

  platform::gui::detail::DialogImpl& Impl() const { return *m_impl; }

 protected:
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();
  // The user moved a horizontal or vertical slider.
  virtual void OnHScroll(CSliderCtrl* slider);
  virtual void OnVScroll(CSliderCtrl* slider);
  // Paints the inside of an etched frame (rect: its client area) whenever the
  // frame is painted; CControl::Invalidate asks for that.
  virtual void OnDrawItem(int id, CDC* dc, const CRect& rect);

  // The message map: the handler runs when control id sends the notification.
  template <class Derived>
  void MapNotification(Notification code, int id, void (Derived::*handler)()) {
    AddHandler(code, id, [this, handler] { (static_cast<Derived*>(this)->*handler)(); });
  }

 private:
  friend struct platform::gui::detail::DialogImpl;
  void AddHandler(Notification code, int id, std::function<void()> handler);

  std::unique_ptr<platform::gui::detail::DialogImpl> m_impl;
};

namespace platform::gui {

// Runs in place of the modal loop of every dialog once OnInitDialog has run:
// it may set controls, act as the user and end the dialog. An empty hook
// restores the modal loop.
using ModalDialogHook = std::function<void(CDialog&)>;
void SetModalDialogHook(ModalDialogHook hook);

// While alive, answers the modal dialogs that open, in order, with the queued
// actions and records the template id of each; a dialog without an action
// left stays open, so that DoModal returns -1.
class ModalDialogScript {
 public:
  ModalDialogScript();
  ~ModalDialogScript();
  ModalDialogScript(const ModalDialogScript&) = delete;
  ModalDialogScript& operator=(const ModalDialogScript&) = delete;

  ModalDialogScript& Then(std::function<void(CDialog&)> action);
  const std::vector<int>& Shown() const { return m_shown; }

 private:
  std::vector<std::function<void(CDialog&)>> m_actions;
  std::size_t m_next = 0;
  std::vector<int> m_shown;
};

}  // namespace platform::gui
