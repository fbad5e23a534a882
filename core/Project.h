#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The project model: an activity-on-the-node network with a dummy start (0) and
// a dummy end (n-1), renewable resource types with constant availabilities, the
// time windows derived from the network, the current schedule with its resource
// usage, and the robust-scheduling data of every activity.
//
// Procedures read a project through const access and never change it. Every
// per-activity vector has n entries, every per-resource vector K.

// A schedule: n start times in project numbering, entry n-1 the makespan.
// An empty array means "no schedule" (a procedure that could not schedule).
using StartTimeArray = std::vector<int>;

// Entry 0 is a count c, entries 1..c are activity numbers without repeats.
using CountPrefixedList = std::vector<int>;

// The span within which an activity could lie in the current schedule.
struct ShiftInterval {
  int left;   // earliest start
  int right;  // latest finish
};

class CProject {
 public:
  // The empty project of a new document: n = 2, the start's only successor is
  // the end, weights {0, 38}.
  CProject(int nResources, std::vector<int> availabilities);
  // The project of a file or of RemoveActivity; draws random robust data.
  // requirements[i] has K entries; successorLists[i] holds 0-based successors.
  CProject(int nActivities, int nResources, std::vector<int> availabilities, std::vector<int> durations,
           std::vector<std::vector<int>> requirements, std::vector<std::vector<int>> successorLists);
  virtual ~CProject();

  CProject(const CProject&) = delete;
  CProject& operator=(const CProject&) = delete;

  // A deep copy of the network and the robust data, without schedule.
  std::unique_ptr<CProject> Clone() const;

  // A number that every change of the project replaces by a new one, never
  // given to any other project or state, so that what was computed from a
  // project holds as long as its revision stays the same.
  std::uint64_t GetRevision() const { return m_revision; }

  // Network.
  int GetNumberOfActivities() const { return m_n; }
  int GetNumberOfResources() const { return m_K; }
  int GetDuration(int i) const { return m_durations[i]; }
  int GetResourceRequirement(int i, int k) const { return m_requirements[i][k]; }
  int GetAvailability(int k) const { return m_availabilities[k]; }
  int GetNumberOfSuccessors(int i) const { return static_cast<int>(m_successors[i].size()); }
  int GetSuccessor(int i, int j) const { return m_successors[i][j]; }
  int GetNumberOfPredecessors(int i) const { return static_cast<int>(m_predecessors[i].size()); }
  int GetPredecessor(int i, int j) const { return m_predecessors[i][j]; }
  const std::vector<int>& GetSuccessors(int i) const { return m_successors[i]; }
  const std::vector<int>& GetPredecessors(int i) const { return m_predecessors[i]; }
  const std::vector<int>& GetRequirements(int i) const { return m_requirements[i]; }

  // Time windows of the precedence relations alone.
  int GetEarliestStart(int i) const { return m_earliestStarts[i]; }
  int GetLatestStart(int i) const { return m_latestStarts[i]; }
  int GetEarliestFinish(int i) const { return m_earliestFinishes[i]; }
  int GetLatestFinish(int i) const { return m_latestFinishes[i]; }
  int GetSlack(int i) const { return m_latestStarts[i] - m_earliestStarts[i]; }
  int GetCriticalPathLength() const { return m_earliestFinishes[m_n - 1]; }
  int GetLargestDuration() const { return m_largestDuration; }
  int GetSumOfDurations() const { return m_sumOfDurations; }
  int GetMaximumRequirement(int k) const;
  virtual bool HasActivities() const;
  virtual int FindRedundantStartLink() const;

  // Setters of the editing dialogs: each stores one value and recomputes nothing.
  void SetDuration(int i, int duration) {
    m_revision = NewRevision();
    m_durations[i] = duration;
  }
  void SetResourceRequirement(int i, int k, int value) {
    m_revision = NewRevision();
    m_requirements[i][k] = value;
  }
  void SetAvailability(int k, int value) {
    m_revision = NewRevision();
    m_availabilities[k] = value;
  }

  // Recomputation of the derived data.
  void Recalculate();
  void ComputePredecessors();
  void ComputeTimeWindows();
  void ComputeDurationStatistics();

  // Schedule and resource usage. Before any schedule is set the project answers
  // as for an all-zero schedule without usage: start times 0, makespan 0, peaks 0.
  // An empty array ("no schedule") or one of another length changes nothing.
  void SetSchedule(StartTimeArray startTimes);
  bool HasSchedule() const { return m_hasSchedule; }
  void ComputeResourceProfiles();
  int GetStartTime(int i) const { return m_startTimes[i]; }
  int GetFinishTime(int i) const { return m_startTimes[i] + m_durations[i]; }
  int GetMakespan() const { return m_startTimes[m_n - 1]; }
  const StartTimeArray& GetStartTimes() const { return m_startTimes; }
  int GetResourceUsage(int k, int t) const;  // 0 outside 0..makespan-1
  int GetPeakUsage(int k) const { return m_peakUsage[k]; }
  void AddRequirements(int i, int* perResource) const;
  void SubtractRequirements(int i, int* perResource) const;
  // One activity's interval costs a pass over the usage as all of them do:
  // n K log n in all, K the resource types.
  ShiftInterval GetShiftInterval(int i, bool timeWindow) const;
  // Entries 1..n-2 hold the real activities' intervals; 0 and n-1 hold none.
  std::vector<std::optional<ShiftInterval>> GetShiftIntervals(bool timeWindow) const;

  // Network edits: AddActivity and RemoveActivity return a new project and leave
  // this one untouched; SetSuccessors changes it in place and recalculates.
  virtual std::unique_ptr<CProject> AddActivity(int duration, std::vector<int> requirements) const;
  virtual std::unique_ptr<CProject> RemoveActivity(int activity) const;
  void SetSuccessors(int activity, CountPrefixedList list);
  virtual std::vector<unsigned char> GetAllowedPredecessors(int activity) const;
  std::vector<int> GetAllowedSuccessors(int activity) const;
  virtual std::vector<int> CreateUnitRequirements() const;

  // Network metrics; IEEE quotients, NaN and infinity are expected results.
  double GetCoefficientOfNetworkComplexity() const;
  double GetOrderStrength() const;
  // Up to (n - 2)(n - 3) / 2 pairs: beyond the int range for wide projects.
  virtual long long CountTransitivePrecedences() const;
  double GetResourceFactor() const;
  double GetResourceStrength(int k) const;  // -1.0 when undefined
  double GetResourceConstrainedness(int k) const;

  // Robust-scheduling data: weight w and triangular distribution a <= c <= b.
  virtual int GetWeight(int i) const { return m_weights[i]; }
  virtual int GetMinimumDuration(int i) const { return m_minimumDurations[i]; }
  virtual int GetMostLikelyDuration(int i) const { return m_mostLikelyDurations[i]; }
  virtual int GetMaximumDuration(int i) const { return m_maximumDurations[i]; }
  virtual void SetActivityRobustData(int i, int w, int a, int b, int c);
  virtual void SetRobustData(std::vector<int> w, std::vector<int> a, std::vector<int> b, std::vector<int> c);
  virtual void FreeRobustData();
  virtual std::vector<int> GenerateRandomWeights() const;  // draws n-2 numbers
  virtual void GenerateRandomDistributions();
  virtual void GenerateRandomDistribution(int i);  // draws two numbers

  // Resource types with a positive requirement, per activity, ascending.
  virtual void BuildUsedResourceLists();
  virtual int GetNumberOfUsedResources(int i) const;
  virtual int GetUsedResource(int i, int j) const;

 private:
  CProject() = default;  // filled field by field by Clone and AddActivity

  // A revision that no project has had yet.
  static std::uint64_t NewRevision();

  // The usage of a resource type from `time` up to the next step's time.
  struct UsageStep {
    int time;
    int usage;
  };
  // The usage of resource type k over the periods 0..M-1 of a schedule (M its
  // last entry) as steps, at most one per start and finish and a last one of
  // usage 0 at M, so its size follows the activities, not the periods; the
  // usage is 0 before the first step. And its peak, at least 0.
  std::vector<UsageStep> ComputeUsage(const StartTimeArray& startTimes, int k, int& peak) const;
  // The first step after period t, or the end.
  static std::vector<UsageStep>::const_iterator StepAfter(const std::vector<UsageStep>& steps, int t);
  // The shift intervals of the activities first..last, in one pass per
  // resource type over the usage, logarithmic in its steps per activity.
  std::vector<ShiftInterval> ComputeShiftIntervals(int first, int last, bool timeWindow) const;

  int m_largestDuration = 0;
  int m_sumOfDurations = 0;
  std::vector<int> m_earliestStarts;
  std::vector<int> m_latestStarts;
  std::vector<int> m_earliestFinishes;
  std::vector<int> m_latestFinishes;
  std::vector<int> m_peakUsage;
  int m_n = 0;
  int m_K = 0;
  std::vector<int> m_availabilities;
  std::vector<int> m_durations;
  std::vector<std::vector<int>> m_requirements;
  std::vector<std::vector<int>> m_successors;
  std::vector<std::vector<int>> m_predecessors;
  std::vector<std::vector<UsageStep>> m_usageProfile;  // [k], empty before a schedule
  StartTimeArray m_startTimes;
  bool m_hasSchedule = false;
  std::vector<std::vector<int>> m_usedResources;  // empty until BuildUsedResourceLists
  std::vector<int> m_minimumDurations;
  std::vector<int> m_maximumDurations;
  std::vector<int> m_mostLikelyDurations;
  std::vector<int> m_weights;
  std::uint64_t m_revision = NewRevision();  // new after every member that changes a field
};
