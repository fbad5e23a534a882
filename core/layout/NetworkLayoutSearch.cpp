// The crossing-reduction search: a randomised, tabu-guided local search that
// moves nodes and blocks within one level at a time, scored by the crossings
// that they change.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/layout/NetworkLayout.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

constexpr float kRandScale = 1.0f / 32767;
// A level draw is repeated while the level was chosen more recently than both
// neighbours; after this many repetitions the last draw stands, so weights that
// leave no other level a chance cannot hold the search.
constexpr int kMaxLevelRedraws = 1000000;

}  // namespace

void CNetworkLayout::MoveNode(int v, int t) {
  auto& pos = m_order.position;
  const int p = pos[v];
  for (int u : m_order.members[m_laidOut.network.level[v]]) {
    if (u == v) continue;
    if (t <= p && pos[u] >= t && pos[u] < p) ++pos[u];
    if (t > p && pos[u] > p && pos[u] <= t) --pos[u];
  }
  pos[v] = t;
}

void CNetworkLayout::MoveBlock(int v, int t, int size) {
  auto& pos = m_order.position;
  const int p = pos[v];
  const int e = p + size - 1;
  for (int u : m_order.members[m_laidOut.network.level[v]]) {
    const int q = pos[u];
    if (q >= p && q <= e)
      pos[u] = t <= p ? q - p + t : q - e + t;
    else if (t <= p && q >= t && q < p)
      pos[u] = q + size;
    else if (t > p && q > e && q <= t)
      pos[u] = q - size;
  }
}

std::vector<float> CNetworkLayout::ComputeLevelWeights() const {
  const int L = m_laidOut.network.L;
  const auto& arcs = m_order.arcsPerLevel;
  std::vector<float> cumulative(L, 0.0f);
  const float weightSum = static_cast<float>(2 * m_order.totalArcs - arcs[0] - arcs[L - 1]);
  for (int l = 1; l < L; ++l) cumulative[l] = cumulative[l - 1] + (arcs[l - 1] + arcs[l]) / weightSum;
  return cumulative;
}

int CNetworkLayout::DrawSearchLevel(const std::vector<float>& cumulativeWeights,
                                    const std::vector<int>& lastChosen) const {
  const int L = m_laidOut.network.L;
  const auto draw = [&] {
    const float f = static_cast<float>(platform::Rand()) * kRandScale;
    int l = 1;
    while (l < L - 1 && !(cumulativeWeights[l] > f)) ++l;
    return l;
  };
  int l = draw();
  for (int redraw = 0;
       redraw < kMaxLevelRedraws && lastChosen[l - 1] < lastChosen[l] && lastChosen[l + 1] < lastChosen[l]; ++redraw)
    l = draw();
  return l;
}

namespace {

// The neighbour positions of the nodes of one level towards the level before
// (up) or after, arcs into the dummy end left out, each node's sorted: those
// of the node at position q are values[start[q]] .. values[start[q + 1] - 1].
struct SortedNeighbours {
  std::vector<int> start;
  std::vector<int> values;
};

void SortNeighbourPositions(const LayeredNetwork& network, const std::vector<int>& position,
                            const std::vector<int>& nodeAt, bool up, SortedNeighbours& neighbours) {
  neighbours.start.assign(1, 0);
  neighbours.values.clear();
  for (int v : nodeAt) {
    for (int u : up ? network.predecessors[v] : network.successors[v])
      if (up || u != network.n - 1) neighbours.values.push_back(position[u]);
    std::sort(neighbours.values.begin() + neighbours.start.back(), neighbours.values.end());
    neighbours.start.push_back(static_cast<int>(neighbours.values.size()));
  }
}

// How many more of the level pair's crossings a block makes with one other
// node of its level when it lies before that node than when it lies after it:
// an arc of the block crosses an arc of a node after it when the block's
// neighbour has the larger position, and one of a node before it when the
// smaller; arcs that share a neighbour never cross. `block` holds the block's
// neighbour positions, sorted, [other, otherEnd) the node's.
long long CrossingChange(const std::vector<int>& block, const int* other, const int* otherEnd) {
  long long change = 0;
  for (; other != otherEnd; ++other) {
    const auto smaller = std::lower_bound(block.begin(), block.end(), *other) - block.begin();
    const auto larger = block.end() - std::upper_bound(block.begin(), block.end(), *other);
    change += larger - smaller;
  }
  return change;
}

// change[t]: by how much moving the block of `size` nodes at positions
// p..p + size - 1 to target t, as MoveBlock does, changes the crossings
// towards the side of `neighbours`. Only the pairs of a block node and a node
// it passes change order, so each target adds the passed node's change to
// that of the target next to the block. `block` is working storage.
void ScoreMoves(int p, int size, const SortedNeighbours& neighbours, std::vector<int>& block,
                std::vector<long long>& change) {
  const int w = static_cast<int>(neighbours.start.size()) - 1;
  const int e = p + size - 1;
  block.assign(neighbours.values.begin() + neighbours.start[p], neighbours.values.begin() + neighbours.start[e + 1]);
  std::sort(block.begin(), block.end());
  change.assign(w, 0);
  const auto passing = [&](int q) {
    return CrossingChange(block, neighbours.values.data() + neighbours.start[q],
                          neighbours.values.data() + neighbours.start[q + 1]);
  };
  for (int t = p - 1; t >= 0; --t) change[t] = change[t + 1] + passing(t);
  for (int t = e + 1; t < w; ++t) change[t] = change[t - 1] - passing(t);
}

}  // namespace

CNetworkLayout::SearchResult CNetworkLayout::ReduceCrossingsBySearch(long long layoutStartMilliseconds) {
  const int L = m_laidOut.network.L;
  const int N = m_laidOut.network.N;
  auto& pos = m_order.position;
  platform::SeedRand(0);
  std::vector<long long> pairCrossings(L);
  long long total = 0;
  for (int l = 0; l < L; ++l) total += pairCrossings[l] = CountCrossings(l, l + 1);
  SearchResult result;
  result.startTotal = result.bestTotal = total;
  if (total == 0) return result;

  const std::vector<float> cumulative = ComputeLevelWeights();
  std::vector<int> lastChosen(L + 1, 0), chosenCount(L + 1, 0), failureCount(L + 1, 0), tenure(L + 1);
  std::vector<std::vector<int>> tabu(L + 1);
  for (int l = 0; l <= L; ++l) {
    tabu[l].assign(WidthOf(l), 0);
    tenure[l] = static_cast<int>(std::floor(std::sqrt(static_cast<double>(WidthOf(l)))));
  }
  long long bestTotal = total;
  std::vector<int> bestPositions = pos;
  std::vector<int> visits(N, 1);
  int stagnation = 0;
  int iteration = 1;

  const auto timeLeft = [&] {
    const long long elapsed = platform::ElapsedMilliseconds() - layoutStartMilliseconds;
    const float limit = static_cast<float>(kSearchTimeLimitMilliseconds) * 0.001f;
    return static_cast<float>(elapsed) * 0.001f < limit;
  };

  std::vector<int> nodeAt, block;
  SortedNeighbours upward, downward;
  std::vector<long long> upChange, downChange;
  bool cutShort = false;
  while (!cutShort && timeLeft() && (m_iterationBudget < 0 || iteration <= m_iterationBudget)) {
    const int l = DrawSearchLevel(cumulative, lastChosen);

    lastChosen[l] = iteration;
    ++chosenCount[l];
    const int w = WidthOf(l);
    // These three values serve the whole iteration, also after the periodic
    // recount: the total stays exact, only the stored pair counts drift.
    const long long up = pairCrossings[l - 1];
    const long long down = pairCrossings[l];
    const long long oldLocal = up + down;
    if (w > 1 && oldLocal != 0) {
      if (iteration % L == 1) {
        TransposeAllLevels();
        total = 0;
        for (int k = 0; k < L; ++k) total += pairCrossings[k] = CountCrossings(k, k + 1);
        if (total < bestTotal) {
          bestTotal = total;
          bestPositions = pos;
        }
      }

      const auto& members = m_order.members[l];
      const bool perVisit = failureCount[l] % w == 0;
      int size = 1;
      if (!perVisit && stagnation >= m_laidOut.network.n) {
        stagnation = 0;
        const long long product = static_cast<long long>(platform::Rand()) * (w / 2);
        size = static_cast<int>(static_cast<float>(product) * kRandScale + 1.0f);
      }

      nodeAt.assign(w, 0);
      for (int v : members) nodeAt[pos[v]] = v;
      SortNeighbourPositions(m_laidOut.network, pos, nodeAt, true, upward);
      SortNeighbourPositions(m_laidOut.network, pos, nodeAt, false, downward);
      long long bestScore = std::numeric_limits<long long>::max();
      long long bestLocal = std::numeric_limits<long long>::max();
      bool accepted = false;
      int acceptedT = 0, acceptedV = 0, acceptedDistance = 0;
      long long acceptedUp = 0, acceptedDown = 0;

      // Every move of v's block to target t, scored by the crossings it
      // changes between the block and the nodes it passes, which are all that
      // change in the two level pairs. The clock is read before each node's
      // moves, so a wide level cannot hold the search long past its limit;
      // an iteration that the limit cuts short makes no move and is not
      // counted, and every node takes its best position as at the limit.
      for (int v : members) {
        if (!timeLeft()) {
          cutShort = true;
          break;
        }
        const int p = pos[v];
        if (p + size > w) continue;
        ScoreMoves(p, size, upward, block, upChange);
        ScoreMoves(p, size, downward, block, downChange);
        for (int t = 0; t < w; ++t) {
          if (t >= p && t <= p + size - 1) continue;
          const int distance = t < p ? p - t : t - p - size + 1;
          const long long newUp = up + upChange[t];
          const long long newDown = down + downChange[t];
          const long long newLocal = newUp + newDown;
          const bool improving = total - oldLocal + newLocal < bestTotal && newLocal < bestLocal;
          if (improving) bestLocal = newLocal;
          const long long score = perVisit ? newLocal / visits[v] : newLocal;
          const bool allowed = tabu[l][t] < chosenCount[l];
          if (improving || (score < bestScore && allowed) ||
              (score == bestScore && distance > acceptedDistance && allowed)) {
            accepted = true;
            acceptedT = t;
            acceptedV = v;
            acceptedUp = newUp;
            acceptedDown = newDown;
            acceptedDistance = distance;
            bestScore = newLocal;
          }
        }
      }
      if (cutShort) break;

      if (accepted) {
        if (size > 1)
          MoveBlock(acceptedV, acceptedT, size);
        else
          MoveNode(acceptedV, acceptedT);
        total += bestScore - oldLocal;
        pairCrossings[l - 1] = acceptedUp;
        pairCrossings[l] = acceptedDown;
      }
      if (total < bestTotal) {
        bestTotal = total;
        bestPositions = pos;
        stagnation = 0;
      } else {
        ++stagnation;
        ++failureCount[l];
      }
      if (accepted) {
        tabu[l][acceptedT] = tenure[l] + chosenCount[l];
        ++visits[acceptedV];
      }
    }
    ++iteration;
  }
  pos = bestPositions;
  result.iterations = iteration - 1;
  result.bestTotal = bestTotal;
  return result;
}
