#pragma once

#include <string>

#include "platform/gui/GuiLayer.h"
#include "platform/gui/Wnd.h"

class CDocument;
class CView;

// A frame window: the main window or a document window. It routes commands to
// what it holds and shows the prompt of a command in the main frame's status bar.
class CFrameWnd : public CWnd {
 public:
  // Called once the window exists; -1 fails the creation.
  virtual int OnCreate();

  virtual CView* GetActiveView() const { return nullptr; }
  virtual CDocument* GetActiveDocument() const;
  // Brings the frame to the top (restoring it when minimised) and shows it.
  virtual void ActivateFrame();
};
