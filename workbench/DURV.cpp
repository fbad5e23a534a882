#include "workbench/DURV.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/RcpFile.h"
#include "core/Utilities.h"
#include "platform/Trace.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/View.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "resources/VarnekResources.h"
#include "workbench/ChildFrm.h"
#include "workbench/DURVDoc.h"
#include "workbench/GanttView.h"
#include "workbench/MVDialog.h"
#include "workbench/MainFrm.h"
#include "workbench/MakespanView.h"
#include "workbench/ProfileView.h"
#include "workbench/RequirementCheck.h"
#include "workbench/TekenView1.h"

int GetNumberOfColors() { return 24; }

std::vector<platform::ColorRef> CreateColorPalette() {
  using platform::MakeRgb;
  std::vector<platform::ColorRef> palette(GetNumberOfColors());
  const platform::ColorRef pure[6] = {MakeRgb(255, 0, 0),   MakeRgb(0, 255, 0),   MakeRgb(0, 0, 255),
                                      MakeRgb(255, 255, 0), MakeRgb(0, 255, 255), MakeRgb(255, 0, 255)};
  for (int i = 0; i < 6; ++i) palette[i] = pure[i];
  for (int i = 0; i < 6; ++i) palette[6 + i] = BlendColors(palette[i], MakeRgb(0, 0, 0));
  // After the darkened entries, so that entries 18 to 23 lighten those.
  for (int i = 0; i < 12; ++i) palette[12 + i] = BlendColors(palette[i], MakeRgb(255, 255, 255));
  return palette;
}

std::unique_ptr<platform::DynamicLibrary> LoadUserLibrary(const std::string& directory) {
  std::unique_ptr<platform::DynamicLibrary> library =
      platform::DynamicLibrary::Load((std::filesystem::path(directory) / "dlltest.dll").string());
  if (library) platform::Trace("Library loaded\n");
  return library;
}

std::string ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : executable.parent_path().string();
}

CAboutDlg::CAboutDlg() : CDialog(AboutBoxTemplate()) {}

CDURVApp::CDURVApp() : m_userLibrary(LoadUserLibrary(ExecutableDirectory())) {
  AfxSetResources(&VarnekResources());
  MapCommand(ID_FILE_NEW, &CWinApp::OnFileNew);
  MapCommand(ID_FILE_OPEN, &CWinApp::OnFileOpen);
  MapUpdateCommandUI(ID_FILE_NEW, &CDURVApp::OnUpdateFileNewOrOpen);
  MapUpdateCommandUI(ID_FILE_OPEN, &CDURVApp::OnUpdateFileNewOrOpen);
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
  MapCommand(ID_CONTIGUOUS_ACTIVITY_BLOCKS, &CDURVApp::OnContiguousActivityBlocks);
  MapUpdateCommandUI(ID_CONTIGUOUS_ACTIVITY_BLOCKS, &CDURVApp::OnUpdateContiguousActivityBlocks);
  MapCommand(ID_SKYLINE_RESOURCE_PROFILE, &CDURVApp::OnSkylineResourceProfile);
  MapUpdateCommandUI(ID_SKYLINE_RESOURCE_PROFILE, &CDURVApp::OnUpdateSkylineResourceProfile);
  MapCommand(ID_SHOW_PERFORMANCE_SUMMARY, &CDURVApp::OnShowAlgorithmPerformanceSummary);
  MapUpdateCommandUI(ID_SHOW_PERFORMANCE_SUMMARY, &CDURVApp::OnUpdateShowAlgorithmPerformanceSummary);
}

BOOL CDURVApp::InitInstance() {
  SetRegistryKey("Local AppWizard-Generated Applications");
  LoadStdProfileSettings(4);
  m_networkTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_DURVTYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CTekenView)));
  m_profileTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_PROFILETYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CProfileView)));
  m_ganttTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_GANTTTYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CGanttView)));
  m_summaryTemplate = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_MAKESPANTYPE, RUNTIME_CLASS(CDURVDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CMakespanView)));

  auto mainFrame = std::make_unique<CMainFrame>();
  if (!mainFrame->LoadFrame(IDR_MAINFRAME)) return FALSE;
  SetMainWnd(std::move(mainFrame));

  // No empty document at start; a file named on the command line opens.
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  if (commandLine.m_nShellCommand == CCommandLineInfo::FileNew) {
    commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
  }
  if (!ProcessShellCommand(commandLine)) return FALSE;

  GetMainWnd()->ShowWindow(m_nCmdShow);
  GetMainWnd()->UpdateWindow();
  return TRUE;
}

bool CDURVApp::HasOpenDocument() const {
  return m_networkTemplate != nullptr && !m_networkTemplate->GetDocuments().empty();
}

CDURVDoc* CDURVApp::GetOpenDocument() const {
  return static_cast<CDURVDoc*>(m_networkTemplate->GetDocuments().front());
}

CDocument* CDURVApp::GetActiveWindowDocument() const {
  if (!HasOpenDocument() || GetMainWnd() == nullptr) return nullptr;
  CMDIChildWnd* active = GetMainWnd()->MDIGetActive();
  return active ? active->GetActiveDocument() : nullptr;
}

bool CDURVApp::HasViewOfClass(const CRuntimeClass* viewClass) const {
  CDocument* document = GetActiveWindowDocument();
  if (document == nullptr) return false;
  for (CView* view : document->GetViews()) {
    if (view->IsKindOf(viewClass)) return true;
  }
  return false;
}

bool CDURVApp::HasNetworkView() const { return HasViewOfClass(RUNTIME_CLASS(CTekenView)); }

bool CDURVApp::HasProfileView() const { return HasViewOfClass(RUNTIME_CLASS(CProfileView)); }

bool CDURVApp::HasGanttView() const { return HasViewOfClass(RUNTIME_CLASS(CGanttView)); }

bool CDURVApp::HasMakespanView() const { return HasViewOfClass(RUNTIME_CLASS(CMakespanView)); }

bool CDURVApp::CheckRequirementsFit(const CProject& project) {
  const std::string excess = RequirementExcessMessage(project);
  if (excess.empty()) return true;
  AfxMessageBox(excess, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CDURVApp::ShowAllProfiles() {
  auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd());
  if (mainFrame == nullptr || !HasOpenDocument()) return;
  // The count is read again before each step.
  for (int k = 0; HasOpenDocument() && k < GetOpenDocument()->GetProject()->GetNumberOfResources(); ++k) {
    mainFrame->ShowProfileView(m_profileTemplate, RUNTIME_CLASS(CProfileView), k, m_profileAppearance);
  }
}

void CDURVApp::UpdateProfileAppearance() {
  CDocument* document = GetActiveWindowDocument();
  if (document == nullptr) return;
  for (CView* view : document->GetViews()) {
    if (auto* profile = dynamic_cast<CProfileView*>(view)) profile->SetAppearance(m_profileAppearance);
  }
}

void CDURVApp::OnUpdateFileNewOrOpen(CCmdUI* cmdUI) { cmdUI->Enable(!HasOpenDocument()); }

void CDURVApp::OnQuickHelp() {
  AfxMessageBox(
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
  if (dialog.DoModal() != IDOK || !HasOpenDocument()) return;
  const std::string path = dialog.GetPathName();
  const std::string text = WriteRcpText(*GetOpenDocument()->GetActiveProject());
  std::FILE* file = std::fopen(path.c_str(), "w");
  bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr && std::fclose(file) != 0) written = false;
  if (!written) {
    AfxMessageBox("The project could not be exported: writing " + path + " failed.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  AfxMessageBox("Project exported as " + path);
}

void CDURVApp::OnShowProjectNetwork() {
  if (auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd())) {
    mainFrame->ShowView(m_networkTemplate, RUNTIME_CLASS(CTekenView));
  }
}

void CDURVApp::OnUpdateShowProjectNetwork(CCmdUI* cmdUI) {
  cmdUI->Enable(HasOpenDocument() && !HasNetworkView());
}

void CDURVApp::OnShowAllProfiles() { ShowAllProfiles(); }

void CDURVApp::OnUpdateShowAllProfiles(CCmdUI* cmdUI) { cmdUI->Enable(HasProfileView() || HasGanttView()); }

void CDURVApp::OnShowVerticalGanttChart() {
  if (auto* mainFrame = dynamic_cast<CMainFrame*>(GetMainWnd())) {
    mainFrame->ShowViewWithFlag(m_ganttTemplate, RUNTIME_CLASS(CGanttView),
                                m_selectedAlgorithm == kAlgorithmEarlyStart || m_selectedAlgorithm == kAlgorithmLateStart);
  }
}

void CDURVApp::OnUpdateShowVerticalGanttChart(CCmdUI* cmdUI) { cmdUI->Enable(HasProfileView() && !HasGanttView()); }

void CDURVApp::OnContiguousActivityBlocks() {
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
  cmdUI->Enable(project != nullptr && project->HasActivities() && !HasMakespanView());
}
