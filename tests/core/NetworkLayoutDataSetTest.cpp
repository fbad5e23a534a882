// The whole layout on every network of the public benchmark sets, with a
// stopped clock and an iteration budget so the run is short and reproducible.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "NetworkLayoutFixtures.h"
#include "core/RcpFile.h"
#include "core/layout/NetworkLayout.h"
#include "platform/Clock.h"

namespace fs = std::filesystem;

namespace {

// Both the phase-by-phase layout and the driver layout get this budget, so their searches take
// equal steps and their crossing counts can be compared.
constexpr int kIterationBudget = 5;

// Binary mode hands the bytes to the reader as stored, with no newline translation.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class NetworkLayoutDataSetTest : public testing::TestWithParam<const char*> {
 protected:
  // Every clock read during a test returns 0, and TearDown resets the hook with an empty function
  // afterwards.
  void SetUp() override {
    platform::SetClockForTesting([] { return 0LL; });
  }
  void TearDown() override { platform::SetClockForTesting({}); }
};

// Runs the driver's phases one by one up to the final transposition.
CNetworkLayout OrderedByPhases(const CProject& project) {
  CNetworkLayout layout;
  layout.SetSearchIterationBudget(kIterationBudget);
  layout.LoadNetwork(project);
  EXPECT_TRUE(layout.AssignLevels());
  layout.PromoteLevels();
  layout.InsertDummyNodes();
  layout.BuildLevelStructures();
  layout.OrderLevelsByMeanPosition();
  layout.ReduceCrossingsBySearch(0);
  layout.TransposeAllLevels();
  return layout;
}

}  // namespace

TEST_P(NetworkLayoutDataSetTest, EveryNetworkIsLaidOutWithDistinctNonNegativeCoordinates) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VARNEK_DATA_DIR) / GetParam())) {
    if (entry.path().extension() != ".rcp") continue;
    ++files;
    const std::string name = entry.path().stem().string();
    const RcpReadResult read = ReadRcpText(ReadText(entry.path()));
    ASSERT_TRUE(read.project) << name;

    CNetworkLayout phases = OrderedByPhases(*read.project);
    // This count after the last phase is checked twice: against the pairwise brute force here, and
    // against the driver's own transposition statistic below.
    const int total = phases.CountCrossings(0, phases.GetLastLevel());
    EXPECT_EQ(BruteForceCrossings(phases.GetNetwork(), phases.GetLevelOrder().position), total) << name;

    CNetworkLayout layout;
    layout.SetSearchIterationBudget(kIterationBudget);
    layout.LayoutNetwork(*read.project);
    ASSERT_FALSE(layout.IsEmpty()) << name;
    // This equality holds only if LayoutNetwork runs the same phases as OrderedByPhases under the
    // same budget and stopped clock.
    EXPECT_EQ(layout.GetStatistics().crossingsAfterTransposition, total) << name;
    // The search may keep or lower the crossing count left by the mean-position ordering, but
    // never raise it.
    EXPECT_LE(layout.GetStatistics().crossingsAfterSearch, layout.GetStatistics().crossingsAfterOrdering) << name;
    const LayeredNetwork& network = layout.GetNetwork();
    const LevelOrder& order = layout.GetLevelOrder();
    const std::vector<int>& coordinate = layout.GetLaidOutNetwork().coordinate;
    int largest = 0;
    // Dummy nodes are checked as well as activities, since the loop runs to N.
    for (int v = 0; v < network.N; ++v) {
      EXPECT_GE(network.level[v], 0) << name << " node " << v;
      EXPECT_GE(coordinate[v], 0) << name << " node " << v;
      largest = std::max(largest, coordinate[v]);
    }
    EXPECT_EQ(layout.GetMaxCoordinate(), largest) << name;
    // Members are in coordinate order, each strictly after the one before.
    for (int l = 0; l <= network.L; ++l)
      for (std::size_t i = 1; i < order.members[l].size(); ++i)
        EXPECT_LT(coordinate[order.members[l][i - 1]], coordinate[order.members[l][i]]) << name << " level " << l;
  }
  // This keeps a directory that holds no .rcp files from passing without any checks.
  EXPECT_GT(files, 0);
}

INSTANTIATE_TEST_SUITE_P(Psplib, NetworkLayoutDataSetTest, testing::Values("psplib/j30", "psplib/j60", "psplib/j120"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // substr(7) drops "psplib/", which is seven characters, so the
                           // instances are named j30, j60 and j120.
                           return std::string(info.param).substr(7);
                         });
