/*
 * Checks a schedule against its project without using any procedure. FindScheduleFault runs the
 * precedence checks first, then the overuse sweep for one resource type after another, and returns
 * the first fault it meets. The sweep turns each activity that has a positive duration and a
 * nonzero requirement into two events: a start event that adds the requirement and a finish event
 * that removes it. The usage after the last event at a given time is the load of that period.
 * Times are held in 64 bits, so a start near the int limit plus a duration does not wrap.
 */
#include "core/ScheduleCheck.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Utilities.h"

namespace {

// Activities are numbered from 0 inside the code and shown from 1 in messages.
std::string Activity(int i) { return "activity " + std::to_string(i + 1); }

std::int64_t Finish(const CProject& project, const StartTimeArray& startTimes, int i) {
  return static_cast<std::int64_t>(startTimes[i]) + project.GetDuration(i);
}

// The first period in which resource type k is overused, found by a sweep over
// the start and finish events of the activities that use it.
std::string FindOveruse(const CProject& project, const StartTimeArray& startTimes, int k) {
  struct Event {
    std::int64_t time;
    std::int64_t change;
  };
  std::vector<Event> events;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) {
    const int r = project.GetResourceRequirement(i, k);
    // An activity of zero duration occupies no period, so it adds no events.
    if (project.GetDuration(i) <= 0 || r == 0) continue;
    events.push_back({startTimes[i], r});
    events.push_back({Finish(project, startTimes, i), -r});
  }
  // An activity occupies [start, finish): at equal times the releases come first.
  std::sort(events.begin(), events.end(),
            [](const Event& a, const Event& b) { return a.time != b.time ? a.time < b.time : a.change < b.change; });
  const std::int64_t availability = project.GetAvailability(k);
  std::int64_t usage = 0;
  for (std::size_t e = 0; e < events.size(); ++e) {
    usage += events[e].change;
    // Usage is judged only after every event at one time has been applied. For example, with
    // availability 4, an activity needing 4 that finishes at 5 and another needing 4 that starts
    // at 5 give 4, then 0, then 4 at time 5, which is not overuse.
    const bool lastAtThisTime = e + 1 == events.size() || events[e + 1].time != events[e].time;
    if (!lastAtThisTime || usage <= availability) continue;
    const std::int64_t t = events[e].time;
    std::string users;
    // The users are found by scanning every activity again for those whose [start, finish) covers
    // period t.
    for (int i = 0; i < project.GetNumberOfActivities(); ++i)
      if (project.GetDuration(i) > 0 && project.GetResourceRequirement(i, k) > 0 && startTimes[i] <= t &&
          t < Finish(project, startTimes, i))
        users += (users.empty() ? "" : ", ") + std::to_string(i + 1);
    return "resource type " + std::to_string(k + 1) + " is used " + std::to_string(usage) + " > availability " +
           std::to_string(availability) + " in period " + std::to_string(t) + " (activities " + users + ")";
  }
  // Empty when no period's usage exceeds the availability.
  return {};
}

}  // namespace

std::string FindPrecedenceFault(const CProject& project, const StartTimeArray& startTimes) {
  const int n = project.GetNumberOfActivities();
  // The size is checked first because every later step indexes startTimes by activity.
  if (startTimes.size() != static_cast<std::size_t>(n))
    return "the schedule has " + CountOf(static_cast<long long>(startTimes.size()), "start time", "start times") +
           " for " + CountOf(n, "activity", "activities");
  for (int i = 0; i < n; ++i)
    if (startTimes[i] < 0) return Activity(i) + " starts at " + std::to_string(startTimes[i]) + ", before 0";
  std::int64_t largestFinish = 0;
  for (int i = 0; i < n; ++i) {
    // The last entry is left out of the largest finish, because that entry is the makespan being
    // checked.
    if (i < n - 1) largestFinish = std::max(largestFinish, Finish(project, startTimes, i));
    // Each arc is checked once, from its predecessor's side.
    for (int s : project.GetSuccessors(i))
      if (startTimes[s] < Finish(project, startTimes, i))
        return Activity(s) + " starts at " + std::to_string(startTimes[s]) + ", before its predecessor " +
               std::to_string(i + 1) + " finishes at " + std::to_string(Finish(project, startTimes, i));
  }
  // Equality is required, so a dummy end that starts later than the largest finish also fails.
  if (startTimes[n - 1] != largestFinish)
    return "the makespan (start of the dummy end) is " + std::to_string(startTimes[n - 1]) +
           ", but the largest finish of the other activities is " + std::to_string(largestFinish);
  return {};
}

std::string FindScheduleFault(const CProject& project, const StartTimeArray& startTimes) {
  std::string fault = FindPrecedenceFault(project, startTimes);
  // The resource sweep stops at the first type with overuse and does not run at all after a
  // precedence fault.
  for (int k = 0; fault.empty() && k < project.GetNumberOfResources(); ++k) fault = FindOveruse(project, startTimes, k);
  return fault;
}
