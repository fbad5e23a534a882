#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"
#include "workbench/DURV.h"
#include "workbench/MainFrm.h"

// A workbench started as the program starts, with its settings in a directory
// of the test's own, every message box recorded and answered, and file dialogs
// answered from a script.
class WorkbenchTest : public ::testing::Test {
 protected:
  WorkbenchTest();
  ~WorkbenchTest() override;

  // Constructs the application and runs InitInstance with these arguments.
  bool Start(std::vector<std::string> arguments = {});
  // Destroys the application as the program's end does.
  void Stop();
  CMainFrame* Frame() const;
  // A file in the test's directory with this text; returns its path.
  std::string WriteFile(const std::string& name, const std::string& text) const;
  std::string PathOf(const std::string& name) const { return m_directory + "/" + name; }

  platform::gui::MessageBoxRecorder m_boxes;
  platform::gui::FileDialogScript m_files;
  std::unique_ptr<CDURVApp> m_app;

 private:
  std::string m_directory;
};

// A modal dialog's answer: the user types `text` into the edit `id` and clicks OK.
std::function<void(CDialog&)> TypeAndClickOk(int id, std::string text);

// Counts the paints a widget receives from its construction on.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  // The paints so far, without processing any event.
  int Painted() const { return m_paints; }
  // Processes the pending events and returns the paints since the last call.
  int Take() {
    QCoreApplication::processEvents();
    const int paints = m_paints;
    m_paints = 0;
    return paints;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++m_paints;
    return false;
  }

 private:
  int m_paints = 0;
};

// A small valid project: one resource type of availability 4, one real
// activity of duration 3 requiring 2.
inline const char* const kSmallProject = "3 1\n4 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n";
