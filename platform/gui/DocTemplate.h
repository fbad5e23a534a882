#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/CmdTarget.h"
#include "platform/gui/GuiLayer.h"

class CDocument;
class CFrameWnd;
class CMDIChildWnd;

// A document template: which document, frame and view classes make a document
// window, under which resource id (menu and document strings). It owns its
// documents. Every template here is a multi-document template.
class CDocTemplate : public CCmdTarget {
 public:
  enum DocStringIndex { windowTitle, docName, fileNewName };

  CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
               const CRuntimeClass* viewClass);
  ~CDocTemplate() override;

  UINT GetResourceId() const { return m_resourceId; }
  const CRuntimeClass* GetViewClass() const { return m_viewClass; }
  BOOL GetDocString(std::string& value, DocStringIndex index) const;

  // Opens a document in a new window: a new empty document when path is null.
  // Null when the document could not be made; then nothing of it is left, also
  // when an exception leaves: running out of memory while a file opens leaves
  // as platform::gui::NotEnoughMemory, which names the file.
  CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE);
  // A new document window on the document, with a view of the template's class.
  CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
  // Runs the views' initial update and shows the window, active.
  void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);

  std::vector<CDocument*> GetDocuments() const;
  // Closes every document of the template.
  void CloseAllDocuments();

 private:
  friend class CDocument;
  CDocument* CreateNewDocument();
  void RemoveDocument(CDocument* document);
  void SetDefaultTitle(CDocument* document);

  UINT m_resourceId;
  const CRuntimeClass* m_documentClass;
  const CRuntimeClass* m_frameClass;
  const CRuntimeClass* m_viewClass;
  std::vector<std::unique_ptr<CDocument>> m_documents;
  int m_untitledCount = 0;
};

class CMultiDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
};
