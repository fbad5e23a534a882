/*
 * Each test loads one variant of a test dynamic library, hands it a small project through
 * CExternalScheduleGenerator and compares the returned start times with hand-traced values. Most
 * variants also report what they received through exported query functions, so the renumbering can
 * be checked as well as the result. The trace is captured around each run; for a missing library,
 * a missing export, an infeasible schedule, an oversized makespan or a broken network, it must
 * name the reason while the returned schedule stays empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ExternalScheduleGenerator.h"
#include "core/Project.h"
#include "platform/DynamicLibrary.h"
#include "platform/Trace.h"

namespace {

std::unique_ptr<platform::DynamicLibrary> LoadVariant(const std::string& variant) {
  // Every variant has the same file name in its own subfolder. EXPECT_NE records a failed load but
  // still returns null, so the caller's ASSERT_NE can stop the test.
  auto library = platform::DynamicLibrary::Load(std::string(VARNEK_TEST_LIBRARY_DIR) + "/" + variant + "/dlltest.dll");
  EXPECT_NE(library, nullptr) << variant;
  return library;
}

int CallCount(const platform::DynamicLibrary& library, const char* name) {
  // The export is cast to a function that takes nothing and returns int, and is called at once.
  return reinterpret_cast<int (*)()>(library.FindExport(name))();
}

int CallEntry(const platform::DynamicLibrary& library, const char* name, int index) {
  return reinterpret_cast<int (*)(int)>(library.FindExport(name))(index);
}

// What the library saw of its last call.
std::vector<int> SeenDurations(const platform::DynamicLibrary& library) {
  // The count export gives the size and the indexed export fills each entry, in the library's
  // numbering.
  std::vector<int> seen(CallCount(library, "SeenActivityCount"));
  for (int j = 0; j < static_cast<int>(seen.size()); ++j) seen[j] = CallEntry(library, "SeenDuration", j);
  return seen;
}

std::vector<int> SeenEndPredecessors(const platform::DynamicLibrary& library) {
  std::vector<int> seen(CallCount(library, "SeenEndPredecessorCount"));
  for (int i = 0; i < static_cast<int>(seen.size()); ++i) seen[i] = CallEntry(library, "SeenEndPredecessor", i);
  return seen;
}

// A fresh generator is used per run. SetLibrary comes before GenerateSchedule, and a null library
// is passed on as well.
StartTimeArray RunLibrary(const platform::DynamicLibrary* library, const CProject& project) {
  CExternalScheduleGenerator generator;
  generator.SetLibrary(library);
  return generator.GenerateSchedule(&project);
}

}  // namespace

TEST(ExternalScheduleGenerator, LibraryWorksInTopologicalNumberingAndResultComesBackInProjectNumbering) {
  auto library = LoadVariant("early_start");
  ASSERT_NE(library, nullptr);
  // 0 -> {1, 2} -> 3: the stack pops 0, 2, 1, 3, so 2 becomes 1 and 1 becomes 2.
  auto project = MakeProject({0, 4, 1, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {1}, {1}, {0}});
  platform::TraceCapture trace;
  // Activities 1 and 2 each need one of the two units, so both start at 0; the end waits for the
  // duration 4 of activity 1.
  EXPECT_EQ(RunLibrary(library.get(), *project), (StartTimeArray{0, 0, 0, 4}));
  // Project 2 (duration 1) became library activity 1 and project 1 (duration 4) became 2.
  EXPECT_EQ(SeenDurations(*library), (std::vector<int>{0, 1, 4, 0}));
  // The end's predecessors in the order of the project's list (1, 2), renumbered.
  EXPECT_EQ(SeenEndPredecessors(*library), (std::vector<int>{2, 1}));
  EXPECT_EQ(trace.Text(), "Calling external function...done\n");
}

TEST(ExternalScheduleGenerator, RenumbersSuccessorListsThatAreNotInTopologicalOrder) {
  auto library = LoadVariant("early_start");
  ASSERT_NE(library, nullptr);
  // Chain 0 -> 3 -> 1 -> 2 -> 5 beside 0 -> 4 -> 5, numbers against the order.
  auto project = MakeProject({0, 3, 1, 2, 5, 0}, {{3, 4}, {2}, {5}, {1}, {5}, {}}, {2}, {{0}, {1}, {1}, {1}, {1}, {0}});
  // The stack pops 4 before 3, so library numbers 1 to 4 are project 4, 3, 1, 2 with durations 5,
  // 2, 3, 1. In project numbering, 3 starts at 0, 1 at 2 and 2 at 5, and the end at max(5 + 1, 0 +
  // 5) = 6.
  EXPECT_EQ(RunLibrary(library.get(), *project), (StartTimeArray{0, 2, 5, 0, 0, 6}));
  EXPECT_EQ(SeenDurations(*library), (std::vector<int>{0, 5, 2, 3, 1, 0}));
}

TEST(ExternalScheduleGenerator, LibraryCannotChangeTheProject) {
  // The run must still give the early-start schedule, and availability, duration, requirement and
  // successor list must read as before.
  auto library = LoadVariant("scribble");
  ASSERT_NE(library, nullptr);
  auto project = MakeProject({0, 4, 1, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {1}, {1}, {0}});
  EXPECT_EQ(RunLibrary(library.get(), *project), (StartTimeArray{0, 0, 0, 4}));
  EXPECT_EQ(project->GetAvailability(0), 2);
  EXPECT_EQ(project->GetDuration(1), 4);
  EXPECT_EQ(project->GetResourceRequirement(1, 0), 1);
  EXPECT_EQ(project->GetSuccessors(0), (std::vector<int>{1, 2}));
}

TEST(ExternalScheduleGenerator, NoScheduleWithoutUsableLibraryOrResult) {
  struct Case {
    const char* variant;  // null: no library loaded
    const char* trace;
  };
  // For the project below, the sum of durations is 0 + 4 + 1 + 0 = 5, the bound quoted in the
  // "far_end" message.
  const Case cases[] = {
      {nullptr, "Failed to load dll\n"},
      {"no_export", "Function not found\n"},
      {"infeasible", "Schedule of the library rejected: activity 3 starts before its predecessor 1 ends\n"},
      {"far_end", "Schedule of the library rejected: the makespan 2000000000 exceeds the sum of all durations, 5\n"},
  };
  auto project = MakeProject({0, 4, 1, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {1}, {1}, {0}});
  for (const Case& c : cases) {
    std::unique_ptr<platform::DynamicLibrary> library;
    if (c.variant != nullptr) library = LoadVariant(c.variant);
    platform::TraceCapture trace;
    // An empty StartTimeArray stands for no schedule.
    EXPECT_TRUE(RunLibrary(library.get(), *project).empty()) << c.trace;
    EXPECT_TRUE(trace.Contains(c.trace)) << trace.Text();
  }
}

TEST(ExternalScheduleGenerator, DoesNotCallTheLibraryOnABrokenNetwork) {
  auto library = LoadVariant("early_start");
  ASSERT_NE(library, nullptr);
  auto project = MakeProject({0, 4, 1, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {1}, {1}, {0}});
  // A dummy start of duration 2 fails the network check, so the library is never reached.
  project->SetDuration(0, 2);  // the dummy start must take no time
  platform::TraceCapture trace;
  EXPECT_TRUE(RunLibrary(library.get(), *project).empty());
  EXPECT_FALSE(trace.Contains("Calling external function"));
  EXPECT_TRUE(trace.Contains("Network not handed to the library"));
}
