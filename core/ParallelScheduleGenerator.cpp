#include "core/ParallelScheduleGenerator.h"

#include <algorithm>
#include <climits>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/EEntry.h"
#include "core/SEntry.h"
#include "platform/Trace.h"

namespace {

// Which activities take capacity, and whether a period has room for any of
// them. An activity of positive duration that requires some type fits over a
// period only where that type has its requirement left, so a period in which
// every type has less left than its smallest positive requirement has room for
// none of them; activities of duration 0 or without requirements always fit.
class CapacityScreen {
 public:
  CapacityScreen(const CProject* project, int periods)
      : m_periods(periods),
        m_K(project->GetNumberOfResources()),
        m_smallest(m_K, INT_MAX),
        m_takes(project->GetNumberOfActivities(), 0) {
    for (int i = 0; i < project->GetNumberOfActivities(); ++i) {
      if (project->GetDuration(i) <= 0) continue;
      for (int k = 0; k < m_K; ++k) {
        const int r = project->GetResourceRequirement(i, k);
        if (r <= 0) continue;
        m_takes[i] = 1;
        m_smallest[k] = std::min(m_smallest[k], r);
      }
    }
  }

  bool TakesCapacity(int activity) const { return m_takes[activity] != 0; }

  // A period outside the profile has no room: an activity of positive
  // duration over it would leave the profile.
  bool HasRoom(const RemainingCapacityProfile& profile, int period) const {
    if (period < 0 || period >= m_periods) return false;
    for (int k = 0; k < m_K; ++k)
      if (profile[period][k] >= m_smallest[k]) return true;
    return false;
  }

 private:
  int m_periods;
  int m_K;
  std::vector<int> m_smallest;
  std::vector<char> m_takes;
};

// Records (priority value, activity), in the order in which they are tried.
// The activities are distinct, so the order is total.
using Records = std::set<std::pair<int, int>>;

// The eligible records of a pass or of one side, those of activities that
// take capacity apart from the others: a scan can leave the first kind once
// its period is full and still place the second, which reserve nothing.
struct Eligible {
  Records taking;
  Records free;

  Records& KindOf(int activity, const CapacityScreen& screen) { return screen.TakesCapacity(activity) ? taking : free; }
};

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
// The order of release changes nothing, since the records are tried in
// their own total order.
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

// Tries the records in order and removes those that `place` places. Within a
// decision step capacity is only taken, never given back, so once `room`
// fails (asked at the start and after each placement) no later record can fit
// and the rest are left untried.
template <class Room, class Place>
void TryInOrder(Records& records, Room room, Place place) {
  bool open = room();
  for (auto it = records.begin(); open && it != records.end();) {
    if (!place(it->second)) {
      ++it;
      continue;
    }
    it = records.erase(it);
    open = room();
  }
}

// The bidirectional form: the records of both sides in the order value,
// activity, forward before backward. A placed activity's record on the other
// side goes too; a side is tried only while its room holds.
template <class ForwardRoom, class BackwardRoom, class PlaceForward, class PlaceBackward>
void TryBothInOrder(Records& forward, Records& backward, const std::vector<int>& forwardKey,
                    const std::vector<int>& backwardKey, ForwardRoom forwardRoom, BackwardRoom backwardRoom,
                    PlaceForward placeForward, PlaceBackward placeBackward) {
  auto f = forward.begin();
  auto b = backward.begin();
  bool forwardOpen = forwardRoom();
  bool backwardOpen = backwardRoom();
  for (;;) {
    const bool hasForward = forwardOpen && f != forward.end();
    const bool hasBackward = backwardOpen && b != backward.end();
    if (!hasForward && !hasBackward) return;
    if (hasForward && (!hasBackward || *f <= *b)) {
      const int a = f->second;
      if (!placeForward(a)) {
        ++f;
        continue;
      }
      f = forward.erase(f);
      const auto other = backward.find({backwardKey[a], a});
      if (other != backward.end()) {
        if (other == b) ++b;
        backward.erase(other);
      }
    } else {
      const int a = b->second;
      if (!placeBackward(a)) {
        ++b;
        continue;
      }
      b = backward.erase(b);
      const auto other = forward.find({forwardKey[a], a});
      if (other != forward.end()) {
        if (other == f) ++f;
        forward.erase(other);
      }
    }
    // Both sides share the profile, so a placement may take either side's room.
    forwardOpen = forwardOpen && forwardRoom();
    backwardOpen = backwardOpen && backwardRoom();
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
  const CapacityScreen screen(project, profile.Periods());
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfPredecessors(i);

  // The dummy start runs from 0 without a capacity test.
  ForwardRunning running;
  running.emplace(0, 0);
  Eligible eligible;
  int placed = 1;
  bool endReached = false;
  while (!endReached) {
    // Nothing runs while activities wait: one of them can never fit.
    if (running.empty()) return {};
    const int t = running.top().GetTime();
    HandleEvents(running, t, project, true, remaining,
                 [&](int s) { eligible.KindOf(s, screen).emplace(rule->GetPriority(s), s); });
    auto place = [&](int a) {
      if (a == n - 1) endReached = true;
      if (!FitsAt(project, a, t, profile)) return false;
      ReserveResources(project, a, t, profile);
      starts[a] = t;
      running.emplace(a, t + project->GetDuration(a));
      ++placed;
      return true;
    };
    TryInOrder(
        eligible.taking, [&] { return screen.HasRoom(profile, t); }, place);
    TryInOrder(
        eligible.free, [] { return true; }, place);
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
  const CapacityScreen screen(project, profile.Periods());
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfSuccessors(i);

  // The dummy end starts at the horizon without a capacity test.
  starts[n - 1] = horizon;
  BackwardRunning running;
  running.emplace(n - 1, horizon);
  Eligible eligible;
  int placed = 1;
  bool endReached = false;
  while (!endReached) {
    if (running.empty()) return {};
    const int t = running.top().GetTime();
    HandleEvents(running, t, project, false, remaining,
                 [&](int q) { eligible.KindOf(q, screen).emplace(rule->GetBackwardPriority(q), q); });
    auto place = [&](int a) {
      if (a == 0) endReached = true;
      const int s = t - project->GetDuration(a);
      if (!FitsAt(project, a, s, profile)) return false;
      ReserveResources(project, a, s, profile);
      starts[a] = s;
      running.emplace(a, s);
      ++placed;
      return true;
    };
    // Every activity placed here finishes at t, so its last period is t - 1.
    TryInOrder(
        eligible.taking, [&] { return screen.HasRoom(profile, t - 1); }, place);
    TryInOrder(
        eligible.free, [] { return true; }, place);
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
  const CapacityScreen screen(project, profile.Periods());
  std::vector<int> remainingPredecessors(n);
  std::vector<int> remainingSuccessors(n);
  for (int i = 0; i < n; ++i) {
    remainingPredecessors[i] = project->GetNumberOfPredecessors(i);
    remainingSuccessors[i] = project->GetNumberOfSuccessors(i);
  }
  // The value each side's record of an activity carries, to find that record
  // once the other side has placed the activity.
  std::vector<int> forwardKey(n);
  std::vector<int> backwardKey(n);
  std::vector<char> isPlaced(n, 0);
  int placed = 0;
  ForwardRunning forwardRunning;
  BackwardRunning backwardRunning;
  Eligible forwardRecords;
  Eligible backwardRecords;
  auto addForward = [&](int a, int key) {
    forwardKey[a] = key;
    forwardRecords.KindOf(a, screen).emplace(key, a);
  };
  auto addBackward = [&](int a, int key) {
    backwardKey[a] = key;
    backwardRecords.KindOf(a, screen).emplace(key, a);
  };
  addForward(0, 0);
  addBackward(n - 1, 0);
  int tf = 0;
  int tb = horizon;
  bool forwardActive = true;
  bool backwardActive = true;

  for (;;) {
    auto placeForward = [&](int a) {
      if (!FitsAt(project, a, tf, profile)) return false;
      ReserveResources(project, a, tf, profile);
      starts[a] = tf;
      forwardRunning.emplace(a, tf + project->GetDuration(a));
      isPlaced[a] = 1;
      ++placed;
      return true;
    };
    auto placeBackward = [&](int a) {
      const int s = tb - project->GetDuration(a);
      if (!FitsAt(project, a, s, profile)) return false;
      ReserveResources(project, a, s, profile);
      starts[a] = s;
      backwardRunning.emplace(a, s);
      isPlaced[a] = 1;
      ++placed;
      return true;
    };
    TryBothInOrder(
        forwardRecords.taking, backwardRecords.taking, forwardKey, backwardKey,
        [&] { return forwardActive && screen.HasRoom(profile, tf); },
        [&] { return backwardActive && screen.HasRoom(profile, tb - 1); }, placeForward, placeBackward);
    TryBothInOrder(
        forwardRecords.free, backwardRecords.free, forwardKey, backwardKey, [&] { return forwardActive; },
        [&] { return backwardActive; }, placeForward, placeBackward);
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
        if (!isPlaced[s]) addForward(s, rule->GetPriority(s));
      });
    }
    if (backwardActive) {
      HandleEvents(backwardRunning, tb, project, false, remainingSuccessors, [&](int q) {
        if (!isPlaced[q]) addBackward(q, rule->GetBackwardPriority(q));
      });
    }
  }
  while (LeftShiftPass(project, profile, starts)) {
  }
  return starts;
}
