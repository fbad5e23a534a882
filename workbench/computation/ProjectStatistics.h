#pragma once

#include <string>

class CProject;

// The network metrics report of a project: CNC, OS, RF, RS and RC per resource
// type and their averages, in C's fixed notation (infinite and undefined
// quotients as the C library prints them). An undefined RS reads "+Infinity"
// and is left out of its average; the RC average comes from a single-precision
// sum. Computes CNC, OS (which traces its count), RF, every RS, then every RC.
std::string ProjectStatisticsText(const CProject& project);
