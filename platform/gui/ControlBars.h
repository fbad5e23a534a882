#pragma once

#include <string>
#include <vector>

#include "platform/gui/GuiLayer.h"
#include "platform/gui/Wnd.h"

class CFrameWnd;
class CMDIFrameWnd;
class QLabel;
class QToolBar;

// The toolbar of the main frame: one button per command of a toolbar resource,
// with the tooltip of its string and its prompt in the status bar. Button states
// follow the commands' update handlers at idle time.
class CToolBar : public CWnd {
 public:
  BOOL CreateEx(CFrameWnd* parent);
  BOOL LoadToolBar(UINT resourceId);

  bool IsButtonEnabled(UINT id) const;
  std::string GetButtonToolTip(UINT id) const;
  // Presses the button as a user would and handles the command it posts: a
  // disabled button does nothing.
  void PressButton(UINT id);

 private:
  friend class CMDIFrameWnd;
  CMDIFrameWnd* m_frame = nullptr;
  QToolBar* m_toolBar = nullptr;
};

// The status bar of the main frame. Pane 0 is the message pane: a fixed label
// that a write repaints at once, without processing any event, so that a
// procedure running inside a command shows its progress. The CAP, NUM and SCRL
// indicators show their text while their lock is on; the main frame updates
// them at idle time and on every key press and release.
class CStatusBar : public CWnd {
 public:
  BOOL Create(CFrameWnd* parent);
  BOOL SetIndicators(const UINT* ids, int count);
  BOOL SetPaneText(int index, const std::string& text);
  std::string GetPaneText(int index) const;
  // Reads the locks (platform::gui::ReadLockState) into the indicators.
  void UpdateIndicators();

 private:
  std::vector<UINT> m_ids;
  std::vector<QLabel*> m_panes;
};
