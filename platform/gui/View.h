#pragma once

#include "platform/gui/GuiLayer.h"
#include "platform/gui/Wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;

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

  // Printing: OnFilePrint (the print command of a view that maps it) prepares
  // the job, then draws one page: OnBeginPrinting, OnPrint, OnEndPrinting. The
  // page shows the client area, scaled uniformly to fit the printable page.
  void OnFilePrint();
  // False cancels the job; the default shows the print dialog.
  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  // The print dialog; false when the user cancelled it.
  BOOL DoPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {}
  // The default draws the page as the screen: OnDraw.
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  virtual void OnEndPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {}

 private:
  friend class CMDIChildWnd;
  friend class CDocument;
  CDocument* m_document = nullptr;
  CFrameWnd* m_frame = nullptr;
};
