#pragma once

#include <memory>
#include <vector>

#include "core/Project.h"
#include "platform/gui/RecordingDC.h"

// A project with one resource type for the chart tests: durations,
// requirements and successors per activity, and a schedule when one is given.
inline std::unique_ptr<CProject> MakeChartProject(std::vector<int> durations, std::vector<int> requirements,
                                                  std::vector<std::vector<int>> successors, int availability,
                                                  StartTimeArray schedule = {}) {
  const int n = static_cast<int>(durations.size());
  std::vector<std::vector<int>> perResource;
  for (int r : requirements) perResource.push_back({r});
  auto project = std::make_unique<CProject>(n, 1, std::vector<int>{availability}, std::move(durations),
                                            std::move(perResource), std::move(successors));
  if (!schedule.empty()) project->SetSchedule(std::move(schedule));
  return project;
}

// Every coordinate that a drawing produced lies within the client area widened
// by a margin, so no odd input turned into a wild value.
inline bool StaysNear(const CRecordingDC& dc, const CRect& client, int margin) {
  for (const DrawRecord& record : dc.Records()) {
    for (int x : {record.rect.left, record.rect.right}) {
      if (x < client.left - margin || x > client.right + margin) return false;
    }
    for (int y : {record.rect.top, record.rect.bottom}) {
      if (y < client.top - margin || y > client.bottom + margin) return false;
    }
  }
  return true;
}
