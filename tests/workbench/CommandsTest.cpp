/*
 * Tests command handling in the workbench through a fixture that starts the application,
 * optionally with project files, and records file-dialog requests and message boxes. Tests query
 * enabled states, press shortcuts and toolbar buttons, highlight menu items and read the status
 * bar pane. A ModalDialogScript runs a callback while a modal dialog is open. Further tests check
 * window captions and the Window menu list, and that exceptions thrown by handlers are turned into
 * message boxes at the command boundary.
 */
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

#include "WorkbenchFixture.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/MDIChildWnd.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/ProfileView.h"
#include "workbench/TekenView1.h"

namespace {

// One command id paired with the enabled state the test expects for it.
struct CommandState {
  UINT id;
  bool enabled;
};

// SCOPED_TRACE tags each failure with the command id it concerns.
void ExpectStates(CMainFrame* frame, const std::vector<CommandState>& states) {
  for (const CommandState& state : states) {
    SCOPED_TRACE(state.id);
    EXPECT_EQ(frame->QueryCommandState(state.id).IsEnabled(), state.enabled);
  }
}

}  // namespace

TEST_F(WorkbenchTest, CommandStatesWithoutADocument) {
  // With no document open, only application-level commands are enabled.
  ASSERT_TRUE(Start());
  ExpectStates(Frame(), {{ID_FILE_NEW, true},
                         {ID_FILE_OPEN, true},
                         {ID_APP_EXIT, true},
                         {ID_QUICK_HELP, true},
                         {ID_APP_ABOUT, true},
                         {ID_VIEW_TOOLBAR, true},
                         {ID_VIEW_STATUS_BAR, true},
                         {ID_FILE_CLOSE, false},
                         {ID_WINDOW_TILE_HORZ, false},
                         {ID_WINDOW_CASCADE, false},
                         {ID_FILE_SAVE, false},
                         {ID_SHOW_PROJECT_NETWORK, false},
                         {ID_ADD_ACTIVITY, false},
                         {ID_REDRAW_PROJECT_NETWORK, false},
                         {ID_CALCULATE_SCHEDULE, false}});
  CToolBar* toolBar = Frame()->GetToolBar();
  EXPECT_TRUE(toolBar->IsButtonEnabled(ID_FILE_NEW));
  EXPECT_TRUE(toolBar->IsButtonEnabled(ID_FILE_OPEN));
  EXPECT_TRUE(toolBar->IsButtonEnabled(ID_APP_ABOUT));
  for (UINT id : {ID_FILE_CLOSE, ID_ADD_ACTIVITY, ID_SHOW_PROJECT_NETWORK, ID_REDRAW_PROJECT_NETWORK,
                  ID_CALCULATE_SCHEDULE, ID_SHOW_ALL_PROFILES, ID_CONTIGUOUS_ACTIVITY_BLOCKS}) {
    EXPECT_FALSE(toolBar->IsButtonEnabled(id)) << id;
  }
  // The toolbar and status bar commands start out checked.
  EXPECT_TRUE(Frame()->QueryCommandState(ID_VIEW_TOOLBAR).GetCheck());
  EXPECT_TRUE(Frame()->QueryCommandState(ID_VIEW_STATUS_BAR).GetCheck());
}

TEST_F(WorkbenchTest, CommandStatesWithANetworkWindowActive) {
  // Once a project is open, New and Open are disabled, and window and export commands become
  // enabled.
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  // The menu bar switches to the document's menu set.
  EXPECT_EQ(Frame()->GetMenuTitles(), (std::vector<std::string>{"&File", "&Action", "Al&gorithm", "&Window", "&Help"}));
  ExpectStates(Frame(), {{ID_FILE_NEW, false},
                         {ID_FILE_OPEN, false},
                         {ID_FILE_CLOSE, true},
                         {ID_EXPORT_PROJECT_AS_RCP, true},
                         {ID_APP_EXIT, true},
                         {ID_QUICK_HELP, true},
                         {ID_APP_ABOUT, true},
                         {ID_WINDOW_CASCADE, true},
                         {ID_WINDOW_TILE_HORZ, true},
                         {ID_WINDOW_ARRANGE, true},
                         {ID_SHOW_PROJECT_NETWORK, false},
                         {ID_FILE_SAVE, false}});
  CToolBar* toolBar = Frame()->GetToolBar();
  EXPECT_FALSE(toolBar->IsButtonEnabled(ID_FILE_NEW));
  EXPECT_FALSE(toolBar->IsButtonEnabled(ID_FILE_OPEN));
  EXPECT_TRUE(toolBar->IsButtonEnabled(ID_FILE_CLOSE));
  EXPECT_TRUE(toolBar->IsButtonEnabled(ID_WINDOW_TILE_HORZ));
}

TEST_F(WorkbenchTest, ShortcutsOfDisabledCommandsAreDropped) {
  ASSERT_TRUE(Start());
  // With no answer queued, Ctrl+O reaches the file dialog once, which is recorded as one request.
  Frame()->PressKeys("Ctrl+O");
  EXPECT_EQ(m_files.Requests().size(), 1u);

  const std::string path = WriteFile("small.rcp", kSmallProject);
  // The queued path becomes the dialog's answer, so this Ctrl+O opens the project.
  m_files.QueueAnswer(path);
  Frame()->PressKeys("Ctrl+O");
  ASSERT_TRUE(m_app->HasOpenDocument());
  EXPECT_EQ(m_files.Requests().size(), 2u);

  // The script records any modal dialog shown, so an empty Shown() proves New opened no dialog.
  platform::gui::ModalDialogScript script;
  Frame()->PressKeys("Ctrl+N");
  Frame()->PressKeys("Ctrl+O");
  Frame()->GetToolBar()->PressButton(ID_FILE_NEW);
  EXPECT_TRUE(script.Shown().empty());
  EXPECT_EQ(m_files.Requests().size(), 2u);
  EXPECT_EQ(Frame()->GetChildren().size(), 1u);
  // ExecuteCommand returns false for a disabled command: New is disabled with a document open, and
  // Save is disabled here as well.
  EXPECT_FALSE(Frame()->ExecuteCommand(ID_FILE_NEW));
  EXPECT_FALSE(Frame()->ExecuteCommand(ID_FILE_SAVE));
}

TEST_F(WorkbenchTest, StatusBarPromptsAndTooltips) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  CMainFrame* frame = Frame();
  const struct {
    UINT id;
    const char* prompt;
  } prompts[] = {
      {ID_EXPORT_PROJECT_AS_RCP, "Export the active project as an .rcp file"},
      {ID_CALCULATE_SCHEDULE, "Calculate Schedule"},
      {ID_REDRAW_PROJECT_NETWORK,
       "Redraw the project network.  This is useful if you have added extra precedence "
       "relations."},
      {ID_BRAKMOOR_QUESSEL, "Solve the problem using Tabu Search"},
      {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles"},
  };
  for (const auto& p : prompts) {
    // Highlighting a command puts its prompt in pane 0 of the status bar.
    frame->HighlightCommand(p.id);
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), p.prompt);
  }
  // An empty message restores the idle text "Ready".
  frame->SetMessageText(std::string());
  EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), "Ready");

  CToolBar* toolBar = frame->GetToolBar();
  EXPECT_EQ(toolBar->GetButtonToolTip(ID_FILE_NEW), "New");
  EXPECT_EQ(toolBar->GetButtonToolTip(ID_CALCULATE_SCHEDULE), "Calculate Schedule");
  EXPECT_EQ(toolBar->GetButtonToolTip(ID_SHOW_ALL_PROFILES), "Show All Resource Profiles");
  // Tooltips are compared verbatim, including a leading space. Add Activity has no tooltip.
  EXPECT_EQ(toolBar->GetButtonToolTip(ID_REDRAW_PROJECT_NETWORK), " Redraw the project network");
  EXPECT_EQ(toolBar->GetButtonToolTip(ID_WINDOW_TILE_HORZ), "Tile Windows");
  EXPECT_EQ(toolBar->GetButtonToolTip(ID_ADD_ACTIVITY), "");
}

// A disabled menu item is highlighted as any other, by the mouse and by the
// keyboard, and shows its prompt; choosing it does nothing.
TEST_F(WorkbenchTest, DisabledMenuItemsShowTheirPrompts) {
  // Without recent files, File's "Recent File" is disabled; it has a prompt.
  ASSERT_TRUE(Start());
  CMainFrame* frame = Frame();
  auto* menuBar = frame->GetWidget()->findChild<QMenuBar*>();
  QMenu* menu = nullptr;
  QAction* disabled = nullptr;
  // Opens each menu in turn until it finds a disabled, non-separator item that has a status tip.
  for (QAction* title : menuBar->actions()) {
    menuBar->setActiveAction(title);  // opens the menu as a click on its title does
    for (QAction* item : title->menu()->actions()) {
      if (!item->isEnabled() && !item->isSeparator() && !item->statusTip().isEmpty()) {
        menu = title->menu();
        disabled = item;
        break;
      }
    }
    if (disabled != nullptr) break;
  }
  ASSERT_NE(disabled, nullptr);
  ASSERT_TRUE(menu->isVisible());
  const std::string prompt = disabled->statusTip().toStdString();

  // Highlights the item directly, as the mouse would.
  menu->setActiveAction(disabled);
  EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), prompt);

  // Clears the pane so the keyboard check cannot pass on the earlier prompt.
  frame->SetMessageText(std::string());
  menu->setActiveAction(nullptr);
  // The number of Down presses is bounded by the action count, so the loop ends even if the item
  // is never reached.
  for (int step = 0; step < menu->actions().size() && menu->activeAction() != disabled; ++step) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
  }
  EXPECT_EQ(menu->activeAction(), disabled);
  EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), prompt);

  // Return on the disabled item must produce no message box, even after the pending events are
  // processed.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(menu, &enter);
  QCoreApplication::processEvents();
  EXPECT_TRUE(m_boxes.Entries().empty());
  // Closes the menu that was opened during the search.
  menu->hide();
}

TEST_F(WorkbenchTest, QuickHelpAndAboutBox) {
  ASSERT_TRUE(Start());
  // Quick Help shows exactly one message box with this caption and text.
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_QUICK_HELP));
  ASSERT_EQ(m_boxes.Entries().size(), 1u);
  EXPECT_EQ(m_boxes.Entries()[0].caption, "VARNEK");
  EXPECT_EQ(m_boxes.Entries()[0].text,
            "To edit activity properties, double-click on any activity in the network window.\n"
            "To edit project properties, double-click anywhere in the whitespace of the network window.\n"
            "Use the mouse wheel to zoom in or out in the project network window.\n"
            "To remove an activity, first select it in the project network window, then hit del\n\n"
            "Use the calculate schedule button to calculate a new schedule, taking into account any changes made "
            "to the active project.");

  platform::gui::ModalDialogScript script;
  std::string caption;
  // The callback runs while the About box is modal. It records the caption and clicks OK, so the
  // modal loop ends and ExecuteCommand returns.
  script.Then([&caption](CDialog& d) {
    caption = d.GetWindowText();
    platform::gui::user::Click(d, IDOK);
  });
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_APP_ABOUT));
  EXPECT_EQ(script.Shown(), std::vector<int>{IDD_ABOUTBOX});
  EXPECT_EQ(caption, "About VARNEK \u00AE");
}

// A shortcut typed ahead behind the About box reaches the program while the
// box is open: the command is dropped, and the message pane says so.
TEST_F(WorkbenchTest, ACommandGivenBehindAnotherOnesDialogIsDroppedAndSaysSo) {
  ASSERT_TRUE(Start());
  platform::gui::ModalDialogScript script;
  std::string paneWhileOpen;
  // Ctrl+O is pressed while the About box is still open, and the pane is read before the box
  // closes.
  script.Then([this, &paneWhileOpen](CDialog& d) {
    Frame()->PressKeys("Ctrl+O");
    paneWhileOpen = Frame()->GetStatusBar()->GetPaneText(0);
    platform::gui::user::Click(d, IDOK);
  });
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_APP_ABOUT));
  EXPECT_EQ(paneWhileOpen, platform::gui::kCommandDroppedText);
  // The dropped Open made no file request. Once the box is closed, the same shortcut reaches the
  // dialog.
  EXPECT_TRUE(m_files.Requests().empty());
  Frame()->PressKeys("Ctrl+O");
  EXPECT_EQ(m_files.Requests().size(), 1u);
}

TEST_F(WorkbenchTest, DocumentWindowsCloseWithTheirDocument) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  CMainFrame* frame = Frame();
  // A second window on the document, from the view commands' opener.
  CDocument* document = m_app->GetOpenDocument();
  // Opens a second frame on the same document through the network template. Both captions then get
  // :1 and :2 suffixes.
  CFrameWnd* second = m_app->m_networkTemplate->CreateNewFrame(document, nullptr);
  ASSERT_NE(second, nullptr);
  m_app->m_networkTemplate->InitialUpdateFrame(second, document);
  ASSERT_EQ(frame->GetChildren().size(), 2u);
  EXPECT_EQ(frame->GetChildren()[0]->GetWindowText(), "small.rcp:1");
  EXPECT_EQ(frame->GetChildren()[1]->GetWindowText(), "small.rcp:2");
  EXPECT_EQ(frame->MDIGetActive(), second);
  // The Window menu lists each window and ends with the active second one.
  EXPECT_EQ(frame->GetPopupItems("&Window").back(), "&2 small.rcp:2");

  // Closing one of two windows keeps the document open, and the remaining caption loses its
  // suffix.
  frame->MDIGetActive()->OnClose();
  EXPECT_EQ(frame->GetChildren().size(), 1u);
  EXPECT_TRUE(m_app->HasOpenDocument());
  EXPECT_EQ(frame->GetChildren()[0]->GetWindowText(), "small.rcp");
  // Closing the last window closes the document, and the frame returns to its startup menu,
  // caption and command states.
  frame->MDIGetActive()->OnClose();
  EXPECT_FALSE(m_app->HasOpenDocument());
  EXPECT_EQ(frame->GetMenuId(), IDR_MAINFRAME);
  EXPECT_EQ(frame->GetWindowText(), "VARNEK");
  EXPECT_TRUE(frame->QueryCommandState(ID_FILE_NEW).IsEnabled());
}

TEST_F(WorkbenchTest, ExitClosesTheDocumentWithoutAsking) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  // Exit closes an open document without showing any message box.
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_APP_EXIT));
  EXPECT_FALSE(m_app->HasOpenDocument());
  EXPECT_TRUE(Frame()->GetChildren().empty());
  EXPECT_TRUE(m_boxes.Entries().empty());
}

// The captions and the window list show the file name visibly, once: & as
// itself, a tab, a backslash and a right-to-left override spelled out, so that
// the number stays before the name, [*] as it stands, also in the caption of a
// maximised window; a name too long for the screen gives up its middle in the
// list.
TEST_F(WorkbenchTest, TheWindowListShowsTheTitlesVisiblyAndActivatesAWindow) {
  // The file name holds &, a tab, [*], a backslash and U+202E. In the shown form, the tab and the
  // override are spelled out and the backslash is doubled.
  const std::string name = "R&D\ta[*]\\\u202Ex.rcp";
  const std::string shown = "R&D\\ta[*]\\\\\\u{202E}x.rcp";
  ASSERT_TRUE(Start({WriteFile(name, kSmallProject)}));
  CMainFrame* frame = Frame();
  // A profile view adds a second window on the document, numbers both windows and switches to the
  // profile menu.
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, 0);
  ASSERT_EQ(frame->GetMenuId(), IDR_PROFILETYPE);
  EXPECT_EQ(frame->GetChildren()[0]->GetWindowText(), name + ":1");
  ASSERT_NE(frame->GetWidget()->windowHandle(), nullptr);
  // While no window is maximised, the frame caption shows only the shown name, without a window
  // suffix.
  EXPECT_EQ(frame->GetWidget()->windowHandle()->title().toStdString(), "VARNEK - " + shown);
  const std::vector<std::string> items = frame->GetPopupItems("Window");
  ASSERT_GE(items.size(), 2u);
  // Menu entries double the & so that it is not taken as a mnemonic.
  EXPECT_EQ(items[items.size() - 2], "&1 R&&D\\ta[*]\\\\\\u{202E}x.rcp:1");
  EXPECT_EQ(items.back(), "&2 R&&D\\ta[*]\\\\\\u{202E}x.rcp:2");
  // A maximised child puts its own title, in brackets, into the frame caption once OnIdle has run.
  frame->MDIGetActive()->GetWidget()->showMaximized();
  frame->OnIdle();
  EXPECT_EQ(frame->GetWidget()->windowHandle()->title().toStdString(), "VARNEK - [" + shown + ":2]");
  frame->MDIGetActive()->GetWidget()->showNormal();
  // Activating the first window brings back the network menu and its CTekenView.
  frame->GetChildren()[0]->ActivateFrame();
  EXPECT_EQ(frame->GetMenuId(), IDR_DURVTYPE);
  EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CTekenView)));
  Stop();

  // A 200-character name is shortened in its middle. mid(3) skips the "&1 " prefix before the
  // width is compared with half the screen.
  ASSERT_TRUE(Start({WriteFile(std::string(200, 'n') + ".rcp", kSmallProject)}));
  const QString item = QString::fromStdString(Frame()->GetPopupItems("&Window").back());
  EXPECT_TRUE(item.startsWith("&1 nnn")) << item.toStdString();
  EXPECT_TRUE(item.contains(QString::fromUtf8("n\xE2\x80\xA6n"))) << item.toStdString();
  EXPECT_TRUE(item.endsWith("n.rcp")) << item.toStdString();
  EXPECT_LE(QFontMetrics(QApplication::font("QMenu")).horizontalAdvance(item.mid(3)),
            QGuiApplication::primaryScreen()->availableGeometry().width() / 2);
}

namespace {
// An application whose update handlers of New and About fail on request.
class FailingUpdateApp : public CDURVApp {
 public:
  // Registers update handlers for New and About that throw while fail is set and otherwise enable
  // the command.
  FailingUpdateApp() {
    for (UINT id : {ID_FILE_NEW, ID_APP_ABOUT}) {
      MapUpdateCommandUI(id, [this](CCmdUI* cmdUI) {
        if (fail) throw std::runtime_error("update failed");
        cmdUI->Enable(TRUE);
      });
    }
  }
  // Stays false during startup, so InitInstance runs the handlers without failing.
  bool fail = false;
};
}  // namespace

// Shortcuts, buttons and the window list run their update handlers inside the
// toolkit's event handling; a failure there is reported, never passed on.
TEST_F(WorkbenchTest, AFailingUpdateHandlerStopsAtTheCommandBoundary) {
  // Replaces the fixture's application before InitInstance, in place of Start.
  auto app = std::make_unique<FailingUpdateApp>();
  FailingUpdateApp* failing = app.get();
  m_app = std::move(app);
  m_app->SetCommandLine({WriteFile("small.rcp", kSmallProject)});
  ASSERT_TRUE(m_app->InitInstance());
  failing->fail = true;
  EXPECT_NO_THROW(Frame()->PressKeys("Ctrl+N"));
  EXPECT_NO_THROW(Frame()->GetToolBar()->PressButton(ID_APP_ABOUT));
  QAction* window = nullptr;
  for (QAction* popup : Frame()->GetWidget()->findChild<QMenuBar*>()->actions()) {
    if (popup->text() != "&Window") continue;
    // Called for its effect on the popup, before the popup's last action, the window entry, is
    // taken.
    Frame()->GetPopupItems("&Window");
    window = popup->menu()->actions().back();
  }
  ASSERT_NE(window, nullptr);
  // Triggering the entry queues work, which processEvents then runs.
  window->trigger();
  EXPECT_NO_THROW(QCoreApplication::processEvents());
  // Each of the three paths reports at least one box, and every box carries the handler's
  // exception text.
  EXPECT_GE(m_boxes.Entries().size(), 3u);
  for (const auto& box : m_boxes.Entries()) EXPECT_EQ(box.text, "The command failed: update failed");
  // Cleared so that later update handlers, for example during teardown, do not throw.
  failing->fail = false;
}

TEST_F(WorkbenchTest, AnExceptionOfAnyTypeStopsAtTheCommandBoundary) {
  // Even a thrown int, which is not a std::exception, is caught and reported in one message box.
  EXPECT_NO_THROW(platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [] { throw 7; }));
  EXPECT_EQ(m_boxes.Entries().size(), 1u);
}
