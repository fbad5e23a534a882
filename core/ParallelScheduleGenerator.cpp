#include "core/ParallelScheduleGenerator.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <queue>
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

// Records (priority value, activity), the least on top: the order in which
// they are tried. The activities are distinct, so the order is total.
using Record = std::pair<int, int>;
using Records = std::priority_queue<Record, std::vector<Record>, std::greater<>>;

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

// The room of the records that take no capacity.
bool Always() { return true; }

// Tries the records in order and removes those that `place` places; those
// that do not fit are tried again at the next decision step. Within a step
// capacity is only taken, never given back, so once `room` fails (asked at
// the start and after each placement) no later record can fit and the rest
// are left untried.
template <class Room, class Place>
void TryInOrder(Records& records, Room room, Place place) {
  std::vector<Record> waiting;
  for (bool open = room(); open && !records.empty();) {
    const Record record = records.top();
    records.pop();
    if (place(record.second)) {
      open = room();
    } else {
      waiting.push_back(record);
    }
  }
  for (const Record& record : waiting) records.push(record);
}

// The bidirectional form: the records of both sides in the order value,
// activity, forward before backward; a side is tried only while its room
// holds. A record of an activity already placed, by either side, is dropped
// when it comes up.
template <class ForwardRoom, class BackwardRoom, class PlaceForward, class PlaceBackward>
void TryBothInOrder(Records& forward, Records& backward, const std::vector<char>& isPlaced, ForwardRoom forwardRoom,
                    BackwardRoom backwardRoom, PlaceForward placeForward, PlaceBackward placeBackward) {
  std::vector<Record> forwardWaiting;
  std::vector<Record> backwardWaiting;
  bool forwardOpen = forwardRoom();
  bool backwardOpen = backwardRoom();
  for (;;) {
    while (forwardOpen && !forward.empty() && isPlaced[forward.top().second]) forward.pop();
    while (backwardOpen && !backward.empty() && isPlaced[backward.top().second]) backward.pop();
    const bool hasForward = forwardOpen && !forward.empty();
    const bool hasBackward = backwardOpen && !backward.empty();
    if (!hasForward && !hasBackward) break;
    if (hasForward && (!hasBackward || forward.top() <= backward.top())) {
      const Record record = forward.top();
      forward.pop();
      if (!placeForward(record.second)) {
        forwardWaiting.push_back(record);
        continue;
      }
    } else {
      const Record record = backward.top();
      backward.pop();
      if (!placeBackward(record.second)) {
        backwardWaiting.push_back(record);
        continue;
      }
    }
    // Both sides share the profile, so a placement may take either side's room.
    forwardOpen = forwardOpen && forwardRoom();
    backwardOpen = backwardOpen && backwardRoom();
  }
  for (const Record& record : forwardWaiting) forward.push(record);
  for (const Record& record : backwardWaiting) backward.push(record);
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
    const auto room = [&] { return screen.HasRoom(profile, t); };
    TryInOrder(eligible.taking, room, place);
    TryInOrder(eligible.free, Always, place);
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
    const auto room = [&] { return screen.HasRoom(profile, t - 1); };
    TryInOrder(eligible.taking, room, place);
    TryInOrder(eligible.free, Always, place);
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
  std::vector<char> isPlaced(n, 0);
  int placed = 0;
  ForwardRunning forwardRunning;
  BackwardRunning backwardRunning;
  Eligible forwardRecords;
  Eligible backwardRecords;
  forwardRecords.KindOf(0, screen).emplace(0, 0);
  backwardRecords.KindOf(n - 1, screen).emplace(0, n - 1);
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
    const auto forwardRoom = [&] { return forwardActive && screen.HasRoom(profile, tf); };
    const auto backwardRoom = [&] { return backwardActive && screen.HasRoom(profile, tb - 1); };
    const auto forwardOn = [&] { return forwardActive; };
    const auto backwardOn = [&] { return backwardActive; };
    TryBothInOrder(forwardRecords.taking, backwardRecords.taking, isPlaced, forwardRoom, backwardRoom, placeForward,
                   placeBackward);
    TryBothInOrder(forwardRecords.free, backwardRecords.free, isPlaced, forwardOn, backwardOn, placeForward,
                   placeBackward);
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
        if (!isPlaced[s]) forwardRecords.KindOf(s, screen).emplace(rule->GetPriority(s), s);
      });
    }
    if (backwardActive) {
      HandleEvents(backwardRunning, tb, project, false, remainingSuccessors, [&](int q) {
        if (!isPlaced[q]) backwardRecords.KindOf(q, screen).emplace(rule->GetBackwardPriority(q), q);
      });
    }
  }
  while (LeftShiftPass(project, profile, starts)) {
  }
  return starts;
}
