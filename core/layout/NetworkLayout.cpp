/*
 * Runs the layout phases in a fixed order, each on the result of the one before, and records
 * crossing counts and timings between them; the getters read the stored result.
 */
#include "core/layout/NetworkLayout.h"

#include "core/Project.h"
#include "platform/Clock.h"

void CNetworkLayout::LayoutNetwork(const CProject& project) {
  // Taken before loading, so the search's time limit also counts the phases that run before it.
  const long long start = platform::ElapsedMilliseconds();
  LoadNetwork(project);
  // A network with an unlevelled node (unreachable, or on a cycle) has no
  // drawing: the result stays empty.
  if (!AssignLevels()) {
    m_laidOut = LaidOutNetwork{};
    return;
  }
  PromoteLevels();
  InsertDummyNodes();
  BuildLevelStructures();
  // Cleared only once the level structures exist; the early return above does not touch it.
  m_empty = false;
  OrderLevelsByMeanPosition();
  const int L = m_laidOut.network.L;
  m_statistics.crossingsAfterOrdering = CountCrossings(0, L);
  const long long searchStart = platform::ElapsedMilliseconds();
  // Only the iteration count is kept; the search's start and best totals are dropped here.
  m_statistics.searchIterations = ReduceCrossingsBySearch(start).iterations;
  m_statistics.searchMilliseconds = platform::ElapsedMilliseconds() - searchStart;
  m_statistics.crossingsAfterSearch = CountCrossings(0, L);
  TransposeAllLevels();
  m_statistics.crossingsAfterTransposition = CountCrossings(0, L);
  AssignCoordinates();
  m_statistics.totalMilliseconds = platform::ElapsedMilliseconds() - start;
}

bool CNetworkLayout::IsEmpty() const { return m_empty; }
int CNetworkLayout::GetActivityCount() const { return m_laidOut.network.n; }
int CNetworkLayout::GetNodeCount() const { return m_laidOut.network.N; }
int CNetworkLayout::GetLastLevel() const { return m_laidOut.network.L; }
// node must lie in 0..N-1 of the last layout; the vectors are indexed unchecked.
int CNetworkLayout::GetLevel(int node) const { return m_laidOut.network.level[node]; }
int CNetworkLayout::GetPosition(int node) const { return m_order.position[node]; }
int CNetworkLayout::GetMaxPosition() const { return m_order.maxPosition; }
int CNetworkLayout::GetCoordinate(int node) const { return m_laidOut.coordinate[node]; }
int CNetworkLayout::GetMaxCoordinate() const { return m_laidOut.maxCoordinate; }
const std::vector<int>& CNetworkLayout::GetSuccessors(int node) const { return m_laidOut.network.successors[node]; }
const std::vector<int>& CNetworkLayout::GetPredecessors(int node) const { return m_laidOut.network.predecessors[node]; }
int CNetworkLayout::GetDummyCount() const { return m_laidOut.network.dummyCount; }
