// Ordering within levels: crossing counts between consecutive levels, the
// mean-position sorts and the adjacent exchanges (transposition).
#include <algorithm>
#include <limits>
#include <vector>

#include "core/Utilities.h"
#include "core/layout/NetworkLayout.h"
#include "platform/StableSort.h"

namespace {

// Counts the inversions of a sequence of minor positions 0..leaves-1 with an
// accumulator tree: each entry adds the entries already counted to its right.
long long CountInversions(const std::vector<long long>& minorPositions, int leaves, std::vector<int>& tree) {
  int first = 1;
  while (first < leaves) first *= 2;
  tree.assign(2 * first - 1, 0);
  long long total = 0;
  for (long long q : minorPositions) {
    int index = first - 1 + static_cast<int>(q);
    ++tree[index];
    while (index > 0) {
      if (index % 2 == 1) total += tree[index + 1];
      index = (index - 1) / 2;
      ++tree[index];
    }
  }
  return total;
}

}  // namespace

long long CNetworkLayout::CountCrossings(int a, int b) const {
  const auto& pos = m_order.position;
  long long total = 0;
  std::vector<long long>& keys = m_buffers.keys;
  for (int l = a; l < b; ++l) {
    const bool upperIsMajor = WidthOf(l) >= WidthOf(l + 1);
    const int major = upperIsMajor ? l : l + 1;
    const int minor = upperIsMajor ? l + 1 : l;
    const int bits = m_order.keyBits[minor];
    keys.clear();
    for (int v : m_order.members[major]) {
      if (upperIsMajor) {
        for (int s : m_laidOut.network.successors[v])
          if (!IsDummyEnd(s)) keys.push_back(static_cast<long long>(pos[v]) << bits | pos[s]);
      } else if (!IsDummyEnd(v)) {
        for (int p : m_laidOut.network.predecessors[v]) keys.push_back(static_cast<long long>(pos[v]) << bits | pos[p]);
      }
    }
    std::sort(keys.begin(), keys.end());
    for (long long& key : keys) key &= m_order.keyMasks[minor];
    total += CountInversions(keys, WidthOf(minor), m_buffers.tree);
  }
  return total;
}

long long CNetworkLayout::CountLocalCrossings(const std::vector<int>& nodes, int level, bool up) const {
  const auto& pos = m_order.position;
  const int other = up ? level - 1 : level + 1;
  if (other < 0 || other > m_laidOut.network.L) return 0;
  // Arcs as (node, neighbour) pairs.
  auto& arcs = m_buffers.arcs;
  arcs.clear();
  for (int v : nodes) {
    const auto& neighbours = up ? m_laidOut.network.predecessors[v] : m_laidOut.network.successors[v];
    for (int u : neighbours)
      if (up || !IsDummyEnd(u)) arcs.emplace_back(v, u);
  }
  // The positions of the other level that the arcs reach, ascending; a
  // position's index here is its compressed index.
  auto& reached = m_buffers.reached;
  reached.clear();
  for (const auto& arc : arcs) reached.push_back(pos[arc.second]);
  std::sort(reached.begin(), reached.end());
  reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
  const int r = static_cast<int>(reached.size());
  if (r <= 1) return 0;
  int minPos = WidthOf(level) - 1;
  for (int v : nodes) minPos = std::min(minPos, pos[v]);
  const int count = static_cast<int>(nodes.size());
  auto& keys = m_buffers.keys;
  keys.clear();
  if (count < r) {
    // The neighbours' level is major; the run's own positions are the minor side.
    const int bits = m_order.keyBits[level];
    for (const auto& arc : arcs) keys.push_back(static_cast<long long>(pos[arc.second]) << bits | pos[arc.first]);
    std::sort(keys.begin(), keys.end());
    for (long long& key : keys) key = (key & m_order.keyMasks[level]) - minPos;
    return CountInversions(keys, count, m_buffers.tree);
  }
  const int bits = m_order.keyBits[other];
  for (const auto& arc : arcs) keys.push_back(static_cast<long long>(pos[arc.first]) << bits | pos[arc.second]);
  std::sort(keys.begin(), keys.end());
  for (long long& key : keys)
    key = std::lower_bound(reached.begin(), reached.end(), key & m_order.keyMasks[other]) - reached.begin();
  return CountInversions(keys, r, m_buffers.tree);
}

double CNetworkLayout::GetPredecessorMeanPosition(int node) const {
  const auto& predecessors = m_laidOut.network.predecessors[node];
  if (predecessors.empty()) return 0.0;  // only the dummy start, which no sort visits
  // Positions summed over a level of more than 65 536 nodes pass the largest int.
  long long sum = 0;
  for (int p : predecessors) sum += m_order.position[p];
  return static_cast<double>(sum / static_cast<long long>(predecessors.size()));
}

double CNetworkLayout::GetSuccessorMeanPosition(int node) const {
  long long sum = 0;
  int count = 0;
  for (int s : m_laidOut.network.successors[node]) {
    if (IsDummyEnd(s)) continue;
    sum += m_order.position[s];
    ++count;
  }
  if (count == 0) return 0.5 * WidthOf(m_laidOut.network.level[node] + 1);
  return static_cast<double>(sum) / count;
}

double CNetworkLayout::GetCombinedMeanPosition(int node) const {
  const auto& successors = m_laidOut.network.successors[node];
  if (successors.size() == 1 && IsDummyEnd(successors[0])) return 2 * GetPredecessorMeanPosition(node);
  return static_cast<double>(static_cast<float>(GetSuccessorMeanPosition(node))) + GetPredecessorMeanPosition(node);
}

namespace {

// Gives the level's nodes positions 0.. in ascending order of their means.
void SortByMeans(std::vector<IntDoubleRecord>& records, std::vector<int>& position) {
  std::vector<IntDoubleRecord*> order(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) order[i] = &records[i];
  platform::StableSort(order, CompareSecondDouble);
  for (std::size_t i = 0; i < order.size(); ++i) position[order[i]->first] = static_cast<int>(i);
}

}  // namespace

void CNetworkLayout::SortLevelByMeanPosition(int level, bool byPredecessors) {
  std::vector<IntDoubleRecord> records;
  for (int v : m_order.members[level])
    records.push_back({v, byPredecessors ? GetPredecessorMeanPosition(v) : GetSuccessorMeanPosition(v)});
  SortByMeans(records, m_order.position);
}

void CNetworkLayout::SortLevelByCombinedMeanPosition(int level) {
  std::vector<IntDoubleRecord> records;
  for (int v : m_order.members[level]) records.push_back({v, GetCombinedMeanPosition(v)});
  SortByMeans(records, m_order.position);
}

void CNetworkLayout::OrderLevelsByMeanPosition() {
  const int L = m_laidOut.network.L;
  if (CountCrossings(1, L - 1) == 0) return;
  int f = 0;
  while (f < L && WidthOf(f) <= 1) ++f;
  const int widthF = WidthOf(f);
  std::vector<int> saved;
  for (int v : m_order.members[f]) saved.push_back(m_order.position[v]);
  // A first wide level beyond level 1 follows a level of one node: the
  // downward sweep gives all its nodes the same mean and so puts them back in
  // member-list order, and every later rotation would repeat the first.
  const int rotations = f >= 2 ? 1 : std::max(1, std::min(m_laidOut.network.n / 4, widthF));
  m_statistics.orderingRotations = rotations;
  long long best = std::numeric_limits<long long>::max();  // no sweep counted yet
  std::vector<int> bestPositions = m_order.position;
  for (int r = 0; r < rotations; ++r) {
    if (r > 0)
      for (int i = 0; i < widthF; ++i) m_order.position[m_order.members[f][i]] = saved[(r + i) % widthF];
    for (int l = 2; l <= L - 1; ++l)
      if (WidthOf(l) != 1) SortLevelByMeanPosition(l, true);
    int failures = 0;
    for (int sweep = 0; sweep < 10 && failures < 4; ++sweep) {
      if (sweep % 2 == 0) {
        for (int l = L - 1; l >= 1; --l)
          if (WidthOf(l) != 1) SortLevelByCombinedMeanPosition(l);
      } else {
        for (int l = 1; l <= L - 1; ++l)
          if (WidthOf(l) != 1) SortLevelByCombinedMeanPosition(l);
      }
      const long long crossings = CountCrossings(1, L - 1);
      if (crossings < best) {
        best = crossings;
        bestPositions = m_order.position;
        failures = 0;
      } else {
        ++failures;
      }
    }
  }
  m_order.position = bestPositions;
  TransposeAllLevels();
}

void CNetworkLayout::RebuildMembers(int level) {
  auto& members = m_order.members[level];
  std::vector<int> rebuilt(members.size());
  for (int v : members) rebuilt[m_order.position[v]] = v;
  members = std::move(rebuilt);
}

bool CNetworkLayout::TransposeLevel(int level) {
  const int w = WidthOf(level);
  if (w <= 1) return false;
  auto& members = m_order.members[level];
  RebuildMembers(level);
  bool improved = false;
  bool exchanged = false;
  std::vector<int> pair(2);
  for (int j = 0; j < w - 1; ++j) {
    // The member list is kept in position order from one step to the next:
    // the exchange of the step before, if it stayed, is written into it here,
    // so after the pass the list lags the last exchange.
    if (exchanged) std::swap(members[j - 1], members[j]);
    pair[0] = members[j];
    pair[1] = members[j + 1];
    const long long before = CountLocalCrossings(pair, level, true) + CountLocalCrossings(pair, level, false);
    SwapListedNodes(j, j + 1, level);
    const long long after = CountLocalCrossings(pair, level, true) + CountLocalCrossings(pair, level, false);
    // An exchange that leaves the count equal stays, so a node can travel
    // along the level; it is no improvement.
    exchanged = after <= before;
    if (!exchanged) SwapListedNodes(j, j + 1, level);
    if (after < before) improved = true;
  }
  return improved;
}

void CNetworkLayout::TransposeAllLevels() {
  const int L = m_laidOut.network.L;
  if (L < 2) return;
  bool improved = true;
  while (improved) {
    improved = false;
    for (int l = 1; l <= L - 1; ++l)
      if (TransposeLevel(l)) improved = true;
  }
}

void CNetworkLayout::SwapListedNodes(int j, int k, int level) {
  SwapNodes(m_order.members[level][j], m_order.members[level][k]);
}

void CNetworkLayout::SwapNodes(int a, int b) { std::swap(m_order.position[a], m_order.position[b]); }
