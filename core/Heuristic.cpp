/*
 * Builds the two precedence-feasible activity lists of a priority rule and remembers the value
 * each activity was listed with. BuildList runs both passes: it lists the released activity of
 * least value, then releases neighbours, asking the subclass's ComputePriority for their values.
 * Values come from the forward pass, or from the backward pass when no forward list was built.
 * Unbuilt lists read 0 everywhere.
 */
#include "core/Heuristic.h"

#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "platform/Trace.h"

// Lists start as all 0 and no value is flagged, so GetPriority answers with the activity number
// until a build stores one.
CHeuristic::CHeuristic(const CProject* project)
    : m_project(project),
      m_backwardList(project->GetNumberOfActivities(), 0),
      m_priorities(project->GetNumberOfActivities(), 0),
      m_hasPriority(project->GetNumberOfActivities(), 0),
      m_forwardList(project->GetNumberOfActivities(), 0) {}

int CHeuristic::GetBackwardPriorityAt(int position) { return GetBackwardPriority(GetBackwardListItem(position)); }

int CHeuristic::GetForwardPriorityAt(int position) { return GetPriority(GetForwardListItem(position)); }

int CHeuristic::BreakTie(int forwardActivity, int /*backwardActivity*/) { return forwardActivity; }

int CHeuristic::GetBackwardListItem(int position) { return m_backwardList[position]; }

int CHeuristic::GetForwardListItem(int position) { return m_forwardList[position]; }

int CHeuristic::GetBackwardPriority(int activity) { return GetPriority(activity); }

int CHeuristic::GetPriority(int activity) { return m_hasPriority[activity] ? m_priorities[activity] : activity; }

void CHeuristic::StoreValue(int activity, int value) {
  m_priorities[activity] = value;
  m_hasPriority[activity] = 1;
}

// The flag is set before building, so a later backward build keeps these forward values.
void CHeuristic::BuildForwardList() {
  m_forwardBuilt = true;
  BuildList(m_forwardList, true, true);
}

void CHeuristic::BuildBackwardList() { BuildList(m_backwardList, false, !m_forwardBuilt); }

void CHeuristic::BuildList(std::vector<int>& list, bool forward, bool storeValues) {
  const int n = m_project->GetNumberOfActivities();
  const int first = forward ? 0 : n - 1;
  const int last = forward ? n - 1 : 0;
  const int step = forward ? 1 : -1;

  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) {
    remaining[i] = forward ? m_project->GetNumberOfPredecessors(i) : m_project->GetNumberOfSuccessors(i);
  }
  // The released activities by (value, activity): the top is the least value,
  // equal values going to the lower number, whatever order they came in.
  std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> candidates;
  // The starting dummy is seeded with value 0 without asking ComputePriority.
  candidates.emplace(0, first);
  int position = first;
  bool complete = false;
  while (!complete && !candidates.empty()) {
    const auto [value, activity] = candidates.top();
    if (position < 0 || position >= n) break;  // an activity released twice: not a valid network
    list[position] = activity;
    position += step;
    if (storeValues) StoreValue(activity, value);
    candidates.pop();

    const std::vector<int>& released =
        forward ? m_project->GetSuccessors(activity) : m_project->GetPredecessors(activity);
    for (int next : released) {
      // A neighbour is released only when its last predecessor (backward: successor) is listed;
      // one with two predecessors enters the queue on the second.
      if (--remaining[next] != 0) continue;
      // The far dummy is placed directly, not queued: on a valid network all others are listed by
      // then, so it lands at n - 1 forward or 0 backward, with value 0.
      if (next == last) {
        if (position >= 0 && position < n) list[position] = last;
        position += step;
        if (storeValues) StoreValue(last, 0);
        complete = true;
      } else {
        candidates.emplace(ComputePriority(next), next);
      }
    }
  }
}

void CHeuristic::TraceForwardList() {
  platform::Trace("This is the forward priority list:\n");
  for (int i = 0; i < m_project->GetNumberOfActivities(); ++i) {
    platform::Trace("Priority list item %d is activity %d with priority %d\n", i, GetForwardListItem(i),
                    GetPriority(GetForwardListItem(i)));
  }
}

// Positions are traced from 0 upwards here too, with values from the overridable
// GetBackwardPriority.
void CHeuristic::TraceBackwardList() {
  platform::Trace("This is the backward priority list:\n");
  for (int i = 0; i < m_project->GetNumberOfActivities(); ++i) {
    platform::Trace("Priority list item %d is activity %d with priority %d\n", i, GetBackwardListItem(i),
                    GetBackwardPriority(GetBackwardListItem(i)));
  }
}
