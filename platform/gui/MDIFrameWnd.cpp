/*
 * Runs the program's main window: a Qt main window whose client area holds the document windows,
 * with menus, shortcuts, a toolbar and a status bar that all turn into command ids. Each menu
 * resource's popups are built once in LoadFrame, and ShowMenu swaps which set is in the menu bar
 * to match the active document window's template. Menu items, shortcuts and window-list items
 * queue their commands to m_window. ExecuteCommand then asks the update handlers along
 * GetCommandRoute and runs only enabled commands inside RunAtCommandBoundary. A 250 ms timer,
 * popup opening and window activation refresh toolbar states, checks and the caption. The frame
 * owns its document windows in m_children, while m_activeChild follows Qt's activation.
 */
#include "platform/gui/MDIFrameWnd.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <limits>
#include <set>

#include "platform/ShownText.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/FrameworkIds.h"
#include "platform/gui/Glyphs.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/Resources.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WindowArrangement.h"
#include "platform/gui/WindowWidgets.h"

namespace {

// Property under which every command action stores its id; CommandOf reads it back.
const char* const kCommandId = "varnekCommand";
// Property that marks the items FillWindowList adds, so the next fill can find and remove them.
const char* const kWindowList = "varnekWindowList";

// Gives 0 for actions without an id, such as separators and submenu entries; callers treat 0 as no
// command.
UINT CommandOf(const QAction* action) {
  const QVariant id = action->property(kCommandId);
  return id.isValid() ? id.toUInt() : 0;
}

// The prompt is the resource string up to its first newline; a string without a newline is kept
// whole, since find gives npos.
std::string PromptOf(UINT id) {
  const std::string text = LoadResourceString(id);
  return text.substr(0, text.find('\n'));
}

// The text of a numbered menu item that names a file or a window: the name as
// it is, shortened to half the screen's width so that the menu fits on it.
QString NumberedItemText(size_t index, const std::string& name, const QMenu* menu) {
  const QFontMetrics metrics(menu->font());
  const QScreen* screen = menu->screen();
  // Without a screen no width limit is passed, so the name is not shortened for width.
  const int width = screen ? screen->availableGeometry().width() / 2 : std::numeric_limits<int>::max();
  const std::string text = platform::MenuItemText(name, width, [&metrics](const std::string& shown) {
    return metrics.horizontalAdvance(QString::fromStdString(shown));
  });
  // The leading "&" makes the number the item's mnemonic; index is zero-based, so index 2 gives
  // "&3 name".
  return "&" + QString::number(index + 1) + " " + QString::fromStdString(text);
}

// Drops every '&', so "&Window" compares equal to "Window".
std::string StripMnemonic(const QString& text) {
  QString plain = text;
  plain.remove('&');
  return plain.toStdString();
}

// Menus highlight disabled items as well, by mouse and keyboard, so that
// their prompts show in the status bar.
class MenuStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Only this hint is changed; every other hint goes to the wrapped style.
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// One style is shared by all menus and made on first use, then parented to qApp. The QPointer
// turns null if the style is deleted, and the next call makes a new one.
QStyle* SharedMenuStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    // Built over the application's current style by name, so menus keep the look of the rest of
    // the program.
    style = new MenuStyle(QApplication::style()->name());
    style->setParent(qApp);
  }
  return style;
}

// The document windows that Cascade and Tile arrange, bottom first; a
// maximised one is restored, a minimised one stays where it is.
std::vector<QMdiSubWindow*> ArrangedWindows(QMdiArea* area) {
  std::vector<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area->subWindowList(QMdiArea::StackingOrder)) {
    // Hidden windows and minimised icons take no part; LineUpIcons places the icons afterwards.
    if (window->isHidden() || window->isMinimized()) continue;
    if (window->isMaximized()) window->showNormal();
    windows.push_back(window);
  }
  return windows;
}

// Scrolls the client area back to its top left, where Cascade and Tile place
// their windows.
void ScrollBack(QMdiArea* area) {
  area->horizontalScrollBar()->setValue(0);
  area->verticalScrollBar()->setValue(0);
}

// The client area that Cascade and Tile fill: all of it above the row of
// minimised windows, as large as it is without scroll bars, since these go
// once the arranged windows lie inside it.
QSize ArrangedArea(QMdiArea* area) {
  // Height of the tallest minimised window, or 0 when none is minimised, in which case the whole
  // viewport is used.
  int iconRow = 0;
  for (QMdiSubWindow* window : area->subWindowList()) {
    if (!window->isHidden() && window->isMinimized()) iconRow = std::max(iconRow, window->height());
  }
  return area->maximumViewportSize() - QSize(0, iconRow);
}

// Lines the minimised windows up along the client area's edge at `bottom`, left to right.
void LineUpIcons(QMdiArea* area, int bottom) {
  // Each icon starts where the one before it ends, in the area's creation order, with no gap
  // between them and no wrap at the right edge.
  int x = 0;
  for (QMdiSubWindow* window : area->subWindowList()) {
    if (!window->isMinimized()) continue;
    window->move(x, bottom - window->height());
    x += window->width();
  }
}

// rects needs at least one entry per window; both callers ask for exactly windows.size()
// rectangles.
void Apply(const std::vector<QMdiSubWindow*>& windows, const std::vector<CRect>& rects) {
  for (size_t i = 0; i < windows.size(); ++i) {
    windows[i]->setGeometry(rects[i].left, rects[i].top, rects[i].Width(), rects[i].Height());
  }
}

}  // namespace

// Links command ids to this frame's handlers; the three arrangement commands share one update
// handler.
CMDIFrameWnd::CMDIFrameWnd() {
  MapCommand(ID_WINDOW_CASCADE, &CMDIFrameWnd::MDICascade);
  MapCommand(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::MDITile);
  MapCommand(ID_WINDOW_ARRANGE, &CMDIFrameWnd::MDIIconArrange);
  MapCommand(ID_VIEW_TOOLBAR, &CMDIFrameWnd::OnMenuViewToolBar);
  MapCommand(ID_VIEW_STATUS_BAR, &CMDIFrameWnd::OnMenuViewStatusBar);
  for (UINT id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE}) {
    MapUpdateCommandUI(id, &CMDIFrameWnd::OnUpdateWindowArrangement);
  }
  MapUpdateCommandUI(ID_VIEW_TOOLBAR, &CMDIFrameWnd::OnUpdateViewToolBar);
  MapUpdateCommandUI(ID_VIEW_STATUS_BAR, &CMDIFrameWnd::OnUpdateViewStatusBar);
}

CMDIFrameWnd::~CMDIFrameWnd() {
  // The timer is stopped first so that no idle pass runs while the frame is torn down. The
  // document windows are then destroyed newest first, each through DestroyChild.
  if (m_idleTimer) m_idleTimer->stop();
  while (!m_children.empty()) DestroyChild(m_children.back().get());
}

BOOL CMDIFrameWnd::LoadFrame(UINT resourceId) {
  m_window = new platform::gui::MainWindow(this);
  AttachWidget(m_window);
  m_mdiArea = new QMdiArea(m_window);
  // Mid-grey backdrop behind the document windows.
  m_mdiArea->setBackground(QColor(128, 128, 128));
  // Scroll bars show while a document window lies partly outside the client
  // area, so that every window, its caption and buttons included, can be reached.
  m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_window->setCentralWidget(m_mdiArea);
  // The frame's rectangle comes from MainWindowRect, given the primary screen's free area as left,
  // top, right and bottom. With no screen, the window keeps Qt's default geometry.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    const CRect rect = platform::gui::MainWindowRect(CRect(
        available.left(), available.top(), available.left() + available.width(), available.top() + available.height()));
    m_window->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  }
  // Qt reports activation from clicks and from setActiveSubWindow. The frame reacts as a follow-up
  // at the command boundary, and only for a ChildWindow with an owner; a null window is ignored,
  // so m_activeChild keeps its value.
  QObject::connect(m_mdiArea, &QMdiArea::subWindowActivated, m_window, [this](QMdiSubWindow* window) {
    auto* child = dynamic_cast<platform::gui::ChildWindow*>(window);
    if (child && child->Owner())
      platform::gui::RunAtCommandBoundary(platform::gui::Handler::kFollowUp, [this] { OnChildActivated(); });
  });
  // Base of every caption OnUpdateFrameTitle writes.
  m_title = LoadResourceString(resourceId);
  // The icon is optional; without one for this id, the application and window icons stay unset.
  if (const auto icon = GetResources().icons.find(resourceId); icon != GetResources().icons.end()) {
    QApplication::setWindowIcon(platform::gui::GlyphIcon(icon->second));
    m_window->setWindowIcon(QApplication::windowIcon());
  }
  // Every menu resource is built now, so switching menus later only swaps QMenus already owned by
  // m_window.
  for (const auto& [menuId, menu] : GetResources().menus) {
    for (const MenuItemResource& popup : menu.popups) m_menus[menuId].push_back(BuildPopup(popup));
  }
  // The frame's own menu doubles as the fallback for templates whose id has no menu.
  m_defaultMenuId = resourceId;
  ShowMenu(resourceId);
  const auto accelerators = GetResources().accelerators.find(resourceId);
  if (accelerators != GetResources().accelerators.end()) {
    for (const AcceleratorResource& accelerator : accelerators->second) {
      // A window action with WindowShortcut context fires while any widget of the main window has
      // focus. Its keys are also kept in m_accelerators, so PressKeys can find the command.
      auto* action = new QAction(m_window);
      action->setShortcut(QKeySequence(QString::fromStdString(accelerator.keys)));
      action->setShortcutContext(Qt::WindowShortcut);
      const UINT id = accelerator.id;
      QObject::connect(action, &QAction::triggered, m_window, [this, id] { PostCommand(id); });
      m_window->addAction(action);
      m_accelerators.emplace_back(accelerator.keys, id);
    }
  }
  // If OnCreate returns -1, creation stops here: no idle timer, event filter or first idle pass is
  // set up.
  if (OnCreate() == -1) return FALSE;
  m_idleTimer = new QTimer(m_window);
  m_idleTimer->setInterval(250);
  QObject::connect(m_idleTimer, &QTimer::timeout, m_window, [this] {
    platform::gui::RunAtCommandBoundary(platform::gui::Handler::kFollowUp, [this] { OnIdle(); });
  });
  m_idleTimer->start();
  qApp->installEventFilter(m_window);  // key events update the lock indicators
  SetMessageText(std::string());
  // The first idle pass runs at once, so toolbar states and caption are right before the timer's
  // first tick.
  OnIdle();
  return TRUE;
}

// Builds one popup recursively: an item with children becomes a submenu, id 0 a separator, and any
// other item a command action.
QMenu* CMDIFrameWnd::BuildPopup(const MenuItemResource& popup) {
  auto* menu = new QMenu(QString::fromStdString(popup.text), m_window);
  menu->setStyle(SharedMenuStyle());
  for (const MenuItemResource& item : popup.items) {
    if (!item.items.empty()) {
      menu->addMenu(BuildPopup(item));
    } else if (item.id == 0) {
      menu->addSeparator();
    } else {
      QAction* action = menu->addAction(QString::fromStdString(item.text));
      // The stored id lets CommandOf, FindAction and the update pass find the item. The status tip
      // is shown even for disabled items, thanks to MenuStyle.
      action->setProperty(kCommandId, item.id);
      action->setStatusTip(QString::fromStdString(PromptOf(item.id)));
      const UINT id = item.id;
      QObject::connect(action, &QAction::triggered, m_window, [this, id] { PostCommand(id); });
    }
  }
  // Before a popup shows, its recent files, window list and item states are refreshed, as a
  // follow-up at the command boundary.
  QObject::connect(menu, &QMenu::aboutToShow, m_window, [this, menu] {
    platform::gui::RunAtCommandBoundary(platform::gui::Handler::kFollowUp, [this, menu] { OnPopupAboutToShow(menu); });
  });
  // Closing a popup puts the idle text back in the message pane.
  QObject::connect(menu, &QMenu::aboutToHide, m_window, [this] { SetMessageText(std::string()); });
  return menu;
}

void CMDIFrameWnd::ShowMenu(UINT menuId) {
  // An id without a built menu falls back to the default menu. If the resulting menu is already
  // shown, the bar is left as it is, so repeated activations don't rebuild it.
  if (m_menus.count(menuId) == 0) menuId = m_defaultMenuId;
  if (menuId == m_menuId) return;
  // clear takes the popups off the bar, but the QMenus stay children of m_window and can be added
  // again later.
  m_window->menuBar()->clear();
  for (QMenu* menu : m_menus[menuId]) m_window->menuBar()->addMenu(menu);
  m_menuId = menuId;
}

std::vector<std::string> CMDIFrameWnd::GetMenuTitles() const {
  std::vector<std::string> titles;
  // Texts as shown, mnemonic '&' included.
  for (QAction* action : m_window->menuBar()->actions()) titles.push_back(action->text().toStdString());
  return titles;
}

// The title must match exactly, '&' included. The popup is refreshed directly, not deferred, so
// the items reflect the current state; an unknown title gives an empty list.
std::vector<std::string> CMDIFrameWnd::GetPopupItems(const std::string& popupTitle) {
  for (QAction* action : m_window->menuBar()->actions()) {
    if (action->text().toStdString() != popupTitle || action->menu() == nullptr) continue;
    QMenu* menu = action->menu();
    OnPopupAboutToShow(menu);
    std::vector<std::string> items;
    for (QAction* item : menu->actions()) items.push_back(item->isSeparator() ? "" : item->text().toStdString());
    return items;
  }
  return {};
}

void CMDIFrameWnd::OnPopupAboutToShow(QMenu* menu) {
  FillRecentFiles(menu);
  // Only a popup titled "Window", once mnemonics are removed, gets the list of document windows.
  if (StripMnemonic(menu->title()) == "Window") FillWindowList(menu);
  for (QAction* action : menu->actions()) {
    const UINT id = CommandOf(action);
    // Window-list items are skipped because FillWindowList sets their checks itself; id 0 items
    // are skipped because they carry no command.
    if (id == 0 || id >= ID_WINDOW_LIST_FIRST) continue;
    const CCmdUI state = QueryCommandState(id);
    action->setEnabled(state.IsEnabled());
    // An item is checkable only while its check is set, so unchecked commands show no check box.
    action->setCheckable(state.GetCheck() != 0);
    action->setChecked(state.GetCheck() != 0);
  }
}

void CMDIFrameWnd::FillRecentFiles(QMenu* menu) {
  auto isRecentFile = [](const QAction* action) {
    const UINT id = CommandOf(action);
    return id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4;
  };
  const QList<QAction*> actions = menu->actions();
  // Finds the first contiguous run of recent-file items; a popup without one is left alone.
  const auto first = std::find_if(actions.begin(), actions.end(), isRecentFile);
  if (first == actions.end()) return;
  const auto after = std::find_if_not(first, actions.end(), isRecentFile);
  // New items go before the first item after the run; when the run ends the popup, null makes
  // insertAction append them.
  QAction* before = after == actions.end() ? nullptr : *after;
  for (auto it = first; it != after; ++it) {
    menu->removeAction(*it);
    (*it)->deleteLater();
  }
  std::vector<std::string> entries;
  if (CWinApp* app = GetApplication(); app && app->GetRecentFileList()) entries = app->GetRecentFileList()->GetFiles();
  // With no recent files, one "Recent File" placeholder is added with id ID_FILE_MRU_FILE1, which
  // keeps the slot for later fills to find.
  if (entries.empty()) entries.push_back(std::string());
  for (size_t i = 0; i < entries.size(); ++i) {
    // Ids count up from ID_FILE_MRU_FILE1: the third file gets ID_FILE_MRU_FILE1 + 2 and the text
    // "&3 name".
    const UINT id = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
    const QString text = entries[i].empty() ? QString("Recent File") : NumberedItemText(i, entries[i], menu);
    auto* action = new QAction(text, menu);
    action->setProperty(kCommandId, id);
    action->setStatusTip(QString::fromStdString(PromptOf(id)));
    QObject::connect(action, &QAction::triggered, m_window, [this, id] { PostCommand(id); });
    menu->insertAction(before, action);
  }
}

void CMDIFrameWnd::FillWindowList(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    // Removes the previous list, its separator included, by the kWindowList mark.
    if (action->property(kWindowList).toBool()) {
      menu->removeAction(action);
      action->deleteLater();
    }
  }
  // With no document windows, nothing is added, not even the separator.
  if (m_children.empty()) return;
  QAction* separator = menu->addSeparator();
  separator->setProperty(kWindowList, true);
  CMDIChildWnd* active = MDIGetActive();
  // Windows are numbered in m_children order, and only the active one is checked.
  for (size_t i = 0; i < m_children.size(); ++i) {
    CMDIChildWnd* child = m_children[i].get();
    QAction* action = menu->addAction(NumberedItemText(i, child->GetWindowText(), menu));
    action->setProperty(kWindowList, true);
    action->setProperty(kCommandId, ID_WINDOW_LIST_FIRST + static_cast<UINT>(i));
    action->setCheckable(true);
    action->setChecked(child == active);
    // The click is queued to m_window and then run at the command boundary, like any other
    // command.
    QObject::connect(action, &QAction::triggered, m_window, [this, child] {
      QMetaObject::invokeMethod(
          m_window,
          [this, child] {
            const bool passed = platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [this, child] {
              // The window is activated only if m_children still owns it, so a window destroyed
              // between the click and the queued call is not touched.
              for (const auto& owned : m_children) {
                if (owned.get() == child) child->ActivateFrame();
              }
            });
            // If the boundary refuses, the message pane says the command was dropped.
            if (!passed) SetMessageText(platform::gui::kCommandDroppedText);
          },
          Qt::QueuedConnection);
    });
  }
}

// Searches every built menu, not only the one shown, and returns the first match, or null when
// none matches.
QAction* CMDIFrameWnd::FindAction(UINT id) const {
  for (const auto& [menuId, menus] : m_menus) {
    for (QMenu* menu : menus) {
      for (QAction* action : menu->actions()) {
        if (CommandOf(action) == id) return action;
      }
    }
  }
  return nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const { return m_activeChild; }

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildren() const {
  std::vector<CMDIChildWnd*> children;
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

// Null while no document window is active.
CView* CMDIFrameWnd::GetActiveView() const { return m_activeChild ? m_activeChild->GetActiveView() : nullptr; }

// The frame takes ownership but does not activate the window.
void CMDIFrameWnd::AddChild(std::unique_ptr<CMDIChildWnd> child) { m_children.push_back(std::move(child)); }

void CMDIFrameWnd::DestroyChild(CMDIChildWnd* child) {
  const auto found = std::find_if(m_children.begin(), m_children.end(),
                                  [child](const std::unique_ptr<CMDIChildWnd>& c) { return c.get() == child; });
  // A window the frame does not own is ignored.
  if (found == m_children.end()) return;
  // The window is moved out before erasing, so it stays alive for removeSubWindow and is destroyed
  // only at reset.
  std::unique_ptr<CMDIChildWnd> owned = std::move(*found);
  m_children.erase(found);
  if (auto* window = dynamic_cast<QMdiSubWindow*>(child->GetWidget())) m_mdiArea->removeSubWindow(window);
  const bool wasActive = m_activeChild == child;
  // Cleared before destruction so that nothing later sees a dangling active pointer.
  if (wasActive) m_activeChild = nullptr;
  owned.reset();
  // One window of a document renumbers all of that document's windows.
  std::set<CDocument*> renumbered;
  // The set lets each document renumber once: three windows of one document and one of another
  // give two OnUpdateFrameTitle calls.
  for (const auto& remaining : m_children) {
    if (renumbered.insert(remaining->GetActiveDocument()).second) remaining->OnUpdateFrameTitle();
  }
  // If the active window went, the last one in m_children, the most recently added, takes over;
  // otherwise only menu and caption are refreshed.
  if (wasActive && !m_children.empty()) {
    MDIActivate(m_children.back().get());
  } else {
    OnChildActivated();
  }
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* child) {
  // Set first, so the direct OnChildActivated below already sees it. A changed Qt activation also
  // posts a follow-up through subWindowActivated.
  m_activeChild = child;
  if (auto* window = dynamic_cast<QMdiSubWindow*>(child->GetWidget())) {
    if (m_mdiArea->activeSubWindow() != window) m_mdiArea->setActiveSubWindow(window);
  }
  OnChildActivated();
}

void CMDIFrameWnd::OnChildActivated() {
  // Qt's active window wins when it has an owner; otherwise m_activeChild keeps its value, null
  // included.
  if (auto* window = dynamic_cast<platform::gui::ChildWindow*>(m_mdiArea->activeSubWindow())) {
    if (window->Owner()) m_activeChild = window->Owner();
  }
  // The active template's menu, or the default menu with no active window; ShowMenu falls back
  // when the template has none.
  ShowMenu(m_activeChild ? m_activeChild->GetDocTemplate()->GetResourceId() : m_defaultMenuId);
  OnUpdateFrameTitle();
  OnIdle();
}

// Each window is offset by the title bar height of the front window in the list, so every caption
// stays visible below the one before it.
void CMDIFrameWnd::MDICascade() {
  const std::vector<QMdiSubWindow*> windows = ArrangedWindows(m_mdiArea);
  if (windows.empty()) return;
  QStyleOptionTitleBar titleBar;
  titleBar.initFrom(windows.front());
  const int step = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, windows.front());
  // Scrolling back before measuring means the rectangles start at the area's visible top left.
  ScrollBack(m_mdiArea);
  const QSize area = ArrangedArea(m_mdiArea);
  Apply(windows, platform::gui::CascadeRects(area.width(), area.height(), static_cast<int>(windows.size()), step));
  // Icons go along the bottom of the whole viewport, under the area the windows filled.
  LineUpIcons(m_mdiArea, m_mdiArea->maximumViewportSize().height());
}

// Unlike Cascade, an empty list does not return early; the icons are still lined up.
void CMDIFrameWnd::MDITile() {
  const std::vector<QMdiSubWindow*> windows = ArrangedWindows(m_mdiArea);
  ScrollBack(m_mdiArea);
  const QSize area = ArrangedArea(m_mdiArea);
  Apply(windows, platform::gui::TileRects(area.width(), area.height(), static_cast<int>(windows.size())));
  LineUpIcons(m_mdiArea, m_mdiArea->maximumViewportSize().height());
}

// Along the bottom edge of the part of the client area in sight.
void CMDIFrameWnd::MDIIconArrange() { LineUpIcons(m_mdiArea, m_mdiArea->viewport()->height()); }

// Targets in order: active view, its document, that document's template, the document window, this
// frame, the application. View, document and template appear only when a view exists.
std::vector<CCmdTarget*> CMDIFrameWnd::GetCommandRoute() const {
  std::vector<CCmdTarget*> route;
  if (m_activeChild) {
    if (CView* view = m_activeChild->GetActiveView()) {
      route.push_back(view);
      if (CDocument* document = view->GetDocument()) {
        route.push_back(document);
        if (document->GetDocTemplate()) route.push_back(document->GetDocTemplate());
      }
    }
    route.push_back(m_activeChild);
  }
  // The route holds non-const targets, while this method is const.
  route.push_back(const_cast<CMDIFrameWnd*>(this));
  if (CWinApp* app = GetApplication()) route.push_back(app);
  return route;
}

// Each query starts from a fresh CCmdUI, so no state carries over from an earlier query.
CCmdUI CMDIFrameWnd::QueryCommandState(UINT id) {
  CCmdUI state(id);
  platform::gui::UpdateAlongRoute(GetCommandRoute(), &state);
  return state;
}

bool CMDIFrameWnd::ExecuteCommand(UINT id) {
  // The update handlers run inside the toolkit's event handling as well.
  bool ran = false;
  // ran stays false when the boundary refuses the call or the update handlers leave the command
  // disabled.
  const bool passed = platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [this, id, &ran] {
    // A disabled command is dropped without a message.
    if (!QueryCommandState(id).IsEnabled()) return;
    ran = true;
    platform::gui::ExecuteAlongRoute(GetCommandRoute(), id);
  });
  // A command typed ahead behind another one's dialog is not lost in silence.
  if (!passed) SetMessageText(platform::gui::kCommandDroppedText);
  // After a command runs, an idle pass refreshes toolbar states and caption.
  if (ran) platform::gui::RunAtCommandBoundary(platform::gui::Handler::kFollowUp, [this] { OnIdle(); });
  return ran;
}

void CMDIFrameWnd::PostCommand(UINT id) {
  // Queued to m_window, so the command runs after the events already waiting.
  QMetaObject::invokeMethod(
      m_window, [this, id] { ExecuteCommand(id); }, Qt::QueuedConnection);
}

void CMDIFrameWnd::SetMessageText(const std::string& text) {
  // Pane 0 is the message pane; without a status bar, nothing is shown.
  if (m_statusBar) m_statusBar->SetPaneText(0, text.empty() ? LoadResourceString(IDS_IDLE_MESSAGE) : text);
}

void CMDIFrameWnd::HighlightCommand(UINT id) {
  // Menu items are searched first, then toolbar buttons, where the last matching button wins.
  QAction* action = FindAction(id);
  if (action == nullptr && m_toolBar && m_toolBar->m_toolBar) {
    for (QAction* button : m_toolBar->m_toolBar->actions()) {
      if (CommandOf(button) == id) action = button;
    }
  }
  if (action == nullptr) return;
  // Sent to the main window as the event a mouse hover would send.
  QStatusTipEvent tip(action->statusTip());
  QApplication::sendEvent(m_window, &tip);
}

void CMDIFrameWnd::PressKeys(const std::string& keys) {
  const QKeySequence pressed(QString::fromStdString(keys));
  for (const auto& [sequence, id] : m_accelerators) {
    if (QKeySequence(QString::fromStdString(sequence)) == pressed) {
      PostCommand(id);
      // Flushes m_window's queued calls, so the posted command has run before PressKeys returns;
      // keys without an accelerator do nothing.
      QCoreApplication::sendPostedEvents(m_window, QEvent::MetaCall);
      return;
    }
  }
}

void CMDIFrameWnd::OnIdle() {
  // Each toolbar button gets the state its update handlers give now.
  if (m_toolBar && m_toolBar->m_toolBar) {
    for (QAction* action : m_toolBar->m_toolBar->actions()) {
      const UINT id = CommandOf(action);
      if (id == 0) continue;
      const CCmdUI state = QueryCommandState(id);
      action->setEnabled(state.IsEnabled());
      action->setCheckable(state.GetCheck() != 0);
      action->setChecked(state.GetCheck() != 0);
    }
  }
  if (m_statusBar) m_statusBar->UpdateIndicators();
  OnUpdateFrameTitle();
}

void CMDIFrameWnd::OnUpdateFrameTitle() {
  // For example, with m_title "App" and a document titled "Report", the caption is "App - Report",
  // or "App - [" plus the window's caption plus "]" while the window is maximised.
  CDocument* document = m_activeChild ? m_activeChild->GetActiveDocument() : nullptr;
  if (document == nullptr) {
    SetWindowText(m_title);
  } else if (m_activeChild->GetWidget() && m_activeChild->GetWidget()->isMaximized()) {
    // A maximised document window has no caption of its own: its title joins the main one.
    SetWindowText(m_title + " - [" + m_activeChild->GetWindowText() + "]");
  } else {
    SetWindowText(m_title + " - " + document->GetTitle());
  }
}

void CMDIFrameWnd::OnClose() {
  // Documents close first, then the window hides and the event loop is told to end.
  if (CWinApp* app = GetApplication()) app->CloseAllDocuments();
  if (m_window) m_window->hide();
  QCoreApplication::quit();
}

void CMDIFrameWnd::OnMenuViewToolBar() {
  // Flips visibility: a hidden toolbar is shown, a shown one hidden.
  if (m_toolBar && m_toolBar->m_toolBar) m_toolBar->m_toolBar->setVisible(m_toolBar->m_toolBar->isHidden());
}

void CMDIFrameWnd::OnMenuViewStatusBar() {
  if (m_statusBar && m_statusBar->GetWidget())
    m_statusBar->GetWidget()->setVisible(m_statusBar->GetWidget()->isHidden());
}

void CMDIFrameWnd::OnUpdateWindowArrangement(CCmdUI* cmdUI) { cmdUI->Enable(MDIGetActive() != nullptr); }

// Enabled only when a toolbar exists, and checked while it is shown.
void CMDIFrameWnd::OnUpdateViewToolBar(CCmdUI* cmdUI) {
  cmdUI->Enable(m_toolBar != nullptr);
  cmdUI->SetCheck(m_toolBar && m_toolBar->m_toolBar && !m_toolBar->m_toolBar->isHidden() ? 1 : 0);
}

// Enabled only when a status bar exists, and checked while it is shown.
void CMDIFrameWnd::OnUpdateViewStatusBar(CCmdUI* cmdUI) {
  cmdUI->Enable(m_statusBar != nullptr);
  cmdUI->SetCheck(m_statusBar && m_statusBar->GetWidget() && !m_statusBar->GetWidget()->isHidden() ? 1 : 0);
}
