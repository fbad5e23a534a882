// A user scheduling library for the tests, built in several variants:
//   EARLY_START   returns the early-start schedule and keeps what it was given
//   SCRIBBLE      returns the early-start schedule, then overwrites every input
//   INFEASIBLE    returns the early-start schedule with the dummy end at 0
//   FAR_END       returns the early-start schedule with the dummy end at 2e9
//   NO_EXPORT     exports its function under another name than getSchedule
// The early-start pass goes through the activities in index order, so it is
// right only when the numbering is topological.

#include <vector>

namespace {

void EarlyStart(int n, const int* durations, const int* predecessorCounts, int* const* predecessorLists, int* result) {
  for (int j = 0; j < n; ++j) {
    int start = 0;
    for (int i = 0; i < predecessorCounts[j]; ++i) {
      const int p = predecessorLists[j][i];
      if (result[p] + durations[p] > start) start = result[p] + durations[p];
    }
    result[j] = start;
  }
}

std::vector<int> g_durations;
std::vector<int> g_endPredecessors;

}  // namespace

extern "C" {

// What the last call was given, for the tests to inspect.
int SeenActivityCount() { return static_cast<int>(g_durations.size()); }
int SeenDuration(int j) { return g_durations[j]; }
int SeenEndPredecessorCount() { return static_cast<int>(g_endPredecessors.size()); }
int SeenEndPredecessor(int i) { return g_endPredecessors[i]; }

#ifdef NO_EXPORT
#define getSchedule computeSchedule
#endif
void getSchedule(int n, int K, int* availabilities, int* durations, int** requirements, int* predecessorCounts,
                 int** predecessorLists, int** successorLists, int* successorCounts, int** result) {
  g_durations.assign(durations, durations + n);
  g_endPredecessors.assign(predecessorLists[n - 1], predecessorLists[n - 1] + predecessorCounts[n - 1]);
  EarlyStart(n, durations, predecessorCounts, predecessorLists, *result);
#if defined(INFEASIBLE)
  (*result)[n - 1] = 0;
#endif
#if defined(FAR_END)
  (*result)[n - 1] = 2000000000;
#endif
#if defined(SCRIBBLE)
  for (int k = 0; k < K; ++k) availabilities[k] = -7;
  for (int j = 0; j < n; ++j) {
    durations[j] = 1000;
    for (int k = 0; k < K; ++k) requirements[j][k] = 99;
    for (int i = 0; i < successorCounts[j]; ++i) successorLists[j][i] = 0;
  }
#else
  (void)K;
  (void)availabilities;
  (void)requirements;
  (void)successorLists;
  (void)successorCounts;
#endif
}
}
