#include "core/EarlyStartScheduleGenerator.h"

#include <queue>
#include <vector>

#include "core/SEntry.h"
#include "platform/Trace.h"

StartTimeArray CEarlyStartScheduleGenerator::GenerateSchedule(const CProject* project) {
  const int n = project->GetNumberOfActivities();
  // On a network that breaks the invariants (a cycle, an activity without a
  // path from the start) the pass runs out of events; what it never started
  // keeps start 0.
  StartTimeArray start(n, 0);
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfPredecessors(i);
  // The events waiting, earliest time first and among equal times the one
  // appended first (the nearest the front of a list kept in appending order),
  // in a heap so that a wide network costs no scan of all events per event.
  struct Waiting {
    CSEntry event;
    int sequence;
    bool operator<(const Waiting& other) const {
      if (event.GetTime() != other.event.GetTime()) return event.GetTime() > other.event.GetTime();
      return sequence > other.sequence;
    }
  };
  std::priority_queue<Waiting> events;
  int appended = 0;
  std::vector<int> ready{0};
  std::vector<int> handled;
  int t = 0;
  for (;;) {
    for (auto it = ready.rbegin(); it != ready.rend(); ++it) {
      start[*it] = t;
      events.push({CSEntry(*it, t + project->GetDuration(*it)), appended++});
    }
    ready.clear();
    if (events.empty()) break;
    if (project->GetNumberOfSuccessors(events.top().event.GetActivity()) == 0) break;

    // Every event at the earliest time, handled from the last appended to the first.
    t = events.top().event.GetTime();
    handled.clear();
    while (!events.empty() && events.top().event.GetTime() == t) {
      handled.push_back(events.top().event.GetActivity());
      events.pop();
    }
    for (auto it = handled.rbegin(); it != handled.rend(); ++it)
      for (int s : project->GetSuccessors(*it))
        if (--remaining[s] == 0) ready.push_back(s);
  }
  return start;
}

void CEarlyStartScheduleGenerator::PrintName() { platform::Trace("Early start schedule generator\n"); }
