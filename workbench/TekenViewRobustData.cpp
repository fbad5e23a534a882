// The network view's commands on the robust-scheduling data: saving them to a
// file, reading them from one, and the dialog that lists and changes them.
#include <memory>

#include "core/Project.h"
#include "platform/TextFile.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"
#include "workbench/DURVDoc.h"
#include "workbench/RobustDataDialog.h"
#include "workbench/TekenView1.h"
#include "workbench/computation/RobustDataFile.h"

namespace {

// TRUE gives an open dialog and FALSE a save dialog. Both default to a .txt file named
// robust_data, and the save dialog asks before overwriting a file.
CFileDialog RobustDataFileDialog(bool open) {
  return CFileDialog(open ? TRUE : FALSE, "txt", "robust_data", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "TXT File (*.txt)|*.txt||", nullptr);
}

}  // namespace

void CTekenView::OnSaveRobustSchedulingData() {
  const CProject* project = GetDocument()->GetActiveProject();
  if (project == nullptr) return;
  CFileDialog dialog = RobustDataFileDialog(false);
  if (dialog.DoModal() != IDOK) return;
  const std::string path = dialog.GetPathName();
  // A failure that is present means the write went wrong. Its description, built with the path,
  // goes into the warning, and nothing is reported as exported.
  if (const auto failure = platform::WriteTextFile(path, WriteRobustData(*project))) {
    ShowMessageBox("The robust scheduling data could not be saved: " + failure->Describe(path),
                   MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  ShowMessageBox("Robust scheduling data exported as " + path);
}

// The data are checked and corrected against the active project's durations
// and installed on a new edited copy, which keeps the edits of the previous one.
void CTekenView::OnReadRobustSchedulingData() {
  CDURVDoc* document = GetDocument();
  // The active project is checked before any dialog, so the user never picks a file for nothing.
  if (document->GetActiveProject() == nullptr) return;
  CFileDialog dialog = RobustDataFileDialog(true);
  if (dialog.DoModal() != IDOK) return;
  const std::string path = dialog.GetPathName();
  const std::optional<std::string> text = platform::ReadTextFile(path);
  if (!text) {
    ShowMessageBox("The robust scheduling data could not be read: reading " + path + " failed.",
                   MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const CProject& active = *document->GetActiveProject();
  RobustDataReading reading = ReadRobustData(*text, active);
  // A rejection stops everything: no copy is made and the document is left as it was.
  if (!reading.rejection.empty()) {
    ShowMessageBox(reading.rejection);
    return;
  }
  // A report is only shown; the corrected data are installed anyway.
  if (!reading.report.empty()) ShowMessageBox(reading.report);
  ShowMessageBox("Robust scheduling data read\n");
  std::unique_ptr<CProject> copy = active.Clone();
  RobustData& data = reading.data;
  // The copy's existing data are freed before the new arrays are moved in from the reading.
  copy->FreeRobustData();
  copy->SetRobustData(std::move(data.w), std::move(data.a), std::move(data.b), std::move(data.c));
  document->SetClone(std::move(copy));
  Invalidate(TRUE);
}

void CTekenView::OnShowRobustSchedulingData() {
  CDURVDoc* document = GetDocument();
  if (document->GetActiveProject() == nullptr) return;
  std::unique_ptr<CProject> copy = document->GetActiveProject()->Clone();
  CRobustDataDialog dialog(copy.get());
  // On Cancel the dialog's arrays are freed, and the copy is discarded when the function returns.
  if (dialog.DoModal() != IDOK) {
    dialog.FreeArrays();
    return;
  }
  // Apply writes the dialog's values into the copy, which the document then takes as its edited
  // copy.
  dialog.Apply();
  document->SetClone(std::move(copy));
  Invalidate(TRUE);
}
