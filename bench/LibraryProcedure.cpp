// The user scheduling library: --library PATH names the shared object whose
// "getSchedule" computes the schedule (./dlltest.dll by default). Its start
// times are checked for resources too, like every procedure's.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchProcedure.h"
#include "core/ExternalScheduleGenerator.h"
#include "platform/DynamicLibrary.h"

namespace {

const bool kRegistered = RegisterBenchProcedure(
    {"library",
     "the getSchedule of the user scheduling library --library PATH (default ./dlltest.dll)",
     {"library", "reference"},
     [](const BenchOptions& options) {
       const std::string path = options.Get("library", "./dlltest.dll");
       std::string why;
       std::shared_ptr<platform::DynamicLibrary> library = LoadSchedulingLibrary(path, why);
       if (!library) std::fprintf(stderr, "varnek-bench: %s\n", Refusal(path, why).c_str());
       return std::vector<BenchRun>{{"library", true, [library](const CProject& project) {
                                       CExternalScheduleGenerator generator;
                                       generator.SetLibrary(library.get());
                                       return BenchResult{generator.GenerateSchedule(&project), {}, {}};
                                     }}};
     },
     {"schedules"}});

}  // namespace
