/*
 * Each edit works on a fresh project, a clone of the active one or the result of AddActivity. The
 * dialog writes into it with Apply only on OK and frees its arrays on either outcome. Only on OK
 * does the document receive the project through SetClone, so Cancel discards it with the
 * unique_ptr.
 */
#include "workbench/NetworkEdits.h"

#include <memory>

#include "core/Project.h"
#include "workbench/ActivityPropertiesDialog.h"
#include "workbench/AddActivityDialog.h"
#include "workbench/DURVDoc.h"
#include "workbench/ProjectPropertiesDialog.h"

void EditProjectProperties(CDURVDoc& document) {
  std::unique_ptr<CProject> copy = document.GetActiveProject()->Clone();
  CProjectPropertiesDialog dialog(copy.get());
  const bool ok = dialog.DoModal() == IDOK;
  if (ok) dialog.Apply();
  // FreeArrays runs on both outcomes, and after Apply when OK was pressed.
  dialog.FreeArrays();
  if (ok) document.SetClone(std::move(copy));
}

bool EditActivity(CDURVDoc& document, int activity) {
  std::unique_ptr<CProject> copy = document.GetActiveProject()->Clone();
  CActivityPropertiesDialog dialog(activity, copy.get());
  const bool ok = dialog.DoModal() == IDOK;
  if (ok) dialog.Apply();
  dialog.FreeArrays();
  if (!ok) return false;
  document.SetClone(std::move(copy));
  // Cancel returns false before the document is touched; after OK the result is the dialog's
  // IsModified.
  return dialog.IsModified();
}

void AddActivity(CDURVDoc& document) {
  const CProject& active = *document.GetActiveProject();
  // The index is taken from the active project before the activity is added.
  const int activity = active.GetNumberOfActivities() - 1;
  std::unique_ptr<CProject> project = active.AddActivity(5, active.CreateUnitRequirements());
  CAddActivityDialog dialog(activity, project.get());
  const bool ok = dialog.DoModal() == IDOK;
  if (ok) dialog.Apply();
  dialog.FreeArrays();
  if (ok) document.SetClone(std::move(project));
}
