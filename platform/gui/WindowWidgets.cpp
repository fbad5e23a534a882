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

WndWidget::WndWidget(CWnd* owner) : m_owner(owner) { setFocusPolicy(Qt::StrongFocus); }

void WndWidget::paintEvent(QPaintEvent*) {
  if (m_owner) RunAtCommandBoundary(Handler::kPaint, [this] { m_owner->OnPaint(); });
}

// A press is taken here, so that it does not reach the document window's
// frame; views act on the release.
void WndWidget::mousePressEvent(QMouseEvent*) { m_swallowRelease = false; }

void WndWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_owner || event->button() != Qt::LeftButton) return;
  if (m_swallowRelease) {
    m_swallowRelease = false;
    return;
  }
  const CPoint point = PointOf(event->position());
  RunAtCommandBoundary(Handler::kAction, [&] { m_owner->OnLButtonUp(0, point); });
}

void WndWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!m_owner || event->button() != Qt::LeftButton) return;
  m_swallowRelease = true;
  const CPoint point = PointOf(event->position());
  RunAtCommandBoundary(Handler::kAction, [&] { m_owner->OnLButtonDblClk(0, point); });
}

void WndWidget::wheelEvent(QWheelEvent* event) {
  // A horizontal wheel or tilt is no wheel turn.
  if (!m_owner || event->angleDelta().y() == 0) return;
  const CPoint point = PointOf(event->position());
  const short delta = static_cast<short>(event->angleDelta().y());
  RunAtCommandBoundary(Handler::kAction, [&] { m_owner->OnMouseWheel(0, delta, point); });
}

void WndWidget::keyPressEvent(QKeyEvent* event) {
  const UINT key = VirtualKey(event);
  if (!m_owner || key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  const UINT repeat = static_cast<UINT>(std::max(1, event->count()));
  RunAtCommandBoundary(Handler::kAction, [&] { m_owner->OnKeyDown(key, repeat, 0); });
}

void WndWidget::keyReleaseEvent(QKeyEvent* event) {
  const UINT key = VirtualKey(event);
  if (!m_owner || key == 0 || event->isAutoRepeat()) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  RunAtCommandBoundary(Handler::kAction, [&] { m_owner->OnKeyUp(key, 1, 0); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (m_owner) RunAtCommandBoundary(Handler::kAction, [this] { m_owner->OnClose(); });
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && m_owner) {
    if (CStatusBar* statusBar = m_owner->GetStatusBar())
      RunAtCommandBoundary(Handler::kFollowUp, [statusBar] { statusBar->UpdateIndicators(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (m_owner) RunAtCommandBoundary(Handler::kAction, [this] { m_owner->OnClose(); });
}

}  // namespace platform::gui
