// Walks the public benchmark sets: every project file reads, its early-start
// makespan equals the independently computed critical path of the set's
// reference table, its early-start schedule passes the precedence checks, and
// the time windows hold their defining equations, and the writer's text
// re-reads to the same network.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <string>

#include "ProjectFixtures.h"
#include "core/EarlyStartScheduleGenerator.h"
#include "core/RcpFile.h"
#include "core/ScheduleCheck.h"

namespace fs = std::filesystem;

namespace {

struct DataSet {
  const char* folder;     // below VARNEK_DATA_DIR
  const char* reference;  // its reference table
  int files;
};

void PrintTo(const DataSet& set, std::ostream* out) { *out << set.folder; }

void ExpectSameNetwork(const CProject& a, const CProject& b, const std::string& name) {
  ASSERT_EQ(a.GetNumberOfActivities(), b.GetNumberOfActivities()) << name;
  ASSERT_EQ(a.GetNumberOfResources(), b.GetNumberOfResources()) << name;
  for (int k = 0; k < a.GetNumberOfResources(); ++k) EXPECT_EQ(a.GetAvailability(k), b.GetAvailability(k)) << name;
  for (int i = 0; i < a.GetNumberOfActivities(); ++i) {
    EXPECT_EQ(a.GetDuration(i), b.GetDuration(i)) << name << " activity " << i + 1;
    EXPECT_EQ(a.GetRequirements(i), b.GetRequirements(i)) << name << " activity " << i + 1;
    EXPECT_EQ(a.GetSuccessors(i), b.GetSuccessors(i)) << name << " activity " << i + 1;
  }
}

// The first activity whose time window breaks its defining equations, or -1:
// ES(0) = 0 and ES(j) the largest ES(p) + d(p) over the predecessors p;
// LS(n-1) = ES(n-1) and LS(j) the smallest LS(s) - d(j) over the successors s.
int FindTimeWindowFault(const CProject& project) {
  const int n = project.GetNumberOfActivities();
  for (int j = 0; j < n; ++j) {
    int earliest = 0;
    for (int p : project.GetPredecessors(j))
      earliest = std::max(earliest, project.GetEarliestStart(p) + project.GetDuration(p));
    int latest = project.GetEarliestStart(n - 1);
    if (j < n - 1) {
      latest = INT_MAX;
      for (int s : project.GetSuccessors(j))
        latest = std::min(latest, project.GetLatestStart(s) - project.GetDuration(j));
    }
    if (project.GetEarliestStart(j) != earliest || project.GetLatestStart(j) != latest) return j;
  }
  return -1;
}

class DataSetTest : public testing::TestWithParam<DataSet> {};

}  // namespace

TEST_P(DataSetTest, EveryFileReadsWithItsCriticalPathAndRoundTrips) {
  const fs::path root(VARNEK_DATA_DIR);
  const std::map<std::string, ReferenceRow> reference = ReferenceRows((root / GetParam().reference).string());
  int files = 0;
  for (const auto& entry : fs::directory_iterator(root / GetParam().folder)) {
    if (entry.path().extension() != ".rcp") continue;
    ++files;
    const std::string name = entry.path().stem().string();
    RcpReadResult read = ReadRcpText(FileText(entry.path().string()));
    ASSERT_TRUE(read.project) << name << ": " << read.error;
    auto row = reference.find(name);
    ASSERT_NE(row, reference.end()) << name << " is missing from " << GetParam().reference;
    EXPECT_EQ(read.project->GetCriticalPathLength(), row->second.criticalPath) << name;
    const StartTimeArray early = CEarlyStartScheduleGenerator().GenerateSchedule(read.project.get());
    EXPECT_EQ(FindPrecedenceFault(*read.project, early), "") << name;
    EXPECT_EQ(FindTimeWindowFault(*read.project), -1) << name;

    const std::string written = WriteRcpText(*read.project);
    RcpReadResult reread = ReadRcpText(written);
    ASSERT_TRUE(reread.project) << name << ": " << reread.error;
    ExpectSameNetwork(*read.project, *reread.project, name);
    EXPECT_EQ(WriteRcpText(*reread.project), written) << name;
  }
  EXPECT_EQ(files, GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(PublicSets, DataSetTest,
                         testing::Values(DataSet{"psplib/j30", "psplib/j30-reference.csv", 480},
                                         DataSet{"psplib/j60", "psplib/j60-reference.csv", 480},
                                         DataSet{"psplib/j120", "psplib/j120-reference.csv", 600},
                                         DataSet{"patterson", "patterson/reference.csv", 110}),
                         [](const testing::TestParamInfo<DataSet>& info) {
                           std::string name = info.param.folder;
                           return name.substr(name.rfind('/') + 1);
                         });
