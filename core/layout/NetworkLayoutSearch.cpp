// The crossing-reduction search: a randomised, tabu-guided local search that
// moves nodes and blocks within one level at a time, scored by local counts.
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

  std::vector<int> nodeAt, saved, candidatePositions, run;
  while (timeLeft() && (m_iterationBudget < 0 || iteration <= m_iterationBudget)) {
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

      saved.assign(w, 0);
      nodeAt.assign(w, 0);
      for (int i = 0; i < w; ++i) {
        saved[i] = pos[members[i]];
        nodeAt[pos[members[i]]] = members[i];
      }
      long long bestScore = std::numeric_limits<long long>::max();
      long long bestLocal = std::numeric_limits<long long>::max();
      bool accepted = false;
      int acceptedT = 0, acceptedV = 0, acceptedDistance = 0;
      long long acceptedUp = 0, acceptedDown = 0;

      for (int v : members) {
        const int p = pos[v];
        if (p + size > w) continue;
        for (int t = 0; t < w; ++t) {
          if (t >= p && t <= p + size - 1) continue;
          const int distance = t < p ? p - t : t - p - size + 1;
          const int runFirst = t < p ? t : p;
          const int runLast = t < p ? p + size - 1 : t;
          run.assign(nodeAt.begin() + runFirst, nodeAt.begin() + runLast + 1);
          const long long upBefore = CountLocalCrossings(run, l, true);
          const long long downBefore = CountLocalCrossings(run, l, false);
          if (size > 1)
            MoveBlock(v, t, size);
          else
            MoveNode(v, t);
          const long long newUp = up - upBefore + CountLocalCrossings(run, l, true);
          const long long newDown = down - downBefore + CountLocalCrossings(run, l, false);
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
            candidatePositions.assign(w, 0);
            for (int i = 0; i < w; ++i) candidatePositions[i] = pos[members[i]];
          }
          for (int i = 0; i < w; ++i) pos[members[i]] = saved[i];
        }
      }

      if (accepted) {
        for (int i = 0; i < w; ++i) pos[members[i]] = candidatePositions[i];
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
