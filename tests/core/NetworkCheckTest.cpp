/*
 * Project edits are checked for the cycle, dummy-duration and negative-requirement faults, and the
 * check is run directly on network data whose arrays disagree in length.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/NetworkCheck.h"
#include "core/RcpFile.h"

// The file-level faults are covered through the reader; here the check of a
// project that edits or setters have taken outside the invariants.
TEST(NetworkCheck, FindsFaultsThatEditsIntroduce) {
  // The first line gives 5 activities and 1 resource type, then comes its availability, then per
  // activity its duration, requirement, successor count and 1-based successors.
  RcpReadResult read = ReadRcpText("5 1\n4\n0 0 1 2\n3 2 1 3\n2 1 1 4\n1 1 1 5\n0 0 0\n");  // a chain
  ASSERT_TRUE(read.project) << read.error;
  CProject& project = *read.project;
  EXPECT_EQ(FindNetworkFault(project), "");

  // Successors are 0-based, so activity 4 gets 3 twice and 5. The messages number activities from
  // 1.
  project.SetSuccessors(3, {2, 2, 4});  // 4 -> {3, 5} closes 3 -> 4 -> 3
  EXPECT_EQ(FindNetworkFault(project), "the precedence relations contain the cycle 4 -> 3 -> 4");
  project.SetSuccessors(3, {1, 4});
  EXPECT_EQ(FindNetworkFault(project), "");

  project.SetDuration(4, 2);
  EXPECT_EQ(FindNetworkFault(project), "activity 5 is a dummy and must have duration 0, not 2");
  project.SetDuration(4, 0);
  project.SetResourceRequirement(1, 0, -1);
  EXPECT_EQ(FindNetworkFault(project), "activity 2 has the negative requirement -1 of resource type 1");
}

TEST(NetworkCheck, AcceptsTheEmptyProjectAndRejectsMismatchedArrays) {
  EXPECT_EQ(FindNetworkFault(CProject(2, {5, 5})), "");

  NetworkData network;
  network.n = 2;
  network.K = 1;
  network.availabilities = {1};
  network.durations = {0, 0};
  network.requirements = {{0}, {0}};
  // Only one successor list is given for two activities; adding the second makes the arrays match.
  network.successorLists = {{1}};
  EXPECT_NE(FindNetworkFault(network).find("do not match"), std::string::npos);
  network.successorLists.push_back({});
  EXPECT_EQ(FindNetworkFault(network), "");
}
