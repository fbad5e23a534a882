#include "platform/gui/WindowWidgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QWheelEvent>

#include "platform/gui/CommandBoundary.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Wnd.h"

namespace platform::gui {

namespace {

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  UINT flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

CPoint PointOf(const QPointF& position) {
  return CPoint(static_cast<int>(position.x()), static_cast<int>(position.y()));
}

// The virtual key of a key event, or 0 for a key no window handles. The keypad
// plus and minus count only with the keypad modifier, so that the main
// keyboard's + and - are not taken for them.
UINT VirtualKey(const QKeyEvent* event) {
  const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
  switch (event->key()) {
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Plus:
      return keypad ? VK_ADD : 0;
    case Qt::Key_Minus:
      return keypad ? VK_SUBTRACT : 0;
    default:
      return 0;
  }
}

}  // namespace

WndWidget::WndWidget(CWnd* owner) : m_owner(owner) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void WndWidget::paintEvent(QPaintEvent*) {
  if (m_owner) RunAtCommandBoundary([this] { m_owner->OnPaint(); });
}

void WndWidget::resizeEvent(QResizeEvent*) {
  if (m_owner) RunAtCommandBoundary([this] { m_owner->OnSize(0, width(), height()); });
}

void WndWidget::mousePressEvent(QMouseEvent* event) {
  if (!m_owner) return;
  m_swallowRelease = false;
  const UINT flags = MouseFlags(event->buttons(), event->modifiers());
  const CPoint point = PointOf(event->position());
  const bool left = event->button() == Qt::LeftButton;
  const bool right = event->button() == Qt::RightButton;
  RunAtCommandBoundary([&] {
    if (left) m_owner->OnLButtonDown(flags, point);
    if (right) m_owner->OnRButtonDown(flags, point);
  });
}

void WndWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_owner || event->button() != Qt::LeftButton) return;
  if (m_swallowRelease) {
    m_swallowRelease = false;
    return;
  }
  const UINT flags = MouseFlags(event->buttons(), event->modifiers());
  const CPoint point = PointOf(event->position());
  RunAtCommandBoundary([&] { m_owner->OnLButtonUp(flags, point); });
}

void WndWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!m_owner || event->button() != Qt::LeftButton) return;
  m_swallowRelease = true;
  const UINT flags = MouseFlags(event->buttons(), event->modifiers());
  const CPoint point = PointOf(event->position());
  RunAtCommandBoundary([&] { m_owner->OnLButtonDblClk(flags, point); });
}

void WndWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!m_owner) return;
  const UINT flags = MouseFlags(event->buttons(), event->modifiers());
  const CPoint point = PointOf(event->position());
  RunAtCommandBoundary([&] { m_owner->OnMouseMove(flags, point); });
}

void WndWidget::wheelEvent(QWheelEvent* event) {
  // A horizontal wheel or tilt is no wheel turn.
  if (!m_owner || event->angleDelta().y() == 0) return;
  const UINT flags = MouseFlags(event->buttons(), event->modifiers());
  const CPoint point = PointOf(event->position());
  const short delta = static_cast<short>(event->angleDelta().y());
  RunAtCommandBoundary([&] { m_owner->OnMouseWheel(flags, delta, point); });
}

void WndWidget::keyPressEvent(QKeyEvent* event) {
  const UINT key = VirtualKey(event);
  if (!m_owner || key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  const UINT repeat = static_cast<UINT>(std::max(1, event->count()));
  RunAtCommandBoundary([&] { m_owner->OnKeyDown(key, repeat, 0); });
}

void WndWidget::keyReleaseEvent(QKeyEvent* event) {
  const UINT key = VirtualKey(event);
  if (!m_owner || key == 0 || event->isAutoRepeat()) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  RunAtCommandBoundary([&] { m_owner->OnKeyUp(key, 1, 0); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (m_owner) RunAtCommandBoundary([this] { m_owner->OnClose(); });
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && m_owner) {
    // An item without a prompt blanks the pane while its menu is open; leaving
    // a button brings back the idle text.
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (tip.isEmpty() && QApplication::activePopupWidget() != nullptr) {
      if (CStatusBar* statusBar = m_owner->GetStatusBar()) statusBar->SetPaneText(0, std::string());
    } else {
      m_owner->SetMessageText(tip.toStdString());
    }
    return true;
  }
  return QMainWindow::event(event);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (m_owner) RunAtCommandBoundary([this] { m_owner->OnClose(); });
}

}  // namespace platform::gui
