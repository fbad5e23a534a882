#pragma once

#include <cstdint>
#include <vector>

#include "core/Project.h"

// Priority rule codes; the rule of a constructive run.
using RuleCode = std::uint16_t;
constexpr RuleCode kRuleSPT = 400;
constexpr RuleCode kRuleLPT = 401;
constexpr RuleCode kRuleMINSLK = 402;
constexpr RuleCode kRuleEST = 403;
constexpr RuleCode kRuleLST = 404;
constexpr RuleCode kRuleEFT = 405;
constexpr RuleCode kRuleLFT = 406;
constexpr RuleCode kRuleRAND = 407;
constexpr int kNumberOfRules = 8;

// The names the workbench shows, indexed by rule code - 400. Constant-initialised,
// so no static initialiser can see it unbuilt.
inline constexpr const char* g_heuristicNames[kNumberOfRules] = {
    "SPT (Shortest Processing Time)", "LPT (Longest Processing Time)", "MINSLK (Minimum Activity Slack)",
    "EST (Early Start Time)",         "LST (Late Start Time)",         "EFT (Early Finish Time)",
    "LFT (Late Finish Time)",         "RAND (Random Priority)"};

// A priority rule for one project: a value per activity (smaller goes first) and
// the two precedence-feasible activity lists built from those values. The
// forward list takes every activity after its predecessors; the backward list,
// read from its last position down, takes every activity after its successors.
// A rule object serves one run of a constructive generator.
class CHeuristic {
 public:
  explicit CHeuristic(const CProject* project);
  virtual ~CHeuristic() = default;
  CHeuristic(const CHeuristic&) = delete;
  CHeuristic& operator=(const CHeuristic&) = delete;

  virtual int GetBackwardPriorityAt(int position);
  virtual int GetForwardPriorityAt(int position);
  // Ties between the next forward and the next backward candidate go forward.
  virtual int BreakTie(int forwardActivity, int backwardActivity);
  virtual int GetBackwardListItem(int position);
  virtual void BuildBackwardList();
  virtual int GetBackwardPriority(int activity);
  // The stored value of the activity; its own number when none is stored.
  virtual int GetPriority(int activity);
  virtual int GetForwardListItem(int position);
  virtual void TraceForwardList();
  virtual void TraceBackwardList();
  virtual void BuildForwardList();
  // The rule's value of an activity; the list builders ask it once per released activity.
  virtual int ComputePriority(int activity) = 0;

 protected:
  const CProject* m_project;
  std::vector<int> m_backwardList;

 private:
  // Lists, one at a time, the released activity of smallest value (lower number
  // on ties) until the far dummy is released. Forward fills positions upwards and
  // releases by predecessors; backward fills downwards and releases by successors.
  // On a network outside the invariants it stops when the candidates run out,
  // leaving the unfilled positions 0.
  void BuildList(std::vector<int>& list, bool forward, bool storeValues);
  void StoreValue(int activity, int value);

  // The priority map: one slot per activity, with a flag telling whether it holds a value.
  std::vector<int> m_priorities;
  std::vector<char> m_hasPriority;
  bool m_forwardBuilt = false;
  std::vector<int> m_forwardList;
};
