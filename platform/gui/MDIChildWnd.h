#pragma once

#include <memory>
#include <string>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/GuiLayer.h"

class CDocTemplate;
class CMDIFrameWnd;

// A document window inside the main frame's client area: it holds one view of
// a document and shows the menu of its template while it is active.
class CMDIChildWnd : public CFrameWnd {
 public:
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  CView* GetActiveView() const override { return m_view.get(); }
  CDocTemplate* GetDocTemplate() const { return m_docTemplate; }
  void ActivateFrame() override;
  void MDIActivate();
  // The user closes the window: the document closes with its last window.
  void OnClose();
  // The caption: the document's title, numbered when the document has more windows.
  void OnUpdateFrameTitle();

 private:
  friend class CDocTemplate;
  friend class CMDIFrameWnd;
  BOOL Create(CDocTemplate* docTemplate, CDocument* document, CMDIFrameWnd* mainFrame);

  CDocTemplate* m_docTemplate = nullptr;
  CMDIFrameWnd* m_mainFrame = nullptr;
  std::unique_ptr<CView> m_view;
  // The caption OnUpdateFrameTitle gave the window last; every new window
  // renumbers the others, and only those whose caption changes are told.
  std::string m_frameTitle;
};
