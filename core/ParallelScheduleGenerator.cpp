#include "core/ParallelScheduleGenerator.h"

#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "core/EEntry.h"
#include "core/EligibleTree.h"
#include "core/SEntry.h"
#include "platform/Trace.h"

namespace {

// Running entries with the next event on top: the earliest finish (forward)
// or the latest start (backward).
struct LaterFinish {
  bool operator()(const CSEntry& a, const CSEntry& b) const { return a.GetTime() > b.GetTime(); }
};
struct EarlierStart {
  bool operator()(const CEEntry& a, const CEEntry& b) const { return a.GetTime() < b.GetTime(); }
};
using ForwardRunning = std::priority_queue<CSEntry, std::vector<CSEntry>, LaterFinish>;
using BackwardRunning = std::priority_queue<CEEntry, std::vector<CEEntry>, EarlierStart>;

// Handles and removes every running entry at time t: each neighbour
// (successor or predecessor) whose count drops to 0 is passed to release.
// The order of release changes nothing, since the eligible activities are
// tried in their own total order.
template <class Running, class Release>
void HandleEvents(Running& running, int t, const CProject* project, bool forward, std::vector<int>& remaining,
                  Release release) {
  while (!running.empty() && running.top().GetTime() == t) {
    const int activity = running.top().GetActivity();
    running.pop();
    for (int next : forward ? project->GetSuccessors(activity) : project->GetPredecessors(activity)) {
      if (--remaining[next] == 0) release(next);
    }
  }
}

// The free capacity of a period that the activities placed in a decision
// step cover: the decision time itself forward, the period before it
// backward. Outside the profile it is taken as none, which still admits the
// activities of duration 0, the only ones that can be placed there.
class FreeRow {
 public:
  FreeRow(const RemainingCapacityProfile& profile, int K) : m_profile(profile), m_none(K, 0) {}
  const int* At(int period) const {
    return period >= 0 && period < m_profile.Periods() ? m_profile[period] : m_none.data();
  }

 private:
  const RemainingCapacityProfile& m_profile;
  std::vector<int> m_none;
};

// Tries the eligible activities of a decision step in order; those that
// `place` places leave the tree. Within a step capacity is only taken, never
// given back, so an activity that requires more than the free capacity of
// the covered period when the search passes it would not fit at its turn
// either: the search skips it without a capacity test, and it stays for the
// next step.
template <class Free, class Place>
void TryInOrder(EligibleTree& eligible, Free free, Place place) {
  for (auto record = eligible.FindAfter(EligibleTree::kBeforeAll, free()); record;
       record = eligible.FindAfter(*record, free())) {
    if (place(record->second)) eligible.Remove(*record);
  }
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
  const FreeRow freeRow(profile, project->GetNumberOfResources());
  EligibleTree eligible(project);
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfPredecessors(i);

  // The dummy start runs from 0 without a capacity test.
  ForwardRunning running;
  running.emplace(0, 0);
  int placed = 1;
  bool endReached = false;
  while (!endReached) {
    // Nothing runs while activities wait: one of them can never fit.
    if (running.empty()) return {};
    const int t = running.top().GetTime();
    HandleEvents(running, t, project, true, remaining, [&](int s) { eligible.Add({rule->GetPriority(s), s}); });
    TryInOrder(
        eligible, [&] { return freeRow.At(t); },
        [&](int a) {
          if (a == n - 1) endReached = true;
          if (!FitsAt(project, a, t, profile)) return false;
          ReserveResources(project, a, t, profile);
          starts[a] = t;
          running.emplace(a, t + project->GetDuration(a));
          ++placed;
          return true;
        });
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
  const FreeRow freeRow(profile, project->GetNumberOfResources());
  EligibleTree eligible(project);
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfSuccessors(i);

  // The dummy end starts at the horizon without a capacity test.
  starts[n - 1] = horizon;
  BackwardRunning running;
  running.emplace(n - 1, horizon);
  int placed = 1;
  bool endReached = false;
  while (!endReached) {
    if (running.empty()) return {};
    const int t = running.top().GetTime();
    HandleEvents(running, t, project, false, remaining, [&](int q) {
      eligible.Add({rule->GetBackwardPriority(q), q});
    });
    TryInOrder(
        eligible, [&] { return freeRow.At(t - 1); },
        [&](int a) {
          if (a == 0) endReached = true;
          const int s = t - project->GetDuration(a);
          if (!FitsAt(project, a, s, profile)) return false;
          ReserveResources(project, a, s, profile);
          starts[a] = s;
          running.emplace(a, s);
          ++placed;
          return true;
        });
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
  const FreeRow freeRow(profile, project->GetNumberOfResources());
  EligibleTree forwardRecords(project);
  EligibleTree backwardRecords(project);
  std::vector<int> remainingPredecessors(n);
  std::vector<int> remainingSuccessors(n);
  for (int i = 0; i < n; ++i) {
    remainingPredecessors[i] = project->GetNumberOfPredecessors(i);
    remainingSuccessors[i] = project->GetNumberOfSuccessors(i);
  }
  std::vector<char> isPlaced(n, 0);
  int placed = 0;
  ForwardRunning forwardRunning;
  BackwardRunning backwardRunning;
  forwardRecords.Add({0, 0});
  backwardRecords.Add({0, n - 1});
  int tf = 0;
  int tb = horizon;
  bool forwardActive = true;
  bool backwardActive = true;

  auto place = [&](int a, int start) {
    if (!FitsAt(project, a, start, profile)) return false;
    ReserveResources(project, a, start, profile);
    starts[a] = start;
    isPlaced[a] = 1;
    ++placed;
    return true;
  };
  for (;;) {
    // The records of both sides in the order value, activity, forward before
    // backward; a placed activity leaves both sides' records. Each side's next
    // record is searched again only once it has been tried: capacity only
    // shrinks within a cycle, so no record before it can have come to fit
    // meanwhile. The one searched may meanwhile have been placed by the other
    // side, and is then passed over.
    const auto nextForward = [&](const EligibleTree::Record& after) {
      return forwardActive ? forwardRecords.FindAfter(after, freeRow.At(tf)) : std::nullopt;
    };
    const auto nextBackward = [&](const EligibleTree::Record& after) {
      return backwardActive ? backwardRecords.FindAfter(after, freeRow.At(tb - 1)) : std::nullopt;
    };
    auto f = nextForward(EligibleTree::kBeforeAll);
    auto b = nextBackward(EligibleTree::kBeforeAll);
    while (f || b) {
      if (f && (!b || *f <= *b)) {
        const int a = f->second;
        if (!isPlaced[a] && place(a, tf)) {
          forwardRunning.emplace(a, tf + project->GetDuration(a));
          forwardRecords.Remove(*f);
          backwardRecords.Remove({rule->GetBackwardPriority(a), a});
        }
        f = nextForward(*f);
      } else {
        const int a = b->second;
        const int s = tb - project->GetDuration(a);
        if (!isPlaced[a] && place(a, s)) {
          backwardRunning.emplace(a, s);
          backwardRecords.Remove(*b);
          forwardRecords.Remove({rule->GetPriority(a), a});
        }
        b = nextBackward(*b);
      }
    }
    if (placed == n) break;

    // A side with nothing running cannot move on: some activity never fits.
    if (forwardActive) {
      if (forwardRunning.empty()) return {};
      tf = forwardRunning.top().GetTime();
    }
    if (backwardActive) {
      if (backwardRunning.empty()) return {};
      tb = backwardRunning.top().GetTime();
    }
    const int forwardProgress = tf;
    const int backwardProgress = horizon - tb;
    forwardActive = forwardProgress <= backwardProgress;
    backwardActive = backwardProgress <= forwardProgress;
    // A record of an activity the other side has placed would only be passed over.
    if (forwardActive) {
      HandleEvents(forwardRunning, tf, project, true, remainingPredecessors, [&](int s) {
        if (!isPlaced[s]) forwardRecords.Add({rule->GetPriority(s), s});
      });
    }
    if (backwardActive) {
      HandleEvents(backwardRunning, tb, project, false, remainingSuccessors, [&](int q) {
        if (!isPlaced[q]) backwardRecords.Add({rule->GetBackwardPriority(q), q});
      });
    }
  }
  while (LeftShiftPass(project, profile, starts)) {
  }
  return starts;
}
