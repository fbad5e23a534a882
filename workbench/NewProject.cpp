/*
 * Creates a new project. The count dialog's answer is turned into a resource type count,
 * CreateEmptyProject builds a project with 5 for each type or explains with a message why it
 * cannot, and the properties dialog then edits the new project.
 */
#include "workbench/NewProject.h"

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Project.h"
#include "platform/gui/MessageBox.h"
#include "workbench/NbResourcesDialog.h"
#include "workbench/ProjectPropertiesDialog.h"

int NewProjectResourceTypeCount(int countDialogResult, int enteredCount) {
  // Cancel, or a typed count of 0 or below, gives one resource type.
  if (countDialogResult != IDOK || enteredCount < 1) return 1;
  return enteredCount;
}

std::unique_ptr<CProject> CreateEmptyProject(int resourceTypeCount) {
  // Counts above kMaxResourceTypes are refused with a message and null.
  if (resourceTypeCount > kMaxResourceTypes) {
    ShowMessageBox("A project can have at most " + std::to_string(kMaxResourceTypes) + " resource types.");
    return nullptr;
  }
  try {
    // Both exceptions mean the project was too large to build; each falls through to the memory
    // message below.
    return std::make_unique<CProject>(resourceTypeCount, std::vector<int>(resourceTypeCount, 5));
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  ShowMessageBox("Not enough memory for a project with " + std::to_string(resourceTypeCount) + " resource types.");
  return nullptr;
}

std::unique_ptr<CProject> AskNewProject(CWnd* parent) {
  CNbResourcesDialog countDialog(parent);
  int result = countDialog.DoModal();
  std::unique_ptr<CProject> project =
      CreateEmptyProject(NewProjectResourceTypeCount(result, countDialog.GetNumberOfResourceTypes()));
  if (!project) return nullptr;
  CProjectPropertiesDialog propertiesDialog(project.get(), parent);
  if (propertiesDialog.DoModal() == IDOK) propertiesDialog.Apply();
  propertiesDialog.FreeArrays();
  // The project is returned even when the properties dialog was cancelled, then without the
  // dialog's changes.
  return project;
}
