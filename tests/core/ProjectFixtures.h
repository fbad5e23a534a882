#pragma once

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "core/Project.h"

// Builds a project from durations and 0-based successor lists; requirements
// default to all 0 over the given resource types.
inline std::unique_ptr<CProject> MakeProject(std::vector<int> durations, std::vector<std::vector<int>> successors,
                                             std::vector<int> availabilities = {},
                                             std::vector<std::vector<int>> requirements = {}) {
  const int n = static_cast<int>(durations.size());
  const int K = static_cast<int>(availabilities.size());
  if (requirements.empty()) requirements.assign(n, std::vector<int>(K, 0));
  return std::make_unique<CProject>(n, K, std::move(availabilities), std::move(durations), std::move(requirements),
                                    std::move(successors));
}

inline std::vector<std::vector<int>> SuccessorLists(const CProject& project) {
  std::vector<std::vector<int>> lists;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) lists.push_back(project.GetSuccessors(i));
  return lists;
}

inline std::vector<int> EarliestStarts(const CProject& project) {
  std::vector<int> starts;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) starts.push_back(project.GetEarliestStart(i));
  return starts;
}

inline std::vector<int> LatestStarts(const CProject& project) {
  std::vector<int> starts;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) starts.push_back(project.GetLatestStart(i));
  return starts;
}

// Successor lists of a random network of `real` activities between the
// dummies: each pair i < j of real activities is an arc with chance
// `percent` in 100; an activity without predecessor follows the dummy start,
// one without successor precedes the dummy end.
inline std::vector<std::vector<int>> RandomForwardNetwork(std::mt19937& random, int real, int percent) {
  const int n = real + 2;
  std::vector<std::vector<int>> successors(n);
  std::vector<bool> hasPredecessor(n, false);
  for (int i = 1; i <= real; ++i)
    for (int j = i + 1; j <= real; ++j)
      if (std::uniform_int_distribution<int>(0, 99)(random) < percent) {
        successors[i].push_back(j);
        hasPredecessor[j] = true;
      }
  for (int i = 1; i <= real; ++i) {
    if (!hasPredecessor[i]) successors[0].push_back(i);
    if (successors[i].empty()) successors[i].push_back(n - 1);
  }
  return successors;
}
