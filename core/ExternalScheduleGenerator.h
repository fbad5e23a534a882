#pragma once

#include "core/ScheduleGenerator.h"
#include "platform/DynamicLibrary.h"

// The signature of the user's "getSchedule": n, K, availabilities, durations,
// requirement rows, predecessor counts, predecessor lists, successor lists,
// successor counts, and the address of the pointer to the n result ints. All
// activity numbers are in a topological numbering (0 the dummy start, n-1 the
// dummy end, every activity after its predecessors).
extern "C" {
using GetScheduleFunction = void (*)(int n, int K, int* availabilities, int* durations, int** requirements,
                                     int* predecessorCounts, int** predecessorLists, int** successorLists,
                                     int* successorCounts, int** result);
}

// The procedure "User defined (DLL)": hands the project, renumbered
// topologically, to the function "getSchedule" of the user's library and maps
// the start times it writes back to the project's numbering. The library gets
// copies of every array, and its schedule is checked before it is handed on.
class CExternalScheduleGenerator : public CScheduleGenerator {
 public:
  CExternalScheduleGenerator() = default;

  StartTimeArray GenerateSchedule(const CProject* project) override;
  void PrintName() override {}

  // The loaded library, or null when loading failed; not owned, it must
  // outlive every run.
  virtual void SetLibrary(const platform::DynamicLibrary* library) { m_library = library; }

 private:
  const platform::DynamicLibrary* m_library = nullptr;
};
