#pragma once

#include <map>
#include <string>

#include "platform/gui/CmdTarget.h"
#include "platform/gui/Types.h"

class QTimer;
class QWidget;

// Show states of ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_RESTORE = 9;

// Key and button state flags of mouse messages.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;

// Virtual key codes the views react to.
constexpr UINT VK_DELETE = 0x2E;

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

  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  void ShowWindow(int showCommand);
  bool IsWindowVisible() const;
  void EnableWindow(BOOL enable = TRUE);
  bool IsWindowEnabled() const;
  void SetFocus();
  void GetClientRect(CRect* rect) const;
  void GetWindowRect(CRect* rect) const;
  void MoveWindow(int x, int y, int width, int height);
  // Schedules a repaint of the whole client area.
  void Invalidate(BOOL erase = TRUE);
  // Repaints now, without processing any other event.
  void UpdateWindow();
  // Calls OnTimer(id) every elapseMs milliseconds until KillTimer(id), each
  // call at the command boundary; 0 ms fires on every pass of the event loop.
  // Setting an id again restarts it with the new elapse. Returns id, or 0
  // when the window has no widget.
  UINT SetTimer(UINT id, UINT elapseMs);
  BOOL KillTimer(UINT id);

  // Messages a derived window may handle; the defaults do nothing.
  virtual void OnPaint() {}
  virtual void OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) {}
  virtual void OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}
  virtual void OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {}
  virtual void OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {}
  virtual void OnRButtonDown(UINT /*flags*/, CPoint /*point*/) {}
  virtual void OnMouseMove(UINT /*flags*/, CPoint /*point*/) {}
  virtual BOOL OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*point*/) { return FALSE; }
  virtual void OnKeyDown(UINT /*key*/, UINT /*repeatCount*/, UINT /*flags*/) {}
  virtual void OnTimer(UINT /*id*/) {}

  // Takes ownership of the widget that this window wraps (the layer's frames
  // and dialogs call it when they create a window).
  void AttachWidget(QWidget* widget);
  void DestroyWidget();

 private:
  void StopTimers();
  QWidget* m_widget = nullptr;
  std::map<UINT, QTimer*> m_timers;  // owned by the widget
};
