// Every constructive variant on a sample of the public benchmark sets: the
// schedules must pass the independent checker and respect both lower bounds.
// The full sweep is the benchmark's (varnek-bench --procedure constructive).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ParallelScheduleGenerator.h"
#include "core/RcpFile.h"
#include "core/ScheduleCheck.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/Random.h"

namespace {

namespace fs = std::filesystem;

struct Bounds {
  int criticalPath;
  int optimumLower;  // the proven optimum, or the best published lower bound
};

std::map<std::string, Bounds> ReadReference(const fs::path& csv) {
  std::map<std::string, Bounds> bounds;
  std::ifstream in(csv);
  std::string line;
  std::getline(in, line);  // problem,critical_path,optimum
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string problem, criticalPath, optimum;
    if (std::getline(cells, problem, ',') && std::getline(cells, criticalPath, ',') && std::getline(cells, optimum)) {
      bounds[problem] = {std::stoi(criticalPath), std::stoi(optimum.substr(0, optimum.find("..")))};
    }
  }
  return bounds;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct DataSet {
  const char* folder;
  const char* reference;
};

void PrintTo(const DataSet& set, std::ostream* out) { *out << set.folder; }

class ConstructiveDataSweep : public ::testing::TestWithParam<DataSet> {};

}  // namespace

TEST_P(ConstructiveDataSweep, EveryVariantIsFeasibleAndAboveTheBounds) {
  const fs::path data(VARNEK_DATA_DIR);
  const fs::path folder = data / GetParam().folder;
  const std::map<std::string, Bounds> reference = ReadReference(data / GetParam().reference);
  ASSERT_FALSE(reference.empty());

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".rcp") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 20u);
  const std::size_t stride = files.size() / 20;

  platform::SeedRand(1);
  for (std::size_t f = 0; f < 20; ++f) {
    const fs::path& file = files[f * stride];
    SCOPED_TRACE(file.filename().string());
    RcpReadResult read = ReadRcpText(ReadText(file));
    ASSERT_TRUE(read.project) << read.error;
    const CProject& project = *read.project;
    const Bounds& bounds = reference.at(file.stem().string());
    for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
      for (RuleCode rule = kRuleSPT; rule <= kRuleRAND; ++rule) {
        std::unique_ptr<CConstructiveScheduleGenerator> generators[] = {
            std::make_unique<CSerialScheduleGenerator>(rule, direction),
            std::make_unique<CParallelScheduleGenerator>(rule, direction)};
        for (const auto& generator : generators) {
          SCOPED_TRACE(generator->GetDescription());
          const StartTimeArray starts = generator->GenerateSchedule(&project);
          ASSERT_EQ(static_cast<int>(starts.size()), project.GetNumberOfActivities());
          EXPECT_EQ(FindScheduleFault(project, starts), "");
          EXPECT_EQ(starts[0], 0);
          EXPECT_GE(starts.back(), bounds.criticalPath);
          EXPECT_GE(starts.back(), bounds.optimumLower);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, ConstructiveDataSweep,
                         ::testing::Values(DataSet{"psplib/j30", "psplib/j30-reference.csv"},
                                           DataSet{"psplib/j60", "psplib/j60-reference.csv"},
                                           DataSet{"psplib/j120", "psplib/j120-reference.csv"},
                                           DataSet{"patterson", "patterson/reference.csv"}),
                         [](const auto& info) { return std::string(fs::path(info.param.folder).filename().string()); });
