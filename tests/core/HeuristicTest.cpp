#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ConstructiveScheduleGenerator.h"
#include "core/Heuristic.h"
#include "core/LPTHeuristic.h"
#include "core/RANDHeuristic.h"
#include "core/SPTHeuristic.h"
#include "platform/Random.h"
#include "platform/Trace.h"

using constructive_fixtures::DummiesOnly;
using constructive_fixtures::TwoPaths;

namespace {

std::vector<int> ForwardList(CHeuristic& rule, int n) {
  std::vector<int> list;
  for (int p = 0; p < n; ++p) list.push_back(rule.GetForwardListItem(p));
  return list;
}

std::vector<int> BackwardList(CHeuristic& rule, int n) {
  std::vector<int> list;
  for (int p = 0; p < n; ++p) list.push_back(rule.GetBackwardListItem(p));
  return list;
}

std::vector<int> BackwardValues(CHeuristic& rule, int n) {
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(rule.GetBackwardPriority(i));
  return values;
}

// A list by a plain scan of the released activities for the least value,
// equal values going to the lower number: forward it fills positions upwards
// and releases by predecessors, backward downwards by successors; the far
// dummy is listed the moment it is released.
std::vector<int> ScannedList(const CProject& project, bool forward, const std::function<int(int)>& value) {
  const int n = project.GetNumberOfActivities();
  const int far = forward ? n - 1 : 0;
  const int step = forward ? 1 : -1;
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i)
    remaining[i] = forward ? project.GetNumberOfPredecessors(i) : project.GetNumberOfSuccessors(i);
  std::vector<int> list(n, -1);
  int position = forward ? 0 : n - 1;
  std::vector<std::pair<int, int>> candidates{{n - 1 - far, 0}};  // activity, value
  while (!candidates.empty()) {
    std::size_t best = 0;
    for (std::size_t c = 1; c < candidates.size(); ++c)
      if (candidates[c].second < candidates[best].second ||
          (candidates[c].second == candidates[best].second && candidates[c].first < candidates[best].first))
        best = c;
    const int activity = candidates[best].first;
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(best));
    list[position] = activity;
    position += step;
    for (int next : forward ? project.GetSuccessors(activity) : project.GetPredecessors(activity)) {
      if (--remaining[next] != 0) continue;
      if (next == far) {
        list[position] = far;
        position += step;
      } else {
        candidates.emplace_back(next, value(next));
      }
    }
  }
  return list;
}

}  // namespace

TEST(PriorityList, DummiesOnlyListBothAndStoreZero) {
  auto project = DummiesOnly();
  for (bool forwardFirst : {true, false}) {
    CLPTHeuristic rule(project.get());
    if (forwardFirst) rule.BuildForwardList();
    rule.BuildBackwardList();
    if (forwardFirst) {
      EXPECT_EQ(ForwardList(rule, 2), (std::vector<int>{0, 1}));
    }
    EXPECT_EQ(BackwardList(rule, 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(rule.GetPriority(0), 0);
    EXPECT_EQ(rule.GetPriority(1), 0);
  }
}

TEST(PriorityList, SmallestValueFirstTiesToLowerNumber) {
  // Values 1: 5, 2: 3, 3: 3 (durations under SPT).
  auto project = MakeProject({0, 5, 3, 3, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {1});
  CSPTHeuristic forward(project.get());
  forward.BuildForwardList();
  EXPECT_EQ(ForwardList(forward, 5), (std::vector<int>{0, 2, 3, 1, 4}));
  CSPTHeuristic backward(project.get());
  backward.BuildBackwardList();
  EXPECT_EQ(BackwardList(backward, 5), (std::vector<int>{0, 1, 3, 2, 4}));
  EXPECT_EQ(backward.GetForwardPriorityAt(0), 0);
  EXPECT_EQ(backward.GetBackwardPriorityAt(1), 5);
}

TEST(PriorityList, ValuesBeforeAnyBuildAreActivityNumbers) {
  auto project = TwoPaths();
  for (RuleCode code = kRuleSPT; code <= kRuleRAND; ++code) {
    auto rule = CConstructiveScheduleGenerator::CreateHeuristic(code, project.get());
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->GetPriority(3), 3) << code;
    EXPECT_EQ(rule->GetBackwardPriority(2), 2) << code;
  }
  EXPECT_FALSE(CConstructiveScheduleGenerator::CreateHeuristic(408, project.get()));
}

TEST(PriorityList, DummyEndKeepsValueZeroAndTiesBreakForward) {
  auto project = TwoPaths();
  CLPTHeuristic rule(project.get());
  rule.BuildBackwardList();
  EXPECT_EQ(rule.GetPriority(4), 0);
  EXPECT_EQ(rule.GetPriority(0), 0);
  EXPECT_EQ(rule.ComputePriority(0), 5);
  EXPECT_EQ(rule.BreakTie(3, 1), 3);
  EXPECT_EQ(rule.BreakTie(1, 3), 1);
}

// Every rule's lists on 0 -> 1 (d 2) -> 2 (d 1) -> 4, 0 -> 3 (d 5) -> 4; each
// list from a fresh rule object, so a backward list does not follow a forward build.
// The time-based rules' backward lists are their mirror rules' forward lists.
TEST(PriorityRules, ForwardAndBackwardListsOfEveryRule) {
  struct Case {
    RuleCode rule;
    std::vector<int> forward;
    std::vector<int> backward;
    std::vector<int> backwardValues;  // empty: the forward values
  };
  const std::vector<Case> cases{
      {kRuleSPT, {0, 1, 2, 3, 4}, {0, 3, 1, 2, 4}, {}},
      {kRuleLPT, {0, 3, 1, 2, 4}, {0, 1, 2, 3, 4}, {}},
      {kRuleMINSLK, {0, 3, 1, 2, 4}, {0, 1, 2, 3, 4}, {}},
      {kRuleEST, {0, 1, 3, 2, 4}, {0, 1, 2, 3, 4}, {0, 1, 0, 0, 0}},  // mirror LFT: T - LF
      {kRuleLST, {0, 3, 1, 2, 4}, {0, 1, 2, 3, 4}, {0, 3, 2, 0, 0}},  // mirror EFT: T - EF
      {kRuleEFT, {0, 1, 2, 3, 4}, {0, 3, 1, 2, 4}, {0, 3, 1, 5, 0}},  // mirror LST: T - LS
      {kRuleLFT, {0, 1, 2, 3, 4}, {0, 1, 3, 2, 4}, {0, 5, 3, 5, 0}},  // mirror EST: T - ES
  };
  auto project = TwoPaths();
  for (const Case& c : cases) {
    SCOPED_TRACE(g_heuristicNames[c.rule - kRuleSPT]);
    auto forward = CConstructiveScheduleGenerator::CreateHeuristic(c.rule, project.get());
    forward->BuildForwardList();
    EXPECT_EQ(ForwardList(*forward, 5), c.forward);
    auto backward = CConstructiveScheduleGenerator::CreateHeuristic(c.rule, project.get());
    backward->BuildBackwardList();
    EXPECT_EQ(BackwardList(*backward, 5), c.backward);
    if (!c.backwardValues.empty()) {
      EXPECT_EQ(BackwardValues(*backward, 5), c.backwardValues);
      // The forward values stay untouched by the mirrored build.
      EXPECT_EQ(backward->GetPriority(1), 1);
    }
  }
}

TEST(PriorityRules, MirroredBackwardBuildKeepsForwardValues) {
  auto project = TwoPaths();
  auto rule = CConstructiveScheduleGenerator::CreateHeuristic(kRuleEST, project.get());
  rule->BuildForwardList();
  rule->BuildBackwardList();
  EXPECT_EQ(rule->GetPriority(2), 2);  // ES(2)
  EXPECT_EQ(rule->GetBackwardPriority(1), 1);
  EXPECT_EQ(rule->GetBackwardPriorityAt(2), 0);  // position 2 holds activity 2, T - LF(2) = 0
}

TEST(PriorityRules, RandomValuesFollowTheStreamOncePerActivity) {
  auto project = TwoPaths();
  platform::SeedRand(1);  // the stream gives 41, 18467, 6334, 26500, ...
  CRANDHeuristic rule(project.get());
  rule.BuildForwardList();
  // Drawn as activities become candidates: 1 and 3 from the dummy start, then 2.
  EXPECT_EQ(rule.GetPriority(1), 1);   // ceil(41 * 100 / 32767)
  EXPECT_EQ(rule.GetPriority(3), 57);  // ceil(18467 * 100 / 32767)
  EXPECT_EQ(rule.GetPriority(2), 20);  // ceil(6334 * 100 / 32767)
  EXPECT_EQ(ForwardList(rule, 5), (std::vector<int>{0, 1, 2, 3, 4}));
  rule.BuildBackwardList();
  EXPECT_EQ(rule.ComputePriority(3), 57);
  EXPECT_EQ(BackwardList(rule, 5), (std::vector<int>{0, 3, 1, 2, 4}));
  EXPECT_EQ(platform::Rand(), 26500);  // the second build drew nothing
}

TEST(PriorityRules, RandomRuleAnnouncesItselfAndReachesBothEnds) {
  platform::TraceCapture capture;
  auto project = TwoPaths();
  platform::SeedRand(0);
  CRANDHeuristic rule(project.get());
  EXPECT_EQ(capture.Text(), "rand created\n");
  for (int i = 0; i < 5; ++i) {
    const int v = rule.ComputePriority(i);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 100);
  }
}

TEST(PriorityList, TraceWritesEveryPosition) {
  auto project = DummiesOnly();
  CSPTHeuristic rule(project.get());
  rule.BuildForwardList();
  rule.BuildBackwardList();
  platform::TraceCapture capture;
  rule.TraceForwardList();
  rule.TraceBackwardList();
  EXPECT_EQ(capture.Text(),
            "This is the forward priority list:\n"
            "Priority list item 0 is activity 0 with priority 0\n"
            "Priority list item 1 is activity 1 with priority 0\n"
            "This is the backward priority list:\n"
            "Priority list item 0 is activity 0 with priority 0\n"
            "Priority list item 1 is activity 1 with priority 0\n");
}

TEST(PriorityList, BrokenNetworksLeaveEveryPositionDefined) {
  // Activity 2 has no successor; in the second project 1 and 2 form a cycle.
  auto deadEnd = MakeProject({0, 1, 1, 0}, {{1, 2}, {3}, {}, {}}, {1});
  auto cycle = MakeProject({0, 1, 1, 0}, {{1}, {2}, {1, 3}, {}}, {1});
  for (const CProject* project : {deadEnd.get(), cycle.get()}) {
    for (RuleCode code : {kRuleSPT, kRuleEST}) {
      auto rule = CConstructiveScheduleGenerator::CreateHeuristic(code, project);
      rule->BuildForwardList();
      rule->BuildBackwardList();
      for (int p = 0; p < 4; ++p) {
        EXPECT_GE(rule->GetForwardListItem(p), 0);
        EXPECT_LT(rule->GetForwardListItem(p), 4);
        EXPECT_GE(rule->GetBackwardListItem(p), 0);
        EXPECT_LT(rule->GetBackwardListItem(p), 4);
      }
    }
  }
}

// Every rule's lists on networks where values tie and activity numbers decide,
// against a plain scan of the candidates: a star whose dummy start releases
// its successors in descending order, numbers against the precedence order,
// a lower number released after a higher one of the same value, and random
// networks numbered against their precedences with durations 1 and 2. The
// time-based rules' backward lists are their mirror rules' forward lists.
TEST(PriorityList, EveryRuleListsAsAPlainScanOfItsCandidates) {
  std::vector<std::unique_ptr<CProject>> projects;
  projects.push_back(MakeProject({0, 2, 2, 2, 2, 2, 0}, {{5, 4, 3, 2, 1}, {6}, {6}, {6}, {6}, {6}, {}}, {1}));
  projects.push_back(MakeProject({0, 1, 1, 1, 1, 0}, {{4, 3}, {5}, {5}, {1}, {2}, {}}, {1}));
  projects.push_back(MakeProject({0, 1, 2, 1, 1, 2, 0}, {{3, 4}, {6}, {6}, {1}, {5, 2}, {6}, {}}, {1}));
  for (unsigned seed = 1; seed <= 30; ++seed) {
    std::mt19937 random(seed);
    const int real = 4 + static_cast<int>(seed % 9);
    std::vector<std::vector<int>> successors = ShuffledNetwork(random, real, 4, 2);
    std::vector<int> durations(real + 2, 0);
    for (int a = 1; a <= real; ++a) durations[a] = 1 + static_cast<int>(random() % 2);
    projects.push_back(MakeProject(std::move(durations), std::move(successors), {1}));
  }
  const std::vector<std::pair<RuleCode, RuleCode>> mirrors{
      {kRuleEST, kRuleLFT}, {kRuleLST, kRuleEFT}, {kRuleEFT, kRuleLST}, {kRuleLFT, kRuleEST}};
  for (std::size_t p = 0; p < projects.size(); ++p) {
    const CProject& project = *projects[p];
    const int n = project.GetNumberOfActivities();
    for (RuleCode code = kRuleSPT; code <= kRuleRAND; ++code) {
      SCOPED_TRACE("project " + std::to_string(p) + ", " + g_heuristicNames[code - kRuleSPT]);
      platform::SeedRand(static_cast<unsigned>(p));
      auto forward = CConstructiveScheduleGenerator::CreateHeuristic(code, &project);
      forward->BuildForwardList();
      // The random rule answers with the values it drew during the build.
      auto value = [&rule = *forward](int a) { return rule.ComputePriority(a); };
      EXPECT_EQ(ForwardList(*forward, n), ScannedList(project, true, value));
      for (int a = 1; a < n - 1; ++a) EXPECT_EQ(forward->GetPriority(a), value(a)) << a;

      auto backward = CConstructiveScheduleGenerator::CreateHeuristic(code, &project);
      backward->BuildBackwardList();
      std::unique_ptr<CHeuristic> mirror;
      for (const auto& [rule, mirrorRule] : mirrors)
        if (rule == code) mirror = CConstructiveScheduleGenerator::CreateHeuristic(mirrorRule, &project);
      if (mirror) {
        EXPECT_EQ(BackwardList(*backward, n),
                  ScannedList(project, true, [&](int a) { return mirror->ComputePriority(a); }));
      } else {
        EXPECT_EQ(BackwardList(*backward, n),
                  ScannedList(project, false, [&](int a) { return backward->ComputePriority(a); }));
      }
    }
  }
}
