#include <algorithm>
#include <utility>

#include "core/Project.h"
#include "platform/Trace.h"

namespace {

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

void Erase(std::vector<int>& list, int v) { list.erase(std::remove(list.begin(), list.end(), v), list.end()); }

// Per activity 1, but 0 for `from` and every activity reachable from it along
// the lists of `arcs` (successor lists search forward, predecessor lists back).
template <typename Flag>
std::vector<Flag> FlagUnreachable(const std::vector<std::vector<int>>& arcs, int from) {
  std::vector<Flag> unreachable(arcs.size(), 1);
  unreachable[from] = 0;
  std::vector<int> stack{from};
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int next : arcs[v])
      if (unreachable[next]) {
        unreachable[next] = 0;
        stack.push_back(next);
      }
  }
  return unreachable;
}

}  // namespace

std::unique_ptr<CProject> CProject::AddActivity(int duration, std::vector<int> requirements) const {
  const int oldEnd = m_n - 1;
  const int added = oldEnd;
  const int newEnd = m_n;
  std::unique_ptr<CProject> result(new CProject());
  result->m_n = m_n + 1;
  result->m_K = m_K;
  result->m_availabilities = m_availabilities;
  result->m_durations.assign(m_durations.begin(), m_durations.end() - 1);
  result->m_requirements.assign(m_requirements.begin(), m_requirements.end() - 1);
  result->m_successors.assign(m_successors.begin(), m_successors.end() - 1);
  result->m_minimumDurations.assign(m_minimumDurations.begin(), m_minimumDurations.end() - 1);
  result->m_maximumDurations.assign(m_maximumDurations.begin(), m_maximumDurations.end() - 1);
  result->m_mostLikelyDurations.assign(m_mostLikelyDurations.begin(), m_mostLikelyDurations.end() - 1);
  result->m_weights.assign(m_weights.begin(), m_weights.end() - 1);

  result->m_durations.push_back(duration);
  result->m_requirements.push_back(std::move(requirements));
  result->m_successors.push_back({newEnd});
  result->m_minimumDurations.push_back(duration);
  result->m_maximumDurations.push_back(duration);
  result->m_mostLikelyDurations.push_back(duration);
  result->m_weights.push_back(5);

  result->m_durations.push_back(0);
  result->m_requirements.emplace_back(m_K, 0);
  result->m_successors.emplace_back();
  result->m_minimumDurations.push_back(0);
  result->m_maximumDurations.push_back(0);
  result->m_mostLikelyDurations.push_back(0);
  result->m_weights.push_back(m_weights[oldEnd]);

  // The new activity hangs from the start and leads to the end; every arc that
  // led to the old end now leads to the new one.
  std::vector<int>& startList = result->m_successors[0];
  if (!HasActivities()) {
    startList = {added};
  } else {
    for (int p : m_predecessors[oldEnd])
      std::replace(result->m_successors[p].begin(), result->m_successors[p].end(), oldEnd, newEnd);
    startList.push_back(added);
  }
  result->m_startTimes.assign(result->m_n, 0);
  result->m_peakUsage.assign(m_K, 0);
  result->Recalculate();
  return result;
}

std::unique_ptr<CProject> CProject::RemoveActivity(int activity) const {
  const int end = m_n - 1;
  std::vector<std::vector<int>> successors = m_successors;

  // A predecessor that loses its only successor leads to the end instead. The
  // dummy start does so only when no orphan hangs from it afterwards: the end
  // beside real successors would break the rule that the end is an exclusive
  // successor, and the project would not survive an export and a re-read.
  bool startLeadsToEnd = false;
  for (int p : m_predecessors[activity]) {
    if (successors[p].size() == 1 && successors[p][0] == activity) {
      successors[p] = {end};
      startLeadsToEnd = startLeadsToEnd || p == 0;
    } else {
      Erase(successors[p], activity);
    }
  }
  std::vector<int> orphans;
  for (int s : m_successors[activity])
    if (s != end && m_predecessors[s].size() == 1 && m_predecessors[s][0] == activity) orphans.push_back(s);
  if (startLeadsToEnd && !orphans.empty()) successors[0].clear();
  successors[0].insert(successors[0].end(), orphans.begin(), orphans.end());

  const int n = m_n - 1;
  std::vector<int> durations;
  std::vector<std::vector<int>> requirements;
  std::vector<std::vector<int>> successorLists;
  std::vector<int> w, a, b, c;
  for (int i = 0; i < m_n; ++i) {
    if (i == activity) continue;
    durations.push_back(m_durations[i]);
    requirements.push_back(m_requirements[i]);
    std::vector<int> list = std::move(successors[i]);
    for (int& s : list)
      if (s > activity) --s;
    successorLists.push_back(std::move(list));
    w.push_back(m_weights[i]);
    a.push_back(m_minimumDurations[i]);
    b.push_back(m_maximumDurations[i]);
    c.push_back(m_mostLikelyDurations[i]);
  }
  // The constructor draws robust data (advancing the random stream as every
  // new project does); the copied data then replace the drawn ones.
  auto result = std::make_unique<CProject>(n, m_K, m_availabilities, std::move(durations), std::move(requirements),
                                           std::move(successorLists));
  result->SetRobustData(std::move(w), std::move(a), std::move(b), std::move(c));
  return result;
}

void CProject::SetSuccessors(int activity, CountPrefixedList list) {
  m_revision = NewRevision();
  const std::vector<int> newSuccessors(list.begin() + 1, list.begin() + 1 + list[0]);
  const std::vector<int> oldSuccessors = m_successors[activity];
  std::vector<int>& startList = m_successors[0];
  // Both steps read the predecessor lists as they were before the call.
  for (int s : oldSuccessors)
    if (!Contains(newSuccessors, s) && m_predecessors[s].size() == 1 && m_predecessors[s][0] == activity)
      startList.push_back(s);
  for (int s : newSuccessors)
    if (!Contains(oldSuccessors, s) && !m_predecessors[s].empty() && m_predecessors[s][0] == 0) {
      Erase(startList, s);
      platform::Trace("Een activiteit werd losgekoppeld van dummy start\n");
    }
  m_successors[activity] = newSuccessors;
  Recalculate();
}

std::vector<unsigned char> CProject::GetAllowedPredecessors(int activity) const {
  // Everything reachable from the activity would close a cycle.
  return FlagUnreachable<unsigned char>(m_successors, activity);
}

std::vector<int> CProject::GetAllowedSuccessors(int activity) const {
  // Everything the activity can be reached from would close a cycle.
  return FlagUnreachable<int>(m_predecessors, activity);
}

std::vector<int> CProject::CreateUnitRequirements() const { return std::vector<int>(m_K, 1); }
