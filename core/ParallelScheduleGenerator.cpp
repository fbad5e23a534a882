#include "core/ParallelScheduleGenerator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/EEntry.h"
#include "core/SEntry.h"
#include "platform/StableSort.h"
#include "platform/Trace.h"

namespace {

// A candidate of the bidirectional pass; forward is 1 for a forward record.
struct CandidateRecord {
  int key;
  int activity;
  int forward;
};

// CompareKeyThenActivity, and the forward record of an activity before its
// backward record, so the direction of such a tie never depends on the sort.
int CompareCandidates(const void* a, const void* b) {
  const int byKey = CompareKeyThenActivity(a, b);
  if (byKey != 0) return byKey;
  return static_cast<const CandidateRecord*>(b)->forward - static_cast<const CandidateRecord*>(a)->forward;
}

template <class Entry>
int SmallestTime(const std::vector<Entry>& entries) {
  int t = entries.front().GetTime();
  for (const Entry& e : entries) t = std::min(t, e.GetTime());
  return t;
}

template <class Entry>
int LargestTime(const std::vector<Entry>& entries) {
  int t = entries.front().GetTime();
  for (const Entry& e : entries) t = std::max(t, e.GetTime());
  return t;
}

// Handles, from the last entry to the first, every entry at time t: each
// neighbour (successor or predecessor) whose count drops to 0 is passed to
// release. The handled entries leave the list.
template <class Entry, class Release>
void HandleEvents(std::vector<Entry>& entries, int t, const CProject* project, bool forward,
                  std::vector<int>& remaining, Release release) {
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (entries[i].GetTime() != t) continue;
    const int activity = entries[i].GetActivity();
    for (int next : forward ? project->GetSuccessors(activity) : project->GetPredecessors(activity)) {
      if (--remaining[next] == 0) release(next);
    }
  }
  entries.erase(std::remove_if(entries.begin(), entries.end(), [t](const Entry& e) { return e.GetTime() == t; }),
                entries.end());
}

}  // namespace

CParallelScheduleGenerator::CParallelScheduleGenerator(RuleCode rule, DirectionCode direction)
    : CConstructiveScheduleGenerator(rule, direction) {}

void CParallelScheduleGenerator::PrintName() {
  platform::Trace("%s", (GetDescription() + "parallel scheduling scheme\n").c_str());
}

StartTimeArray CParallelScheduleGenerator::ScheduleForward(const CProject* project, std::unique_ptr<CHeuristic> rule) {
  const int n = project->GetNumberOfActivities();
  StartTimeArray starts(n, 0);
  rule->BuildForwardList();
  RemainingCapacityProfile profile;
  if (!InitResourceProfile(project, profile)) return {};
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfPredecessors(i);

  // The dummy start runs from 0 without a capacity test.
  std::vector<CSEntry> running{CSEntry(0, 0)};
  std::vector<KeyActivityRecord> eligible;
  int placed = 1;
  bool endReached = false;
  while (!endReached) {
    // Nothing runs while activities wait: one of them can never fit.
    if (running.empty()) return {};
    const int t = SmallestTime(running);
    HandleEvents(running, t, project, true, remaining, [&](int s) { eligible.push_back({rule->GetPriority(s), s}); });
    platform::StableSort(eligible, CompareKeyThenActivity);
    std::size_t waiting = 0;
    for (const KeyActivityRecord& e : eligible) {
      const int a = e.activity;
      if (a == n - 1) endReached = true;
      if (FitsAt(project, a, t, profile)) {
        ReserveResources(project, a, t, profile);
        starts[a] = t;
        running.emplace_back(a, t + project->GetDuration(a));
        ++placed;
      } else {
        eligible[waiting++] = e;
      }
    }
    eligible.resize(waiting);
  }
  return placed == n ? starts : StartTimeArray{};
}

StartTimeArray CParallelScheduleGenerator::ScheduleBackward(const CProject* project, std::unique_ptr<CHeuristic> rule) {
  const int n = project->GetNumberOfActivities();
  const int horizon = 2 * project->GetSumOfDurations();
  StartTimeArray starts(n, 0);
  rule->BuildBackwardList();
  RemainingCapacityProfile profile;
  if (!InitResourceProfile(project, profile)) return {};
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfSuccessors(i);

  // The dummy end starts at the horizon without a capacity test.
  starts[n - 1] = horizon;
  std::vector<CEEntry> running{CEEntry(n - 1, horizon)};
  std::vector<KeyActivityRecord> eligible;
  int placed = 1;
  bool endReached = false;
  while (!endReached) {
    if (running.empty()) return {};
    const int t = LargestTime(running);
    HandleEvents(running, t, project, false, remaining, [&](int q) {
      eligible.push_back({rule->GetBackwardPriority(q), q});
    });
    platform::StableSort(eligible, CompareKeyThenActivity);
    std::size_t waiting = 0;
    for (const KeyActivityRecord& e : eligible) {
      const int a = e.activity;
      if (a == 0) endReached = true;
      const int s = t - project->GetDuration(a);
      if (FitsAt(project, a, s, profile)) {
        ReserveResources(project, a, s, profile);
        starts[a] = s;
        running.emplace_back(a, s);
        ++placed;
      } else {
        eligible[waiting++] = e;
      }
    }
    eligible.resize(waiting);
  }
  if (placed != n) return {};
  LeftJustify(project, starts, profile);
  return starts;
}

StartTimeArray CParallelScheduleGenerator::ScheduleBidirectional(const CProject* project,
                                                                 std::unique_ptr<CHeuristic> rule) {
  const int n = project->GetNumberOfActivities();
  const int horizon = 2 * project->GetSumOfDurations();
  StartTimeArray starts(n, 0);
  RemainingCapacityProfile profile;
  if (!InitResourceProfile(project, profile)) return {};
  rule->BuildForwardList();
  rule->BuildBackwardList();
  std::vector<int> remainingPredecessors(n);
  std::vector<int> remainingSuccessors(n);
  for (int i = 0; i < n; ++i) {
    remainingPredecessors[i] = project->GetNumberOfPredecessors(i);
    remainingSuccessors[i] = project->GetNumberOfSuccessors(i);
  }
  std::vector<char> isPlaced(n, 0);
  int placed = 0;
  std::vector<CSEntry> forwardRunning;
  std::vector<CEEntry> backwardRunning;
  std::vector<CandidateRecord> candidates{{0, 0, 1}, {0, n - 1, 0}};
  int tf = 0;
  int tb = horizon;
  bool forwardActive = true;
  bool backwardActive = true;

  for (;;) {
    platform::StableSort(candidates, CompareCandidates);
    for (const CandidateRecord& c : candidates) {
      const int a = c.activity;
      if (isPlaced[a]) continue;
      if (c.forward) {
        if (!forwardActive || !FitsAt(project, a, tf, profile)) continue;
        ReserveResources(project, a, tf, profile);
        starts[a] = tf;
        forwardRunning.emplace_back(a, tf + project->GetDuration(a));
      } else {
        const int s = tb - project->GetDuration(a);
        if (!backwardActive || !FitsAt(project, a, s, profile)) continue;
        ReserveResources(project, a, s, profile);
        starts[a] = s;
        backwardRunning.emplace_back(a, s);
      }
      isPlaced[a] = 1;
      ++placed;
    }
    if (placed == n) break;
    // A record of a placed activity is passed over in every later cycle, so it can go now.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const CandidateRecord& c) { return isPlaced[c.activity] != 0; }),
                     candidates.end());

    // A side with nothing running cannot move on: some activity never fits.
    if (forwardActive) {
      if (forwardRunning.empty()) return {};
      tf = SmallestTime(forwardRunning);
    }
    if (backwardActive) {
      if (backwardRunning.empty()) return {};
      tb = LargestTime(backwardRunning);
    }
    const int forwardProgress = tf;
    const int backwardProgress = horizon - tb;
    forwardActive = forwardProgress <= backwardProgress;
    backwardActive = backwardProgress <= forwardProgress;
    if (forwardActive) {
      HandleEvents(forwardRunning, tf, project, true, remainingPredecessors, [&](int s) {
        candidates.push_back({rule->GetPriority(s), s, 1});
      });
    }
    if (backwardActive) {
      HandleEvents(backwardRunning, tb, project, false, remainingSuccessors, [&](int q) {
        candidates.push_back({rule->GetBackwardPriority(q), q, 0});
      });
    }
  }
  while (LeftShiftPass(project, profile, starts)) {
  }
  return starts;
}
