#include "platform/gui/WinApp.h"

#include <QApplication>
#include <algorithm>

#include "platform/gui/CommandBoundary.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FrameworkIds.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/Resources.h"
#include "platform/gui/Wnd.h"

namespace {
// The application objects alive, in the order of construction.
std::vector<CWinApp*>& LiveApps() {
  static std::vector<CWinApp*> apps;
  return apps;
}

// The application that RunApplication runs now, from its start-up to its
// exit, or null.
CWinApp* g_running = nullptr;
}  // namespace

CWinApp* GetApplication() { return LiveApps().empty() ? nullptr : LiveApps().back(); }

CWinApp::CWinApp() : m_nCmdShow(SW_SHOWNORMAL) { LiveApps().push_back(this); }

CWinApp::~CWinApp() {
  UnmapAll();
  if (g_running == this) {
    // The process ends while the application runs: the toolkit calls exit()
    // when its display goes away, from wherever it handles events (the event
    // loop, a message box or dialog of the start-up, a calculation's progress
    // report, the exit itself). The windows are dead by now and a procedure
    // further down the stack may still read the documents, so the system takes
    // back both, with the process.
    LeaveToTheSystem();
  } else {
    ExitInstance();
  }
  LiveApps().erase(std::find(LiveApps().begin(), LiveApps().end(), this));
}

void CWinApp::LeaveToTheSystem() {
  static_cast<void>(m_mainWnd.release());
  for (std::unique_ptr<CDocTemplate>& docTemplate : m_templates) static_cast<void>(docTemplate.release());
}

int CWinApp::ExitInstance() {
  CloseAllDocuments();
  m_mainWnd.reset();
  // Written once: the destructor runs this again, for the program's global
  // object after the toolkit (and with it the settings) is gone.
  if (m_recentFiles) m_recentFiles->WriteList();
  m_recentFiles.reset();
  return 0;
}

void CWinApp::SetRegistryKey(const char* key) { m_registryKey = key; }

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
  m_recentFiles = std::make_unique<CRecentFileList>(m_registryKey, LoadResourceString(IDS_APP_TITLE), maxRecentFiles);
  m_recentFiles->ReadList();
}

void CWinApp::AddToRecentFileList(const std::string& pathName) {
  if (m_recentFiles) m_recentFiles->Add(pathName);
}

CDocTemplate* CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
  m_templates.push_back(std::move(docTemplate));
  return m_templates.back().get();
}

void CWinApp::SetMainWnd(std::unique_ptr<CMDIFrameWnd> mainWnd) { m_mainWnd = std::move(mainWnd); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  for (const std::string& argument : m_arguments) {
    if (argument.empty() || argument[0] == '-') continue;
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = argument;
    return;
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      return TRUE;
    case CCommandLineInfo::FileOpen: {
      // Opened as by File > Open. A file that cannot be read or is refused
      // ends the start; one that fails otherwise (memory runs out) is said in
      // a box as in a command, and the start goes on without it.
      const int endedEarly = platform::gui::HandlersEndedEarly();
      CDocument* document = nullptr;
      platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction,
                                          [&] { document = OpenDocumentFile(info.m_strFileName.c_str()); });
      return document != nullptr || platform::gui::HandlersEndedEarly() != endedEarly;
    }
    case CCommandLineInfo::FileNothing:
      return TRUE;
  }
  return FALSE;
}

CDocument* CWinApp::OpenDocumentFile(const char* pathName) {
  if (m_templates.empty()) return nullptr;
  return m_templates.front()->OpenDocumentFile(pathName);
}

void CWinApp::CloseAllDocuments() {
  for (const auto& docTemplate : m_templates) docTemplate->CloseAllDocuments();
}

void CWinApp::OnFileNew() {
  // The first template that names a new file makes the document.
  for (const auto& docTemplate : m_templates) {
    std::string name;
    if (docTemplate->GetDocString(name, CDocTemplate::fileNewName) && !name.empty()) {
      docTemplate->OpenDocumentFile(nullptr);
      return;
    }
  }
}

void CWinApp::OnFileOpen() {
  // No template names a filter: every file is offered.
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "All Files (*)|*||");
  if (dialog.DoModal() != IDOK) return;
  OpenDocumentFile(dialog.GetPathName().c_str());
}

void CWinApp::OnOpenRecentFile(UINT id) {
  if (!m_recentFiles) return;
  const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
  const std::vector<std::string>& files = m_recentFiles->GetFiles();
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  const std::string path = files[index];
  // Only a file that cannot be read or is refused leaves the list: one that
  // ran out of memory leaves by exception and may open another time.
  if (OpenDocumentFile(path.c_str()) == nullptr) m_recentFiles->Remove(index);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI) {
  cmdUI->Enable(m_recentFiles && !m_recentFiles->GetFiles().empty());
}

void CWinApp::OnAppExit() {
  if (m_mainWnd) m_mainWnd->OnClose();
}

namespace platform::gui {

int RunApplication(CWinApp& app, std::vector<std::string> arguments) {
  // Every box, dialog and event loop from here on may be where the display goes.
  struct Running {
    explicit Running(CWinApp& app) { g_running = &app; }
    ~Running() { g_running = nullptr; }
  } running(app);
  app.SetCommandLine(std::move(arguments));
  if (!app.InitInstance()) {
    app.ExitInstance();
    return 1;
  }
  const int status = QApplication::exec();
  app.ExitInstance();
  return status;
}

}  // namespace platform::gui
