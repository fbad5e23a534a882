#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ParallelScheduleGenerator.h"
#include "core/Project.h"
#include "core/RcpFile.h"
#include "core/ScheduleCheck.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SchedulingError.h"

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

// A fake clock that advances by `step` milliseconds at every reading; `now`
// can also be moved by hand.
struct FakeClock {
  explicit FakeClock(long long step) : step(step) {
    platform::SetClockForTesting([this] { return now += this->step; });
  }
  ~FakeClock() { platform::SetClockForTesting(nullptr); }
  long long now = 0;
  long long step;
};

// A random project of `realActivities` activities on two resource types whose
// numbers are shuffled against the precedence order, so that the search's
// internal numbering differs from the project's.
std::unique_ptr<CProject> RandomProject(unsigned seed, int realActivities) {
  std::mt19937 random(seed);
  const int n = realActivities + 2;
  std::vector<int> number(realActivities);  // creation order -> project number
  std::iota(number.begin(), number.end(), 1);
  std::shuffle(number.begin(), number.end(), random);
  std::vector<std::vector<int>> successors(n);
  std::vector<bool> hasPredecessor(n, false);
  for (int t = 1; t < realActivities; ++t)
    for (int u = std::max(0, t - 6); u < t; ++u)
      if (random() % 4 == 0) {
        successors[number[u]].push_back(number[t]);
        hasPredecessor[number[t]] = true;
      }
  for (int a = 1; a <= realActivities; ++a) {
    if (!hasPredecessor[a]) successors[0].push_back(a);
    if (successors[a].empty()) successors[a].push_back(n - 1);
  }
  std::vector<int> durations(n, 0);
  std::vector<std::vector<int>> requirements(n, std::vector<int>(2, 0));
  for (int a = 1; a <= realActivities; ++a) {
    durations[a] = 1 + static_cast<int>(random() % 9);
    for (int& r : requirements[a]) r = static_cast<int>(random() % 7);
  }
  return std::make_unique<CProject>(n, 2, std::vector<int>{6, 6}, std::move(durations), std::move(requirements),
                                    std::move(successors));
}

// A chain of `realActivities` activities of duration 1 without requirements.
std::unique_ptr<CProject> Chain(int realActivities) {
  const int n = realActivities + 2;
  std::vector<std::vector<int>> successors(n);
  for (int a = 0; a < n - 1; ++a) successors[a] = {a + 1};
  std::vector<int> durations(n, 1);
  durations.front() = durations.back() = 0;
  return std::make_unique<CProject>(n, 1, std::vector<int>{1}, std::move(durations),
                                    std::vector<std::vector<int>>(n, std::vector<int>{0}), std::move(successors));
}

std::unique_ptr<CProject> ReadProject(const std::string& relativePath) {
  std::ifstream in(std::string(VARNEK_DATA_DIR) + "/" + relativePath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  RcpReadResult read = ReadRcpText(text.str());
  EXPECT_TRUE(read.project) << relativePath << ": " << read.error;
  return std::move(read.project);
}

// The listener traffic of the 42 constructive runs, from the generators themselves.
std::vector<Event> ConstructiveImprovements(const CProject& project) {
  std::vector<Event> events;
  int best = INT_MAX;
  auto consider = [&](CScheduleGenerator& generator) {
    const StartTimeArray starts = generator.GenerateSchedule(&project);
    if (starts.back() < best) {
      best = starts.back();
      events.push_back({'O', best});
      events.push_back({'P', 0});
    }
  };
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (RuleCode rule = kRuleSPT; rule <= kRuleLFT; ++rule) {
      CSerialScheduleGenerator serial(rule, direction);
      consider(serial);
      CParallelScheduleGenerator parallel(rule, direction);
      consider(parallel);
    }
  }
  return events;
}

}  // namespace

TEST(TSScheduleGenerator, ReportsConstructiveImprovementsThenBlocksOnTheClockOfTheSearch) {
  auto project = RandomProject(3, 8);  // n = 10: blocks of 100 iterations
  FakeClock clock(100);
  RecordingListener listener;
  // Time spent before the search (here 10 s per report of 0) must not count.
  listener.onProgressZero = [&clock] { clock.now += 10000; };
  platform::SeedRand(11);
  CTSScheduleGenerator generator(0.35f);
  generator.AddListener(&listener);
  const StartTimeArray starts = generator.GenerateSchedule(project.get());
  ASSERT_EQ(FindScheduleFault(*project, starts), "");

  std::vector<Event> expected = ConstructiveImprovements(*project);
  ASSERT_FALSE(expected.empty());
  const int best = expected[expected.size() - 2].value;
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
  auto project = RandomProject(5, 28);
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
    projects.push_back(ReadProject("psplib/j30/j30" + std::to_string(parameter) + "_" +
                                   std::to_string(1 + parameter % 10) + ".rcp"));
  for (unsigned seed = 1; seed <= 6; ++seed) projects.push_back(RandomProject(seed, 5 + 7 * seed));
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
  EXPECT_EQ(listener.events, (std::vector<Event>{{'O', 0}, {'P', 0}, {'P', 100}}));
  EXPECT_EQ(generator.GetCompletedIterations(), 0);

  auto single = Chain(1);
  FakeClock clock(1);
  CTSScheduleGenerator search(0.01f);
  EXPECT_EQ(search.GenerateSchedule(single.get()), (StartTimeArray{0, 0, 1}));
  EXPECT_GT(search.GetCompletedIterations(), 0);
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
