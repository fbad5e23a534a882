#pragma once

#include <string>

class CProject;

// The resource-constrained procedures need every requirement of an activity of
// nonzero duration to fit the availability of its type (an activity of
// duration 0 uses no capacity). Empty when it does; otherwise a warning that
// names the first excess: the activity as the network view numbers it, the
// type (1-based) and both values.
std::string RequirementExcessMessage(const CProject& project);
