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

// A cycle among the activities that Kahn's elimination could not remove, in
// arc order, closing on its first activity ("3 -> 5 -> 3", 1-based).
std::string DescribeCycle(const std::vector<std::vector<int>>& predecessors, const std::vector<bool>& removed) {
  const int n = static_cast<int>(predecessors.size());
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
    for (int p : predecessors[v]) {
      if (!removed[p]) {
        v = p;
        break;
      }
    }
  }
  std::string text;
  for (int k = static_cast<int>(walk.size()) - 1; k >= visitedAt[v]; --k) text += std::to_string(walk[k] + 1) + " -> ";
  return text + std::to_string(walk.back() + 1);
}

}  // namespace

std::string FindNetworkFault(const NetworkData& network) {
  const int n = network.n;
  const int K = network.K;
  if (n < 2)
    return "the number of activities is " + std::to_string(n) + ", at least 2 are needed (the dummy start and end)";
  if (K < 0) return "the number of resource types is " + std::to_string(K) + ", it cannot be negative";
  if (!HasSize(network.availabilities, K) || !HasSize(network.durations, n) ||
      network.requirements.size() != static_cast<std::size_t>(n) ||
      network.successorLists.size() != static_cast<std::size_t>(n))
    return "the network's arrays do not match its " + CountOf(n, "activity", "activities") + " and " +
           CountOf(K, "resource type", "resource types");

  for (int k = 0; k < K; ++k)
    if (network.availabilities[k] < 0)
      return "resource type " + std::to_string(k + 1) + " has the negative availability " +
             std::to_string(network.availabilities[k]);

  std::vector<char> isSuccessor(n, 0);
  std::vector<std::vector<int>> predecessors(n);
  for (int i = 0; i < n; ++i) {
    const bool dummy = i == 0 || i == n - 1;
    const int d = network.durations[i];
    if (d < 0) return Activity(i) + " has the negative duration " + std::to_string(d);
    if (dummy && d != 0) return Activity(i) + " is a dummy and must have duration 0, not " + std::to_string(d);
    if (!HasSize(network.requirements[i], K))
      return Activity(i) + " has " +
             CountOf(static_cast<long long>(network.requirements[i].size()), "requirement", "requirements") + " for " +
             CountOf(K, "resource type", "resource types");
    for (int k = 0; k < K; ++k) {
      const int r = network.requirements[i][k];
      if (r < 0)
        return Activity(i) + " has the negative requirement " + std::to_string(r) + " of resource type " +
               std::to_string(k + 1);
      if (dummy && r != 0)
        return Activity(i) + " is a dummy and must require nothing, but requires " + std::to_string(r) +
               " of resource type " + std::to_string(k + 1);
    }
    const std::vector<int>& successors = network.successorLists[i];
    if (i == n - 1 && !successors.empty()) return Activity(i) + " is the dummy end and must have no successors";
    if (i != n - 1 && successors.empty()) return Activity(i) + " has no successor";
    for (int s : successors) {
      if (s < 0 || s >= n)
        return Activity(i) + " has the successor " + std::to_string(s + 1) + ", outside 1.." + std::to_string(n);
      if (s == i) return Activity(i) + " has itself as successor";
      if (isSuccessor[s]) return Activity(i) + " lists the successor " + std::to_string(s + 1) + " more than once";
      isSuccessor[s] = 1;
      predecessors[s].push_back(i);
    }
    for (int s : successors) isSuccessor[s] = 0;
  }
  for (int i = 1; i < n; ++i)
    if (predecessors[i].empty()) return Activity(i) + " has no predecessor";

  // Kahn's elimination: whatever it cannot remove lies on or behind a cycle.
  std::vector<int> remaining(n);
  std::vector<bool> removed(n, false);
  std::vector<int> ready;
  for (int i = 0; i < n; ++i) {
    remaining[i] = static_cast<int>(predecessors[i].size());
    if (remaining[i] == 0) ready.push_back(i);
  }
  int removedCount = 0;
  while (!ready.empty()) {
    const int v = ready.back();
    ready.pop_back();
    removed[v] = true;
    ++removedCount;
    for (int s : network.successorLists[v])
      if (--remaining[s] == 0) ready.push_back(s);
  }
  if (removedCount < n) return "the precedence relations contain the cycle " + DescribeCycle(predecessors, removed);

  // The project keeps the sum of durations T in an int and the procedures span
  // 2T periods; the resource usage of a period is a sum of requirements.
  std::int64_t sumOfDurations = 0;
  for (int d : network.durations) sumOfDurations += d;
  if (sumOfDurations > INT_MAX / 2)
    return "the durations sum to " + std::to_string(sumOfDurations) + ", more than " + std::to_string(INT_MAX / 2);
  for (int k = 0; k < K; ++k) {
    std::int64_t sumOfRequirements = 0;
    for (int i = 0; i < n; ++i) sumOfRequirements += network.requirements[i][k];
    if (sumOfRequirements > INT_MAX)
      return "the requirements of resource type " + std::to_string(k + 1) + " sum to " +
             std::to_string(sumOfRequirements) + ", more than " + std::to_string(INT_MAX);
  }
  return {};
}

std::string FindNetworkFault(const CProject& project) {
  NetworkData network;
  network.n = project.GetNumberOfActivities();
  network.K = project.GetNumberOfResources();
  if (network.n < 2 || network.K < 0) return FindNetworkFault(network);
  for (int k = 0; k < network.K; ++k) network.availabilities.push_back(project.GetAvailability(k));
  for (int i = 0; i < network.n; ++i) {
    network.durations.push_back(project.GetDuration(i));
    network.requirements.push_back(project.GetRequirements(i));
    network.successorLists.push_back(project.GetSuccessors(i));
  }
  return FindNetworkFault(network);
}
