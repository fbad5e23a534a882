#pragma once

#include <functional>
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
#include "workbench/computation/ProfileAppearance.h"

class CDocTemplate;
class CProject;
class CDURVDoc;

// The chart palette (computation/ChartPalette.h): its size and a new copy of it.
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

  // The outcome of a run of the selected procedure.
  enum class RunResult {
    Cancelled,   // a dialog on its road was cancelled, or a requirement exceeds its availability
    NoSchedule,  // the procedure ran and found no schedule; nothing was stored
    Calculated,  // the schedule is stored in the active project
  };
  // Builds the generator of the selected procedure (with the dialogs of the
  // STC road) and runs it on the open document's active project. An error a
  // procedure raises goes to the caller, with every generator freed.
  RunResult RunSelectedAlgorithm();
  // The generator of a procedure other than STC; tabu search runs for the given seconds.
  std::unique_ptr<CScheduleGenerator> CreateGenerator(AlgorithmCode algorithm, float tabuSeconds);
  // Puts a test's stand-in in place of CreateGenerator.
  using GeneratorFactory = std::function<std::unique_ptr<CScheduleGenerator>(AlgorithmCode, float)>;
  void SetGeneratorFactory(GeneratorFactory factory) { m_generatorFactory = std::move(factory); }
  // Redraws the profile and Gantt views of the active window's document.
  void RefreshScheduleViews();
  // Redraws those and the network views.
  void RefreshAllViews();

  // Whether every requirement of an activity of nonzero duration fits its
  // type's availability; otherwise warns with the first excess and says false.
  bool CheckRequirementsFit(const CProject& project);

  // Opens or activates one profile view per resource type of the committed project.
  void ShowAllProfiles();
  // Hands the profile appearance to every profile view of the active window's document.
  void UpdateProfileAppearance();

  void OnEarlyStartSchedule();
  void OnUpdateEarlyStartSchedule(CCmdUI* cmdUI);
  void OnLateStartSchedule();
  void OnUpdateLateStartSchedule(CCmdUI* cmdUI);
  void OnConstructiveHeuristic();
  void OnUpdateConstructiveHeuristic(CCmdUI* cmdUI);
  void OnBrakmoorQuessel();
  void OnUpdateBrakmoorQuessel(CCmdUI* cmdUI);
  void OnTabuSearch();
  void OnUpdateTabuSearch(CCmdUI* cmdUI);
  void OnUserDefinedDll();
  void OnUpdateUserDefinedDll(CCmdUI* cmdUI);
  void OnSTC();
  void OnUpdateSTC(CCmdUI* cmdUI);
  void OnCalculateSchedule();
  void OnUpdateCalculateSchedule(CCmdUI* cmdUI);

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
  // Loads the user library of another directory in place of the program's.
  void LoadUserLibraryFrom(const std::string& directory) { m_userLibrary = LoadUserLibrary(directory); }

  CDocTemplate* m_networkTemplate = nullptr;
  CDocTemplate* m_profileTemplate = nullptr;
  CDocTemplate* m_ganttTemplate = nullptr;
  CDocTemplate* m_summaryTemplate = nullptr;

 private:
  // Stores a choice's code and recalculates when schedule views are open and no edited copy is active.
  void ChooseAlgorithm(AlgorithmCode algorithm);
  // A procedure's menu item is always enabled and checked while that procedure is selected.
  void UpdateAlgorithmItem(CCmdUI* cmdUI, AlgorithmCode algorithm) const;
  // Shows the constructive heuristic's dialog; OK stores its scheme, direction and rule.
  bool AskHeuristicChoices();
  // The baseline generator of the STC procedure, after the dialog its base asks; null on Cancel.
  std::unique_ptr<CScheduleGenerator> CreateBaselineGenerator();
  // The STC generator for the analysed baseline of the project, after the service level dialog; null on Cancel.
  std::unique_ptr<CScheduleGenerator> CreateSTCGenerator(const CProject& project);
  void RefreshViews(bool networkViews);

  std::unique_ptr<platform::DynamicLibrary> m_userLibrary;
  GeneratorFactory m_generatorFactory;
  // The document of the active window, when a document is open.
  CDocument* GetActiveWindowDocument() const;
  bool HasViewOfClass(const CRuntimeClass* viewClass) const;
};
