#pragma once

#include <array>
#include <limits>
#include <utility>
#include <vector>

class CProject;

// The network read by the layout: node 0 the dummy start, n-1 the dummy end,
// nodes n..N-1 dummy nodes that stand for the inner points of long arcs.
// Successor and predecessor lists keep the project's order; a long arc is
// rewired through its chain of dummies in place.
struct LayeredNetwork {
  int n = 0;               // activities
  int N = 0;               // nodes: activities and dummies
  int L = 0;               // level of the dummy end, the last level
  int dummyCount = 0;      // N - n
  std::vector<int> level;  // per node; -1 while unlevelled
  std::vector<std::vector<int>> successors;
  std::vector<std::vector<int>> predecessors;
};

// The order of the nodes within their levels. The position array is the
// authority; a member list is in position order only where a phase rebuilds it
// from the positions.
struct LevelOrder {
  std::vector<int> position;              // per node
  int maxPosition = 0;                    // largest position
  std::vector<int> width;                 // per level: number of nodes
  std::vector<std::vector<int>> members;  // per level: its nodes
  std::vector<int> arcsPerLevel;          // per level l < L: arcs to l+1, arcs into the dummy end left out
  int totalArcs = 0;
  std::vector<int> keyBits;   // per level: bits of a position, at least 1
  std::vector<int> keyMasks;  // per level: (1 << keyBits) - 1
};

// The result of a layout as the network view draws it: the levelled network
// with its dummy chains, and per node a vertical coordinate in half units,
// 0..maxCoordinate, that keeps the order of the nodes within their levels.
struct LaidOutNetwork {
  LayeredNetwork network;
  std::vector<int> coordinate;
  int maxCoordinate = 0;
};

// What one layout measured, for the benchmark and the tests. Crossing counts
// are 64-bit: two levels with m arcs between them can cross m (m - 1) / 2 times.
struct LayoutStatistics {
  long long crossingsAfterOrdering = 0;       // after the mean-position ordering
  long long crossingsAfterSearch = 0;         // after the crossing-reduction search
  long long crossingsAfterTransposition = 0;  // after the final transposition, before the coordinates
  int orderingRotations = 0;                  // starting orders of the mean-position ordering
  int searchIterations = 0;
  long long searchMilliseconds = 0;
  long long totalMilliseconds = 0;
};

// The layered drawing of a project network: levels by longest path, promotion
// towards successors, dummy chains for long arcs, ordering within levels by
// mean positions, adjacent exchanges and a time-bounded tabu search, and
// coordinates by four vertical alignments. It reads the project and never
// changes it. The phase operations are public so that each phase can be run on
// a hand-made result of the one before.
class CNetworkLayout {
 public:
  // Time the search may run, counted from the start of the whole layout.
  static constexpr long long kSearchTimeLimitMilliseconds = 500;

  // Lays out the project's network: levels, promotion, dummy nodes, level
  // structures, mean-position ordering, the crossing-reduction search (0.5 s
  // from the layout start, plus the optional iteration budget), the final
  // transposition and coordinate assignment.
  void LayoutNetwork(const CProject& project);

  // Stops the search after this many iterations as well as at the time limit,
  // so a run is exactly reproducible; a negative budget means none.
  void SetSearchIterationBudget(int iterations) { m_iterationBudget = iterations; }

  bool IsEmpty() const;          // true before any layout, or when a node was left unlevelled
  int GetActivityCount() const;  // n of the project laid out
  int GetNodeCount() const;      // N = n + dummies
  int GetLastLevel() const;      // L (level of the dummy end)
  int GetLevel(int node) const;
  int GetPosition(int node) const;  // within the node's level
  int GetMaxPosition() const;
  int GetCoordinate(int node) const;  // after the coordinate assignment: the final coordinate (>= 0)
  int GetMaxCoordinate() const;
  const std::vector<int>& GetSuccessors(int node) const;  // rewired through dummy chains
  const std::vector<int>& GetPredecessors(int node) const;
  int GetDummyCount() const;
  const LayoutStatistics& GetStatistics() const { return m_statistics; }

  const LayeredNetwork& GetNetwork() const { return m_laidOut.network; }
  const LaidOutNetwork& GetLaidOutNetwork() const { return m_laidOut; }
  const LevelOrder& GetLevelOrder() const { return m_order; }

  // Levels and dummy nodes.
  // Copies the network (n activities, successor and predecessor lists in the
  // project's order) and clears every later result.
  void LoadNetwork(const CProject& project);
  void LoadNetwork(int n, const std::vector<std::vector<int>>& successors,
                   const std::vector<std::vector<int>>& predecessors);
  // Longest-path levels from the dummy start; false when a node is left unlevelled.
  bool AssignLevels();
  void PromoteLevels();
  void InsertDummyNodes();
  void BuildLevelStructures();
  // Takes a levelled network with dummies already in place (every arc but
  // those into the dummy end spans one level), then builds the level structures.
  void SetLayeredNetwork(LayeredNetwork network);
  void SetPositions(const std::vector<int>& positions);

  // Ordering, transposition and crossing counts.
  // Crossings between the level pairs (l, l+1), l = a..b-1.
  long long CountCrossings(int a, int b) const;
  // Crossings among the arcs of the nodes towards the level before (up) or
  // after; the nodes occupy consecutive positions of their level.
  long long CountLocalCrossings(const std::vector<int>& nodes, int level, bool up) const;
  double GetPredecessorMeanPosition(int node) const;
  double GetSuccessorMeanPosition(int node) const;
  double GetCombinedMeanPosition(int node) const;
  void SortLevelByMeanPosition(int level, bool byPredecessors);
  void SortLevelByCombinedMeanPosition(int level);
  void OrderLevelsByMeanPosition();
  bool TransposeLevel(int level);
  void TransposeAllLevels();
  void SwapListedNodes(int j, int k, int level);
  void SwapNodes(int a, int b);
  void RebuildMembers(int level);  // member p = the node at position p

  // Crossing-reduction search, until the time limit after the layout start or
  // the iteration budget.
  struct SearchResult {
    int iterations = 0;
    long long startTotal = 0;  // crossings when the search began
    long long bestTotal = 0;   // the lowest total it recorded, whose positions it restores
  };
  SearchResult ReduceCrossingsBySearch(long long layoutStartMilliseconds);
  // Entry l (1..L-1): the share of levels 1..l in the arcs that touch a level;
  // entry 0 is 0.
  std::vector<float> ComputeLevelWeights() const;
  // Draws a level in 1..L-1 by the weights, again while the level was chosen
  // (lastChosen, 0 for never) more recently than both neighbours.
  int DrawSearchLevel(const std::vector<float>& cumulativeWeights, const std::vector<int>& lastChosen) const;
  void MoveNode(int v, int t);
  void MoveBlock(int v, int t, int size);

  // Coordinate assignment.
  struct Medians {
    std::vector<std::vector<int>> upper;  // per node: none, one or two predecessors
    std::vector<std::vector<int>> lower;  // per node: the same over successors, the dummy end left out
  };
  struct ConflictMarks {
    std::vector<std::vector<int>> upper;  // per lower node: marked neighbours in the level before
    std::vector<std::vector<int>> lower;  // per upper node: marked neighbours in the level after
  };
  struct Alignment {
    std::vector<int> root;
    std::vector<int> align;  // a cycle through each block
  };
  struct Compaction {
    std::vector<int> x;  // kUndefined until placed
    std::vector<int> sink;
    std::vector<int> shift;  // kInfinity for none
  };
  static constexpr int kUndefined = std::numeric_limits<int>::min();
  static constexpr int kInfinity = std::numeric_limits<int>::max();

  void AssignCoordinates();
  // Aligns the four candidate layouts to the narrowest one (the first of the
  // smallest width over levels 0..L-1) and returns per node the sum of its two
  // middle candidates.
  std::vector<int> CombineCandidates(std::array<std::vector<int>, 4> x) const;
  void UntangleInnerSegments();
  bool TrySwapDummyChains(int a, int b, int level, bool down);
  Medians ComputeMedians() const;
  ConflictMarks MarkTypeOneConflicts();
  Alignment AlignVertically(const std::vector<std::vector<int>>& medians, const std::vector<std::vector<int>>& marks,
                            bool leftToRight, bool topDown) const;
  void PlaceBlock(int v, Compaction& compaction, const Alignment& alignment, bool left) const;

 private:
  bool IsDummy(int node) const { return node >= m_laidOut.network.n; }
  bool IsDummyEnd(int node) const { return node == m_laidOut.network.n - 1; }
  int WidthOf(int level) const { return m_order.width[level]; }

  LaidOutNetwork m_laidOut;
  LevelOrder m_order;
  // Working storage of the crossing counts, kept between calls so the many
  // local counts of the exchanges allocate nothing.
  struct CountBuffers {
    std::vector<std::pair<int, int>> arcs;
    std::vector<int> reached;
    std::vector<long long> keys;  // (major, minor) position pairs packed into one sortable value
    std::vector<int> tree;
  };
  mutable CountBuffers m_buffers;
  LayoutStatistics m_statistics;
  bool m_empty = true;
  int m_iterationBudget = -1;
};
