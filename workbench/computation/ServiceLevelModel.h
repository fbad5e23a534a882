#pragma once

#include <functional>
#include <vector>

// The state behind the service level dialog: the chosen service level in
// percent and the deadline, kept consistent with the simulated makespan
// distribution F(t) and its quantiles q(p), and the points of the curve of F
// in pixels. The level slider runs downward, so its position is
// minimum level + maximum level - level.
class ServiceLevelModel {
 public:
  using Distribution = std::function<double(int t)>;  // F(t), 1 from maxMS on
  using Quantile = std::function<int(double level)>;  // q(p), the first t with F(t) >= p

  ServiceLevelModel(Distribution distribution, Quantile quantile, int baselineMakespan, int minimumMakespan,
                    int maximumMakespan);

  int GetBaselineMakespan() const { return m_baselineMakespan; }
  int GetMinimumLevel() const { return m_minimumLevel; }
  int GetMaximumLevel() const { return kMaximumLevel; }
  int GetLevel() const { return m_level; }
  int GetDeadline() const { return m_deadline; }
  int GetLevelSliderPosition() const { return m_minimumLevel + kMaximumLevel - m_level; }
  // The deadline slider's range: the baseline makespan up to q(1.0), or the
  // baseline makespan alone when every simulated makespan lies below it.
  int GetDeadlineMinimum() const { return m_baselineMakespan; }
  int GetDeadlineMaximum() const { return m_deadlineMaximum; }

  // The user moved the deadline slider: the level follows F(deadline).
  void OnDeadlineMoved(int deadline);
  // The user moved the level slider: the deadline follows q(level), never
  // below the baseline makespan.
  void OnLevelMoved(int position);

  // The curve from t0 to maxMS, where t0 is the first time at which the curve
  // leaves the x axis (maxMS when it never does) or the baseline makespan if
  // that is earlier; computed once. One point per pixel column, at the last
  // period of the column: one point per period while periods are wider than
  // pixels, and no more points than columns however many periods there are.
  void ComputePoints(int xLeft, int width, int yBottom, int height);
  bool HasPoints() const { return m_pointsComputed; }
  const std::vector<int>& GetPointsX() const { return m_pointsX; }
  const std::vector<int>& GetPointsY() const { return m_pointsY; }
  int GetFirstTime() const { return m_firstTime; }
  // The horizontal position of time t on the scale of the curve.
  int X(int t, int xLeft, int width) const;

 private:
  static constexpr int kMaximumLevel = 100;

  Distribution m_distribution;
  Quantile m_quantile;
  int m_baselineMakespan;
  int m_minimumMakespan;
  int m_maximumMakespan;
  int m_minimumLevel;
  int m_deadlineMaximum;
  int m_level = 95;
  int m_deadline;
  bool m_pointsComputed = false;
  int m_firstTime = 0;
  std::vector<int> m_pointsX;
  std::vector<int> m_pointsY;
};
