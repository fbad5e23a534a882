#include "core/LateStartScheduleGenerator.h"

#include <algorithm>
#include <queue>
#include <utility>
#include <vector>

#include "core/EEntry.h"
#include "platform/Trace.h"

int CLateStartScheduleGenerator::LongestPathFrom(int activity, const CProject* project) const {
  // Depth-first with every activity's value remembered, so each arc is followed
  // once. An arc back into the walk's own path (a cycle) adds nothing, which
  // keeps the walk finite on a network that breaks the invariants.
  enum : char { kNew, kOnPath, kDone };
  const int n = project->GetNumberOfActivities();
  std::vector<char> state(n, kNew);
  std::vector<int> longest(n, 0);
  std::vector<std::pair<int, int>> path{{activity, 0}};  // activity, next successor index
  state[activity] = kOnPath;
  while (!path.empty()) {
    auto& [v, next] = path.back();
    const std::vector<int>& successors = project->GetSuccessors(v);
    if (next < static_cast<int>(successors.size())) {
      const int s = successors[next++];
      if (state[s] == kNew) {
        state[s] = kOnPath;
        path.emplace_back(s, 0);
      }
      continue;
    }
    if (!successors.empty()) {
      int tail = 0;
      for (int s : successors)
        if (state[s] == kDone) tail = std::max(tail, longest[s]);
      longest[v] = project->GetDuration(v) + tail;
    }
    state[v] = kDone;
    path.pop_back();
  }
  return longest[activity];
}

StartTimeArray CLateStartScheduleGenerator::GenerateSchedule(const CProject* project) {
  const int n = project->GetNumberOfActivities();
  const int deadline = m_deadline == -1 ? LongestPathFrom(0, project) : m_deadline;
  // An activity the pass never reaches (a cycle, an activity without successors
  // other than the end) keeps the latest start that still finishes by the deadline.
  StartTimeArray start(n);
  for (int i = 0; i < n; ++i) start[i] = deadline - project->GetDuration(i);
  start[n - 1] = deadline;
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfSuccessors(i);
  // The entries waiting, latest time first and among equal times the one
  // appended last (the nearest the back of a list kept in appending order),
  // in a heap so that a wide network costs no scan of all entries per entry.
  struct Waiting {
    CEEntry entry;
    int sequence;
    bool operator<(const Waiting& other) const {
      if (entry.GetTime() != other.entry.GetTime()) return entry.GetTime() < other.entry.GetTime();
      return sequence < other.sequence;
    }
  };
  std::priority_queue<Waiting> entries;
  int appended = 0;
  entries.push({CEEntry(n - 1, deadline), appended++});
  bool done = false;
  while (!done && !entries.empty()) {
    const int activity = entries.top().entry.GetActivity();
    entries.pop();
    for (int p : project->GetPredecessors(activity)) {
      if (--remaining[p] != 0) continue;
      if (p == 0) done = true;
      const std::vector<int>& successors = project->GetSuccessors(p);
      int latest = start[successors[0]] - project->GetDuration(p);
      for (int s : successors) latest = std::min(latest, start[s] - project->GetDuration(p));
      start[p] = latest;
      entries.push({CEEntry(p, latest), appended++});
    }
  }
  return start;
}

void CLateStartScheduleGenerator::PrintName() { platform::Trace("Late start schedule generator\n"); }
