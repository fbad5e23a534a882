#include "core/layout/NetworkLayout.h"

#include "core/Project.h"
#include "platform/Clock.h"

void CNetworkLayout::LayoutNetwork(const CProject& project) {
  const long long start = platform::ElapsedMilliseconds();
  LoadNetwork(project);
  // A network with an unlevelled node (unreachable, or on a cycle) has no
  // drawing: the result stays empty.
  if (!AssignLevels()) {
    m_network = LayeredNetwork{};
    return;
  }
  PromoteLevels();
  InsertDummyNodes();
  BuildLevelStructures();
  m_empty = false;
  OrderLevelsByMeanPosition();
  const int L = m_network.L;
  m_statistics.crossingsAfterOrdering = CountCrossings(0, L);
  const long long searchStart = platform::ElapsedMilliseconds();
  m_statistics.searchIterations = ReduceCrossingsBySearch(start).iterations;
  m_statistics.searchMilliseconds = platform::ElapsedMilliseconds() - searchStart;
  m_statistics.crossingsAfterSearch = CountCrossings(0, L);
  TransposeAllLevels();
  m_statistics.crossingsAfterTransposition = CountCrossings(0, L);
  AssignCoordinates();
  m_statistics.totalMilliseconds = platform::ElapsedMilliseconds() - start;
}

bool CNetworkLayout::IsEmpty() const { return m_empty; }
int CNetworkLayout::GetActivityCount() const { return m_network.n; }
int CNetworkLayout::GetNodeCount() const { return m_network.N; }
int CNetworkLayout::GetLastLevel() const { return m_network.L; }
int CNetworkLayout::GetLevel(int node) const { return m_network.level[node]; }
int CNetworkLayout::GetPosition(int node) const { return m_order.position[node]; }
int CNetworkLayout::GetMaxPosition() const { return m_order.maxPosition; }
const std::vector<int>& CNetworkLayout::GetSuccessors(int node) const { return m_network.successors[node]; }
const std::vector<int>& CNetworkLayout::GetPredecessors(int node) const { return m_network.predecessors[node]; }
int CNetworkLayout::GetDummyCount() const { return m_network.dummyCount; }
