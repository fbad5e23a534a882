#include "platform/gui/Document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/TextFile.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/FrameworkIds.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

CDocument::CDocument() { MapCommand(ID_FILE_CLOSE, &CDocument::OnFileClose); }

CDocument::~CDocument() = default;

BOOL CDocument::OnNewDocument() { return TRUE; }

// The path's bytes go to the system as they are, so a name that is not UTF-8
// opens too. Only a regular file counts: a folder cannot be read and a FIFO
// would wait for a writer.
BOOL CDocument::OnOpenDocument(const char* pathName) {
  const int fd = ::open(pathName, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  struct stat status {};
  const bool readable = fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (fd >= 0) ::close(fd);
  if (!readable) {
    ShowMessageBox(std::string("Cannot open the file ") + pathName + ".", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

void CDocument::OnCloseDocument() {
  if (CWinApp* app = GetApplication(); app && app->GetMainWnd()) {
    CMDIFrameWnd* mainFrame = app->GetMainWnd();
    for (CMDIChildWnd* child : mainFrame->GetChildren()) {
      CView* view = child->GetActiveView();
      if (view && view->GetDocument() == this) mainFrame->DestroyChild(child);
    }
  }
  // Views that outlive their frames do not exist; what is left detaches now.
  for (CView* view : std::vector<CView*>(m_views)) RemoveView(view);
  if (m_docTemplate) m_docTemplate->RemoveDocument(this);
}

void CDocument::OnFileClose() { OnCloseDocument(); }

void CDocument::SetTitle(const std::string& title) {
  m_title = title;
  if (CWinApp* app = GetApplication(); app && app->GetMainWnd()) {
    for (CMDIChildWnd* child : app->GetMainWnd()->GetChildren()) {
      CView* view = child->GetActiveView();
      if (view && view->GetDocument() == this) child->OnUpdateFrameTitle();
    }
    app->GetMainWnd()->OnUpdateFrameTitle();
  }
}

void CDocument::SetPathName(const std::string& pathName, BOOL addToRecentFiles) {
  // The name keeps its bytes, UTF-8 or not, so that the file opens again by it.
  m_pathName = platform::AbsolutePath(pathName);
  SetTitle(m_pathName.substr(m_pathName.rfind('/') + 1));
  if (addToRecentFiles) {
    if (CWinApp* app = GetApplication()) app->AddToRecentFileList(m_pathName);
  }
}

void CDocument::AddView(CView* view) {
  m_views.push_back(view);
  view->m_document = this;
}

void CDocument::RemoveView(CView* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
  view->m_document = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, long hint, CObject* hintObject) {
  for (CView* view : std::vector<CView*>(m_views)) {
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}
