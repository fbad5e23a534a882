#pragma once

#include <memory>
#include <vector>

#include "core/ProgressReporter.h"
#include "core/STCHelperClass.h"
#include "core/ScheduleGenerator.h"

// The buffering half of the STC procedure: it turns the analysed baseline of a
// CSTCHelperClass into a robust schedule by inserting one-period buffers in
// front of the activity of highest starting time criticality first, as long as
// the weighted criticality total falls and the project meets the deadline.
class CSTCScheduleGenerator : public CScheduleGenerator {
 public:
  CSTCScheduleGenerator() = default;
  ~CSTCScheduleGenerator() override = default;

  // The project is not read: the run works on the helper's analysed baseline.
  StartTimeArray GenerateSchedule(const CProject* project) override;
  void PrintName() override {}

  // The deadline must be at least the baseline makespan.
  virtual void SetDeadline(int deadline) { m_deadline = deadline; }
  // Takes over an analysed helper.
  virtual void SetHelper(std::unique_ptr<CSTCHelperClass> helper) { m_helper = std::move(helper); }
  // The listeners belong to the caller and must outlive the run. Every
  // CProgressReporter::kIntervalMilliseconds of buffering they hear the share
  // of the room between the baseline makespan and the deadline that the
  // buffers have taken, in percent; a shorter run reports nothing.
  void AddListener(CProgressListener* listener) { m_progress.AddListener(listener); }

  // The probability that a duration of triangular distribution (a, c, b) is at
  // most x; a degenerate distribution (a >= b) counts as certain from a on.
  // Raises when c outside a..b gives a value outside 0..1.
  static double TriangularDistribution(int x, int a, int c, int b);

  // The weighted starting time criticality total of a schedule (project
  // numbering) of the helper's project, over the helper's analysed network.
  static double ComputeTotalCriticality(const CSTCHelperClass& helper, const StartTimeArray& startTimes);

  // Figures of the last run: the total before and after buffering, and the
  // number of periods inserted.
  double GetInitialTotal() const { return m_initialTotal; }
  double GetFinalTotal() const { return m_finalTotal; }
  int GetNumberOfBuffers() const { return m_bufferCount; }

 private:
  // The criticality of every activity for the start times s (internal
  // numbering): fills keys, 1000 times each criticality truncated (key 0 for
  // the dummy start), and returns the total.
  static double ComputeCriticalities(const CSTCHelperClass& helper, const std::vector<int>& s,
                                     std::vector<long long>& keys);
  bool DelayForBuffer(int j, const std::vector<int>& buffers, std::vector<int>& s) const;
  StartTimeArray Finish(const std::vector<int>& s, double total, const std::vector<int>& buffers);

  int m_deadline = 0;
  std::unique_ptr<CSTCHelperClass> m_helper;
  CProgressReporter m_progress;
  double m_initialTotal = 0.0;
  double m_finalTotal = 0.0;
  int m_bufferCount = 0;
};
