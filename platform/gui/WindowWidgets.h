#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QWidget>

#include "platform/gui/GuiLayer.h"

class CWnd;
class CMDIFrameWnd;
class CMDIChildWnd;

// The Qt widgets behind the framework's windows; internal to the layer. Each
// forwards its events to the window object that owns it, at the command
// boundary, and stops forwarding once that object is gone.
namespace platform::gui {

class WndWidget : public QWidget {
 public:
  explicit WndWidget(CWnd* owner);
  void Detach() { m_owner = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  CWnd* m_owner;
  // Set by a double click: the release that follows it belongs to the double
  // click and is not a button up of its own.
  bool m_swallowRelease = false;
};

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(CMDIFrameWnd* owner) : m_owner(owner) {}
  void Detach() { m_owner = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  // Sees every key press and release of the program, for the lock indicators.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CMDIFrameWnd* m_owner;
};

class ChildWindow : public QMdiSubWindow {
 public:
  explicit ChildWindow(CMDIChildWnd* owner) : m_owner(owner) {}
  CMDIChildWnd* Owner() const { return m_owner; }
  void Detach() { m_owner = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CMDIChildWnd* m_owner;
};

}  // namespace platform::gui
