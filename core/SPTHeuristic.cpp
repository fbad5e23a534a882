/*
 * Gives each activity its duration as its priority.
 */
#include "core/SPTHeuristic.h"

int CSPTHeuristic::ComputePriority(int activity) { return m_project->GetDuration(activity); }
