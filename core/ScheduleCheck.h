#pragma once

#include <string>

#include "core/Project.h"

// Independent feasibility checks of a schedule, kept apart from every procedure
// so that tests and the benchmark can judge what a procedure returns. Each
// returns an empty string when the schedule passes, otherwise why it fails
// (activities and resource types shown 1-based).

// n start times, each >= 0; start(j) >= start(i) + d(i) for every arc i -> j;
// entry n-1 equal to the largest finish of the other activities.
std::string FindPrecedenceFault(const CProject& project, const StartTimeArray& startTimes);

// The precedence checks, and in every period the usage of each resource type by
// the activities of positive duration within its availability.
std::string FindScheduleFault(const CProject& project, const StartTimeArray& startTimes);
