#pragma once

#include <cstdint>

// One saved state of the branch-and-bound search: the cutset of a partial
// schedule, its decision time and the activities in progress with their finish
// times. A later state with the same cutset is dominated by it when it can
// only do worse from there. Each record points back along its search path to
// the record saved before it.
//
// A record does not own its words: the run that saves it keeps them for as
// long as the record (the search's current state is a record that points into
// the node's own row and cutset).
class CSavedCutset_IDA2 {
 public:
  CSavedCutset_IDA2(int m, const int* activities, const int* finishTimes, int level, int t, const std::uint32_t* bits,
                    const CSavedCutset_IDA2* parent)
      : m_bits(bits),
        m_level(level),
        m_m(m),
        m_finishTimes(finishTimes),
        m_activities(activities),
        m_t(t),
        m_parent(parent) {}

  // True when this record dominates current: same cutset, decision time not
  // later, not saved earlier on current's own path, and every activity in
  // progress here finishes no later than it does in current (or than current's
  // time, when current has completed it). completed is current's completed
  // set, W the words of every bit set.
  bool Dominates(const CSavedCutset_IDA2& current, const std::uint32_t* completed, int W) const;

  // The finish time of an activity in progress in this state; raises the
  // search's internal error when the activity is not among them.
  int GetFinishTime(int activity) const;

  const std::uint32_t* GetBits() const { return m_bits; }
  int GetLevel() const { return m_level; }
  int GetNumberInProgress() const { return m_m; }
  const int* GetActivities() const { return m_activities; }
  const int* GetFinishTimes() const { return m_finishTimes; }
  int GetTime() const { return m_t; }
  const CSavedCutset_IDA2* GetParent() const { return m_parent; }

 private:
  // Whether this very record was saved earlier on current's search path.
  bool IsOnPathOf(const CSavedCutset_IDA2& current) const;

  const std::uint32_t* m_bits;
  int m_level;
  int m_m;
  const int* m_finishTimes;
  const int* m_activities;
  int m_t;
  const CSavedCutset_IDA2* m_parent;
};
