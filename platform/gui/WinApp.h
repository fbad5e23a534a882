#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/CmdTarget.h"
#include "platform/gui/GuiLayer.h"

class CDocTemplate;
class CDocument;
class CMDIFrameWnd;
class CRecentFileList;

// The command line: a file name opens that file;
// without one, a new document would be made unless the program says otherwise.
class CCommandLineInfo {
 public:
  enum ShellCommand { FileNew, FileOpen, FileNothing };
  ShellCommand m_nShellCommand = FileNew;
  std::string m_strFileName;
};

// The application object: one global instance, constructed before the toolkit
// exists. RunApplication runs InitInstance and the event loop once
// StartProgram has created the toolkit.
// It owns the document templates, the main window and the recent-file list.
// Destroyed while RunApplication still runs it (the process ends by exit() from
// inside the toolkit), it leaves its windows and documents alone.
class CWinApp : public CCmdTarget {
 public:
  CWinApp();
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  // Closes every document and the main window and writes the settings back.
  virtual int ExitInstance();

  // Settings: the key is the organisation under which the recent files are kept.
  void SetRegistryKey(const char* key);
  void LoadStdProfileSettings(UINT maxRecentFiles = 4);
  CRecentFileList* GetRecentFileList() const { return m_recentFiles.get(); }
  void AddToRecentFileList(const std::string& pathName);

  CDocTemplate* AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);

  // The main window; the application owns it.
  void SetMainWnd(std::unique_ptr<CMDIFrameWnd> mainWnd);
  CMDIFrameWnd* GetMainWnd() const { return m_mainWnd.get(); }

  void SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
  void ParseCommandLine(CCommandLineInfo& info) const;
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  // The show state the process was started with.
  int m_nCmdShow;

  // Opens a file in the first template that fits (every template here: the first).
  CDocument* OpenDocumentFile(const char* pathName);
  void CloseAllDocuments();

  // The layer's own command handlers; a program maps the ones it offers.
  void OnFileNew();
  void OnFileOpen();
  void OnOpenRecentFile(UINT id);
  void OnUpdateRecentFileMenu(CCmdUI* cmdUI);
  void OnAppExit();

 private:
  // Gives up the windows and the documents without closing them.
  void LeaveToTheSystem();

  std::vector<std::string> m_arguments;
  std::string m_registryKey;
  std::unique_ptr<CRecentFileList> m_recentFiles;
  std::vector<std::unique_ptr<CDocTemplate>> m_templates;
  std::unique_ptr<CMDIFrameWnd> m_mainWnd;
};

// The application object most recently constructed and still alive.
CWinApp* GetApplication();

namespace platform::gui {
// Runs an application once the toolkit exists: InitInstance, the event loop,
// ExitInstance. The exit status is 1 when InitInstance fails, else the loop's.
int RunApplication(CWinApp& app, std::vector<std::string> arguments);
}  // namespace platform::gui
