#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Project.h"
#include "workbench/ChartView.h"

struct GanttBar;

// The vertical Gantt chart of the committed project's current schedule: one bar
// per real activity, activity 1 in the top row, with grey boxes beside each bar
// for the span within which it could move, and a marker at the makespan.
class CGanttView : public CChartView {
 public:
  // Whether the grey boxes beside the bars show the time windows (after an
  // early- or late-start schedule) or the shift intervals of the schedule.
  void SetShowTimeWindows(bool show) { m_showTimeWindows = show; }
  bool GetShowTimeWindows() const { return m_showTimeWindows; }

  // The whole chart of the project in a client rectangle.
  void DrawGanttChart(CDC* dc, const CProject& project, const CRect& client) const;

 private:
  void DrawChart(CDC* dc, const CProject& project, const CRect& client) const override {
    DrawGanttChart(dc, project, client);
  }
  // One activity's bar in its colours, its label and its grey boxes.
  void DrawActivityBar(CDC* dc, const GanttBar& bar, int labelFontTenths) const;
  // The intervals of the grey boxes, computed again only when the project or
  // the flag changed since the last paint.
  const std::vector<std::optional<ShiftInterval>>& Intervals(const CProject& project) const;

  // What the last intervals were computed from, and the intervals.
  struct ComputedIntervals {
    std::uint64_t revision;
    bool showTimeWindows;
    std::vector<std::optional<ShiftInterval>> intervals;
  };

  bool m_showTimeWindows = false;
  mutable std::optional<ComputedIntervals> m_intervals;
};
