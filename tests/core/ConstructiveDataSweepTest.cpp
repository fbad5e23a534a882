// Every constructive variant on every project of the public benchmark sets and
// on random projects: the schedules must pass the independent checker and
// respect both lower bounds, and the start searches and left shifts, which
// skip past the periods short of capacity, must give exactly the schedules of
// searches that step one period at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/RcpFile.h"
#include "core/ScheduleCheck.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/Random.h"

namespace {

namespace fs = std::filesystem;

// The capacity test, resource type by resource type.
bool Fits(const CProject& project, int activity, int start, const RemainingCapacityProfile& profile) {
  for (int k = 0; k < project.GetNumberOfResources(); ++k)
    for (int t = start; t < start + project.GetDuration(activity); ++t)
      if (profile[t][k] < project.GetResourceRequirement(activity, k)) return false;
  return true;
}

// A scheme whose left shift tries every start from the precedence bound
// upward, one period at a time.
template <class Scheme>
class Stepwise : public Scheme {
 public:
  using Scheme::Scheme;

  bool LeftShiftPass(const CProject* project, RemainingCapacityProfile& profile, StartTimeArray& starts) override {
    const int n = project->GetNumberOfActivities();
    const int base = starts[0];
    std::vector<std::pair<int, int>> order;  // start, activity
    for (int i = 0; i < n; ++i) order.emplace_back(starts[i], i);
    std::sort(order.begin(), order.end());
    bool moved = false;
    for (const auto& [old, a] : order) {
      if (old == base) continue;
      int est = base;
      for (int p : project->GetPredecessors(a)) est = std::max(est, starts[p] + project->GetDuration(p));
      if (est >= old) continue;
      this->ReleaseResources(project, a, old, profile);
      int t = est;
      while (t < old && !Fits(*project, a, t, profile)) ++t;
      this->ReserveResources(project, a, t, profile);
      starts[a] = t;
      moved = moved || t < old;
    }
    return moved;
  }
};

// The serial scheme with both start searches stepping one period at a time.
class StepwiseSerial : public Stepwise<CSerialScheduleGenerator> {
 public:
  using Stepwise::Stepwise;

  int EarliestFeasibleStart(const CProject* project, int activity, const RemainingCapacityProfile& profile,
                            const StartTimeArray& starts) override {
    int t = 0;
    for (int p : project->GetPredecessors(activity)) t = std::max(t, starts[p] + project->GetDuration(p));
    const int latest = profile.Periods() - project->GetDuration(activity);
    while (t <= latest && !Fits(*project, activity, t, profile)) ++t;
    return t <= latest ? t : -1;
  }

  int LatestFeasibleStart(const CProject* project, int activity, const RemainingCapacityProfile& profile,
                          const StartTimeArray& starts) override {
    int finish = profile.Periods();
    for (int s : project->GetSuccessors(activity)) finish = std::min(finish, starts[s]);
    int t = finish - project->GetDuration(activity);
    while (t >= 0 && !Fits(*project, activity, t, profile)) --t;
    return std::max(t, -1);
  }
};

struct Variant {
  std::unique_ptr<CConstructiveScheduleGenerator> generator;
  std::unique_ptr<CConstructiveScheduleGenerator> stepwise;
};

// The 48 variants, each with its stepwise twin.
std::vector<Variant> AllVariants() {
  std::vector<Variant> variants;
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (RuleCode rule = kRuleSPT; rule <= kRuleRAND; ++rule) {
      variants.push_back({std::make_unique<CSerialScheduleGenerator>(rule, direction),
                          std::make_unique<StepwiseSerial>(rule, direction)});
      variants.push_back({std::make_unique<CParallelScheduleGenerator>(rule, direction),
                          std::make_unique<Stepwise<CParallelScheduleGenerator>>(rule, direction)});
    }
  }
  return variants;
}

// Runs a variant both ways from the same random state (the random rule draws
// from it); the two schedules must be equal. Returns the schedule.
StartTimeArray RunBothWays(const Variant& variant, const CProject& project, unsigned seed) {
  platform::SeedRand(seed);
  const StartTimeArray starts = variant.generator->GenerateSchedule(&project);
  platform::SeedRand(seed);
  EXPECT_EQ(starts, variant.stepwise->GenerateSchedule(&project));
  return starts;
}

struct DataSet {
  const char* folder;
  const char* reference;
};

void PrintTo(const DataSet& set, std::ostream* out) { *out << set.folder; }

class ConstructiveDataSweep : public ::testing::TestWithParam<DataSet> {};

}  // namespace

TEST_P(ConstructiveDataSweep, EveryVariantIsFeasibleAboveTheBoundsAndEqualToTheStepwiseSearch) {
  const fs::path data(VARNEK_DATA_DIR);
  const fs::path folder = data / GetParam().folder;
  const std::map<std::string, ReferenceRow> reference = ReferenceRows((data / GetParam().reference).string());
  ASSERT_FALSE(reference.empty());

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".rcp") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 100u);

  const std::vector<Variant> variants = AllVariants();
  for (std::size_t f = 0; f < files.size(); ++f) {
    const fs::path& file = files[f];
    SCOPED_TRACE(file.filename().string());
    RcpReadResult read = ReadRcpText(FileText(file.string()));
    ASSERT_TRUE(read.project) << read.error;
    const CProject& project = *read.project;
    const ReferenceRow& bounds = reference.at(file.stem().string());
    for (const Variant& variant : variants) {
      SCOPED_TRACE(variant.generator->GetDescription());
      const StartTimeArray starts = RunBothWays(variant, project, static_cast<unsigned>(f));
      ASSERT_EQ(static_cast<int>(starts.size()), project.GetNumberOfActivities());
      EXPECT_EQ(FindScheduleFault(project, starts), "");
      EXPECT_EQ(starts[0], 0);
      EXPECT_GE(starts.back(), bounds.criticalPath);
      EXPECT_GE(starts.back(), bounds.optimumLower);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, ConstructiveDataSweep,
                         ::testing::Values(DataSet{"psplib/j30", "psplib/j30-reference.csv"},
                                           DataSet{"psplib/j60", "psplib/j60-reference.csv"},
                                           DataSet{"psplib/j120", "psplib/j120-reference.csv"},
                                           DataSet{"patterson", "patterson/reference.csv"}),
                         [](const auto& info) { return std::string(fs::path(info.param.folder).filename().string()); });

TEST(ConstructiveRandomSweep, EveryVariantEqualsTheStepwiseSearch) {
  // Long durations on scarce capacity, so that the searches meet long runs of
  // short periods; some activities of duration 0 with requirements.
  const std::vector<Variant> variants = AllVariants();
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int real = draw(2, 14);
    const int K = draw(1, 3);
    const int n = real + 2;
    std::vector<std::vector<int>> successors = RandomForwardNetwork(random, real, draw(0, 30));
    std::vector<int> availabilities(K);
    for (int& a : availabilities) a = draw(1, 5);
    std::vector<int> durations(n, 0);
    std::vector<std::vector<int>> requirements(n, std::vector<int>(K, 0));
    for (int i = 1; i <= real; ++i) {
      durations[i] = draw(0, 7) == 0 ? 0 : draw(1, 40);
      for (int k = 0; k < K; ++k) requirements[i][k] = draw(0, availabilities[k]);
    }
    const CProject project(n, K, std::move(availabilities), std::move(durations), std::move(requirements),
                           std::move(successors));
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + WriteRcpText(project));
    for (const Variant& variant : variants) {
      SCOPED_TRACE(variant.generator->GetDescription());
      const StartTimeArray starts = RunBothWays(variant, project, seed);
      EXPECT_EQ(FindScheduleFault(project, starts), "");
    }
  }
}
