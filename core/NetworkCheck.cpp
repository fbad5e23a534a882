#include "core/NetworkCheck.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Utilities.h"

namespace {

// Activities are shown 1-based, as in the project file.
std::string Activity(int i) { return "activity " + std::to_string(i + 1); }

bool HasSize(const std::vector<int>& values, int size) { return values.size() == static_cast<std::size_t>(size); }

// The raw network of a project file, as the check reads it.
class FileNetwork {
 public:
  explicit FileNetwork(const NetworkData& network) : m_network(network) {}
  int Activities() const { return m_network.n; }
  int Resources() const { return m_network.K; }
  bool ArraysMatch() const {
    const int n = m_network.n;
    return HasSize(m_network.availabilities, m_network.K) && HasSize(m_network.durations, n) &&
           m_network.requirements.size() == static_cast<std::size_t>(n) &&
           m_network.successorLists.size() == static_cast<std::size_t>(n);
  }
  int Availability(int k) const { return m_network.availabilities[k]; }
  int Duration(int i) const { return m_network.durations[i]; }
  const std::vector<int>& Requirements(int i) const { return m_network.requirements[i]; }
  const std::vector<int>& Successors(int i) const { return m_network.successorLists[i]; }

 private:
  const NetworkData& m_network;
};

// A project's network, read in place: copying it would cost more than the
// check on a wide network, and a procedure checks before every run.
class ProjectNetwork {
 public:
  explicit ProjectNetwork(const CProject& project) : m_project(project) {}
  int Activities() const { return m_project.GetNumberOfActivities(); }
  int Resources() const { return m_project.GetNumberOfResources(); }
  // A project holds one availability per type and one entry per activity.
  bool ArraysMatch() const { return true; }
  int Availability(int k) const { return m_project.GetAvailability(k); }
  int Duration(int i) const { return m_project.GetDuration(i); }
  const std::vector<int>& Requirements(int i) const { return m_project.GetRequirements(i); }
  const std::vector<int>& Successors(int i) const { return m_project.GetSuccessors(i); }

 private:
  const CProject& m_project;
};

// A cycle among the activities that Kahn's elimination could not remove, in
// arc order, closing on its first activity ("3 -> 5 -> 3", 1-based).
template <class Network>
std::string DescribeCycle(const Network& network, const std::vector<bool>& removed) {
  const int n = network.Activities();
  // The predecessors left over, each list in ascending order.
  std::vector<std::vector<int>> predecessors(n);
  for (int i = 0; i < n; ++i)
    if (!removed[i])
      for (int s : network.Successors(i))
        if (!removed[s]) predecessors[s].push_back(i);
  int start = 0;
  while (removed[start]) ++start;
  // Every activity left over keeps a predecessor that is left over too, so
  // walking back along such predecessors must revisit an activity.
  std::vector<int> visitedAt(n, -1);
  std::vector<int> walk;
  int v = start;
  while (visitedAt[v] < 0) {
    visitedAt[v] = static_cast<int>(walk.size());
    walk.push_back(v);
    v = predecessors[v].front();
  }
  std::string text;
  for (int k = static_cast<int>(walk.size()) - 1; k >= visitedAt[v]; --k) text += std::to_string(walk[k] + 1) + " -> ";
  return text + std::to_string(walk.back() + 1);
}

template <class Network>
std::string FindFault(const Network& network) {
  const int n = network.Activities();
  const int K = network.Resources();
  if (n < 2)
    return "the number of activities is " + std::to_string(n) + ", at least 2 are needed (the dummy start and end)";
  if (K < 0) return "the number of resource types is " + std::to_string(K) + ", it cannot be negative";
  if (!network.ArraysMatch())
    return "the network's arrays do not match its " + CountOf(n, "activity", "activities") + " and " +
           CountOf(K, "resource type", "resource types");

  for (int k = 0; k < K; ++k)
    if (network.Availability(k) < 0)
      return "resource type " + std::to_string(k + 1) + " has the negative availability " +
             std::to_string(network.Availability(k));

  std::vector<char> isSuccessor(n, 0);
  std::vector<int> predecessorCount(n, 0);
  for (int i = 0; i < n; ++i) {
    const bool dummy = i == 0 || i == n - 1;
    const int d = network.Duration(i);
    if (d < 0) return Activity(i) + " has the negative duration " + std::to_string(d);
    if (dummy && d != 0) return Activity(i) + " is a dummy and must have duration 0, not " + std::to_string(d);
    const std::vector<int>& requirements = network.Requirements(i);
    if (!HasSize(requirements, K))
      return Activity(i) + " has " +
             CountOf(static_cast<long long>(requirements.size()), "requirement", "requirements") + " for " +
             CountOf(K, "resource type", "resource types");
    for (int k = 0; k < K; ++k) {
      const int r = requirements[k];
      if (r < 0)
        return Activity(i) + " has the negative requirement " + std::to_string(r) + " of resource type " +
               std::to_string(k + 1);
      if (dummy && r != 0)
        return Activity(i) + " is a dummy and must require nothing, but requires " + std::to_string(r) +
               " of resource type " + std::to_string(k + 1);
    }
    const std::vector<int>& successors = network.Successors(i);
    if (i == n - 1 && !successors.empty()) return Activity(i) + " is the dummy end and must have no successors";
    if (i != n - 1 && successors.empty()) return Activity(i) + " has no successor";
    for (int s : successors) {
      if (s < 0 || s >= n)
        return Activity(i) + " has the successor " + std::to_string(s + 1) + ", outside 1.." + std::to_string(n);
      if (s == i) return Activity(i) + " has itself as successor";
      if (isSuccessor[s]) return Activity(i) + " lists the successor " + std::to_string(s + 1) + " more than once";
      isSuccessor[s] = 1;
      ++predecessorCount[s];
    }
    for (int s : successors) isSuccessor[s] = 0;
  }
  for (int i = 1; i < n; ++i)
    if (predecessorCount[i] == 0) return Activity(i) + " has no predecessor";

  // Kahn's elimination: whatever it cannot remove lies on or behind a cycle.
  std::vector<int>& remaining = predecessorCount;
  std::vector<bool> removed(n, false);
  std::vector<int> ready;
  for (int i = 0; i < n; ++i)
    if (remaining[i] == 0) ready.push_back(i);
  int removedCount = 0;
  while (!ready.empty()) {
    const int v = ready.back();
    ready.pop_back();
    removed[v] = true;
    ++removedCount;
    for (int s : network.Successors(v))
      if (--remaining[s] == 0) ready.push_back(s);
  }
  if (removedCount < n) return "the precedence relations contain the cycle " + DescribeCycle(network, removed);

  // The project keeps the sum of durations T in an int and the procedures span
  // 2T periods; the resource usage of a period is a sum of requirements.
  std::int64_t sumOfDurations = 0;
  for (int i = 0; i < n; ++i) sumOfDurations += network.Duration(i);
  if (sumOfDurations > INT_MAX / 2)
    return "the durations sum to " + std::to_string(sumOfDurations) + ", more than " + std::to_string(INT_MAX / 2);
  for (int k = 0; k < K; ++k) {
    std::int64_t sumOfRequirements = 0;
    for (int i = 0; i < n; ++i) sumOfRequirements += network.Requirements(i)[k];
    if (sumOfRequirements > INT_MAX)
      return "the requirements of resource type " + std::to_string(k + 1) + " sum to " +
             std::to_string(sumOfRequirements) + ", more than " + std::to_string(INT_MAX);
  }
  return {};
}

}  // namespace

std::string FindNetworkFault(const NetworkData& network) { return FindFault(FileNetwork(network)); }

std::string FindNetworkFault(const CProject& project) { return FindFault(ProjectNetwork(project)); }
