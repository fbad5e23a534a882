#pragma once

#include <string>

#include "platform/gui/Wnd.h"

class CDocument;
class CView;

// Window styles that frames are created with; kept for the creation structure.
constexpr UINT WS_OVERLAPPED = 0x00000000;
constexpr UINT WS_CAPTION = 0x00C00000;
constexpr UINT WS_SYSMENU = 0x00080000;
constexpr UINT WS_THICKFRAME = 0x00040000;
constexpr UINT WS_MINIMIZEBOX = 0x00020000;
constexpr UINT WS_MAXIMIZEBOX = 0x00010000;
constexpr UINT WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr UINT FWS_ADDTOTITLE = 0x00008000;

struct CREATESTRUCT {
  UINT style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// A frame window: the main window or a document window. It routes commands to
// what it holds and shows the prompt of a command in the main frame's status bar.
class CFrameWnd : public CWnd {
 public:
  // May change the creation structure before the window exists.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // Called once the window exists; -1 fails the creation.
  virtual int OnCreate(LPCREATESTRUCT createStruct);

  virtual CView* GetActiveView() const { return nullptr; }
  virtual CDocument* GetActiveDocument() const;
  // Brings the frame to the top (restoring it when minimised) and shows it.
  virtual void ActivateFrame(int showCommand = -1);
};
