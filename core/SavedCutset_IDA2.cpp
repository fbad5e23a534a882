#include "core/SavedCutset_IDA2.h"

#include "platform/SchedulingError.h"

namespace {
// The code of the search's internal consistency error.
constexpr int kInconsistentState = 1;

bool Contains(const std::uint32_t* set, int activity) { return (set[activity >> 5] >> (activity & 31)) & 1u; }
}  // namespace

bool CSavedCutset_IDA2::IsOnPathOf(const CSavedCutset_IDA2& current) const {
  if (current.m_level < m_level) return false;
  // Levels never increase along the parent links, so the walk may stop at the
  // first record saved above this one's level.
  for (const CSavedCutset_IDA2* p = current.m_parent; p != nullptr; p = p->m_parent) {
    if (p == this) return true;
    if (p != current.m_parent && p->m_level < m_level) return false;
  }
  return false;
}

bool CSavedCutset_IDA2::Dominates(const CSavedCutset_IDA2& current, const std::uint32_t* completed, int W) const {
  if (m_t > current.m_t) return false;
  for (int w = 0; w < W; ++w)
    if (m_bits[w] != current.m_bits[w]) return false;
  // With equal cutsets every activity in progress here is completed or in
  // progress in current, so the finish times can be compared before the
  // longer walk along current's path.
  for (int i = 0; i < m_m; ++i) {
    const int a = m_activities[i];
    const int finishNow = Contains(completed, a) ? current.m_t : current.GetFinishTime(a);
    if (m_finishTimes[i] > finishNow) return false;
  }
  return !IsOnPathOf(current);
}

int CSavedCutset_IDA2::GetFinishTime(int activity) const {
  for (int i = 0; i < m_m; ++i)
    if (m_activities[i] == activity) return m_finishTimes[i];
  throw platform::SchedulingError(kInconsistentState);
}
