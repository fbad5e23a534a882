#pragma once

#include <memory>
#include <string>

#include "core/Project.h"
#include "core/RcpFile.h"
#include "core/ScheduleGenerator.h"
#include "platform/gui/Document.h"

// The project document: it owns the committed project, the edited copy that
// carries the user's uncommitted edits, and the procedure of the next schedule
// calculation. It builds the project of a new document and reads the project of
// an opened ".rcp" file; it has no file format and no commands of its own.
class CDURVDoc : public CDocument {
 public:
  CDURVDoc();
  ~CDURVDoc() override;

  CProject* GetProject() const { return m_project.get(); }
  // The edited copy while one is active, else the committed project.
  CProject* GetActiveProject() const { return m_cloneActive ? m_clone.get() : m_project.get(); }
  int IsCloneActive() const { return m_cloneActive ? 1 : 0; }
  // Installs a new edited copy in place of the previous one. Notifies no view.
  void SetClone(std::unique_ptr<CProject> copy);
  // Makes the edited copy the committed project; nothing without a copy.
  void CommitClone();

  void SetScheduleGenerator(std::unique_ptr<CScheduleGenerator> generator);
  // Runs the stored procedure on the active project and stores its schedule
  // there. The procedure is gone afterwards, whatever happened; an error it
  // raises goes to the caller. False when there was nothing to run or the
  // procedure found no schedule: then nothing was stored.
  bool CalculateSchedule();
  // Why the last calculation found no schedule, in the procedure's words;
  // empty when it found one or could not say why.
  const std::string& GetNoScheduleReason() const { return m_noScheduleReason; }

  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(const char* pathName) override;
  BOOL OpenProject(const char* pathName);
  // The ".rcp" reader: the project of the file, or null with the reason.
  RcpReadResult ReadRcpFile(const char* pathName);

 private:
  std::unique_ptr<CScheduleGenerator> m_nextGenerator;
  std::string m_noScheduleReason;
  std::unique_ptr<CProject> m_clone;
  bool m_cloneActive = false;
  // Null until a new or opened project was loaded successfully.
  std::unique_ptr<CProject> m_project;
};
