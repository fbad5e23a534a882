#pragma once

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/GuiLayer.h"

// Layer-internal: the Qt side of CDialog. Only platform/gui includes this.
namespace platform::gui::detail {

struct DialogImpl;

// Up and down arrows beside a buddy edit; see CSpinButtonCtrl.
class UpDownControl : public QWidget {
 public:
  UpDownControl(QWidget* parent, QLineEdit* buddy);
  void SetRange(int lower, int upper);
  int Lower() const { return m_lower; }
  int Upper() const { return m_upper; }
  // +1 for the up arrow, -1 for the down arrow.
  void Step(int arrow);
  QToolButton* UpButton() const { return m_up; }
  QToolButton* DownButton() const { return m_down; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Held as a widget: events may reach the filter while the edit is being destroyed.
  QLineEdit* Buddy() const { return qobject_cast<QLineEdit*>(m_buddy.data()); }
  QPointer<QWidget> m_buddy;
  QToolButton* m_up;
  QToolButton* m_down;
  // A new up-down control has the range 100..0: its up arrow counts down.
  int m_lower = 100;
  int m_upper = 0;
  int m_position = 0;
};

// An etched frame whose inside the dialog paints (OnDrawItem).
class DrawingArea : public QFrame {
 public:
  DrawingArea(QWidget* parent, DialogImpl& impl, int id);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DialogImpl& m_impl;
  int m_id;
};

class DialogWindow : public QDialog {
 public:
  DialogWindow(QWidget* parent, DialogImpl& impl);
  void reject() override;  // Escape and the close box: Cancel

 private:
  DialogImpl& m_impl;
};

// Thrown by CDataExchange::Fail and caught by CDialog::UpdateData.
struct DataExchangeFailure {};

struct ControlRecord {
  ControlKind kind;
  int id;
  unsigned style;
  int group;  // radio groups: a new group starts at every control with kGroup
  QPointer<QWidget> widget;
  std::unique_ptr<CControl> handle;
};

struct Handler {
  Notification code;
  int id;
  std::function<void()> run;
};

struct DialogImpl {
  DialogImpl(CDialog& owner, const DialogTemplate& dialogTemplate, CWnd* parent);

  // Builds the window and its controls from the template.
  void Create();
  // Gives the keyboard focus to the first enabled control, in tab order, that
  // takes input (an edit, list, box or slider), or else to the first button.
  void FocusFirstControl();
  void Destroy();
  ControlRecord* Find(int id);
  QWidget* Widget(int id);
  // Delivers a notification unless data exchange is running; an exception of a
  // handler ends the dialog and is kept for DoModal.
  void Notify(int id, Notification code);
  void Scroll(int id, bool vertical);
  void Draw(int id, CDC* dc, const CRect& rect);

  CDialog& owner;
  DialogTemplate dialogTemplate;
  CWnd* parent;
  QPointer<DialogWindow> window;
  std::vector<ControlRecord> controls;
  std::vector<Handler> handlers;
  int exchangeDepth = 0;
  bool inModalLoop = false;
  bool ended = false;
  int result = -1;
  std::exception_ptr pendingException;
};

// Looks up the widget behind a control handle (nullptr without a window).
QWidget* WidgetOf(CDialog* dialog, int id);

}  // namespace platform::gui::detail
