/*
 * Builds and runs one document window in the main frame's MDI area. Create makes a view of the
 * template's view class, wraps it in a Qt subwindow, joins it to the document and places it.
 * Closing and titling both count the main frame's children that show the same document. A document
 * in several windows therefore closes only with its last window, and those windows are numbered.
 */
#include "platform/gui/MDIChildWnd.h"

#include <QMdiArea>
#include <QStyle>
#include <QWidget>

#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/Glyphs.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Resources.h"
#include "platform/gui/View.h"
#include "platform/gui/WindowArrangement.h"
#include "platform/gui/WindowWidgets.h"

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() {
  // The view goes before the frame's widget that holds it.
  m_view.reset();
}

BOOL CMDIChildWnd::Create(CDocTemplate* docTemplate, CDocument* document, CMDIFrameWnd* mainFrame) {
  // If the new object is not a view, the unique_ptr still owns it and deletes it on return;
  // otherwise ownership moves to m_view.
  std::unique_ptr<CObject> object = docTemplate->GetViewClass()->CreateObject();
  auto* view = dynamic_cast<CView*>(object.get());
  if (view == nullptr) return FALSE;
  object.release();
  m_view.reset(view);
  m_docTemplate = docTemplate;
  m_mainFrame = mainFrame;

  auto* window = new platform::gui::ChildWindow(this);
  // Qt must not delete the subwindow on close; its lifetime stays with this frame.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  auto* viewWidget = new platform::gui::WndWidget(view);
  window->setWidget(viewWidget);
  AttachWidget(window);
  view->AttachWidget(viewWidget);
  view->m_frame = this;
  document->AddView(view);
  mainFrame->m_mdiArea->addSubWindow(window);
  // The main caption follows maximising and restoring at once.
  QObject::connect(window, &QMdiSubWindow::windowStateChanged, window, [window] {
    if (CMDIChildWnd* owner = window->Owner()) owner->m_mainFrame->OnUpdateFrameTitle();
  });
  // Before the main window is first shown its client area has no size yet.
  const QSize area =
      mainFrame->m_mdiArea->isVisible() ? mainFrame->m_mdiArea->size() : mainFrame->GetWidget()->size() - QSize(0, 90);
  // An 800 by 600 area gives a 600 by 450 window.
  window->resize(area.width() * 3 / 4, area.height() * 3 / 4);
  // New windows cascade by one title bar each, so every window opens wholly inside the client area.
  const int offset =
      platform::gui::CascadeOffset(area.width(), area.height(), window->width(), window->height(),
                                   static_cast<int>(mainFrame->m_mdiArea->subWindowList().size()) - 1,
                                   window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
  window->move(offset, offset);
  // A template without its own icon entry takes the main window's icon.
  const auto icon = GetResources().icons.find(docTemplate->GetResourceId());
  window->setWindowIcon(icon != GetResources().icons.end() ? platform::gui::GlyphIcon(icon->second)
                                                           : mainFrame->GetWidget()->windowIcon());
  if (OnCreate() == -1) return FALSE;
  OnUpdateFrameTitle();
  return TRUE;
}

void CMDIChildWnd::ActivateFrame() {
  CFrameWnd::ActivateFrame();
  MDIActivate();
}

void CMDIChildWnd::MDIActivate() {
  if (m_mainFrame) m_mainFrame->MDIActivate(this);
}

void CMDIChildWnd::OnClose() {
  CDocument* document = GetActiveDocument();
  int windowsOfDocument = 0;
  for (CMDIChildWnd* child : m_mainFrame->GetChildren()) {
    if (child->GetActiveDocument() == document) ++windowsOfDocument;
  }
  // The last window of a document closes the whole document, which destroys its windows. When the
  // document has other windows, or there is no document, only this window goes.
  if (document && windowsOfDocument <= 1) {
    document->OnCloseDocument();
  } else {
    m_mainFrame->DestroyChild(this);
  }
}

void CMDIChildWnd::OnUpdateFrameTitle() {
  CDocument* document = GetActiveDocument();
  if (document == nullptr || m_mainFrame == nullptr) return;
  std::vector<CMDIChildWnd*> windows;
  for (CMDIChildWnd* child : m_mainFrame->GetChildren()) {
    if (child->GetActiveDocument() == document) windows.push_back(child);
  }
  // This window is appended when the main frame's list does not hold it.
  if (std::find(windows.begin(), windows.end(), this) == windows.end()) windows.push_back(this);
  for (size_t i = 0; i < windows.size(); ++i) {
    // Two windows on "plan.rcp" are titled "plan.rcp:1" and "plan.rcp:2" in list order; a single
    // window gets the bare title.
    const std::string title =
        windows.size() > 1 ? document->GetTitle() + ":" + std::to_string(i + 1) : document->GetTitle();
    // Unchanged titles are skipped, so SetWindowText runs only when the title changes.
    if (title == windows[i]->m_frameTitle) continue;
    windows[i]->SetWindowText(title);
    windows[i]->m_frameTitle = title;
  }
}
