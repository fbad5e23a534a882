/*
 * Runs the workbench application. The constructor loads the optional user library and maps the
 * menu commands and their enable handlers, and InitInstance registers four templates that share
 * one document and frame but differ in view. The procedure commands store the user's choices in
 * public fields, and ChooseAlgorithm recalculates at once only when a profile or Gantt view is
 * open and no edited copy is active. RunSelectedAlgorithm turns the choices into a generator,
 * through CreateGenerator or the STC chain of CreateBaselineGenerator and CreateSTCGenerator,
 * hands it to the document and runs it. OnCalculateSchedule then commits the edited copy and
 * reopens the profiles.
 */
#include "workbench/DURV.h"

#include <filesystem>
#include <system_error>

#include "core/EarlyStartScheduleGenerator.h"
#include "core/ExternalScheduleGenerator.h"
#include "core/LateStartScheduleGenerator.h"
#include "core/NewBQScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/RcpFile.h"
#include "core/STCHelperClass.h"
#include "core/STCScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "platform/TextFile.h"
#include "platform/Trace.h"
#include "platform/gui/CalculationProgress.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/View.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "resources/VarnekResources.h"
#include "workbench/AlgorithmSelectionDialog.h"
#include "workbench/ChildFrm.h"
#include "workbench/DURVDoc.h"
#include "workbench/GanttView.h"
#include "workbench/HeuristicDialog.h"
#include "workbench/MVDialog.h"
#include "workbench/MainFrm.h"
#include "workbench/MakespanView.h"
#include "workbench/ProfileView.h"
#include "workbench/ServiceLevelDialog.h"
#include "workbench/TSDialog.h"
#include "workbench/TekenView1.h"
#include "workbench/computation/ChartPalette.h"
#include "workbench/computation/RequirementCheck.h"

int GetNumberOfColors() { return kChartColorCount; }

std::vector<platform::ColorRef> CreateColorPalette() { return MakeChartPalette(); }

std::unique_ptr<platform::DynamicLibrary> LoadUserLibrary(const std::string& directory) {
  std::unique_ptr<platform::DynamicLibrary> library =
      platform::DynamicLibrary::Load((std::filesystem::path(directory) / "dlltest.dll").string());
  if (library) platform::Trace("Library loaded\n");
  return library;
}

// Reads the /proc/self/exe link. When that fails the result is empty, so LoadUserLibrary asks for
// the bare name dlltest.dll, because an empty path joined with it gives just that name.
std::string ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : executable.parent_path().string();
}

CAboutDlg::CAboutDlg() : CDialog(AboutBoxTemplate()) {}

// The library loads in the initializer, before any command is mapped, so the enable handlers of
// the user-defined and STC items can test it from the first menu update on.
CDURVApp::CDURVApp() : m_userLibrary(LoadUserLibrary(ExecutableDirectory())) {
  SetResources(&VarnekResources());
  MapCommand(ID_FILE_NEW, &CWinApp::OnFileNew);
  MapCommand(ID_FILE_OPEN, &CWinApp::OnFileOpen);
  MapUpdateCommandUI(ID_FILE_NEW, &CDURVApp::OnUpdateFileNewOrOpen);
  MapUpdateCommandUI(ID_FILE_OPEN, &CDURVApp::OnUpdateFileNewOrOpen);
  // Maps FILE1 through FILE4 inclusive and relies on their IDs being consecutive; each lambda
  // captures its own id, so each item passes its own ID to OnOpenRecentFile.
  for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE4; ++id) {
    MapCommand(id, [this, id] { OnOpenRecentFile(id); });
    MapUpdateCommandUI(id, &CWinApp::OnUpdateRecentFileMenu);
  }
  MapCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
  MapCommand(ID_QUICK_HELP, &CDURVApp::OnQuickHelp);
  MapCommand(ID_APP_ABOUT, &CDURVApp::OnAppAbout);
  MapCommand(ID_EXPORT_PROJECT_AS_RCP, &CDURVApp::OnExportProjectAsRcp);
  MapCommand(ID_SHOW_PROJECT_NETWORK, &CDURVApp::OnShowProjectNetwork);
  MapUpdateCommandUI(ID_SHOW_PROJECT_NETWORK, &CDURVApp::OnUpdateShowProjectNetwork);
  MapCommand(ID_SHOW_ALL_PROFILES, &CDURVApp::OnShowAllProfiles);
  MapUpdateCommandUI(ID_SHOW_ALL_PROFILES, &CDURVApp::OnUpdateShowAllProfiles);
  MapCommand(ID_SHOW_VERTICAL_GANTT_CHART, &CDURVApp::OnShowVerticalGanttChart);
  MapUpdateCommandUI(ID_SHOW_VERTICAL_GANTT_CHART, &CDURVApp::OnUpdateShowVerticalGanttChart);
  MapCommand(ID_EARLY_START_SCHEDULE, &CDURVApp::OnEarlyStartSchedule);
  MapUpdateCommandUI(ID_EARLY_START_SCHEDULE, &CDURVApp::OnUpdateEarlyStartSchedule);
  MapCommand(ID_LATE_START_SCHEDULE, &CDURVApp::OnLateStartSchedule);
  MapUpdateCommandUI(ID_LATE_START_SCHEDULE, &CDURVApp::OnUpdateLateStartSchedule);
  MapCommand(ID_CONSTRUCTIVE_HEURISTIC, &CDURVApp::OnConstructiveHeuristic);
  MapUpdateCommandUI(ID_CONSTRUCTIVE_HEURISTIC, &CDURVApp::OnUpdateConstructiveHeuristic);
  MapCommand(ID_BRAKMOOR_QUESSEL, &CDURVApp::OnBrakmoorQuessel);
  MapUpdateCommandUI(ID_BRAKMOOR_QUESSEL, &CDURVApp::OnUpdateBrakmoorQuessel);
  MapCommand(ID_TABU_SEARCH, &CDURVApp::OnTabuSearch);
  MapUpdateCommandUI(ID_TABU_SEARCH, &CDURVApp::OnUpdateTabuSearch);
  MapCommand(ID_USER_DEFINED_DLL, &CDURVApp::OnUserDefinedDll);
  MapUpdateCommandUI(ID_USER_DEFINED_DLL, &CDURVApp::OnUpdateUserDefinedDll);
  MapCommand(ID_STC, &CDURVApp::OnSTC);
  MapUpdateCommandUI(ID_STC, &CDURVApp::OnUpdateSTC);
  MapCommand(ID_CALCULATE_SCHEDULE, &CDURVApp::OnCalculateSchedule);
  MapUpdateCommandUI(ID_CALCULATE_SCHEDULE, &CDURVApp::OnUpdateCalculateSchedule);
  MapCommand(ID_CONTIGUOUS_ACTIVITY_BLOCKS, &CDURVApp::OnContiguousActivityBlocks);
  MapUpdateCommandUI(ID_CONTIGUOUS_ACTIVITY_BLOCKS, &CDURVApp::OnUpdateContiguousActivityBlocks);
  MapCommand(ID_SKYLINE_RESOURCE_PROFILE, &CDURVApp::OnSkylineResourceProfile);
  MapUpdateCommandUI(ID_SKYLINE_RESOURCE_PROFILE, &CDURVApp::OnUpdateSkylineResourceProfile);
  MapCommand(ID_SHOW_PERFORMANCE_SUMMARY, &CDURVApp::OnShowAlgorithmPerformanceSummary);
  MapUpdateCommandUI(ID_SHOW_PERFORMANCE_SUMMARY, &CDURVApp::OnUpdateShowAlgorithmPerformanceSummary);
}

BOOL CDURVApp::InitInstance() {
  SetRegistryKey("Local AppWizard-Generated Applications");
  // Four recent files, matching the four recent-file commands mapped in the constructor.
  LoadStdProfileSettings(4);
  // All four templates create a CDURVDoc in a CChildFrame and differ only in the view;
  // HasOpenDocument and GetOpenDocument look only at the network template's documents.
  m_networkTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_DURVTYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CTekenView)));
  m_profileTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_PROFILETYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CProfileView)));
  m_ganttTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_GANTTTYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CGanttView)));
  m_summaryTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_MAKESPANTYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CMakespanView)));

  auto mainFrame = std::make_unique<CMainFrame>();
  // Without a loaded main frame InitInstance returns FALSE and start-up stops before any document
  // opens.
  if (!mainFrame->LoadFrame(IDR_MAINFRAME)) return FALSE;
  SetMainWnd(std::move(mainFrame));

  // No empty document at start; a file named on the command line opens.
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  if (commandLine.m_nShellCommand == CCommandLineInfo::FileNew) {
    commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
  }
  // A command-line file that fails to open also stops start-up, before the main window is ever
  // shown.
  if (!ProcessShellCommand(commandLine)) return FALSE;

  GetMainWnd()->ShowWindow(m_nCmdShow);
  GetMainWnd()->UpdateWindow();
  return TRUE;
}

bool CDURVApp::HasOpenDocument() const {
  // The null test covers calls made before InitInstance has registered the templates.
  return m_networkTemplate != nullptr && !m_networkTemplate->GetDocuments().empty();
}

CDURVDoc* CDURVApp::GetOpenDocument() const {
  // Precondition: HasOpenDocument is true, since front() of an empty list is undefined. Taking the
  // first document is enough because New and Open stay disabled while one is open.
  return static_cast<CDURVDoc*>(m_networkTemplate->GetDocuments().front());
}

CDocument* CDURVApp::GetActiveWindowDocument() const {
  // Null when no document is open, there is no main window yet, or no MDI child is active.
  if (!HasOpenDocument() || GetMainWnd() == nullptr) return nullptr;
  CMDIChildWnd* active = GetMainWnd()->MDIGetActive();
  return active ? active->GetActiveDocument() : nullptr;
}

bool CDURVApp::HasViewOfClass(const CRuntimeClass* viewClass) const {
  CDocument* document = GetActiveWindowDocument();
  if (document == nullptr) return false;
  for (CView* view : document->GetViews()) {
    // IsKindOf also matches classes derived from the given view class.
    if (view->IsKindOf(viewClass)) return true;
  }
  return false;
}

bool CDURVApp::HasNetworkView() const { return HasViewOfClass(RUNTIME_CLASS(CTekenView)); }

bool CDURVApp::HasProfileView() const { return HasViewOfClass(RUNTIME_CLASS(CProfileView)); }

bool CDURVApp::HasGanttView() const { return HasViewOfClass(RUNTIME_CLASS(CGanttView)); }

bool CDURVApp::HasMakespanView() const { return HasViewOfClass(RUNTIME_CLASS(CMakespanView)); }

std::unique_ptr<CScheduleGenerator> CDURVApp::CreateGenerator(AlgorithmCode algorithm, float tabuSeconds) {
  // An installed factory replaces every case below, the listener registration included.
  if (m_generatorFactory) return m_generatorFactory(algorithm, tabuSeconds);
  auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd());
  switch (algorithm) {
    case kAlgorithmEarlyStart:
      return std::make_unique<CEarlyStartScheduleGenerator>();
    case kAlgorithmLateStart:
      return std::make_unique<CLateStartScheduleGenerator>();
    case kAlgorithmConstructive:
      // Any scheme other than serial yields the parallel generator; both take the stored rule and
      // direction.
      if (m_scheme == kSchemeSerial) return std::make_unique<CSerialScheduleGenerator>(m_rule, m_direction);
      return std::make_unique<CParallelScheduleGenerator>(m_rule, m_direction);
    case kAlgorithmBranchAndBound: {
      auto generator = std::make_unique<CNewBQScheduleGenerator>();
      // Among the generators built here, only branch and bound and tabu search report to the main
      // frame, and only when the main window is a CMainFrame.
      if (mainFrame != nullptr) generator->AddListener(mainFrame);
      return generator;
    }
    case kAlgorithmTabuSearch: {
      auto generator = std::make_unique<CTSScheduleGenerator>(tabuSeconds);
      if (mainFrame != nullptr) generator->AddListener(mainFrame);
      return generator;
    }
    case kAlgorithmUserLibrary: {
      auto generator = std::make_unique<CExternalScheduleGenerator>();
      // The pointer is null when the library did not load; OnUpdateUserDefinedDll disables this
      // procedure's item in that case.
      generator->SetLibrary(m_userLibrary.get());
      return generator;
    }
    // Any other code, STC included, yields null, which RunSelectedAlgorithm reports as Cancelled.
    default:
      return nullptr;
  }
}

std::unique_ptr<CScheduleGenerator> CDURVApp::CreateBaselineGenerator() {
  // The base procedure chosen in OnSTC decides which dialog, if any, comes first; other bases take
  // the default branch with no dialog of their own.
  switch (m_stcBaseAlgorithm) {
    case kAlgorithmTabuSearch: {
      // This run's limit only; the stored one stays for tabu search itself.
      CTSDialog dialog(1);
      if (dialog.DoModal() != IDOK) return nullptr;
      return CreateGenerator(kAlgorithmTabuSearch, static_cast<float>(dialog.GetTimeLimit()));
    }
    case kAlgorithmConstructive:
      // OK here also overwrites the stored scheme, direction and rule, so a later plain
      // constructive run uses them too.
      if (!AskHeuristicChoices()) return nullptr;
      return CreateGenerator(kAlgorithmConstructive, m_tabuTimeLimit);
    default:
      // CreateGenerator's own cases read the seconds only for tabu search, which has its own case
      // above.
      return CreateGenerator(m_stcBaseAlgorithm, m_tabuTimeLimit);
  }
}

std::unique_ptr<CScheduleGenerator> CDURVApp::CreateSTCGenerator(const CProject& project) {
  // Cancel at any dialog returns null, and the unique pointers free the baseline and helper built
  // so far.
  std::unique_ptr<CScheduleGenerator> baseline = CreateBaselineGenerator();
  if (!baseline) return nullptr;
  // The helper keeps a pointer to the project, so the active project must outlive the generator
  // that ends up owning the helper.
  auto helper = std::make_unique<CSTCHelperClass>(&project);
  helper->SetBaselineGenerator(std::move(baseline));
  {
    platform::gui::CalculationProgress progress;
    helper->AnalyseBaselineSchedule();
  }
  CServiceLevelDialog dialog(helper.get());
  if (dialog.DoModal() != IDOK) return nullptr;
  auto generator = std::make_unique<CSTCScheduleGenerator>();
  if (auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd())) generator->AddListener(mainFrame);
  // The deadline is set before the helper moves in; after the move the local helper is empty and
  // must not be used.
  generator->SetDeadline(dialog.GetDeadline());
  generator->SetHelper(std::move(helper));
  return generator;
}

CDURVApp::RunResult CDURVApp::RunSelectedAlgorithm() {
  // No document or no active project counts as Cancelled, so OnCalculateSchedule shows no message
  // for it.
  if (!HasOpenDocument() || GetOpenDocument()->GetActiveProject() == nullptr) return RunResult::Cancelled;
  CDURVDoc* document = GetOpenDocument();
  const CProject& project = *document->GetActiveProject();
  // Early start, late start and the user library skip the requirement check; the four procedures
  // listed here stop with a warning when a requirement exceeds its availability.
  const bool resourceConstrained = m_selectedAlgorithm == kAlgorithmConstructive ||
                                   m_selectedAlgorithm == kAlgorithmBranchAndBound ||
                                   m_selectedAlgorithm == kAlgorithmTabuSearch || m_selectedAlgorithm == kAlgorithmSTC;
  if (resourceConstrained && !CheckRequirementsFit(project)) return RunResult::Cancelled;

  std::unique_ptr<CScheduleGenerator> generator;
  if (m_selectedAlgorithm == kAlgorithmSTC) {
    generator = CreateSTCGenerator(project);
  } else {
    generator = CreateGenerator(m_selectedAlgorithm, m_tabuTimeLimit);
    // Only a serial constructive generator prints its name.
    if (generator && m_selectedAlgorithm == kAlgorithmConstructive && m_scheme == kSchemeSerial) {
      generator->PrintName();
    }
  }
  if (!generator) return RunResult::Cancelled;
  // The document takes the generator, and CalculateSchedule frees it when it returns, whatever the
  // result.
  document->SetScheduleGenerator(std::move(generator));
  // The progress display lasts until this function returns, so it covers the whole calculation.
  platform::gui::CalculationProgress progress;
  return document->CalculateSchedule() ? RunResult::Calculated : RunResult::NoSchedule;
}

void CDURVApp::RefreshViews(bool networkViews) {
  CDocument* document = GetActiveWindowDocument();
  if (document == nullptr) return;
  for (CView* view : document->GetViews()) {
    // Gantt views show time windows only after early or late start, the same test
    // OnShowVerticalGanttChart uses when it opens one.
    if (auto* gantt = dynamic_cast<CGanttView*>(view)) {
      gantt->SetShowTimeWindows(m_selectedAlgorithm == kAlgorithmEarlyStart ||
                                m_selectedAlgorithm == kAlgorithmLateStart);
      gantt->Invalidate();
    } else if (dynamic_cast<CProfileView*>(view) != nullptr || (networkViews && dynamic_cast<CTekenView*>(view))) {
      view->Invalidate();
    }
  }
}

void CDURVApp::RefreshScheduleViews() { RefreshViews(false); }

void CDURVApp::RefreshAllViews() { RefreshViews(true); }

void CDURVApp::ChooseAlgorithm(AlgorithmCode algorithm) {
  // The choice is stored even when no recalculation follows, so the next Calculate Schedule uses
  // it.
  m_selectedAlgorithm = algorithm;
  // Example: a document showing only its network window, or one with an active edited copy, just
  // records the choice and runs nothing.
  if (!HasOpenDocument() || GetOpenDocument()->IsCloneActive() || !(HasProfileView() || HasGanttView())) return;
  // Whether or not a schedule came out, the views show the project's current one.
  RunSelectedAlgorithm();
  // Nothing is committed here; with no edited copy active, a commit would change nothing anyway.
  RefreshScheduleViews();
}

void CDURVApp::UpdateAlgorithmItem(CCmdUI* cmdUI, AlgorithmCode algorithm) const {
  cmdUI->Enable();
  cmdUI->SetCheck(m_selectedAlgorithm == algorithm ? 1 : 0);
}

void CDURVApp::OnEarlyStartSchedule() { ChooseAlgorithm(kAlgorithmEarlyStart); }

void CDURVApp::OnUpdateEarlyStartSchedule(CCmdUI* cmdUI) { UpdateAlgorithmItem(cmdUI, kAlgorithmEarlyStart); }

void CDURVApp::OnLateStartSchedule() { ChooseAlgorithm(kAlgorithmLateStart); }

void CDURVApp::OnUpdateLateStartSchedule(CCmdUI* cmdUI) { UpdateAlgorithmItem(cmdUI, kAlgorithmLateStart); }

bool CDURVApp::AskHeuristicChoices() {
  // The dialog starts from the stored choices; Cancel leaves all three unchanged.
  CHeuristicDialog dialog(m_scheme, m_direction, m_rule);
  if (dialog.DoModal() != IDOK) return false;
  m_direction = dialog.GetDirection();
  m_rule = dialog.GetRule();
  platform::Trace("Heuristic %d\n", m_rule);
  m_scheme = dialog.GetScheme();
  return true;
}

void CDURVApp::OnConstructiveHeuristic() {
  // Cancel leaves the previous procedure selected and runs nothing.
  if (AskHeuristicChoices()) ChooseAlgorithm(kAlgorithmConstructive);
}

void CDURVApp::OnUpdateConstructiveHeuristic(CCmdUI* cmdUI) { UpdateAlgorithmItem(cmdUI, kAlgorithmConstructive); }

void CDURVApp::OnBrakmoorQuessel() { ChooseAlgorithm(kAlgorithmBranchAndBound); }

void CDURVApp::OnUpdateBrakmoorQuessel(CCmdUI* cmdUI) { UpdateAlgorithmItem(cmdUI, kAlgorithmBranchAndBound); }

void CDURVApp::OnTabuSearch() {
  // The dialog starts from the stored limit truncated to whole seconds, so 5.0 shows as 5; OK
  // stores the entered whole seconds back as a float.
  CTSDialog dialog(static_cast<int>(m_tabuTimeLimit));
  if (dialog.DoModal() != IDOK) return;
  m_tabuTimeLimit = static_cast<float>(dialog.GetTimeLimit());
  ChooseAlgorithm(kAlgorithmTabuSearch);
}

void CDURVApp::OnUpdateTabuSearch(CCmdUI* cmdUI) { UpdateAlgorithmItem(cmdUI, kAlgorithmTabuSearch); }

void CDURVApp::OnUserDefinedDll() { ChooseAlgorithm(kAlgorithmUserLibrary); }

void CDURVApp::OnUpdateUserDefinedDll(CCmdUI* cmdUI) {
  // Without a loaded library the item is disabled and never checked, even when the user library is
  // the stored selection.
  cmdUI->Enable(m_userLibrary != nullptr);
  cmdUI->SetCheck(m_userLibrary != nullptr && m_selectedAlgorithm == kAlgorithmUserLibrary ? 1 : 0);
}

void CDURVApp::OnSTC() {
  CAlgorithmSelectionDialog dialog;
  // The user library is offered as a base only when it loaded.
  dialog.EnableUserDefined(m_userLibrary != nullptr);
  if (dialog.DoModal() != IDOK) return;
  // The base is stored before ChooseAlgorithm, which may run STC at once and so open the base's
  // dialog and the service level dialog right away.
  m_stcBaseAlgorithm = dialog.GetAlgorithm();
  ChooseAlgorithm(kAlgorithmSTC);
}

void CDURVApp::OnUpdateSTC(CCmdUI* cmdUI) { UpdateAlgorithmItem(cmdUI, kAlgorithmSTC); }

void CDURVApp::OnCalculateSchedule() {
  const RunResult result = RunSelectedAlgorithm();
  // A reason R shows as "No schedule was calculated: R."; an empty reason gives the general
  // sentence. GetOpenDocument is usable here because NoSchedule comes only after a document was
  // found.
  if (result == RunResult::NoSchedule) {
    const std::string& reason = GetOpenDocument()->GetNoScheduleReason();
    ShowMessageBox(reason.empty() ? "No schedule was calculated: the selected procedure found none for this project."
                                  : "No schedule was calculated: " + reason + ".",
                   MB_OK | MB_ICONEXCLAMATION);
  }
  // Cancelled and NoSchedule return here with the edited copy still uncommitted.
  if (result != RunResult::Calculated) return;
  platform::Trace("Clone recalculated\n");
  // Committing first matters: ShowAllProfiles counts the resource types of the committed project,
  // which is then the recalculated one.
  GetOpenDocument()->CommitClone();
  platform::Trace("APP: Clone Activated\n");
  ShowAllProfiles();
  RefreshAllViews();
}

void CDURVApp::OnUpdateCalculateSchedule(CCmdUI* cmdUI) {
  // A document still being opened has no project yet.
  const CProject* project = HasOpenDocument() ? GetOpenDocument()->GetActiveProject() : nullptr;
  // The active project is checked, which is the edited copy while one is active.
  cmdUI->Enable(project != nullptr && project->HasActivities());
}

bool CDURVApp::CheckRequirementsFit(const CProject& project) {
  // An empty message means every requirement fits.
  const std::string excess = RequirementExcessMessage(project);
  if (excess.empty()) return true;
  ShowMessageBox(excess, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CDURVApp::ShowAllProfiles() {
  auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd());
  if (mainFrame == nullptr || !HasOpenDocument()) return;
  // Uses the committed project's resource count, so types added only in the edited copy do not
  // change how many profile views open; a project without types passes zero.
  mainFrame->ShowProfileViews(m_profileTemplate, RUNTIME_CLASS(CProfileView),
                              GetOpenDocument()->GetProject()->GetNumberOfResources(), m_profileAppearance);
}

void CDURVApp::UpdateProfileAppearance() {
  // Only the active window's document is updated; the stored appearance is also what
  // ShowAllProfiles hands to the profile views it opens.
  CDocument* document = GetActiveWindowDocument();
  if (document == nullptr) return;
  for (CView* view : document->GetViews()) {
    if (auto* profile = dynamic_cast<CProfileView*>(view)) profile->SetAppearance(m_profileAppearance);
  }
}

// One document at a time: New and Open are disabled while a document is open, which is what lets
// GetOpenDocument take the first one.
void CDURVApp::OnUpdateFileNewOrOpen(CCmdUI* cmdUI) { cmdUI->Enable(!HasOpenDocument()); }

void CDURVApp::OnQuickHelp() {
  ShowMessageBox(
      "To edit activity properties, double-click on any activity in the network window.\n"
      "To edit project properties, double-click anywhere in the whitespace of the network window.\n"
      "Use the mouse wheel to zoom in or out in the project network window.\n"
      "To remove an activity, first select it in the project network window, then hit del\n\n"
      "Use the calculate schedule button to calculate a new schedule, taking into account any changes made to the "
      "active project.");
}

void CDURVApp::OnAppAbout() {
  CAboutDlg aboutDialog;
  aboutDialog.DoModal();
}

void CDURVApp::OnExportProjectAsRcp() {
  CFileDialog dialog(FALSE, "rcp", "project", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "RCP File (*.rcp)|*.rcp||",
                     nullptr);
  // The document is checked after the dialog, so with none open an OK writes nothing and shows no
  // message.
  if (dialog.DoModal() != IDOK || !HasOpenDocument()) return;
  const std::string path = dialog.GetPathName();
  // The active project is exported, so an edited copy is written with its uncommitted edits; a
  // returned failure is described with the path and skips the success message.
  if (const auto failure = platform::WriteTextFile(path, WriteRcpText(*GetOpenDocument()->GetActiveProject()))) {
    ShowMessageBox("The project could not be exported: " + failure->Describe(path), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  ShowMessageBox("Project exported as " + path);
}

void CDURVApp::OnShowProjectNetwork() {
  if (auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd())) {
    mainFrame->ShowView(m_networkTemplate, RUNTIME_CLASS(CTekenView));
  }
}

// Disabled once the active window's document already has a network view.
void CDURVApp::OnUpdateShowProjectNetwork(CCmdUI* cmdUI) { cmdUI->Enable(HasOpenDocument() && !HasNetworkView()); }

void CDURVApp::OnShowAllProfiles() { ShowAllProfiles(); }

// Enabled when the active window's document shows a profile or a Gantt view.
void CDURVApp::OnUpdateShowAllProfiles(CCmdUI* cmdUI) { cmdUI->Enable(HasProfileView() || HasGanttView()); }

void CDURVApp::OnShowVerticalGanttChart() {
  if (auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd())) {
    const bool timeWindows = m_selectedAlgorithm == kAlgorithmEarlyStart || m_selectedAlgorithm == kAlgorithmLateStart;
    mainFrame->ShowViewWithFlag(m_ganttTemplate, RUNTIME_CLASS(CGanttView), timeWindows);
  }
}

// A project without resource types gets no profile window, so its schedule
// opens the chart directly.
void CDURVApp::OnUpdateShowVerticalGanttChart(CCmdUI* cmdUI) {
  const CProject* project = HasOpenDocument() ? GetOpenDocument()->GetProject() : nullptr;
  // Example: a committed project with zero resource types and a schedule lets the chart open
  // without any profile view; once a Gantt view exists the item is disabled either way.
  const bool scheduledWithoutTypes =
      project != nullptr && project->GetNumberOfResources() == 0 && project->HasSchedule();
  cmdUI->Enable((HasProfileView() || scheduledWithoutTypes) && !HasGanttView());
}

void CDURVApp::OnContiguousActivityBlocks() {
  // The appearance is stored before the push, so the open profile views and both check marks
  // follow the same value.
  m_profileAppearance = kAppearanceContiguousBlocks;
  UpdateProfileAppearance();
}

void CDURVApp::OnUpdateContiguousActivityBlocks(CCmdUI* cmdUI) {
  cmdUI->Enable(HasProfileView());
  cmdUI->SetCheck(m_profileAppearance == kAppearanceContiguousBlocks ? 1 : 0);
}

void CDURVApp::OnSkylineResourceProfile() {
  m_profileAppearance = kAppearanceSkyline;
  UpdateProfileAppearance();
}

void CDURVApp::OnUpdateSkylineResourceProfile(CCmdUI* cmdUI) {
  cmdUI->Enable(HasProfileView());
  cmdUI->SetCheck(m_profileAppearance == kAppearanceSkyline ? 1 : 0);
}

void CDURVApp::OnShowAlgorithmPerformanceSummary() {
  const CProject* project = HasOpenDocument() ? GetOpenDocument()->GetActiveProject() : nullptr;
  if (project == nullptr) return;
  // A requirement above its availability leaves the constructive runs without
  // a schedule and stops the optimal procedure: no window then.
  if (!CheckRequirementsFit(*project)) return;
  // The dialog's choices go straight to the main frame, which builds the summary view; when the
  // main window is not a CMainFrame nothing opens.
  CMVDialog dialog;
  if (dialog.DoModal() != IDOK) return;
  if (auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd())) {
    mainFrame->CreatePerformanceView(m_summaryTemplate, RUNTIME_CLASS(CMakespanView), dialog.GetIncludeOptimal(),
                                     dialog.GetIncludeTabu(), dialog.GetTimeLimit());
  }
}

void CDURVApp::OnUpdateShowAlgorithmPerformanceSummary(CCmdUI* cmdUI) {
  // A document that is still being opened has no project yet.
  const CProject* project = HasOpenDocument() ? GetOpenDocument()->GetActiveProject() : nullptr;
  // Disabled once a makespan view is open in the active window.
  cmdUI->Enable(project != nullptr && project->HasActivities() && !HasMakespanView());
}
