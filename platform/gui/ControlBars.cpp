/*
 * Builds the main frame's toolbar and status bar on Qt widgets of the frame's QMainWindow.
 * CToolBar::CreateEx has to succeed before LoadToolBar. LoadToolBar turns each button of a toolbar
 * resource into a QAction that stores its command id in a dynamic property, and triggering the
 * action posts that id to the frame; FindButton finds actions again by that property.
 * CStatusBar::Create adopts the window's status bar. SetIndicators adds one label per id and keeps
 * ids and labels in parallel vectors, which the pane accessors index and UpdateIndicators fills
 * from the keyboard lock state. Both classes register themselves on the frame.
 */
#include "platform/gui/ControlBars.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

#include "platform/gui/FrameworkIds.h"
#include "platform/gui/Glyphs.h"
#include "platform/gui/LockState.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Resources.h"

namespace {

// Name of the dynamic property in which each toolbar action keeps its command id; FindButton
// matches on it.
const char* const kCommandId = "varnekCommand";

}  // namespace

BOOL CToolBar::CreateEx(CFrameWnd* parent) {
  // Only a CMDIFrameWnd whose widget is a QMainWindow can hold the toolbar; for any other parent
  // nothing is created and FALSE comes back.
  m_frame = dynamic_cast<CMDIFrameWnd*>(parent);
  auto* window = m_frame ? dynamic_cast<QMainWindow*>(m_frame->GetWidget()) : nullptr;
  if (window == nullptr) return FALSE;
  m_toolBar = new QToolBar(window);
  m_toolBar->setIconSize(QSize(16, 15));
  m_toolBar->setMovable(true);
  window->addToolBar(Qt::TopToolBarArea, m_toolBar);
  AttachWidget(m_toolBar);
  // Registers this toolbar on the frame, which is a friend and reaches the toolbar through this
  // pointer.
  m_frame->m_toolBar = this;
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
  const auto found = GetResources().toolBars.find(resourceId);
  // FALSE both when CreateEx has not succeeded and when no toolbar resource has this id.
  if (m_toolBar == nullptr || found == GetResources().toolBars.end()) return FALSE;
  for (const ToolBarButtonResource& button : found->second) {
    if (button.id == ID_SEPARATOR) {
      m_toolBar->addSeparator();
      continue;
    }
    // The string is split at its first newline: the part before it becomes the status tip and the
    // part after it the tooltip, so "Open\nOpen file" gives "Open" and "Open file". With no
    // newline, substr(0, npos) takes the whole string and the tooltip stays empty.
    const std::string text = LoadResourceString(button.id);
    const size_t newline = text.find('\n');
    QAction* action = m_toolBar->addAction(platform::gui::GlyphIcon(button.glyph), QString());
    action->setProperty(kCommandId, button.id);
    action->setStatusTip(QString::fromStdString(text.substr(0, newline)));
    action->setToolTip(newline == std::string::npos ? QString() : QString::fromStdString(text.substr(newline + 1)));
    // The id and frame are copied into the lambda so that it does not refer to this object.
    // Because the toolbar widget is the connection's context, the connection ends when that widget
    // is destroyed.
    const UINT id = button.id;
    CMDIFrameWnd* frame = m_frame;
    QObject::connect(action, &QAction::triggered, m_toolBar, [frame, id] { frame->PostCommand(id); });
  }
  return TRUE;
}

namespace {
QAction* FindButton(QToolBar* toolBar, UINT id) {
  if (toolBar == nullptr) return nullptr;
  for (QAction* action : toolBar->actions()) {
    // addSeparator actions carry no property, and toUInt reads them as 0, so the separator test
    // keeps an id of 0 from matching a separator. With duplicate ids, the first action wins.
    if (action->property(kCommandId).toUInt() == id && !action->isSeparator()) return action;
  }
  return nullptr;
}
}  // namespace

bool CToolBar::IsButtonEnabled(UINT id) const {
  QAction* action = FindButton(m_toolBar, id);
  return action && action->isEnabled();
}

std::string CToolBar::GetButtonToolTip(UINT id) const {
  QAction* action = FindButton(m_toolBar, id);
  return action ? action->toolTip().toStdString() : std::string();
}

void CToolBar::PressButton(UINT id) {
  if (QAction* action = FindButton(m_toolBar, id); action && action->isEnabled()) {
    action->trigger();
    // The triggered handler only posts the command. Delivering the queued meta-call events pending
    // for the frame's widget runs a command posted that way before PressButton returns.
    QCoreApplication::sendPostedEvents(m_frame->GetWidget(), QEvent::MetaCall);
  }
}

BOOL CStatusBar::Create(CFrameWnd* parent) {
  auto* frame = dynamic_cast<CMDIFrameWnd*>(parent);
  auto* window = frame ? dynamic_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
  if (window == nullptr) return FALSE;
  // QMainWindow::statusBar creates an empty status bar if the window has none yet.
  QStatusBar* bar = window->statusBar();
  AttachWidget(bar);
  frame->m_statusBar = this;
  return TRUE;
}

// Each call appends to the panes already present, and m_ids and m_panes grow together so that
// index i names the same pane in both. A separator id becomes a stretching pane on the left that
// takes the leftover width; any other id becomes a permanent pane on the right.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  auto* bar = dynamic_cast<QStatusBar*>(GetWidget());
  if (bar == nullptr) return FALSE;
  for (int i = 0; i < count; ++i) {
    auto* pane = new QLabel(bar);
    if (ids[i] == ID_SEPARATOR) {
      bar->addWidget(pane, 1);
    } else {
      // A lock indicator: sized for its text, which it shows while the lock is on.
      pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromStdString(LoadResourceString(ids[i]))) +
                            8);
      pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      bar->addPermanentWidget(pane);
    }
    m_ids.push_back(ids[i]);
    m_panes.push_back(pane);
  }
  return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, const std::string& text) {
  // An index outside the panes added by SetIndicators changes nothing and returns FALSE.
  if (index < 0 || index >= static_cast<int>(m_panes.size())) return FALSE;
  m_panes[index]->setText(QString::fromStdString(text));
  m_panes[index]->repaint();
  return TRUE;
}

void CStatusBar::UpdateIndicators() {
  const platform::gui::LockState locks = platform::gui::ReadLockState();
  for (size_t i = 0; i < m_panes.size(); ++i) {
    bool on = false;
    if (m_ids[i] == ID_INDICATOR_CAPS) {
      on = locks.caps;
    } else if (m_ids[i] == ID_INDICATOR_NUM) {
      on = locks.num;
    } else if (m_ids[i] == ID_INDICATOR_SCRL) {
      on = locks.scroll;
    } else {
      // Panes other than the three lock indicators, the message pane among them, are left
      // untouched.
      continue;
    }
    const QString text = on ? QString::fromStdString(LoadResourceString(m_ids[i])) : QString();
    // The text is set only when it changes, so calls at every idle time and key event do not redo
    // a label that is already right.
    if (m_panes[i]->text() != text) m_panes[i]->setText(text);
  }
}

std::string CStatusBar::GetPaneText(int index) const {
  // An out-of-range index gives an empty string.
  if (index < 0 || index >= static_cast<int>(m_panes.size())) return std::string();
  return m_panes[index]->text().toStdString();
}
