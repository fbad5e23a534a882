#pragma once

#include "core/ScheduleGenerator.h"

// Latest start times of the precedence relations alone for a deadline
// (algorithm code 102), computed by a backward pass. Deadline -1 stands for the
// length of the longest path through the network.
class CLateStartScheduleGenerator : public CScheduleGenerator {
 public:
  CLateStartScheduleGenerator() = default;
  explicit CLateStartScheduleGenerator(int deadline) : m_deadline(deadline) {}

  StartTimeArray GenerateSchedule(const CProject* project) override;
  void PrintName() override;

  // The longest path from the activity to an activity without successors, the
  // durations of its activities summed with the last one's left out.
  int LongestPathFrom(int activity, const CProject* project) const;

 private:
  int m_deadline = -1;
};
