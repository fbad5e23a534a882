#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/RcpFile.h"
#include "core/ScheduleCheck.h"
#include "platform/Random.h"

namespace {

// 0 -> {1, 2} -> 3, availability 1: 1 (d 2) and 2 (d 1) each need it whole.
std::unique_ptr<CProject> LongAndShort() {
  return MakeProject({0, 2, 1, 0}, {{1, 2}, {3}, {3}, {}}, {1}, {{0}, {1}, {1}, {0}});
}

}  // namespace

TEST(ParallelScheme, ActivityThatDoesNotFitKeepsNoLaterOneWaiting) {
  // Under LPT 1 (d 2) comes first; at time 0 2 (d 1) no longer fits, so the
  // forward pass retries it at 2.
  auto project = LongAndShort();
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionForward).GenerateSchedule(project.get()),
            (StartTimeArray{0, 0, 2, 3}));
  // Availability 2; at decision time 1, 3 (first under LPT) needs the whole
  // availability and waits, while 4 behind it fits and starts.
  auto project2 =
      MakeProject({0, 2, 1, 2, 1, 0}, {{1, 2}, {5}, {3, 4}, {5}, {5}, {}}, {2}, {{0}, {1}, {1}, {2}, {1}, {0}});
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionForward).GenerateSchedule(project2.get()),
            (StartTimeArray{0, 0, 0, 2, 1, 4}));
}

TEST(ParallelScheme, BidirectionalStepsTheSideThatAdvancedLess) {
  // LPT, availability 2, 2T = 14. Cycle 2 places 2 forward at 0 (to 3) and 4
  // backward at 13: progress 3 forward, 1 backward, so only the backward events
  // are handled and cycle 3 is backward only: 3 goes backward to 11. (Stepping
  // both sides would release 3 forward at 3 and give 0, 5, 0, 3, 6, 7.) Progress
  // is then equal; cycle 4 places 1 forward at 3, and the left shift moves 3 to
  // 4, 4 to 6 and the end to 7.
  auto project = MakeProject({0, 1, 3, 2, 1, 0}, {{1, 2}, {4}, {3}, {4}, {5}, {}}, {2}, {{0}, {2}, {2}, {1}, {1}, {0}});
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionBidirectional).GenerateSchedule(project.get()),
            (StartTimeArray{0, 3, 0, 4, 6, 7}));
}

TEST(ParallelScheme, ZeroDurationStartsAtOnceAndReleasesAtTheSameTime) {
  // 2 (d 0) needs five times the availability yet starts at 0; its successor 3
  // becomes eligible at 0 too, but waits for 1 to free the resource at 2.
  auto project = MakeProject({0, 2, 0, 1, 0}, {{1, 2}, {4}, {3}, {4}, {}}, {1}, {{0}, {1}, {5}, {1}, {0}});
  EXPECT_EQ(CParallelScheduleGenerator(kRuleSPT, kDirectionForward).GenerateSchedule(project.get()),
            (StartTimeArray{0, 0, 0, 2, 3}));
}

TEST(ParallelScheme, BidirectionalTieBetweenRecordsOfOneActivityGoesForward) {
  // In the second cycle activity 2 has a forward and a backward record of value 1
  // (SPT); forward wins and places it at 0, so 1 goes backward and is shifted to 1.
  // Placed backward, 2 would have given 0, 0, 2, 3.
  auto project = LongAndShort();
  EXPECT_EQ(CParallelScheduleGenerator(kRuleSPT, kDirectionBidirectional).GenerateSchedule(project.get()),
            (StartTimeArray{0, 1, 0, 3}));
}

TEST(ParallelScheme, ActivitiesThatNeedNoCapacityStartWhenTheResourceIsFull) {
  // Availability 1; under SPT the order is 3 (d 0, needs 1), 1 (d 2), 4 (d 2),
  // 2 (d 3, needs nothing). At the first decision time 3 and 1 take the
  // resource, 4 waits, and 2 still starts beside them.
  auto project =
      MakeProject({0, 2, 3, 0, 2, 0}, {{1, 2, 3, 4}, {5}, {5}, {5}, {5}, {}}, {1}, {{0}, {1}, {0}, {1}, {1}, {0}});
  const std::vector<std::pair<DirectionCode, StartTimeArray>> cases{{kDirectionForward, {0, 0, 0, 0, 2, 4}},
                                                                    {kDirectionBackward, {0, 2, 0, 0, 0, 4}},
                                                                    {kDirectionBidirectional, {0, 0, 0, 0, 2, 4}}};
  for (const auto& [direction, expected] : cases) {
    EXPECT_EQ(CParallelScheduleGenerator(kRuleSPT, direction).GenerateSchedule(project.get()), expected) << direction;
  }
}

namespace {

// The parallel scheme as a plain scan of its eligible activities: at every
// decision time the list is sorted by (priority value, activity) and each
// activity is tried in turn. The capacity profile, the rule and the left
// shift are the generator's own.
class PlainScanParallel : public CParallelScheduleGenerator {
 public:
  using CParallelScheduleGenerator::CParallelScheduleGenerator;

  StartTimeArray ScheduleForward(const CProject* project, std::unique_ptr<CHeuristic> rule) override {
    const int n = project->GetNumberOfActivities();
    StartTimeArray starts(n, 0);
    rule->BuildForwardList();
    RemainingCapacityProfile profile;
    if (!InitResourceProfile(project, profile)) return {};
    std::vector<int> remaining(n);
    for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfPredecessors(i);
    std::vector<std::pair<int, int>> running{{0, 0}};  // activity, finish
    std::vector<std::pair<int, int>> eligible;         // value, activity
    for (bool end = false; !end;) {
      if (running.empty()) return {};
      int t = running[0].second;
      for (const auto& entry : running) t = std::min(t, entry.second);
      for (int e = static_cast<int>(running.size()) - 1; e >= 0; --e) {
        if (running[e].second != t) continue;
        for (int s : project->GetSuccessors(running[e].first))
          if (--remaining[s] == 0) eligible.emplace_back(rule->GetPriority(s), s);
        running.erase(running.begin() + e);
      }
      std::sort(eligible.begin(), eligible.end());
      std::vector<std::pair<int, int>> waiting;
      for (const auto& [value, a] : eligible) {
        if (a == n - 1) end = true;
        if (Fits(project, a, t, profile)) {
          ReserveResources(project, a, t, profile);
          starts[a] = t;
          running.emplace_back(a, t + project->GetDuration(a));
        } else {
          waiting.emplace_back(value, a);
        }
      }
      eligible = std::move(waiting);
    }
    return starts;
  }

  StartTimeArray ScheduleBackward(const CProject* project, std::unique_ptr<CHeuristic> rule) override {
    const int n = project->GetNumberOfActivities();
    const int horizon = 2 * project->GetSumOfDurations();
    StartTimeArray starts(n, 0);
    rule->BuildBackwardList();
    RemainingCapacityProfile profile;
    if (!InitResourceProfile(project, profile)) return {};
    std::vector<int> remaining(n);
    for (int i = 0; i < n; ++i) remaining[i] = project->GetNumberOfSuccessors(i);
    starts[n - 1] = horizon;
    std::vector<std::pair<int, int>> running{{n - 1, horizon}};  // activity, start
    std::vector<std::pair<int, int>> eligible;                   // value, activity
    for (bool end = false; !end;) {
      if (running.empty()) return {};
      int t = running[0].second;
      for (const auto& entry : running) t = std::max(t, entry.second);
      for (int e = static_cast<int>(running.size()) - 1; e >= 0; --e) {
        if (running[e].second != t) continue;
        for (int p : project->GetPredecessors(running[e].first))
          if (--remaining[p] == 0) eligible.emplace_back(rule->GetBackwardPriority(p), p);
        running.erase(running.begin() + e);
      }
      std::sort(eligible.begin(), eligible.end());
      std::vector<std::pair<int, int>> waiting;
      for (const auto& [value, a] : eligible) {
        if (a == 0) end = true;
        const int s = t - project->GetDuration(a);
        if (Fits(project, a, s, profile)) {
          ReserveResources(project, a, s, profile);
          starts[a] = s;
          running.emplace_back(a, s);
        } else {
          waiting.emplace_back(value, a);
        }
      }
      eligible = std::move(waiting);
    }
    LeftJustify(project, starts, profile);
    return starts;
  }

  // One candidate list for both sides; a tie between the two records of one
  // activity goes to the forward one.
  StartTimeArray ScheduleBidirectional(const CProject* project, std::unique_ptr<CHeuristic> rule) override {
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
    std::vector<bool> isPlaced(n, false);
    int placed = 0;
    std::vector<std::pair<int, int>> forwardRunning;   // activity, finish
    std::vector<std::pair<int, int>> backwardRunning;  // activity, start
    struct Candidate {
      int value;
      int activity;
      bool forward;
    };
    std::vector<Candidate> candidates{{0, 0, true}, {0, n - 1, false}};
    int tf = 0;
    int tb = horizon;
    bool forwardActive = true;
    bool backwardActive = true;
    for (;;) {
      std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        return std::make_tuple(x.value, x.activity, !x.forward) < std::make_tuple(y.value, y.activity, !y.forward);
      });
      std::vector<Candidate> waiting;
      for (const Candidate& c : candidates) {
        const int a = c.activity;
        const bool active = c.forward ? forwardActive : backwardActive;
        const int start = c.forward ? tf : tb - project->GetDuration(a);
        if (!isPlaced[a] && active && Fits(project, a, start, profile)) {
          ReserveResources(project, a, start, profile);
          starts[a] = start;
          isPlaced[a] = true;
          ++placed;
          if (c.forward) {
            forwardRunning.emplace_back(a, start + project->GetDuration(a));
          } else {
            backwardRunning.emplace_back(a, start);
          }
        } else {
          waiting.push_back(c);
        }
      }
      if (placed == n) break;
      candidates = std::move(waiting);
      if (forwardActive) {
        if (forwardRunning.empty()) return {};
        tf = forwardRunning[0].second;
        for (const auto& entry : forwardRunning) tf = std::min(tf, entry.second);
      }
      if (backwardActive) {
        if (backwardRunning.empty()) return {};
        tb = backwardRunning[0].second;
        for (const auto& entry : backwardRunning) tb = std::max(tb, entry.second);
      }
      forwardActive = tf <= horizon - tb;
      backwardActive = horizon - tb <= tf;
      if (forwardActive) {
        for (int e = static_cast<int>(forwardRunning.size()) - 1; e >= 0; --e) {
          if (forwardRunning[e].second != tf) continue;
          for (int s : project->GetSuccessors(forwardRunning[e].first))
            if (--remainingPredecessors[s] == 0) candidates.push_back({rule->GetPriority(s), s, true});
          forwardRunning.erase(forwardRunning.begin() + e);
        }
      }
      if (backwardActive) {
        for (int e = static_cast<int>(backwardRunning.size()) - 1; e >= 0; --e) {
          if (backwardRunning[e].second != tb) continue;
          for (int p : project->GetPredecessors(backwardRunning[e].first))
            if (--remainingSuccessors[p] == 0) candidates.push_back({rule->GetBackwardPriority(p), p, false});
          backwardRunning.erase(backwardRunning.begin() + e);
        }
      }
    }
    while (LeftShiftPass(project, profile, starts)) {
    }
    return starts;
  }

 private:
  // Inside the profile and, for every resource type and period, the
  // requirement left; an activity of duration 0 always fits.
  static bool Fits(const CProject* project, int activity, int start, const RemainingCapacityProfile& profile) {
    const int d = project->GetDuration(activity);
    if (d == 0) return true;
    if (start < 0 || start + d > profile.Periods()) return false;
    for (int k = 0; k < project->GetNumberOfResources(); ++k)
      for (int t = start; t < start + d; ++t)
        if (profile[t][k] < project->GetResourceRequirement(activity, k)) return false;
    return true;
  }
};

// A wide random project numbered against its precedences: many activities
// eligible at once, durations 1 to 3 (so that the rules tie often) and some
// of 0, requirements that differ per resource type and are often 0.
std::unique_ptr<CProject> WideRandomProject(unsigned seed) {
  std::mt19937 random(seed);
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int real = draw(1, 40);
  const int K = draw(1, 3);
  const int n = real + 2;
  std::vector<std::vector<int>> successors = ShuffledNetwork(random, real, draw(1, 8), draw(2, 6));
  std::vector<int> availabilities(K);
  for (int& a : availabilities) a = draw(1, 6);
  std::vector<int> durations(n, 0);
  std::vector<std::vector<int>> requirements(n, std::vector<int>(K, 0));
  for (int i = 1; i <= real; ++i) {
    durations[i] = draw(0, 6) == 0 ? 0 : draw(1, 3);
    for (int k = 0; k < K; ++k)
      if (draw(0, 2) != 0) requirements[i][k] = draw(1, availabilities[k] + (durations[i] == 0 ? 2 : 0));
  }
  return MakeProject(std::move(durations), std::move(successors), std::move(availabilities), std::move(requirements));
}

}  // namespace

TEST(ParallelScheme, EveryVariantSchedulesAsAPlainScanOfTheEligibleActivities) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    const std::unique_ptr<CProject> project = WideRandomProject(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + WriteRcpText(*project));
    for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
      for (RuleCode rule = kRuleSPT; rule <= kRuleRAND; ++rule) {
        CParallelScheduleGenerator generator(rule, direction);
        SCOPED_TRACE(generator.GetDescription());
        platform::SeedRand(seed);
        const StartTimeArray starts = generator.GenerateSchedule(project.get());
        platform::SeedRand(seed);
        EXPECT_EQ(starts, PlainScanParallel(rule, direction).GenerateSchedule(project.get()));
        EXPECT_EQ(FindScheduleFault(*project, starts), "");
      }
    }
  }
}
