#include "workbench/computation/ServiceLevelModel.h"

#include <algorithm>
#include <cmath>

#include "workbench/computation/ChartFrame.h"

ServiceLevelModel::ServiceLevelModel(Distribution distribution, Quantile quantile, int baselineMakespan,
                                     int minimumMakespan, int maximumMakespan)
    : m_distribution(std::move(distribution)),
      m_quantile(std::move(quantile)),
      m_baselineMakespan(baselineMakespan),
      m_minimumMakespan(minimumMakespan),
      m_maximumMakespan(maximumMakespan),
      m_minimumLevel(static_cast<int>(std::floor(m_distribution(baselineMakespan) * 100.0))),
      m_deadlineMaximum(std::max(baselineMakespan, m_quantile(1.0))),
      m_deadline(std::max(baselineMakespan, m_quantile(0.95))) {}

void ServiceLevelModel::OnDeadlineMoved(int deadline) {
  m_deadline = deadline;
  m_level = static_cast<int>(std::floor(m_distribution(deadline) * 100.0));
}

void ServiceLevelModel::OnLevelMoved(int position) {
  m_level = kMaximumLevel + m_minimumLevel - position;
  m_deadline = std::max(m_baselineMakespan, m_quantile(m_level * 0.01));
}

int ServiceLevelModel::X(int t, int xLeft, int width) const {
  // All simulated makespans equal (t0 = maxMS) would leave no scale: one period then spans the width.
  const int span = std::max(1, m_maximumMakespan - m_firstTime);
  // A baseline makespan far beyond every simulated one lies far off the scale.
  return xLeft + FloorToPixel(static_cast<double>(t - m_firstTime) / span * width);
}

void ServiceLevelModel::ComputePoints(int xLeft, int width, int yBottom, int height) {
  if (m_pointsComputed) return;
  // F rises with t, so both searches bisect: the first t that leaves the axis
  // (maxMS when none before it does), and the last t of each column.
  int first = m_minimumMakespan;
  for (int last = m_maximumMakespan; first < last;) {
    const int middle = first + (last - first) / 2;
    if (std::floor(height * m_distribution(middle)) > 0)
      last = middle;
    else
      first = middle + 1;
  }
  m_firstTime = std::min(first, m_baselineMakespan);
  for (int time = m_firstTime;; ++time) {
    const int x = X(time, xLeft, width);
    for (int last = m_maximumMakespan; time < last;) {
      const int middle = last - (last - time) / 2;
      if (X(middle, xLeft, width) == x)
        time = middle;
      else
        last = middle - 1;
    }
    m_pointsX.push_back(x);
    m_pointsY.push_back(yBottom - static_cast<int>(std::floor(height * m_distribution(time))));
    if (time == m_maximumMakespan) break;
  }
  m_pointsComputed = true;
}
