#pragma once

#include <string>
#include <vector>

#include "platform/gui/DC.h"
#include "workbench/computation/SummaryGeometry.h"

// Draws the sorted records on one time line, the best at the bottom.
void DrawSummary(CDC& dc, const CRect& client, const std::vector<AlgorithmResult>& records);
// Draws the title and, in lines that fit the client's width, that the summary
// could not be computed, with the procedure's reason in words when it gave
// one, else with its error code unless that is negative; or that the user
// stopped it (platform::kCalculationStopped).
void DrawSummaryFailure(CDC& dc, const CRect& client, int errorCode, const std::string& reason);
