#include "core/EarlyStartScheduleGenerator.h"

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
  std::vector<int> ready{0};
  std::vector<CSEntry> events;
  int t = 0;
  for (;;) {
    for (auto it = ready.rbegin(); it != ready.rend(); ++it) {
      start[*it] = t;
      events.emplace_back(*it, t + project->GetDuration(*it));
    }
    ready.clear();
    if (events.empty()) break;

    // The earliest event; among equal times the one nearest the front.
    std::size_t selected = 0;
    for (std::size_t e = 1; e < events.size(); ++e)
      if (events[e].GetTime() < events[selected].GetTime()) selected = e;
    if (project->GetNumberOfSuccessors(events[selected].GetActivity()) == 0) break;

    t = events[selected].GetTime();
    for (std::size_t e = events.size(); e-- > 0;) {
      if (events[e].GetTime() != t) continue;
      for (int s : project->GetSuccessors(events[e].GetActivity()))
        if (--remaining[s] == 0) ready.push_back(s);
      events.erase(events.begin() + static_cast<std::ptrdiff_t>(e));
    }
  }
  return start;
}

void CEarlyStartScheduleGenerator::PrintName() { platform::Trace("Early start schedule generator\n"); }
