#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/GuiLayer.h"

class CMDIChildWnd;
class CStatusBar;
class CToolBar;
class QMdiArea;
class QMenu;
class QAction;
class QTimer;

namespace platform::gui {
class MainWindow;
}

// The main frame: a Qt main window whose client area holds the document windows.
// It shows menu 128 while no document window exists and the menu of the active
// window's template otherwise, routes commands (active view, its document, its
// template, the document window, the main frame, the application), runs the
// update handlers when a menu opens, at idle time for the toolbar, and before a
// shortcut or button command runs, and drops a command that is disabled.
class CMDIFrameWnd : public CFrameWnd {
 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // Creates the window with the menu, shortcuts and caption of the resource id.
  virtual BOOL LoadFrame(UINT resourceId);

  CMDIChildWnd* MDIGetActive() const;
  std::vector<CMDIChildWnd*> GetChildren() const;
  CView* GetActiveView() const override;
  void MDIActivate(CMDIChildWnd* child);
  void MDICascade();
  void MDITile();
  void MDIIconArrange();

  CToolBar* GetToolBar() const { return m_toolBar; }
  CStatusBar* GetStatusBar() const { return m_statusBar; }

  // Runs a command as a menu item, button or shortcut would: its update handler
  // first; a disabled command is dropped, and so is a command given while
  // another one still runs, which the message pane then says. True when the
  // command ran.
  bool ExecuteCommand(UINT id);
  // Runs the command once the events before it are handled: menu items,
  // buttons and shortcuts post their commands, so that they run in the order
  // they were given.
  void PostCommand(UINT id);
  // The state the update handlers give the command now.
  CCmdUI QueryCommandState(UINT id);
  // Writes the text into the message pane; an empty text shows the idle text.
  void SetMessageText(const std::string& text);
  // Highlights the menu item or button of a command, as the mouse does.
  void HighlightCommand(UINT id);
  // Presses the keys of a shortcut ("Ctrl+N") in the frame and handles the
  // command it posts.
  void PressKeys(const std::string& keys);
  // The id of the menu shown, and its popups' texts and items.
  UINT GetMenuId() const { return m_menuId; }
  std::vector<std::string> GetMenuTitles() const;
  // The texts of the items a popup would list now (separators as "").
  std::vector<std::string> GetPopupItems(const std::string& popupTitle);
  // Idle processing: toolbar states and caption.
  void OnIdle();
  // The caption: "VARNEK - <title of the active document>", or "VARNEK -
  // [<caption of the document window>]" while that window is maximised.
  void OnUpdateFrameTitle();
  // The user closes the main window: every document closes and the program ends.
  void OnClose();

 private:
  friend class CMDIChildWnd;
  friend class CDocTemplate;
  friend class CDocument;
  friend class CToolBar;
  friend class CStatusBar;
  friend class platform::gui::MainWindow;

  std::vector<CCmdTarget*> GetCommandRoute() const;
  void AddChild(std::unique_ptr<CMDIChildWnd> child);
  void DestroyChild(CMDIChildWnd* child);
  void OnChildActivated();
  void ShowMenu(UINT menuId);
  QMenu* BuildPopup(const struct MenuItemResource& popup);
  void OnPopupAboutToShow(QMenu* menu);
  void FillWindowList(QMenu* menu);
  void FillRecentFiles(QMenu* menu);
  QAction* FindAction(UINT id) const;
  void OnMenuViewToolBar();
  void OnMenuViewStatusBar();
  // Arranging windows needs a window.
  void OnUpdateWindowArrangement(CCmdUI* cmdUI);
  void OnUpdateViewToolBar(CCmdUI* cmdUI);
  void OnUpdateViewStatusBar(CCmdUI* cmdUI);

  platform::gui::MainWindow* m_window = nullptr;
  QMdiArea* m_mdiArea = nullptr;
  QTimer* m_idleTimer = nullptr;
  std::string m_title;
  UINT m_menuId = 0;
  UINT m_defaultMenuId = 0;
  CMDIChildWnd* m_activeChild = nullptr;
  std::vector<std::pair<std::string, UINT>> m_accelerators;
  std::map<UINT, std::vector<QMenu*>> m_menus;
  std::vector<std::unique_ptr<CMDIChildWnd>> m_children;
  CToolBar* m_toolBar = nullptr;
  CStatusBar* m_statusBar = nullptr;
};
