/*
 * Scans activities, and within each the resource types, in index order, so only the first excess
 * found is reported; the type index k is shown as k + 1.
 */
#include "workbench/computation/RequirementCheck.h"

#include "core/Project.h"

std::string RequirementExcessMessage(const CProject& project) {
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) {
    // An activity of duration 0 is skipped whatever it requires.
    if (project.GetDuration(i) == 0) continue;
    for (int k = 0; k < project.GetNumberOfResources(); ++k) {
      const int requirement = project.GetResourceRequirement(i, k);
      const int availability = project.GetAvailability(k);
      if (requirement <= availability) continue;
      return "No schedule can be calculated: activity " + std::to_string(i) + " requires " +
             std::to_string(requirement) + " units of resource type " + std::to_string(k + 1) +
             ", more than its availability of " + std::to_string(availability) + ".";
    }
  }
  return {};
}
