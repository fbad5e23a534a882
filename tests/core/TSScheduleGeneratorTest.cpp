#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FakeClock.h"
#include "ProjectFixtures.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/Project.h"
#include "core/RcpFile.h"
#include "core/ScheduleCheck.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "core/TopologicalNumbering.h"
#include "core/Utilities.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SchedulingError.h"
#include "platform/Trace.h"

namespace {

// Every listener call, objective as 'O', progress as 'P'.
struct Event {
  char kind;
  int value;
  bool operator==(const Event& other) const { return kind == other.kind && value == other.value; }
};

class RecordingListener : public CTSListener {
 public:
  void SetObjective(int objective) override {
    events.push_back({'O', objective});
    CTSListener::SetObjective(objective);
  }
  void SetProgress(int percent) override {
    events.push_back({'P', percent});
    if (percent == 0) onProgressZero();
    CTSListener::SetProgress(percent);
  }
  void UpdateTabuProgress() override {}

  std::vector<Event> events;
  std::function<void()> onProgressZero = [] {};
};

std::string Describe(const std::vector<Event>& events) {
  std::string text;
  for (const Event& e : events) text += std::string(1, e.kind) + std::to_string(e.value) + " ";
  return text;
}

// Runs the search, which its listener is to stop as the progress window's
// Stop does: by raising from a report.
void ExpectStopped(CTSScheduleGenerator& generator, const CProject& project) {
  try {
    generator.GenerateSchedule(&project);
    ADD_FAILURE() << "the search did not stop";
  } catch (const platform::SchedulingError& error) {
    EXPECT_EQ(error.Code(), platform::kCalculationStopped);
  }
}

// A chain of `realActivities` activities of duration 1 without requirements.
std::unique_ptr<CProject> Chain(int realActivities) {
  const int n = realActivities + 2;
  std::vector<std::vector<int>> successors(n);
  for (int a = 0; a < n - 1; ++a) successors[a] = {a + 1};
  std::vector<int> durations(n, 1);
  durations.front() = durations.back() = 0;
  return MakeProject(std::move(durations), std::move(successors), {1});
}

std::unique_ptr<CProject> ReadProject(const std::string& relativePath) {
  RcpReadResult read = ReadRcpText(FileText(std::string(VARNEK_DATA_DIR) + "/" + relativePath));
  EXPECT_TRUE(read.project) << relativePath << ": " << read.error;
  return std::move(read.project);
}

// The 42 constructive runs tabu search starts from, in its order: directions
// outer, rules SPT to LFT inner, serial before parallel.
template <typename Consider>
void ForEachConstructiveRun(Consider&& consider) {
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (RuleCode rule = kRuleSPT; rule <= kRuleLFT; ++rule) {
      CSerialScheduleGenerator serial(rule, direction);
      consider(serial);
      CParallelScheduleGenerator parallel(rule, direction);
      consider(parallel);
    }
  }
}

// The listener traffic of the 42 constructive runs, from the generators
// themselves: each improvement, and a progress of 0 after every run once there
// is a best schedule.
std::vector<Event> ConstructiveStartTraffic(const CProject& project) {
  std::vector<Event> events;
  int best = INT_MAX;
  auto consider = [&](CScheduleGenerator& generator) {
    const StartTimeArray starts = generator.GenerateSchedule(&project);
    if (!starts.empty() && starts.back() < best) {
      best = starts.back();
      events.push_back({'O', best});
    }
    if (best != INT_MAX) events.push_back({'P', 0});
  };
  ForEachConstructiveRun(consider);
  return events;
}

}  // namespace

TEST(TSScheduleGenerator, ReportsEveryConstructiveRunThenBlocksOnTheClockOfTheSearch) {
  auto project = RandomShuffledTwoTypeProject(3, 8);  // n = 10: blocks of 100 iterations
  FakeClock clock(100);
  RecordingListener listener;
  // Time spent before the search (here 10 s per report of 0) must not count.
  listener.onProgressZero = [&clock] { clock.now += 10000; };
  platform::SeedRand(11);
  CTSScheduleGenerator generator(0.35f);
  generator.AddListener(&listener);
  const StartTimeArray starts = generator.GenerateSchedule(project.get());
  ASSERT_EQ(FindScheduleFault(*project, starts), "");

  std::vector<Event> expected = ConstructiveStartTraffic(*project);
  int best = INT_MAX;
  for (const Event& event : expected)
    if (event.kind == 'O') best = event.value;
  ASSERT_NE(best, INT_MAX);
  EXPECT_EQ(generator.GetBestConstructiveMakespan(), best);
  expected.push_back({'O', best});
  expected.push_back({'P', 0});
  const std::vector<Event>& events = listener.events;
  ASSERT_GE(events.size(), expected.size());
  EXPECT_EQ(std::vector<Event>(events.begin(), events.begin() + expected.size()), expected) << Describe(events);

  // The search: 0.1 s per block, so 28, 57, 85 and 114 percent, then 100;
  // every objective in between a strict improvement.
  std::vector<int> progress;
  int objective = best;
  for (std::size_t e = expected.size(); e < events.size(); ++e) {
    if (events[e].kind == 'P') {
      progress.push_back(events[e].value);
    } else {
      EXPECT_LT(events[e].value, objective) << Describe(events);
      objective = events[e].value;
    }
  }
  EXPECT_EQ(progress, (std::vector<int>{28, 57, 85, 114, 100})) << Describe(events);
  EXPECT_EQ(starts.back(), objective);
  EXPECT_EQ(generator.GetCompletedIterations(), 400);
}

TEST(TSScheduleGenerator, LimitOfZeroOrBelowRunsOneBlockOfTheSizeForN) {
  struct Case {
    int realActivities;
    float seconds;
    long long blockSize;  // max(2, 1000 / n)
  };
  const Case cases[] = {{8, 0.0f, 100}, {38, -1.0f, 25}, {331, 0.0f, 3}, {332, 0.0f, 2}};
  for (const Case& c : cases) {
    auto project = Chain(c.realActivities);
    FakeClock clock(1);
    RecordingListener listener;
    CTSScheduleGenerator generator(c.seconds);
    generator.AddListener(&listener);
    const StartTimeArray starts = generator.GenerateSchedule(project.get());
    EXPECT_EQ(starts.back(), c.realActivities);
    EXPECT_EQ(generator.GetCompletedIterations(), c.blockSize) << "n = " << c.realActivities + 2;
    const std::vector<Event> ending{{'P', 100}, {'P', 100}};
    EXPECT_TRUE(std::equal(ending.begin(), ending.end(), listener.events.end() - 2)) << Describe(listener.events);
  }
}

TEST(TSScheduleGenerator, SameSeedAndClockGiveTheSameRun) {
  auto project = RandomShuffledTwoTypeProject(5, 28);
  auto run = [&project] {
    FakeClock clock(5);
    RecordingListener listener;
    platform::SeedRand(7);
    CTSScheduleGenerator generator(0.2f);
    generator.AddListener(&listener);
    StartTimeArray starts = generator.GenerateSchedule(project.get());
    return std::make_pair(std::move(starts), std::move(listener.events));
  };
  const auto first = run();
  const auto second = run();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

TEST(TSScheduleGenerator, SearchImprovesOnTheConstructiveStart) {
  // A J30 instance on which no constructive run reaches the optimum.
  struct Case {
    const char* file;
    int optimum;
  };
  const Case cases[] = {{"psplib/j30/j3013_1.rcp", 58}};
  for (const Case& c : cases) {
    auto project = ReadProject(c.file);
    ASSERT_TRUE(project);
    FakeClock clock(1);
    platform::SeedRand(1);
    CTSScheduleGenerator generator(0.3f);  // 300 blocks of 31 iterations
    const StartTimeArray starts = generator.GenerateSchedule(project.get());
    ASSERT_EQ(FindScheduleFault(*project, starts), "");
    EXPECT_LT(starts.back(), generator.GetBestConstructiveMakespan()) << c.file;
    EXPECT_GE(starts.back(), c.optimum) << c.file;
  }
}

TEST(TSScheduleGenerator, RealClockRunsAreFeasibleAndNoWorseThanTheConstructiveStart) {
  std::vector<std::unique_ptr<CProject>> projects;
  for (int parameter = 1; parameter <= 48; parameter += 6)
    projects.push_back(
        ReadProject("psplib/j30/j30" + std::to_string(parameter) + "_" + std::to_string(1 + parameter % 10) + ".rcp"));
  for (unsigned seed = 1; seed <= 6; ++seed) projects.push_back(RandomShuffledTwoTypeProject(seed, 5 + 7 * seed));
  for (const auto& project : projects) {
    ASSERT_TRUE(project);
    CTSScheduleGenerator generator(0.05f);
    const StartTimeArray starts = generator.GenerateSchedule(project.get());
    ASSERT_EQ(FindScheduleFault(*project, starts), "");
    EXPECT_LE(starts.back(), generator.GetBestConstructiveMakespan());
  }
}

TEST(TSScheduleGenerator, FewerThanThreeActivitiesGiveTheConstructiveScheduleAndOneActivityCannotMove) {
  CProject empty(1, std::vector<int>{5});
  RecordingListener listener;
  CTSScheduleGenerator generator(0.0f);
  generator.AddListener(&listener);
  EXPECT_EQ(generator.GenerateSchedule(&empty), (StartTimeArray{0, 0}));
  // The first constructive run's objective, a report after each of the 42 runs, the end.
  std::vector<Event> expected{{'O', 0}};
  expected.insert(expected.end(), 42, {'P', 0});
  expected.push_back({'P', 100});
  EXPECT_EQ(listener.events, expected) << Describe(listener.events);
  EXPECT_EQ(generator.GetCompletedIterations(), 0);

  auto single = Chain(1);
  FakeClock clock(1);
  CTSScheduleGenerator search(0.01f);
  EXPECT_EQ(search.GenerateSchedule(single.get()), (StartTimeArray{0, 0, 1}));
  EXPECT_GT(search.GetCompletedIterations(), 0);
}

TEST(TSScheduleGenerator, AllDurationsZeroGiveMakespanZeroOrAHorizonAboveTheBudgetNoSchedule) {
  // Chains 0 -> 1 -> 2 -> 3 -> 4 on one resource type of availability 1.
  auto chain = [](std::vector<int> durations, std::vector<int> requirements) {
    std::vector<std::vector<int>> rows;
    for (int r : requirements) rows.push_back({r});
    return MakeProject(std::move(durations), {{1}, {2}, {3}, {4}, {}}, {1}, std::move(rows));
  };
  // Durations 0 occupy no period, so requirements above the availability
  // still give the schedule of all zeros.
  auto zero = chain({0, 0, 0, 0, 0}, {0, 1, 3, 1, 0});
  FakeClock clock(1);
  CTSScheduleGenerator generator(1.0f);
  EXPECT_EQ(generator.GenerateSchedule(zero.get()), (StartTimeArray{0, 0, 0, 0, 0}));
  EXPECT_EQ(generator.GetCompletedIterations(), 0);

  // Activities of 500 million periods: the profiles would hold 2 x 10^9.
  auto huge = chain({0, 500000000, 500000000, 0, 0}, {0, 1, 1, 0, 0});
  platform::TraceCapture trace;
  EXPECT_TRUE(generator.GenerateSchedule(huge.get()).empty());
  EXPECT_TRUE(trace.Contains("a horizon of 2000000000 periods")) << trace.Text();
  EXPECT_EQ(generator.GetNoScheduleReason(),
            "a horizon of 2000000000 periods over 1 resource type needs 7629 MiB of capacity profile, more than the "
            "256 MiB allowed");
}

TEST(TSScheduleGenerator, ProjectOutsideTheConstructiveLimitsEndsWithTheError) {
  auto tooLarge = Chain(3);
  tooLarge->SetResourceRequirement(2, 0, 2);  // availability 1
  auto brokenDummy = Chain(3);
  brokenDummy->SetDuration(0, 1);
  for (const CProject* project : {tooLarge.get(), brokenDummy.get()}) {
    CTSScheduleGenerator generator(10.0f);
    try {
      generator.GenerateSchedule(project);
      ADD_FAILURE() << "no error";
    } catch (const platform::SchedulingError& error) {
      EXPECT_EQ(error.Code(), 1);
    }
  }
}

namespace {

// A plain reading of the search for comparison: every evaluation decodes the
// whole swapped list from its first position, each capacity test scans upward
// period by period, and precedence tests read an adjacency matrix.
class ReferenceSearch {
 public:
  explicit ReferenceSearch(const CProject& project)
      : m_numbering(ComputeTopologicalNumbering(project)),
        m_n(project.GetNumberOfActivities()),
        m_K(project.GetNumberOfResources()),
        m_durations(m_n),
        m_requirements(m_n),
        m_predecessors(m_n),
        m_isArc(m_n, std::vector<char>(m_n, 0)) {
    for (int k = 0; k < m_K; ++k) m_availability.push_back(project.GetAvailability(k));
    for (int a = 0; a < m_n; ++a) {
      const int j = m_numbering.newNumber[a];
      m_durations[j] = project.GetDuration(a);
      m_requirements[j] = project.GetRequirements(a);
      for (int p : project.GetPredecessors(a)) m_predecessors[j].push_back(m_numbering.newNumber[p]);
      for (int s : project.GetSuccessors(a)) m_isArc[j][m_numbering.newNumber[s]] = 1;
    }
    m_sumOfDurations = std::accumulate(m_durations.begin(), m_durations.end(), 0);
  }

  // Runs the search from the constructive schedule `initial` (project
  // numbering) and returns the best schedule in project numbering; the
  // listener calls go to `events`.
  StartTimeArray Run(const StartTimeArray& initial, float timeLimit, std::vector<Event>& events,
                     long long& completedIterations) {
    const int n = m_n;
    const int initialTenure = n / 5, tenureStep = n / 10, maximumTenure = n / 2;
    const int blockSize = std::max(2, 1000 / n);
    std::vector<int> tabu(n, 0), frequency(n, 0), list(n), current(n);
    std::iota(list.begin(), list.end(), 0);
    for (int a = 0; a < n; ++a) current[m_numbering.newNumber[a]] = initial[a];
    std::vector<int> best = current;
    int bestMakespan = best[n - 1];
    events.push_back({'O', bestMakespan});
    events.push_back({'P', 0});
    int tenure = initialTenure, stallCount = 0;
    completedIterations = 0;
    const long long clockAtStart = platform::ElapsedMilliseconds();
    for (;;) {
      for (int i = 0; i < blockSize; ++i) {
        int p = RandomInt(1, n - 2);
        while (tabu[list[p]] > i) p = RandomInt(1, n - 2);
        const int a = list[p];
        int held = INT_MAX;
        int partner = -1;
        auto evaluate = [&](int q) {
          const int b = list[q];
          const int horizon = std::max(held - frequency[b], bestMakespan);
          std::swap(list[q], list[p]);
          Decode(list, current, horizon);
          std::swap(list[q], list[p]);
          const int m = current[n - 1];
          if (tabu[b] >= i) {
            if (m < bestMakespan) partner = q, held = m;
          } else if (m < bestMakespan) {
            partner = q, held = m;
          } else if (static_cast<long long>(m) + frequency[b] < held) {
            partner = q, held = m + frequency[b];
          }
        };
        int qp = p - 1;
        while (qp > 0 && !m_isArc[list[qp]][a]) --qp;
        for (int q = p - 1; q > qp; --q) {
          bool mustFollow = false;
          for (int r = q + 1; r < p; ++r) mustFollow = mustFollow || m_isArc[list[q]][list[r]];
          if (!mustFollow) evaluate(q);
        }
        int qs = p + 1;
        while (qs < n - 1 && !m_isArc[a][list[qs]]) ++qs;
        for (int q = p + 1; q < qs; ++q) {
          bool mustPrecede = false;
          for (int r = p + 1; r < q; ++r) mustPrecede = mustPrecede || m_isArc[list[r]][list[q]];
          if (!mustPrecede) evaluate(q);
        }
        tabu[a] = i + tenure;
        if (partner < 0) continue;
        ++frequency[list[partner]];
        ++frequency[a];
        std::swap(list[partner], list[p]);
        if (held < bestMakespan) {
          Decode(list, current, INT_MAX);
          best = current;
          EXPECT_EQ(current[n - 1], held);
          events.push_back({'O', held});
          bestMakespan = held;
          tenure = initialTenure;
          stallCount = 0;
        } else if (++stallCount == n) {
          stallCount = 0;
          tenure = std::min(tenure + tenureStep, maximumTenure);
        }
      }
      completedIterations += blockSize;
      const float elapsed = static_cast<float>(platform::ElapsedMilliseconds() - clockAtStart) * 0.001f;
      events.push_back({'P', static_cast<int>(std::floor(elapsed / timeLimit * 100.0f))});
      if (elapsed >= timeLimit) break;
      for (int c = 1; c <= n - 2; ++c) tabu[c] -= blockSize;
    }
    events.push_back({'P', 100});
    StartTimeArray result(n);
    for (int k = 0; k < n; ++k) result[m_numbering.oldNumber[k]] = best[k];
    return result;
  }

 private:
  // The serial decoding with its cut-off: an activity that would finish at or
  // beyond min(horizon, sum of durations) ends it with that sum as makespan.
  void Decode(const std::vector<int>& list, std::vector<int>& starts, int horizon) const {
    const int H = std::min(horizon, m_sumOfDurations);
    std::vector<std::vector<int>> free(m_K);
    for (int k = 0; k < m_K; ++k) free[k].assign(H, m_availability[k]);
    starts[0] = 0;
    for (int position = 1; position <= m_n - 2; ++position) {
      const int a = list[position];
      int es = LatestPredecessorFinish(starts, a);
      for (bool moved = true; moved;) {
        if (es + m_durations[a] >= H) {
          starts[m_n - 1] = m_sumOfDurations;
          return;
        }
        moved = false;
        for (int k = 0; k < m_K && !moved; ++k) {
          if (m_requirements[a][k] <= 0) continue;
          for (int t = es; t < es + m_durations[a]; ++t) {
            if (free[k][t] < m_requirements[a][k]) {
              es = t + 1;
              moved = true;
              break;
            }
          }
        }
      }
      starts[a] = es;
      for (int k = 0; k < m_K; ++k)
        for (int t = es; t < es + m_durations[a]; ++t) free[k][t] -= m_requirements[a][k];
    }
    starts[m_n - 1] = LatestPredecessorFinish(starts, m_n - 1);
  }

  int LatestPredecessorFinish(const std::vector<int>& starts, int a) const {
    int finish = 0;
    for (int p : m_predecessors[a]) finish = std::max(finish, starts[p] + m_durations[p]);
    return finish;
  }

  TopologicalNumbering m_numbering;
  int m_n;
  int m_K;
  std::vector<int> m_availability;
  std::vector<int> m_durations;
  std::vector<std::vector<int>> m_requirements;
  std::vector<std::vector<int>> m_predecessors;
  std::vector<std::vector<char>> m_isArc;  // [i][j]: i is a direct predecessor of j
  int m_sumOfDurations = 0;
};

// The best of the 42 constructive schedules, earliest run among equals.
StartTimeArray BestConstructiveSchedule(const CProject& project) {
  StartTimeArray best;
  auto consider = [&](CScheduleGenerator& generator) {
    StartTimeArray starts = generator.GenerateSchedule(&project);
    if (best.empty() || starts.back() < best.back()) best = std::move(starts);
  };
  ForEachConstructiveRun(consider);
  return best;
}

// Random projects with many ties: short durations, a quarter of the real
// activities without duration (some of those needing more than is
// available), tight capacities, numbers shuffled against the precedence order.
std::unique_ptr<CProject> TieProneProject(unsigned seed) {
  std::mt19937 random(seed);
  const int realActivities = 1 + static_cast<int>(random() % 30);
  const int K = 1 + static_cast<int>(random() % 3);
  const int n = realActivities + 2;
  std::vector<std::vector<int>> successors = ShuffledNetwork(random, realActivities, 5, 5);
  std::vector<int> availabilities(K);
  for (int& available : availabilities) available = 1 + static_cast<int>(random() % 4);
  std::vector<int> durations(n, 0);
  std::vector<std::vector<int>> requirements(n, std::vector<int>(K, 0));
  for (int a = 1; a <= realActivities; ++a) {
    durations[a] = random() % 4 == 0 ? 0 : 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < K; ++k)
      requirements[a][k] = static_cast<int>(random() % (availabilities[k] + (durations[a] == 0 ? 3 : 1)));
  }
  return MakeProject(std::move(durations), std::move(successors), std::move(availabilities), std::move(requirements));
}

}  // namespace

TEST(TSScheduleGenerator, RunsAsAPlainSearchThatDecodesEveryListInFull) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    auto project = TieProneProject(seed);
    const float seconds = 0.2f;  // 20 blocks on a clock of 10 ms per reading
    RecordingListener listener;
    long long iterations = 0;
    StartTimeArray starts;
    {
      FakeClock clock(10);
      platform::SeedRand(seed);
      CTSScheduleGenerator generator(seconds);
      generator.AddListener(&listener);
      starts = generator.GenerateSchedule(project.get());
      iterations = generator.GetCompletedIterations();
    }
    // The next number of the stream shows how many draws the run took.
    const int nextDraw = platform::Rand();
    ASSERT_EQ(FindScheduleFault(*project, starts), "") << "seed " << seed;

    std::vector<Event> expected = ConstructiveStartTraffic(*project);
    long long expectedIterations = 0;
    StartTimeArray expectedStarts;
    {
      FakeClock clock(10);
      platform::SeedRand(seed);
      expectedStarts =
          ReferenceSearch(*project).Run(BestConstructiveSchedule(*project), seconds, expected, expectedIterations);
    }
    EXPECT_EQ(nextDraw, platform::Rand()) << "seed " << seed;
    EXPECT_EQ(starts, expectedStarts) << "seed " << seed;
    EXPECT_EQ(listener.events, expected) << "seed " << seed << "\n"
                                         << Describe(listener.events) << "\n"
                                         << Describe(expected);
    EXPECT_EQ(iterations, expectedIterations) << "seed " << seed;
  }
}

// Raising from a listener call ends the search at once, from its constructive
// start as well as from the search itself.
TEST(TSScheduleGenerator, AListenerCanStopTheSearch) {
  auto project = ReadProject("psplib/j30/j301_1.rcp");
  for (std::size_t stopAt : {std::size_t{1}, std::size_t{60}}) {
    struct Stopper : RecordingListener {
      std::size_t stopAt = 0;
      void SetProgress(int percent) override {
        RecordingListener::SetProgress(percent);
        if (events.size() >= stopAt) throw platform::SchedulingError(platform::kCalculationStopped);
      }
    } stopper;
    stopper.stopAt = stopAt;
    CTSScheduleGenerator generator(120.0f);
    generator.AddListener(&stopper);
    ExpectStopped(generator, *project);
    EXPECT_GE(stopper.events.size(), stopAt);
  }
}

namespace {

// Activities 1 and 2 of `duration` periods that exclude each other on the one
// resource type: every decoding works through some 2 x duration periods.
std::unique_ptr<CProject> TwoExclusiveActivities(int duration) {
  return MakeProject({0, duration, duration, 0}, {{1, 2}, {3}, {3}, {}}, {1}, {{0}, {1}, {1}, {0}});
}

// The progress reports of the search itself: after the 42 of the
// constructive start comes the search's report of 0 when it starts.
constexpr std::size_t kStartReports = 43;

}  // namespace

// A block of long activities takes seconds: its listeners hear from it within
// the block, after a fixed amount of work, with the state they know (the last
// percentage and objective), and without the clock being read for it, so a
// run reports the same with listeners or without.
TEST(TSScheduleGenerator, LongActivitiesReportWithinABlockWithoutReadingTheClock) {
  auto project = TwoExclusiveActivities(50000);  // n = 4: blocks of 250 iterations
  auto run = [&project](CTSListener* listener) {
    FakeClock clock(1000);  // one block, which takes 1 s of 0.5
    platform::SeedRand(3);
    CTSScheduleGenerator generator(0.5f);
    if (listener != nullptr) generator.AddListener(listener);
    StartTimeArray starts = generator.GenerateSchedule(project.get());
    EXPECT_EQ(clock.now, 2000) << "clock readings: the search's start and its block's end";
    EXPECT_EQ(generator.GetCompletedIterations(), 250);
    return starts;
  };
  RecordingListener listener;
  const StartTimeArray starts = run(&listener);
  EXPECT_EQ(starts, run(nullptr));
  EXPECT_EQ(starts.back(), 100000);

  std::vector<int> progress;
  for (const Event& event : listener.events)
    if (event.kind == 'P') progress.push_back(event.value);
  ASSERT_GT(progress.size(), kStartReports + 2);
  // Within the block: every iteration refills a profile of the 100,000
  // periods and evaluates a swap over as many, at least 200,000 periods of
  // work, and a report follows every kCellsPerReport of them.
  const std::vector<int> withinBlock(progress.begin() + kStartReports, progress.end() - 2);
  EXPECT_GE(static_cast<std::int64_t>(withinBlock.size()), 250 * 200000 / CTSScheduleGenerator::kCellsPerReport)
      << Describe(listener.events);
  EXPECT_EQ(withinBlock, std::vector<int>(withinBlock.size(), 0)) << Describe(listener.events);
  EXPECT_EQ(std::vector<int>(progress.end() - 2, progress.end()), (std::vector<int>{200, 100}));
  EXPECT_EQ(listener.events.back(), (Event{'P', 100}));
}

// A stop raised from a report within long work ends the run there: within a
// block of the search, which would never end with the clock standing still,
// and within a constructive run of the start, before any of them has ended.
TEST(TSScheduleGenerator, AStopFromAReportWithinLongWorkEndsTheRun) {
  // Stopped at the third report within the first block, or at the very first
  // report, which comes within the first constructive run.
  for (const auto& [duration, stopAtReport] :
       {std::pair{50000, kStartReports + 3}, std::pair{1000000, std::size_t{1}}}) {
    auto project = TwoExclusiveActivities(duration);
    FakeClock clock;
    struct Stopper : RecordingListener {
      std::size_t stopAtReport = 0;
      std::size_t reports = 0;
      void SetProgress(int percent) override {
        RecordingListener::SetProgress(percent);
        if (++reports == stopAtReport) throw platform::SchedulingError(platform::kCalculationStopped);
      }
    } stopper;
    stopper.stopAtReport = stopAtReport;
    CTSScheduleGenerator generator(1.0f);
    generator.AddListener(&stopper);
    ExpectStopped(generator, *project);
    EXPECT_EQ(generator.GetCompletedIterations(), 0) << duration;
    EXPECT_EQ(stopper.events.back(), (Event{'P', 0})) << Describe(stopper.events);
    if (stopAtReport == 1) {
      EXPECT_EQ(stopper.events.size(), 1u) << "a constructive run ended before the stop";
    }
  }
}
