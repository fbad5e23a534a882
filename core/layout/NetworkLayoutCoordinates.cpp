// Coordinates: inner segments are untangled, then four vertical alignments
// into blocks are compacted and combined into one coordinate per node.
#include <algorithm>
#include <array>
#include <vector>

#include "core/Utilities.h"
#include "core/layout/NetworkLayout.h"
#include "platform/StableSort.h"

namespace {

// The separation between neighbours of one level in every compaction.
constexpr int kSeparation = 1;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void CNetworkLayout::AssignCoordinates() {
  const int N = m_laidOut.network.N;
  const int L = m_laidOut.network.L;
  std::vector<int>& coordinate = m_laidOut.coordinate;
  // One node per level: every position is 0, and so is every coordinate.
  if (m_order.maxPosition == 0) {
    coordinate = m_order.position;
    m_laidOut.maxCoordinate = 0;
    return;
  }
  if (m_laidOut.network.dummyCount > 0) UntangleInnerSegments();
  const Medians medians = ComputeMedians();
  const ConflictMarks marks = MarkTypeOneConflicts();
  for (int l = 0; l <= L; ++l) RebuildMembers(l);

  std::array<std::vector<int>, 4> x;
  for (int r = 0; r < 4; ++r) {
    const bool topDown = r < 2;
    const bool left = r % 2 == 0;
    const Alignment alignment =
        AlignVertically(topDown ? medians.upper : medians.lower, topDown ? marks.upper : marks.lower, left, topDown);
    Compaction compaction{std::vector<int>(N, kUndefined), std::vector<int>(N), std::vector<int>(N, kInfinity)};
    for (int v = 0; v < N; ++v) compaction.sink[v] = v;
    for (int v = 0; v < N; ++v)
      if (alignment.root[v] == v) PlaceBlock(v, compaction, alignment, left);
    for (int v = 0; v < N; ++v) {
      if (alignment.root[v] != v) continue;
      const int shift = compaction.shift[compaction.sink[v]];
      if (shift < kInfinity) compaction.x[v] += left ? shift : -shift;
    }
    x[r].resize(N);
    for (int v = 0; v < N; ++v) x[r][v] = compaction.x[alignment.root[v]];
  }
  coordinate = CombineCandidates(std::move(x));
  // Inner segments that the untangling could not uncross make blocks that
  // overlap in a candidate layout; each node then keeps at least the combined
  // separation (2, twice one unit) from the one before it in its level, so no
  // two boxes meet and the order stays the one whose crossings were counted.
  for (int l = 0; l <= L; ++l) {
    const auto& members = m_order.members[l];
    for (std::size_t i = 1; i < members.size(); ++i)
      coordinate[members[i]] = std::max(coordinate[members[i]], coordinate[members[i - 1]] + 2 * kSeparation);
  }
  const int smallest = *std::min_element(coordinate.begin(), coordinate.end());
  const int largest = *std::max_element(coordinate.begin(), coordinate.end());
  for (int& value : coordinate) value -= smallest;
  m_laidOut.maxCoordinate = largest - smallest;
}

std::vector<int> CNetworkLayout::CombineCandidates(std::array<std::vector<int>, 4> x) const {
  const int N = m_laidOut.network.N;
  std::array<int, 4> minimum{}, maximum{};
  for (int r = 0; r < 4; ++r) {
    minimum[r] = kInfinity;
    maximum[r] = 0;
    for (int l = 0; l < m_laidOut.network.L; ++l) {
      minimum[r] = std::min(minimum[r], x[r][m_order.members[l].front()]);
      maximum[r] = std::max(maximum[r], x[r][m_order.members[l].back()]);
    }
  }
  int narrowest = 0;
  for (int r = 1; r < 4; ++r)
    if (maximum[r] - minimum[r] < maximum[narrowest] - minimum[narrowest]) narrowest = r;
  const int smallestWidth = maximum[narrowest] - minimum[narrowest];
  // Layouts 0 and 2 were compacted to the left and align their minimum, 1 and
  // 3 to the right and align their maximum; a layout of the smallest width
  // stays where it is.
  for (int r = 0; r < 4; ++r) {
    if (maximum[r] - minimum[r] == smallestWidth) continue;
    const int shift = r % 2 == 0 ? minimum[narrowest] - minimum[r] : maximum[narrowest] - maximum[r];
    for (int& value : x[r]) value += shift;
  }
  // Twice the mean of the two middle candidates: an integer.
  std::vector<int> combined(N);
  for (int v = 0; v < N; ++v) {
    std::array<int, 4> candidates{x[0][v], x[1][v], x[2][v], x[3][v]};
    platform::StableSort(candidates.data(), candidates.size(), sizeof(int), CompareInts);
    combined[v] = candidates[1] + candidates[2];
  }
  return combined;
}

void CNetworkLayout::UntangleInnerSegments() {
  const int L = m_laidOut.network.L;
  if (L < 3) return;
  const auto& pos = m_order.position;
  for (int l = 1; l <= L - 1; ++l) RebuildMembers(l);
  const auto isInnerStart = [&](int v) { return IsDummy(v) && IsDummy(m_laidOut.network.successors[v][0]); };

  bool down = true;
  bool changed = false;
  int l = 1;
  for (int scan = 0; scan <= 4 * L; ++scan) {
    const int scanned = down ? l : l - 1;
    const auto& members = m_order.members[scanned];
    const int w = WidthOf(scanned);
    for (int i = 0; i < w; ++i) {
      const int a = members[i];
      if (!isInnerStart(a)) continue;
      const int successorA = m_laidOut.network.successors[a][0];
      const int posA = pos[a];
      const int posSuccessorA = pos[successorA];
      for (int k = i + 1; k < w; ++k) {
        const int b = members[k];
        if (!isInnerStart(b)) continue;
        const int successorB = m_laidOut.network.successors[b][0];
        const bool cross =
            (posA < pos[b] && posSuccessorA > pos[successorB]) || (posA > pos[b] && posSuccessorA < pos[successorB]);
        if (!cross) continue;
        if (down ? TrySwapDummyChains(successorA, successorB, l + 1, true) : TrySwapDummyChains(a, b, l - 1, false))
          changed = true;
      }
    }
    l += down ? 1 : -1;
    if ((l == 0 || l >= L - 1) && !changed) return;
    if (l == L - 1 || l == 0) {
      down = !down;
      changed = false;
    }
  }
}

bool CNetworkLayout::TrySwapDummyChains(int a, int b, int level, bool down) {
  auto& pos = m_order.position;
  while (true) {
    if (pos[a] > pos[b]) std::swap(a, b);
    auto& members = m_order.members[level];
    const std::vector<int> block(members.begin() + pos[a], members.begin() + pos[b] + 1);
    const auto localCount = [&] {
      return CountLocalCrossings(block, level, true) + CountLocalCrossings(block, level, false);
    };
    const long long before = localCount();
    SwapNodes(a, b);
    if (localCount() > before) {
      SwapNodes(a, b);
      return false;
    }
    members[pos[a]] = a;
    members[pos[b]] = b;
    level += down ? 1 : -1;
    a = down ? m_laidOut.network.successors[a][0] : m_laidOut.network.predecessors[a][0];
    b = down ? m_laidOut.network.successors[b][0] : m_laidOut.network.predecessors[b][0];
    if (!IsDummy(a) || !IsDummy(b)) return true;
  }
}

CNetworkLayout::Medians CNetworkLayout::ComputeMedians() const {
  const int N = m_laidOut.network.N;
  const auto& pos = m_order.position;
  Medians medians{std::vector<std::vector<int>>(N), std::vector<std::vector<int>>(N)};
  std::vector<std::array<int, 2>> records;
  std::vector<const int*> order;
  const auto median = [&](const std::vector<int>& neighbours, bool skipDummyEnd) {
    records.clear();
    for (int u : neighbours)
      if (!skipDummyEnd || !IsDummyEnd(u)) records.push_back({u, pos[u]});
    order.clear();
    for (const auto& record : records) order.push_back(record.data());
    platform::StableSort(order, CompareSecondAscending);
    const int d = static_cast<int>(order.size());
    std::vector<int> result;
    if (d % 2 == 1) result.push_back(order[d / 2][0]);
    if (d > 0 && d % 2 == 0) result = {order[d / 2 - 1][0], order[d / 2][0]};
    return result;
  };
  for (int v = 0; v < N; ++v) {
    medians.upper[v] = median(m_laidOut.network.predecessors[v], false);
    medians.lower[v] = median(m_laidOut.network.successors[v], true);
  }
  return medians;
}

CNetworkLayout::ConflictMarks CNetworkLayout::MarkTypeOneConflicts() {
  const int N = m_laidOut.network.N;
  const int L = m_laidOut.network.L;
  const auto& pos = m_order.position;
  ConflictMarks marks{std::vector<std::vector<int>>(N), std::vector<std::vector<int>>(N)};
  for (int l = 1; l <= L - 1; ++l) RebuildMembers(l);
  for (int l = 2; l <= L - 1; ++l) {
    const auto& members = m_order.members[l];
    const int w = WidthOf(l);
    int k0 = -1;
    int next = 0;
    for (int idx = 0; idx < w; ++idx) {
      const int v = members[idx];
      const bool endsInnerSegment = IsDummy(v) && IsDummy(m_laidOut.network.predecessors[v][0]);
      if (idx != w - 1 && !endsInnerSegment) continue;
      const int k1 = endsInnerSegment ? pos[m_laidOut.network.predecessors[v][0]] : WidthOf(l - 1) - 1;
      for (int i = next; i <= idx; ++i) {
        const int m = members[i];
        for (int p : m_laidOut.network.predecessors[m]) {
          if (pos[p] >= k0 && pos[p] <= k1) continue;
          marks.upper[m].push_back(p);
          marks.lower[p].push_back(m);
        }
      }
      next = idx + 1;
      k0 = k1;
    }
  }
  return marks;
}

CNetworkLayout::Alignment CNetworkLayout::AlignVertically(const std::vector<std::vector<int>>& medians,
                                                          const std::vector<std::vector<int>>& marks, bool leftToRight,
                                                          bool topDown) const {
  const int N = m_laidOut.network.N;
  const int L = m_laidOut.network.L;
  const auto& pos = m_order.position;
  Alignment alignment{std::vector<int>(N), std::vector<int>(N)};
  auto& root = alignment.root;
  auto& align = alignment.align;
  for (int v = 0; v < N; ++v) root[v] = align[v] = v;
  const int firstLevel = topDown ? 1 : L;
  const int lastLevel = topDown ? L - 1 : 1;
  const int step = topDown ? 1 : -1;
  for (int l = firstLevel; topDown ? l <= lastLevel : l >= lastLevel; l += step) {
    const auto& members = m_order.members[l];
    const int w = static_cast<int>(members.size());
    int r = leftToRight ? -1 : m_order.maxPosition + 1;
    for (int i = 0; i < w; ++i) {
      const int v = members[leftToRight ? i : w - 1 - i];
      std::vector<int> tried = medians[v];
      if (!leftToRight) std::reverse(tried.begin(), tried.end());
      for (int u : tried) {
        if (align[v] != v || Contains(marks[v], u)) continue;
        if (leftToRight ? pos[u] <= r : pos[u] >= r) continue;
        align[u] = v;
        root[v] = root[u];
        align[v] = root[v];
        r = pos[u];
      }
    }
  }
  return alignment;
}

void CNetworkLayout::PlaceBlock(int v, Compaction& compaction, const Alignment& alignment, bool left) const {
  auto& x = compaction.x;
  auto& sink = compaction.sink;
  auto& shift = compaction.shift;
  if (x[v] != kUndefined) return;
  // A block is placed after the block beside each of its members, which may
  // wait for the block beside it in turn: the chain can be as long as a level
  // is wide, so the blocks still waiting are kept on a stack of their own
  // rather than on the call stack. A frame is a block's root and the member
  // whose neighbour is placed next; `waits` says that the neighbour's block
  // was pushed above it and is placed once the frame is on top again.
  struct Frame {
    int root;
    int member;
    bool waits;
  };
  std::vector<Frame> stack{{v, v, false}};
  x[v] = 0;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const int b = frame.root;
    const int w = frame.member;
    const int p = m_order.position[w];
    const auto& members = m_order.members[m_laidOut.network.level[w]];
    const int neighbourPosition = left ? p - 1 : p + 1;
    if (neighbourPosition >= 0 && neighbourPosition < static_cast<int>(members.size())) {
      const int u = alignment.root[members[neighbourPosition]];
      if (!frame.waits && x[u] == kUndefined) {
        frame.waits = true;
        x[u] = 0;
        stack.push_back({u, u, false});  // invalidates `frame`
        continue;
      }
      frame.waits = false;
      if (sink[b] == b) sink[b] = sink[u];
      if (sink[b] != sink[u])
        shift[sink[u]] = std::min(shift[sink[u]], left ? x[b] - x[u] - kSeparation : x[u] - x[b] - kSeparation);
      else
        x[b] = left ? std::max(x[b], x[u] + kSeparation) : std::min(x[b], x[u] - kSeparation);
    }
    frame.member = alignment.align[w];
    if (frame.member == b) stack.pop_back();
  }
}
