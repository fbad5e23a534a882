#pragma once

#include <memory>
#include <vector>

#include "core/Project.h"
#include "core/ScheduleGenerator.h"

// Codes of the platform::SchedulingError that the STC procedure raises.
enum STCErrorCode {
  kSTCInconsistent = 1,         // a distance, slack or probability that cannot be, or a missed deadline
  kSTCInvalidRobustData = 2,    // some a < 0 or a > b, or the b add up beyond the range of int
  kSTCNoSimulatedMakespan = 3,  // no simulation run gave a makespan within 0..H
  kSTCNotAnalysed = 4,          // the analysed baseline is asked for before a complete analysis
  kSTCNoBaseline = 5,           // no baseline generator, or it returned no schedule of n start times
};

// One step of the simulated makespan distribution: F(t) = probability for t
// from this makespan up to the next step's.
struct MakespanStep {
  int makespan;
  double probability;
};

// One transfer of resource units in the resource flow network of a baseline:
// `amount` units of type `resource` pass from activity `from` to activity `to`
// (internal numbers) when `from` finishes.
struct ResourceFlow {
  int from;
  int to;
  int resource;
  int amount;
};

// The baseline analysis of the STC procedure: it owns the generator of the
// baseline schedule, runs it once, derives the resource flow network, the
// transitive precedences and the path lengths over direct and flow arcs, and
// simulates the makespan distribution under triangular activity durations.
// Every per-activity accessor takes and gives internal numbers (a topological
// numbering with the dummy start 0 and the dummy end n-1).
class CSTCHelperClass {
 public:
  static constexpr int kSimulationRuns = 10000;

  // The project is read during the analysis only and must outlive it.
  explicit CSTCHelperClass(const CProject* project);
  virtual ~CSTCHelperClass();

  CSTCHelperClass(const CSTCHelperClass&) = delete;
  CSTCHelperClass& operator=(const CSTCHelperClass&) = delete;

  virtual int GetBaselineMakespan() const;
  virtual void SetBaselineGenerator(std::unique_ptr<CScheduleGenerator> generator);
  // Seeds the random stream with 0, generates the baseline and analyses it.
  virtual void AnalyseBaselineSchedule();
  // The shortest deadline whose simulated probability of completion reaches
  // the level: minMS for level 0, at most maxMS for any level.
  virtual int GetDeadlineForServiceLevel(double level) const;

  // True once an analysis has run to its end.
  bool IsAnalysed() const { return m_analysed; }

  int GetNumberOfActivities() const { return m_n; }
  int GetOldNumber(int i) const { return m_newToOld[i]; }
  int GetNewNumber(int i) const { return m_oldToNew[i]; }
  int GetDuration(int i) const { return m_durations[i]; }
  const std::vector<int>& GetPredecessors(int i) const { return m_predecessors[i]; }
  // Activities that pass resource units to i without being its direct predecessors.
  const std::vector<int>& GetFlowPredecessors(int i) const { return m_flowPredecessors[i]; }
  // Every predecessor of i over direct and flow arcs, ascending.
  const std::vector<int>& GetTransitivePredecessors(int i) const { return m_transitivePredecessors[i]; }
  int GetBaselineStart(int i) const { return m_baselineStarts[i]; }
  // Activities by baseline start, ties by activity number.
  const std::vector<int>& GetBaselineOrder() const { return m_baselineOrder; }
  int GetBaselinePosition(int i) const { return m_baselinePositions[i]; }
  const std::vector<ResourceFlow>& GetResourceFlows() const { return m_resourceFlows; }
  // The largest sum of durations strictly between u and j on a chain of direct
  // and flow arcs, for u a transitive predecessor of j; -1 elsewhere.
  int GetDistance(int u, int j) const { return m_distances[static_cast<std::size_t>(u) * m_n + j]; }

  // Robust data: a (optimistic), b (pessimistic), c (most likely), w (weight).
  int GetMinimumDuration(int i) const { return m_minimumDurations[i]; }
  int GetMaximumDuration(int i) const { return m_maximumDurations[i]; }
  int GetMostLikelyDuration(int i) const { return m_mostLikelyDurations[i]; }
  int GetWeight(int i) const { return m_weights[i]; }

  int GetMinimumMakespan() const { return m_minimumMakespan; }
  int GetMaximumMakespan() const { return m_maximumMakespan; }
  // F(t), the simulated probability that the project completes by t: 0 below
  // the minimum simulated makespan, 1 from the maximum on.
  double GetMakespanDistribution(int t) const;
  // The distribution as one step per distinct simulated makespan, ascending,
  // the last one at the maximum with probability 1: at most one step per
  // simulation run, however far the maximum durations b reach.
  const std::vector<MakespanStep>& GetMakespanSteps() const { return m_makespanSteps; }

 private:
  struct Work;  // the arrays that live during one analysis only

  void Renumber(Work& work);
  void GenerateBaseline(Work& work);
  void BuildResourceFlowNetwork(Work& work);
  void ComputeTransitivePredecessors(Work& work);
  void ComputeDistances(const Work& work);
  void ReadRobustData();
  void SimulateMakespans();

  const CProject* m_project;
  std::unique_ptr<CScheduleGenerator> m_baselineGenerator;
  int m_n = 0;
  std::vector<int> m_oldToNew;
  std::vector<int> m_newToOld;
  std::vector<int> m_durations;
  std::vector<std::vector<int>> m_predecessors;
  std::vector<int> m_baselineStarts;
  std::vector<int> m_baselineOrder;
  std::vector<int> m_baselinePositions;
  std::vector<std::vector<int>> m_flowPredecessors;
  std::vector<std::vector<int>> m_transitivePredecessors;
  std::vector<ResourceFlow> m_resourceFlows;
  std::vector<int> m_minimumDurations;
  std::vector<int> m_maximumDurations;
  std::vector<int> m_mostLikelyDurations;
  std::vector<int> m_weights;
  int m_maximumMakespan = 0;
  int m_minimumMakespan = 0;
  std::vector<int> m_distances;  // n x n, row u
  std::vector<MakespanStep> m_makespanSteps;
  bool m_analysed = false;
};
