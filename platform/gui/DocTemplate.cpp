/*
 * Creates and owns the documents of one kind and opens each with its frame and view.
 * CreateNewDocument and CreateNewFrame build objects from runtime classes, with the template
 * keeping each document and the main window keeping each frame. OpenDocumentFile chains them,
 * loads or initializes the document, runs the views' first update, and closes the document again
 * on any failure. The numbering of untitled documents advances only when a new one opens.
 */
#include "platform/gui/DocTemplate.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/gui/CommandBoundary.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Resources.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_resourceId(resourceId), m_documentClass(documentClass), m_frameClass(frameClass), m_viewClass(viewClass) {}

CDocTemplate::~CDocTemplate() = default;

// The resource string holds newline-separated fields, and index skips that many separators. With
// "A\nB\nC", index 1 starts after the first newline and yields "B"; the last field runs to the end
// of the string, and too few fields give an empty value and FALSE.
BOOL CDocTemplate::GetDocString(std::string& value, DocStringIndex index) const {
  const std::string strings = LoadResourceString(m_resourceId);
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = strings.find('\n', start);
    if (start == std::string::npos) {
      value.clear();
      return FALSE;
    }
    ++start;
  }
  const size_t end = strings.find('\n', start);
  value = strings.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
  std::unique_ptr<CObject> object = m_documentClass->CreateObject();
  auto* document = dynamic_cast<CDocument*>(object.get());
  if (document == nullptr) return nullptr;
  // Ownership passes to m_documents only after the cast succeeded; otherwise the unique_ptr
  // deletes the object.
  object.release();
  document->m_docTemplate = this;
  m_documents.emplace_back(document);
  return document;
}

void CDocTemplate::RemoveDocument(CDocument* document) {
  const auto found = std::find_if(m_documents.begin(), m_documents.end(),
                                  [document](const std::unique_ptr<CDocument>& d) { return d.get() == document; });
  if (found == m_documents.end()) return;
  // Moving the pointer out keeps the document alive until the function returns, after the frame
  // title was updated.
  std::unique_ptr<CDocument> owned = std::move(*found);
  m_documents.erase(found);
  if (CWinApp* app = GetApplication(); app && app->GetMainWnd()) app->GetMainWnd()->OnUpdateFrameTitle();
}

std::vector<CDocument*> CDocTemplate::GetDocuments() const {
  std::vector<CDocument*> documents;
  // This is a copy of the pointers, so callers such as CloseAllDocuments are unaffected if closing
  // a document changes the list.
  for (const auto& document : m_documents) documents.push_back(document.get());
  return documents;
}

void CDocTemplate::CloseAllDocuments() {
  for (CDocument* document : GetDocuments()) document->OnCloseDocument();
}

void CDocTemplate::SetDefaultTitle(CDocument* document) {
  std::string name;
  GetDocString(name, docName);
  if (name.empty()) name = "Untitled";
  // An empty docName gives "Untitled"; with m_untitledCount at 2 the title ends in 3, as in
  // "Untitled3".
  document->SetTitle(name + std::to_string(m_untitledCount + 1));
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd*) {
  CWinApp* app = GetApplication();
  if (app == nullptr || app->GetMainWnd() == nullptr) return nullptr;
  std::unique_ptr<CObject> object = m_frameClass->CreateObject();
  auto* frame = dynamic_cast<CMDIChildWnd*>(object.get());
  if (frame == nullptr) return nullptr;
  // The frame is owned before Create, so a failed Create deletes it; on success the main window
  // takes it.
  std::unique_ptr<CMDIChildWnd> owned(frame);
  object.release();
  if (!frame->Create(this, document, app->GetMainWnd())) return nullptr;
  app->GetMainWnd()->AddChild(std::move(owned));
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument*, BOOL makeVisible) {
  if (CView* view = frame->GetActiveView()) view->OnInitialUpdate();
  if (makeVisible) frame->ActivateFrame();
}

CDocument* CDocTemplate::OpenDocumentFile(const char* pathName, BOOL makeVisible) {
  CDocument* document = CreateNewDocument();
  if (document == nullptr) return nullptr;
  CFrameWnd* frame = CreateNewFrame(document, nullptr);
  if (frame == nullptr) {
    RemoveDocument(document);
    return nullptr;
  }
  bool loaded = false;
  try {
    if (pathName == nullptr) {
      SetDefaultTitle(document);
      loaded = document->OnNewDocument() != FALSE;
    } else {
      loaded = document->OnOpenDocument(pathName) != FALSE;
    }
    if (loaded) {
      if (pathName != nullptr) document->SetPathName(pathName);
      // The views' first update (the network's layout) belongs to the opening.
      InitialUpdateFrame(frame, document, makeVisible);
    }
  } catch (const std::bad_alloc&) {
    // A file too large for the memory left may open another time; what was
    // open stays as it was.
    document->OnCloseDocument();
    // A new document has no path to name, so the original exception propagates.
    if (pathName == nullptr) throw;
    throw platform::gui::NotEnoughMemory(std::string("There is not enough memory to open the file ") + pathName + ".");
  } catch (...) {
    // A failure while opening leaves no half-made document behind.
    document->OnCloseDocument();
    throw;
  }
  if (!loaded) {
    document->OnCloseDocument();
    return nullptr;
  }
  if (pathName == nullptr) ++m_untitledCount;  // only a new document that was made uses up its number
  return document;
}
