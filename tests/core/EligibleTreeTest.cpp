#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/EligibleTree.h"

// The tree against a plain ordered set of its records on random runs of
// additions, removals (of records held or not) and searches from the start,
// from held records and from records not held, with values that tie, several
// resource types, requirements that differ and activities of duration 0.
TEST(EligibleTree, FindsTheFirstRecordThatFitsAsAScanOfItsRecordsDoes) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    std::mt19937 random(seed);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int n = draw(3, 400);
    const int K = draw(1, 3);
    std::vector<int> durations(n, 0);
    std::vector<std::vector<int>> requirements(n, std::vector<int>(K, 0));
    std::vector<std::vector<int>> successors(n, std::vector<int>{n - 1});
    successors[0].clear();
    successors[n - 1].clear();
    for (int a = 1; a < n - 1; ++a) {
      successors[0].push_back(a);
      durations[a] = draw(0, 3);
      for (int& r : requirements[a]) r = draw(0, 5);
    }
    const std::unique_ptr<CProject> project = MakeProject(durations, successors, std::vector<int>(K, 5), requirements);
    std::vector<int> values(n);
    for (int& v : values) v = draw(0, 9);

    EligibleTree tree(project.get());
    std::set<EligibleTree::Record> held;
    for (int step = 0; step < 3000; ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      const int a = draw(0, n - 1);
      const EligibleTree::Record record{values[a], a};
      switch (draw(0, 2)) {
        case 0:
          if (held.insert(record).second) tree.Add(record);
          break;
        case 1:
          held.erase(record);
          tree.Remove(record);
          break;
        default: {
          std::vector<int> free(K);
          for (int& f : free) f = draw(0, 5);
          const EligibleTree::Record after = draw(0, 3) == 0 ? EligibleTree::kBeforeAll : record;
          std::optional<EligibleTree::Record> expected;
          for (auto it = held.upper_bound(after); it != held.end() && !expected; ++it) {
            bool fits = true;
            for (int k = 0; k < K; ++k)
              fits = fits && (durations[it->second] == 0 || requirements[it->second][k] <= free[k]);
            if (fits) expected = *it;
          }
          EXPECT_EQ(tree.FindAfter(after, free.data()), expected);
        }
      }
    }
  }
}
