#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/layout/NetworkLayout.h"

// Predecessor lists in the order the project model builds them: by the
// predecessor's number, then by its successor list.
inline std::vector<std::vector<int>> PredecessorsOf(const std::vector<std::vector<int>>& successors) {
  std::vector<std::vector<int>> predecessors(successors.size());
  for (std::size_t v = 0; v < successors.size(); ++v)
    for (int s : successors[v]) predecessors[s].push_back(static_cast<int>(v));
  return predecessors;
}

// A hand-made levelled network: nodes 0..n-1 activities (n-1 the dummy end),
// the rest dummy nodes; every arc but those into the dummy end spans one level.
inline LayeredNetwork MakeLayered(int n, std::vector<int> levels, std::vector<std::vector<int>> successors) {
  LayeredNetwork network;
  network.n = n;
  network.N = static_cast<int>(levels.size());
  network.L = levels[n - 1];
  network.dummyCount = network.N - n;
  network.level = std::move(levels);
  network.predecessors = PredecessorsOf(successors);
  network.successors = std::move(successors);
  return network;
}

// Crossings counted pair by pair over every level pair: arcs whose ends are in
// strictly opposite order on the two levels; arcs into the dummy end left out.
inline int BruteForceCrossings(const LayeredNetwork& network, const std::vector<int>& position) {
  struct Arc {
    int level, from, to;
  };
  std::vector<Arc> arcs;
  for (int v = 0; v < network.N; ++v)
    for (int s : network.successors[v])
      if (s != network.n - 1) arcs.push_back({network.level[v], position[v], position[s]});
  int crossings = 0;
  for (std::size_t i = 0; i < arcs.size(); ++i)
    for (std::size_t j = i + 1; j < arcs.size(); ++j)
      if (arcs[i].level == arcs[j].level && (arcs[i].from - arcs[j].from) * (arcs[i].to - arcs[j].to) < 0) ++crossings;
  return crossings;
}

// A random network with the project model's invariants and the sparseness of
// the benchmark sets: node j (1..n-2) has each of the eight real nodes before
// it as a predecessor with probability 1/4, or else the dummy start alone, and
// every node without a successor leads to the dummy end n-1.
inline std::vector<std::vector<int>> RandomLayoutNetwork(unsigned seed, int n) {
  std::mt19937 random(seed);
  std::vector<std::vector<int>> successors(n);
  for (int j = 1; j <= n - 2; ++j) {
    bool hasPredecessor = false;
    for (int i = std::max(1, j - 8); i < j; ++i) {
      if (random() % 4 == 0) {
        successors[i].push_back(j);
        hasPredecessor = true;
      }
    }
    if (!hasPredecessor) successors[0].push_back(j);
  }
  if (n == 2) successors[0].push_back(1);
  for (int i = 1; i <= n - 2; ++i)
    if (successors[i].empty()) successors[i].push_back(n - 1);
  return successors;
}

// A random network through the layout's first phases: levels, promotion,
// dummy chains and level structures.
inline CNetworkLayout RandomLevelled(unsigned seed, int n) {
  const std::vector<std::vector<int>> successors = RandomLayoutNetwork(seed, n);
  CNetworkLayout layout;
  layout.LoadNetwork(n, successors, PredecessorsOf(successors));
  EXPECT_TRUE(layout.AssignLevels());
  layout.PromoteLevels();
  layout.InsertDummyNodes();
  layout.BuildLevelStructures();
  return layout;
}
