/*
 * Checks that a missing file gives no library and a trace line naming the path, and that exports
 * are looked up by their exact name.
 */
#include <gtest/gtest.h>

#include "platform/DynamicLibrary.h"
#include "platform/Trace.h"

TEST(DynamicLibrary, MissingFileGivesNoLibraryAndATraceLine) {
  platform::TraceCapture trace;
  EXPECT_EQ(platform::DynamicLibrary::Load("/nonexistent/dlltest.dll"), nullptr);
  EXPECT_TRUE(trace.Contains("Cannot load /nonexistent/dlltest.dll")) << trace.Text();
}

TEST(DynamicLibrary, FindsExportsByName) {
  // This build exports computeSchedule only.
  auto library = platform::DynamicLibrary::Load(std::string(VARNEK_TEST_LIBRARY_DIR) + "/no_export/dlltest.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_NE(library->FindExport("computeSchedule"), nullptr);
  EXPECT_EQ(library->FindExport("getSchedule"), nullptr);
}
