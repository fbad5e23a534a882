#pragma once

#include <string>
#include <vector>

#include "bench/GeometricCrossings.h"
#include "core/Project.h"

// Lays out the arcs that the network view draws (between real activities; none
// of the dummy start and none into the dummy end) with Graphviz dot, left to
// right, and returns its edge curves sampled into polylines. Empty error on
// success.
std::vector<DrawnArc> DrawWithDot(const std::string& dotProgram, const CProject& project, std::string& error);
