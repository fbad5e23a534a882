#pragma once

#include <memory>

class CProject;
class CWnd;

// Building the project of a new document: the number of resource types from
// the count dialog, an empty project with availability 5 per type, then the
// availabilities from the properties dialog.

// Resource types beyond this would make the project and the working arrays of
// the procedures (which grow with it) too large for memory.
constexpr int kMaxResourceTypes = 10000;

// The count a new project gets: the entered count after OK (0 makes a project
// without resources, scheduled by its precedences alone), 1 after Cancel.
int NewProjectResourceTypeCount(int countDialogResult, int enteredCount);

// The empty project with the given number of resource types, each of
// availability 5; nullptr after a warning when the count is negative or above
// kMaxResourceTypes or the project cannot be allocated.
std::unique_ptr<CProject> CreateEmptyProject(int resourceTypeCount);

// Shows the count dialog, builds the empty project and shows the properties
// dialog on it (applied on OK). nullptr when the project cannot be allocated;
// the user has then been warned.
std::unique_ptr<CProject> AskNewProject(CWnd* parent);
