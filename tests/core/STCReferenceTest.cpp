#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/Project.h"
#include "core/RcpFile.h"
#include "core/STCHelperClass.h"
#include "core/STCScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/Random.h"

namespace {

// One case of tests/fixtures/stc-reference.txt.
struct Reference {
  std::string file;  // under the data folder
  bool serial = true;
  int sumOfMaxima = 0;
  long long horizon = 0;
  int baseline = 0, minimum = 0, maximum = 0;
  std::uint64_t digest = 0;
  std::vector<int> quantiles;
  int deadline = 0;
  StartTimeArray schedule;
};

std::vector<int> ReadInts(std::istringstream& line) {
  std::vector<int> values;
  for (int value; line >> value;) values.push_back(value);
  return values;
}

std::vector<Reference> ReadReferences() {
  std::istringstream text(FileText(std::string(VARNEK_FIXTURE_DIR) + "/stc-reference.txt"));
  std::vector<Reference> references;
  for (std::string row; std::getline(text, row);) {
    std::istringstream line(row);
    std::string key, word;
    line >> key;
    if (key == "case") {
      int serial = 0;
      references.emplace_back();
      line >> references.back().file >> serial >> references.back().sumOfMaxima;
      references.back().serial = serial != 0;
    } else if (key == "horizon") {
      Reference& r = references.back();
      line >> r.horizon >> word >> r.baseline >> word >> r.minimum >> word >> r.maximum >> word >> std::hex >> r.digest;
    } else if (key == "quantiles") {
      references.back().quantiles = ReadInts(line);
    } else if (key == "schedule") {
      line >> references.back().deadline;
      references.back().schedule = ReadInts(line);
    }
  }
  return references;
}

// The project of a case, its robust data drawn from a stream seeded with 0.
// Widened data keep c = d and a = d / 2 and give every real activity an equal
// share of the room above the durations, the last one the rest, so that the
// maxima b add up to sumOfMaxima.
std::unique_ptr<CProject> ReadCase(const Reference& r) {
  platform::SeedRand(0);
  std::unique_ptr<CProject> project = ReadRcpText(FileText(std::string(VARNEK_DATA_DIR) + "/" + r.file)).project;
  if (!project || r.sumOfMaxima == 0) return project;
  const int n = project->GetNumberOfActivities();
  long long room = r.sumOfMaxima;
  for (int i = 0; i < n; ++i) room -= project->GetDuration(i);
  const long long share = room / (n - 2);
  for (int i = 1; i <= n - 2; ++i) {
    const int d = project->GetDuration(i);
    const long long extra = i < n - 2 ? share : room - share * (n - 3);
    project->SetActivityRobustData(i, project->GetWeight(i), d / 2, static_cast<int>(d + extra), d);
  }
  return project;
}

// FNV-1a over the bytes of the value's bit pattern.
std::uint64_t Digest(std::uint64_t hash, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= (bits >> (8 * byte)) & 0xff;
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace

// On J30, J60 and Patterson projects, with drawn robust data and with maxima
// that add up to 10^5 and to 2^24 - 1 periods, the analysis gives the recorded
// distribution F(t) at every t of 0..H, bit for bit, the recorded deadline of
// every service level in steps of 0.01, and the buffering the recorded schedule.
TEST(STCReference, DistributionDeadlinesAndSchedulesAsRecorded) {
  const std::vector<Reference> references = ReadReferences();
  ASSERT_EQ(references.size(), 7u);
  for (const Reference& r : references) {
    SCOPED_TRACE(r.file + " sum of b " + std::to_string(r.sumOfMaxima) + (r.serial ? " serial" : " parallel"));
    std::unique_ptr<CProject> project = ReadCase(r);
    ASSERT_TRUE(project);
    long long horizon = 0;
    for (int i = 0; i < project->GetNumberOfActivities(); ++i) horizon += project->GetMaximumDuration(i);
    ASSERT_EQ(horizon, r.horizon);

    auto helper = std::make_unique<CSTCHelperClass>(project.get());
    if (r.serial)
      helper->SetBaselineGenerator(std::make_unique<CSerialScheduleGenerator>(kRuleLFT, kDirectionForward));
    else
      helper->SetBaselineGenerator(std::make_unique<CParallelScheduleGenerator>(kRuleMINSLK, kDirectionBackward));
    helper->AnalyseBaselineSchedule();
    EXPECT_EQ(helper->GetBaselineMakespan(), r.baseline);
    EXPECT_EQ(helper->GetMinimumMakespan(), r.minimum);
    EXPECT_EQ(helper->GetMaximumMakespan(), r.maximum);
    std::uint64_t digest = 14695981039346656037ULL;
    for (int t = 0; t <= horizon; ++t) digest = Digest(digest, helper->GetMakespanDistribution(t));
    EXPECT_EQ(digest, r.digest);
    std::vector<int> quantiles;
    for (int p = 0; p <= 100; ++p) quantiles.push_back(helper->GetDeadlineForServiceLevel(p * 0.01));
    EXPECT_EQ(quantiles, r.quantiles);

    const int deadline = std::max(helper->GetBaselineMakespan(), helper->GetDeadlineForServiceLevel(0.95));
    EXPECT_EQ(deadline, r.deadline);
    CSTCScheduleGenerator generator;
    generator.SetDeadline(deadline);
    generator.SetHelper(std::move(helper));
    EXPECT_EQ(generator.GenerateSchedule(project.get()), r.schedule);
  }
}
