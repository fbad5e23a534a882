#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/EligibleTree.h"

namespace {

// The most levels a tree of n records kept balanced can have: the fewest
// records of a tree of h levels are those of h - 1 levels and h - 2 levels,
// plus its top.
int MostLevels(int n) {
  int levels = 0;
  for (int fewest = 1, fewestBelow = 0; fewest <= n; ++levels) {
    const int next = fewest + fewestBelow + 1;
    fewestBelow = fewest;
    fewest = next;
  }
  return levels;
}

}  // namespace

// The tree against a plain ordered set of its records on random runs of
// additions, removals (of records held or not) and searches from the start,
// from held records and from records not held, with values that tie, several
// resource types, requirements that differ and activities of duration 0.
// With one resource type a search also keeps to its way down: at most two
// nodes a level towards where it may start and two towards what it finds.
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
          const std::int64_t visitsBefore = tree.Visits();
          EXPECT_EQ(tree.FindAfter(after, free.data()), expected);
          if (K == 1) {
            EXPECT_LE(tree.Visits() - visitsBefore, 4 * MostLevels(static_cast<int>(held.size())));
          }
        }
      }
    }
  }
}

// Records that arrive in their order, the worst order for a search tree
// that is not kept balanced, and then leave in a mixed order: every record
// still lies within the levels of a balanced tree. Each record requires less
// than every record before it, so that with its requirement free the first
// record that fits is itself, and the search goes down to it through at most
// two nodes a level.
TEST(EligibleTree, EveryRecordLiesWithinTheLevelsOfABalancedTree) {
  const int real = 2000;
  const int n = real + 2;
  std::vector<std::vector<int>> successors(n, std::vector<int>{n - 1});
  successors[0].clear();
  successors[n - 1].clear();
  std::vector<std::vector<int>> requirements(n, std::vector<int>{0});
  for (int a = 1; a <= real; ++a) {
    successors[0].push_back(a);
    requirements[a][0] = n - a;
  }
  std::vector<int> durations(n, 1);
  durations[0] = durations[n - 1] = 0;
  const std::unique_ptr<CProject> project = MakeProject(durations, successors, {n}, requirements);
  EligibleTree tree(project.get());
  std::vector<int> held;
  for (int a = 1; a <= real; ++a) {
    tree.Add({0, a});
    held.push_back(a);
  }
  std::mt19937 random(1);
  std::shuffle(held.begin(), held.end(), random);
  for (int removed = 0; removed < real * 3 / 4; ++removed) {
    tree.Remove({0, held.back()});
    held.pop_back();
  }
  for (int a : held) {
    const std::int64_t visitsBefore = tree.Visits();
    EXPECT_EQ(tree.FindAfter(EligibleTree::kBeforeAll, &requirements[a][0]), EligibleTree::Record(0, a));
    EXPECT_LE(tree.Visits() - visitsBefore, 2 * MostLevels(static_cast<int>(held.size())) + 1) << a;
  }
}

// A removal gives the subtrees above it their minima back: once every
// record but the last that fits is removed, in a mixed order, a search goes
// straight down to it, and once that one is removed too, the top alone shows
// that none is left. Activities in runs of eight fit or do not.
TEST(EligibleTree, AfterRemovalsASearchGoesStraightToWhatFitsOrStopsAtTheTop) {
  const int n = 1002;
  std::vector<std::vector<int>> successors(n, std::vector<int>{n - 1});
  successors[0].clear();
  successors[n - 1].clear();
  std::vector<std::vector<int>> requirements(n, std::vector<int>{0});
  std::vector<int> fitting;
  for (int a = 1; a < n - 1; ++a) {
    successors[0].push_back(a);
    requirements[a][0] = 1 + a / 8 % 2;
    if (requirements[a][0] == 1 && a > 1) fitting.push_back(a);
  }
  std::vector<int> durations(n, 1);
  durations[0] = durations[n - 1] = 0;
  const std::unique_ptr<CProject> project = MakeProject(durations, successors, {2}, requirements);
  EligibleTree tree(project.get());
  for (int a = 1; a < n - 1; ++a) tree.Add({n - a, a});
  std::shuffle(fitting.begin(), fitting.end(), std::mt19937(1));
  for (int a : fitting) tree.Remove({n - a, a});

  const int one = 1;
  std::int64_t visitsBefore = tree.Visits();
  EXPECT_EQ(tree.FindAfter(EligibleTree::kBeforeAll, &one), EligibleTree::Record(n - 1, 1));
  EXPECT_LE(tree.Visits() - visitsBefore, 2 * MostLevels(n));
  tree.Remove({n - 1, 1});
  visitsBefore = tree.Visits();
  EXPECT_EQ(tree.FindAfter(EligibleTree::kBeforeAll, &one), std::nullopt);
  EXPECT_EQ(tree.Visits() - visitsBefore, 1);
  const int two = 2;
  EXPECT_EQ(tree.FindAfter(EligibleTree::kBeforeAll, &two), EligibleTree::Record(n - 1000, 1000));
}
