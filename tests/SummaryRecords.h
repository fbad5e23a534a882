#pragma once

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Types.h"
#include "workbench/computation/SummaryRuns.h"

// The records of the performance summary's geometry and drawing tests.

// One record per row {makespan, scheme, direction, rule}.
inline std::vector<AlgorithmResult> Records(std::initializer_list<std::tuple<int, int, int, int>> rows) {
  std::vector<AlgorithmResult> records;
  for (const auto& [makespan, scheme, direction, rule] : rows) records.push_back({makespan, scheme, direction, rule});
  return records;
}

// The 42 constructive records, all of one makespan.
inline std::vector<AlgorithmResult> AllEqual(int makespan) {
  return std::vector<AlgorithmResult>(42, AlgorithmResult{makespan, 301, 201, 400});
}

// A font of s tenths is s / 8 pixels high and as wide per character.
inline CSize FakeMeasure(int tenths, const std::string& text) {
  return CSize(static_cast<int>(text.size()) * tenths / 8, tenths / 8);
}
