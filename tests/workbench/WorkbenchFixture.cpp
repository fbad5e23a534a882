/*
 * Each test gets its own temporary directory, which holds its settings file and any project files
 * it writes. Start builds a CDURVApp and runs InitInstance, while Stop and the destructor tear it
 * down and remove the directory.
 */
#include "WorkbenchFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "platform/gui/DialogUser.h"
#include "platform/gui/RecentFileList.h"

WorkbenchTest::WorkbenchTest() {
  QTemporaryDir directory;
  // Keeps the directory after QTemporaryDir goes out of scope; the destructor removes it.
  directory.setAutoRemove(false);
  m_directory = directory.path().toStdString();
  platform::gui::SetSettingsLocation(m_directory + "/settings.ini");
}

WorkbenchTest::~WorkbenchTest() {
  Stop();
  platform::gui::SetSettingsLocation(std::string());
  QDir(QString::fromStdString(m_directory)).removeRecursively();
}

bool WorkbenchTest::Start(std::vector<std::string> arguments) {
  m_app = std::make_unique<CDURVApp>();
  m_app->SetCommandLine(std::move(arguments));
  return m_app->InitInstance() != FALSE;
}

void WorkbenchTest::Stop() {
  if (m_app) m_app->ExitInstance();
  m_app.reset();
  // Runs pending deleteLater deletions so that no widget outlives its test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CMainFrame* WorkbenchTest::Frame() const { return dynamic_cast<CMainFrame*>(m_app->GetMainWnd()); }

std::string WorkbenchTest::WriteFile(const std::string& name, const std::string& text) const {
  const std::string path = PathOf(name);
  std::ofstream(path) << text;
  return path;
}

std::function<void(CDialog&)> TypeAndClickOk(int id, std::string text) {
  return [id, text = std::move(text)](CDialog& dialog) {
    platform::gui::user::TypeText(dialog, id, text);
    platform::gui::user::Click(dialog, IDOK);
  };
}
