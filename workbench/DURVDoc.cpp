/*
 * Holds a committed project and an edited copy: SetClone installs and activates the copy,
 * GetActiveProject returns it while active, and CommitClone moves it into the committed slot. A
 * generator stored by SetScheduleGenerator is consumed by one CalculateSchedule call, which writes
 * the schedule into the active project. Opening a file reads its text, parses it as RCP and
 * rejects a project with a redundant start link before it replaces the current one.
 */
#include "workbench/DURVDoc.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/TextFile.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/WinApp.h"
#include "workbench/NewProject.h"

CDURVDoc::CDURVDoc() = default;

CDURVDoc::~CDURVDoc() = default;

void CDURVDoc::SetClone(std::unique_ptr<CProject> copy) {
  m_clone = std::move(copy);
  m_cloneActive = true;
}

void CDURVDoc::CommitClone() {
  if (!m_cloneActive) return;
  // The copy moves out, so m_clone stays null until the next SetClone.
  m_project = std::move(m_clone);
  m_cloneActive = false;
}

void CDURVDoc::SetScheduleGenerator(std::unique_ptr<CScheduleGenerator> generator) {
  m_nextGenerator = std::move(generator);
}

bool CDURVDoc::CalculateSchedule() {
  // Moving into a local frees the generator on every return, including an exception from
  // GenerateSchedule.
  const std::unique_ptr<CScheduleGenerator> generator = std::move(m_nextGenerator);
  m_noScheduleReason.clear();
  CProject* project = GetActiveProject();
  if (!generator || project == nullptr) return false;
  StartTimeArray schedule = generator->GenerateSchedule(project);
  // An empty start-time array means no schedule; the reason is copied before the generator is
  // freed.
  if (schedule.empty()) {
    m_noScheduleReason = generator->GetNoScheduleReason();
    return false;
  }
  project->SetSchedule(std::move(schedule));
  return true;
}

BOOL CDURVDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  CWinApp* app = GetApplication();
  std::unique_ptr<CProject> project = AskNewProject(app ? app->GetMainWnd() : nullptr);
  if (!project) return FALSE;
  m_project = std::move(project);
  return TRUE;
}

BOOL CDURVDoc::OnOpenDocument(const char* pathName) { return OpenProject(pathName); }

BOOL CDURVDoc::OpenProject(const char* pathName) {
  if (!CDocument::OnOpenDocument(pathName)) return FALSE;
  RcpReadResult read = ReadRcpFile(pathName);
  if (!read.project) {
    ShowMessageBox("Inputfile is corrupt: " + read.error, MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  const int redundant = read.project->FindRedundantStartLink();
  // A value of -1 means no such activity; any other value is the activity's index from 0, and the
  // current project stays as it was.
  if (redundant != -1) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "Inputfile is corrupt: in addition to the dummy start activity, activity %d has at least one "
                  "non-dummy as predecessor.\n\n\n(activity indices starting at 0)",
                  redundant);
    ShowMessageBox(text, MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  m_project = std::move(read.project);
  UpdateAllViews(nullptr);
  return TRUE;
}

RcpReadResult CDURVDoc::ReadRcpFile(const char* pathName) {
  const std::optional<std::string> text = platform::ReadTextFile(pathName);
  if (!text) {
    RcpReadResult failed;
    failed.error = std::string("the file ") + pathName + " cannot be read";
    return failed;
  }
  return ReadRcpText(*text);
}
