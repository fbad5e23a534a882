#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ConstructiveScheduleGenerator.h"
#include "core/Heuristic.h"
#include "core/ScheduleGenerator.h"
#include "platform/Color.h"
#include "platform/DynamicLibrary.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WinApp.h"
#include "workbench/ProfileAppearance.h"

class CDocTemplate;
class CProject;
class CDURVDoc;

// The fixed palette of the charts: 24 colours, the six pure ones, these blended
// with black, then all twelve blended with white.
int GetNumberOfColors();
std::vector<platform::ColorRef> CreateColorPalette();

// The user scheduling library "dlltest.dll" of a directory (the program's own);
// null when it cannot be loaded. Traces "Library loaded" when it is.
std::unique_ptr<platform::DynamicLibrary> LoadUserLibrary(const std::string& directory);
// The directory that holds the program's executable file.
std::string ExecutableDirectory();

// The About box.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
};

// The workbench's application object: the user's choices for the next
// calculation, the four document templates, start-up, and the application's
// own commands.
class CDURVApp : public CWinApp {
 public:
  CDURVApp();
  BOOL InitInstance() override;

  // View queries.
  bool HasOpenDocument() const;
  // The one document; only when one is open.
  CDURVDoc* GetOpenDocument() const;
  bool HasNetworkView() const;
  bool HasProfileView() const;
  bool HasGanttView() const;
  bool HasMakespanView() const;

  // Whether every requirement of an activity of nonzero duration fits its
  // type's availability; otherwise warns with the first excess and says false.
  bool CheckRequirementsFit(const CProject& project);

  // Opens or activates one profile view per resource type of the committed project.
  void ShowAllProfiles();
  // Hands the profile appearance to every profile view of the active window's document.
  void UpdateProfileAppearance();

  void OnUpdateFileNewOrOpen(CCmdUI* cmdUI);
  void OnQuickHelp();
  void OnAppAbout();
  void OnExportProjectAsRcp();
  void OnShowProjectNetwork();
  void OnUpdateShowProjectNetwork(CCmdUI* cmdUI);
  void OnShowAllProfiles();
  void OnUpdateShowAllProfiles(CCmdUI* cmdUI);
  void OnShowVerticalGanttChart();
  void OnUpdateShowVerticalGanttChart(CCmdUI* cmdUI);
  void OnContiguousActivityBlocks();
  void OnUpdateContiguousActivityBlocks(CCmdUI* cmdUI);
  void OnSkylineResourceProfile();
  void OnUpdateSkylineResourceProfile(CCmdUI* cmdUI);
  void OnShowAlgorithmPerformanceSummary();
  void OnUpdateShowAlgorithmPerformanceSummary(CCmdUI* cmdUI);

  // The choices of the next calculation; none is saved between runs.
  AlgorithmCode m_selectedAlgorithm = kAlgorithmEarlyStart;
  SchemeCode m_scheme = kSchemeSerial;  // any value but serial is the parallel scheme
  DirectionCode m_direction = kDirectionForward;
  RuleCode m_rule = kRuleSPT;
  // Written when the user confirms "STC...", read only while the procedure is STC.
  AlgorithmCode m_stcBaseAlgorithm = 0;
  ProfileAppearance m_profileAppearance = kAppearanceContiguousBlocks;
  float m_tabuTimeLimit = 5.0f;  // seconds

  // Loaded at construction; stays loaded while the application lives.
  const platform::DynamicLibrary* GetUserLibrary() const { return m_userLibrary.get(); }

  CDocTemplate* m_networkTemplate = nullptr;
  CDocTemplate* m_profileTemplate = nullptr;
  CDocTemplate* m_ganttTemplate = nullptr;
  CDocTemplate* m_summaryTemplate = nullptr;

 private:
  std::unique_ptr<platform::DynamicLibrary> m_userLibrary;
  // The document of the active window, when a document is open.
  CDocument* GetActiveWindowDocument() const;
  bool HasViewOfClass(const CRuntimeClass* viewClass) const;
};
