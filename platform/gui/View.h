#pragma once

#include "platform/gui/Wnd.h"

class CDC;
class CDocument;
class CFrameWnd;

// A view: a window inside a document window that draws part of a document.
// Paints go to OnDraw with a device context on the window.
class CView : public CWnd {
 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_document; }
  CFrameWnd* GetParentFrame() const { return m_frame; }

  virtual void OnDraw(CDC* dc) = 0;
  // Runs once, after the document was loaded and before the window shows.
  virtual void OnInitialUpdate();
  // The document changed; the default repaints.
  virtual void OnUpdate(CView* sender, long hint, CObject* hintObject);

  void OnPaint() override;

  // The print command of a view that maps it: the print dialog, then one page
  // that OnDraw draws on the printer, the client area scaled uniformly to fit
  // the printable page.
  void OnFilePrint();

 private:
  friend class CMDIChildWnd;
  friend class CDocument;
  CDocument* m_document = nullptr;
  CFrameWnd* m_frame = nullptr;
};
