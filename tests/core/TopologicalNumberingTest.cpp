#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/TopologicalNumbering.h"

TEST(TopologicalNumbering, NumbersInStackOrder) {
  // 0 -> {1, 2}, 1 -> 4, 2 -> 3 -> 4: the last pushed successor is numbered first.
  auto project = MakeProject({0, 1, 1, 1, 0}, {{1, 2}, {4}, {3}, {4}, {}});
  const TopologicalNumbering numbering = ComputeTopologicalNumbering(*project);
  EXPECT_TRUE(numbering.complete);
  EXPECT_EQ(numbering.oldNumber, (std::vector<int>{0, 2, 3, 1, 4}));
  EXPECT_EQ(numbering.newNumber, (std::vector<int>{0, 3, 1, 2, 4}));
}

TEST(TopologicalNumbering, IncompleteOnBrokenNetworks) {
  const std::vector<std::pair<std::string, std::vector<std::vector<int>>>> networks{
      {"cycle", {{1}, {2}, {1, 3}, {}}},
      {"no predecessor", {{1}, {3}, {3}, {}}},
      // The start, numbered again when the arc back into it is counted, must
      // not make up for activity 2, which is never numbered.
      {"arc into the start beside an unreachable activity", {{1}, {0, 3}, {}, {}}},
  };
  for (const auto& [name, successors] : networks) {
    SCOPED_TRACE(name);
    auto project = MakeProject({0, 1, 1, 0}, successors);
    EXPECT_FALSE(ComputeTopologicalNumbering(*project).complete);
  }
}
