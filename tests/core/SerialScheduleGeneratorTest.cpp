#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProjectFixtures.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/Trace.h"

using constructive_fixtures::TwoExclusive;

TEST(SerialScheme, BidirectionalTieBetweenCandidatesGoesForward) {
  // Activity 1 has duration 0, so its forward value equals the dummy end's
  // backward value: the tie places 1 forward, and the end follows it forward.
  auto project = MakeProject({0, 0, 0}, {{1}, {2}, {}}, {1});
  platform::TraceCapture capture;
  EXPECT_EQ(CSerialScheduleGenerator(kRuleSPT, kDirectionBidirectional).GenerateSchedule(project.get()),
            (StartTimeArray{0, 0, 0}));
  EXPECT_EQ(capture.Text(), "0 forward\n1 forward\n2 forward\n");
}

TEST(SerialScheme, FeasibleStartSearchesStayInsideTheProfile) {
  auto project = TwoExclusive();
  CSerialScheduleGenerator generator(kRuleSPT, kDirectionForward);
  RemainingCapacityProfile profile;
  generator.InitResourceProfile(project.get(), profile);
  StartTimeArray starts{0, 0, 0, 0};
  generator.ReserveResources(project.get(), 1, 0, profile);
  EXPECT_EQ(generator.EarliestFeasibleStart(project.get(), 2, profile, starts), 2);
  starts[3] = 8;
  EXPECT_EQ(generator.LatestFeasibleStart(project.get(), 2, profile, starts), 6);
  // With every period but the first two taken, nothing fits anywhere.
  for (int t = 2; t < 8; t += 2) generator.ReserveResources(project.get(), 2, t, profile);
  EXPECT_EQ(generator.EarliestFeasibleStart(project.get(), 2, profile, starts), -1);
  EXPECT_EQ(generator.LatestFeasibleStart(project.get(), 2, profile, starts), -1);
}
