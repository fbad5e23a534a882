#include "platform/gui/Wnd.h"

#include <QTimer>
#include <QWidget>

#include "platform/ShownText.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/WindowWidgets.h"

CWnd::~CWnd() { DestroyWidget(); }

void CWnd::AttachWidget(QWidget* widget) { m_widget = widget; }

void CWnd::DestroyWidget() {
  if (m_widget == nullptr) return;
  StopTimers();
  QWidget* widget = m_widget;
  m_widget = nullptr;
  m_windowText.clear();
  if (auto* wnd = dynamic_cast<platform::gui::WndWidget*>(widget)) wnd->Detach();
  if (auto* main = dynamic_cast<platform::gui::MainWindow*>(widget)) main->Detach();
  if (auto* child = dynamic_cast<platform::gui::ChildWindow*>(widget)) child->Detach();
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

// A title shows each "[*]" of its own as "[*][*]": the toolkit takes a single
// one for the place of the modified mark.
void CWnd::SetWindowText(const std::string& text) {
  if (m_widget == nullptr) return;
  m_windowText = text;
  m_widget->setWindowTitle(QString::fromStdString(platform::OneLineText(text)).replace("[*]", "[*][*]"));
}

std::string CWnd::GetWindowText() const { return m_widget ? m_windowText : std::string(); }

void CWnd::ShowWindow(int) {
  if (m_widget) m_widget->showNormal();
}

bool CWnd::IsWindowVisible() const { return m_widget != nullptr && m_widget->isVisible(); }

void CWnd::GetClientRect(CRect* rect) const {
  *rect = m_widget ? CRect(0, 0, m_widget->width(), m_widget->height()) : CRect();
}

void CWnd::Invalidate(BOOL) {
  if (m_widget) m_widget->update();
}

void CWnd::UpdateWindow() {
  if (m_widget) m_widget->repaint();
}

UINT CWnd::SetTimer(UINT id, UINT elapseMs) {
  if (m_widget == nullptr) return 0;
  QTimer*& timer = m_timers[id];
  if (timer == nullptr) {
    QTimer* created = new QTimer(m_widget);
    timer = created;
    QObject::connect(created, &QTimer::timeout, [this, id, created] {
      if (platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [this, id] { OnTimer(id); })) return;
      // Dropped: the timer stops rather than firing on every pass of the
      // event loop, and starts again once actions pass the gate.
      created->stop();
      platform::gui::ResumeWhenActionsPass(created, [created] { created->start(); });
    });
  }
  timer->start(static_cast<int>(elapseMs));
  return id;
}

BOOL CWnd::KillTimer(UINT id) {
  const auto found = m_timers.find(id);
  if (found == m_timers.end()) return FALSE;
  QTimer* timer = found->second;
  m_timers.erase(found);
  // The timer may be the one whose call is running now.
  timer->stop();
  timer->disconnect();
  timer->deleteLater();
  return TRUE;
}

void CWnd::StopTimers() {
  while (!m_timers.empty()) KillTimer(m_timers.begin()->first);
}
