// Levels and dummy nodes: longest-path levels, promotion towards successors,
// dummy chains for long arcs and the per-level structures.
#include <algorithm>
#include <vector>

#include "core/Project.h"
#include "core/Utilities.h"
#include "core/layout/NetworkLayout.h"
#include "platform/StableSort.h"

void CNetworkLayout::LoadNetwork(const CProject& project) {
  const int n = project.GetNumberOfActivities();
  std::vector<std::vector<int>> successors(n), predecessors(n);
  for (int i = 0; i < n; ++i) {
    successors[i] = project.GetSuccessors(i);
    predecessors[i] = project.GetPredecessors(i);
  }
  LoadNetwork(n, successors, predecessors);
}

void CNetworkLayout::LoadNetwork(int n, const std::vector<std::vector<int>>& successors,
                                 const std::vector<std::vector<int>>& predecessors) {
  m_laidOut = LaidOutNetwork{};
  m_order = LevelOrder{};
  m_statistics = LayoutStatistics{};
  m_empty = true;
  m_laidOut.network.n = n;
  m_laidOut.network.N = n;
  m_laidOut.network.successors = successors;
  m_laidOut.network.predecessors = predecessors;
  m_laidOut.network.level.assign(n, -1);
}

// Each node is levelled once, when the last of its predecessors has a level,
// on an explicit stack: the network may be a chain of any length, and walking
// a successor again from each of its predecessors would be exponential on
// networks rich in diamonds.
bool CNetworkLayout::AssignLevels() {
  LayeredNetwork& net = m_laidOut.network;
  const int n = net.n;
  if (n < 2) return false;
  for (int v = 0; v < n; ++v) {
    for (int s : net.successors[v])
      if (s < 0 || s >= n) return false;
    for (int p : net.predecessors[v])
      if (p < 0 || p >= n) return false;
  }
  net.level.assign(n, -1);
  std::vector<int> unlevelledPredecessors(n);
  for (int v = 0; v < n; ++v) unlevelledPredecessors[v] = static_cast<int>(net.predecessors[v].size());
  net.level[0] = 0;
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int s : net.successors[v]) {
      if (s == 0 || --unlevelledPredecessors[s] != 0) continue;
      int level = -1;
      for (int p : net.predecessors[s]) level = std::max(level, net.level[p]);
      net.level[s] = level + 1;
      stack.push_back(s);
    }
  }
  // A node that is unreachable or on a cycle stays unlevelled; an arc into the
  // dummy start would point backwards; a node that does not lead to the dummy
  // end may lie at or beyond its level, which must be the last.
  net.L = net.level[n - 1];
  for (int v = 0; v < n; ++v) {
    if (net.level[v] < 0 || (v != n - 1 && net.level[v] >= net.L)) return false;
    for (int s : net.successors[v])
      if (net.level[s] <= net.level[v]) return false;
  }
  return true;
}

void CNetworkLayout::PromoteLevels() {
  LayeredNetwork& net = m_laidOut.network;
  std::vector<IntDoubleRecord> records(net.n);
  std::vector<IntDoubleRecord*> order(net.n);
  for (int v = 0; v < net.n; ++v) {
    records[v] = {v, static_cast<double>(net.level[v])};
    order[v] = &records[v];
  }
  platform::StableSort(order, CompareSecondDouble);
  for (int i = net.n - 1; i >= 0; --i) {
    const int v = order[i]->first;
    const int level = static_cast<int>(order[i]->second);
    if (level <= 1) break;  // the dummy start and level 1 never move
    const auto& successors = net.successors[v];
    if (successors.empty()) continue;
    int gap = 99999999;
    for (int s : successors) gap = std::min(gap, net.level[s] - level);
    if (gap <= 1) continue;
    if (successors.size() > net.predecessors[v].size()) net.level[v] += gap - 1;
  }
}

void CNetworkLayout::InsertDummyNodes() {
  LayeredNetwork& net = m_laidOut.network;
  const int n = net.n;
  const int end = n - 1;
  for (int v = 0; v < n; ++v) {
    for (std::size_t j = 0; j < net.successors[v].size(); ++j) {
      const int s = net.successors[v][j];
      const int span = net.level[s] - net.level[v] - 1;
      if (s == end || span <= 0) continue;
      int previous = v;
      for (int t = 0; t < span; ++t) {
        const int dummy = net.N++;
        net.level.push_back(net.level[v] + t + 1);
        net.predecessors.push_back({previous});
        net.successors.push_back({});
        if (previous == v)
          net.successors[v][j] = dummy;
        else
          net.successors[previous].push_back(dummy);
        previous = dummy;
      }
      net.successors[previous].push_back(s);
      auto& headPredecessors = net.predecessors[s];
      *std::find(headPredecessors.begin(), headPredecessors.end(), v) = previous;
    }
  }
  net.dummyCount = net.N - n;
}

void CNetworkLayout::BuildLevelStructures() {
  const LayeredNetwork& net = m_laidOut.network;
  LevelOrder& order = m_order;
  order = LevelOrder{};
  order.width.assign(net.L + 1, 0);
  order.position.assign(net.N, 0);
  for (int v = 0; v < net.N; ++v) {
    order.position[v] = order.width[net.level[v]]++;
    order.maxPosition = std::max(order.maxPosition, order.position[v]);
  }
  order.members.assign(net.L + 1, {});
  for (int l = 0; l <= net.L; ++l) order.members[l].assign(order.width[l], -1);
  for (int v = 0; v < net.N; ++v) order.members[net.level[v]][order.position[v]] = v;
  order.arcsPerLevel.assign(net.L, 0);
  for (int v = 0; v < net.N; ++v) {
    const int l = net.level[v];
    if (l == net.L) continue;
    for (int s : net.successors[v])
      if (!IsDummyEnd(s)) ++order.arcsPerLevel[l];
  }
  for (int arcs : order.arcsPerLevel) order.totalArcs += arcs;
  order.keyBits.assign(net.L + 1, 1);
  order.keyMasks.assign(net.L + 1, 1);
  for (int l = 0; l <= net.L; ++l) {
    int bits = 1;
    while ((1 << bits) < order.width[l]) ++bits;
    order.keyBits[l] = bits;
    order.keyMasks[l] = (1 << bits) - 1;
  }
}

void CNetworkLayout::SetLayeredNetwork(LayeredNetwork network) {
  m_laidOut = LaidOutNetwork{std::move(network), {}, 0};
  m_statistics = LayoutStatistics{};
  m_empty = false;
  BuildLevelStructures();
}

void CNetworkLayout::SetPositions(const std::vector<int>& positions) {
  m_order.position = positions;
  for (int l = 0; l <= m_laidOut.network.L; ++l) RebuildMembers(l);
}
