#pragma once

#include <map>
#include <string>

#include "platform/Types.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

class QTimer;
class QWidget;

// The show state a program starts with: the window at its normal size.
constexpr int SW_SHOWNORMAL = 1;

// Virtual key codes the views react to; the window delivers no other keys.
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_ADD = 0x6B;       // plus on the numeric keypad
constexpr UINT VK_SUBTRACT = 0x6D;  // minus on the numeric keypad

// A window: the framework object wrapped around one Qt widget. The wrapper owns
// its widget; when the wrapper goes, the widget is hidden and deleted from the
// event loop, so a window may close itself inside its own event handler.
class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  QWidget* GetWidget() const { return m_widget; }

  // The caption, shown on one line with every character visible (platform::OneLineText).
  void SetWindowText(const std::string& text);
  // The caption as it was set, before it is made visible.
  std::string GetWindowText() const;
  // Shows the window at its normal size (SW_SHOWNORMAL is the only show state).
  void ShowWindow(int showCommand);
  bool IsWindowVisible() const;
  void GetClientRect(CRect* rect) const;
  // Schedules a repaint of the whole client area.
  void Invalidate(BOOL erase = TRUE);
  // Repaints now, without processing any other event.
  void UpdateWindow();
  // Calls OnTimer(id) every elapseMs milliseconds until KillTimer(id), each
  // call at the command boundary as an action; 0 ms fires on every pass of the
  // event loop. A call that falls inside another action or a calculation is
  // dropped, and the timer then waits without firing until both have ended,
  // when its elapse starts again.
  // Setting an id again restarts it with the new elapse. Returns id, or 0
  // when the window has no widget.
  UINT SetTimer(UINT id, UINT elapseMs);
  BOOL KillTimer(UINT id);

  // Messages a derived window may handle; the defaults do nothing. No view
  // reads the key and button state, so the flags of mouse messages are 0.
  virtual void OnPaint() {}
  virtual void OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {}
  virtual void OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {}
  virtual BOOL OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*point*/) { return FALSE; }
  virtual void OnKeyDown(UINT /*key*/, UINT /*repeatCount*/, UINT /*flags*/) {}
  // Once per release: a held key repeats its key down, never its key up.
  virtual void OnKeyUp(UINT /*key*/, UINT /*repeatCount*/, UINT /*flags*/) {}
  virtual void OnTimer(UINT /*id*/) {}

  // Takes ownership of the widget that this window wraps (the layer's frames
  // and dialogs call it when they create a window).
  void AttachWidget(QWidget* widget);
  void DestroyWidget();

 private:
  void StopTimers();
  QWidget* m_widget = nullptr;
  std::string m_windowText;
  std::map<UINT, QTimer*> m_timers;  // owned by the widget
};
