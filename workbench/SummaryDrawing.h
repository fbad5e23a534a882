#pragma once

#include <vector>

#include "platform/gui/DC.h"
#include "workbench/computation/SummaryGeometry.h"

// Draws the sorted records on one time line, the best at the bottom.
void DrawSummary(CDC& dc, const CRect& client, const std::vector<AlgorithmResult>& records);
// Draws the title and one line saying that the summary could not be computed,
// with the procedure's error code unless it is negative, or that the user
// stopped it (platform::kCalculationStopped).
void DrawSummaryFailure(CDC& dc, int errorCode);
