/*
 * Takes the project's slack as value, so less slack goes first.
 */
#include "core/MINSLKHeuristic.h"

int CMINSLKHeuristic::ComputePriority(int activity) { return m_project->GetSlack(activity); }
