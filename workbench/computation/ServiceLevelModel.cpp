#include "workbench/computation/ServiceLevelModel.h"

#include <algorithm>
#include <cmath>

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
  return xLeft + static_cast<int>(std::floor(static_cast<double>(t - m_firstTime) / span * width));
}

void ServiceLevelModel::ComputePoints(int xLeft, int width, int yBottom, int height) {
  if (m_pointsComputed) return;
  int t = m_minimumMakespan;
  while (t < m_maximumMakespan && std::floor(height * m_distribution(t)) <= 0) ++t;
  m_firstTime = std::min(t, m_baselineMakespan);
  for (int time = m_firstTime; time <= m_maximumMakespan; ++time) {
    m_pointsX.push_back(X(time, xLeft, width));
    m_pointsY.push_back(yBottom - static_cast<int>(std::floor(height * m_distribution(time))));
  }
  m_pointsComputed = true;
}
