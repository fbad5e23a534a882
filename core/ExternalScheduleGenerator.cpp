#include "core/ExternalScheduleGenerator.h"

#include <string>
#include <vector>

#include "core/NetworkCheck.h"
#include "core/TopologicalNumbering.h"
#include "platform/Trace.h"

namespace {

// The reason why start times are no schedule of the project's network, or an
// empty string when they start at 0 or later, respect every arc and end no
// earlier than any activity finishes and no later than the sum of all
// durations. Reads the project, not the copies the library saw.
std::string FindScheduleFault(const CProject& project, const StartTimeArray& starts) {
  const int n = project.GetNumberOfActivities();
  for (int i = 0; i < n; ++i) {
    if (starts[i] < 0) return "activity " + std::to_string(i) + " starts before 0";
    const long long finish = static_cast<long long>(starts[i]) + project.GetDuration(i);
    for (int s : project.GetSuccessors(i))
      if (starts[s] < finish)
        return "activity " + std::to_string(s) + " starts before its predecessor " + std::to_string(i) + " ends";
    if (starts[n - 1] < finish) return "the end lies before the finish of activity " + std::to_string(i);
  }
  // A schedule without idle periods ends by the sum of all durations; a later
  // end would only make the usage profile of the schedule large. The sum is
  // taken afresh, as duration edits leave the project's own sum as it was.
  long long sumOfDurations = 0;
  for (int i = 0; i < n; ++i) sumOfDurations += project.GetDuration(i);
  if (starts[n - 1] > sumOfDurations)
    return "the makespan " + std::to_string(starts[n - 1]) + " exceeds the sum of all durations, " +
           std::to_string(sumOfDurations);
  return {};
}

}  // namespace

StartTimeArray CExternalScheduleGenerator::GenerateSchedule(const CProject* project) {
  if (m_library == nullptr) {
    platform::Trace("Failed to load dll\n");
    return {};
  }
  const auto getSchedule = reinterpret_cast<GetScheduleFunction>(m_library->FindExport("getSchedule"));
  if (getSchedule == nullptr) {
    platform::Trace("Function not found\n");
    return {};
  }
  const std::string fault = FindNetworkFault(*project);
  if (!fault.empty()) {
    platform::Trace("Network not handed to the library: %s\n", fault.c_str());
    return {};
  }

  const int n = project->GetNumberOfActivities();
  const int K = project->GetNumberOfResources();
  const TopologicalNumbering numbering = ComputeTopologicalNumbering(*project);

  // Copies in the internal numbering, so that the library cannot change the project.
  std::vector<int> availabilities(K);
  for (int k = 0; k < K; ++k) availabilities[k] = project->GetAvailability(k);
  std::vector<int> durations(n), predecessorCounts(n), successorCounts(n);
  std::vector<std::vector<int>> requirements(n), predecessors(n), successors(n);
  for (int a = 0; a < n; ++a) {
    const int j = numbering.newNumber[a];
    durations[j] = project->GetDuration(a);
    requirements[j] = project->GetRequirements(a);
    for (int p : project->GetPredecessors(a)) predecessors[j].push_back(numbering.newNumber[p]);
    for (int s : project->GetSuccessors(a)) successors[j].push_back(numbering.newNumber[s]);
    predecessorCounts[j] = static_cast<int>(predecessors[j].size());
    successorCounts[j] = static_cast<int>(successors[j].size());
  }
  std::vector<int*> requirementRows(n), predecessorLists(n), successorLists(n);
  for (int j = 0; j < n; ++j) {
    requirementRows[j] = requirements[j].data();
    predecessorLists[j] = predecessors[j].data();
    successorLists[j] = successors[j].data();
  }
  // Entries the library leaves unwritten stay negative and fail the check.
  std::vector<int> result(n, -1);
  int* resultPointer = result.data();

  platform::Trace("Calling external function...");
  getSchedule(n, K, availabilities.data(), durations.data(), requirementRows.data(), predecessorCounts.data(),
              predecessorLists.data(), successorLists.data(), successorCounts.data(), &resultPointer);
  platform::Trace("done\n");

  if (resultPointer != result.data()) {
    platform::Trace("Schedule of the library rejected: it replaced the result array\n");
    return {};
  }
  StartTimeArray startTimes(n);
  for (int j = 0; j < n; ++j) startTimes[numbering.oldNumber[j]] = result[j];
  const std::string scheduleFault = FindScheduleFault(*project, startTimes);
  if (!scheduleFault.empty()) {
    platform::Trace("Schedule of the library rejected: %s\n", scheduleFault.c_str());
    return {};
  }
  return startTimes;
}
