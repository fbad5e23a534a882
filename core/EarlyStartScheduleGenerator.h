#pragma once

#include "core/ScheduleGenerator.h"

// Earliest start times of the precedence relations alone (algorithm code 101),
// computed by an event-driven forward pass. The project model also runs it for
// its time windows.
class CEarlyStartScheduleGenerator : public CScheduleGenerator {
 public:
  StartTimeArray GenerateSchedule(const CProject* project) override;
  void PrintName() override;
};
