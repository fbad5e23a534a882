// The user scheduling library: --library PATH names the shared object whose
// "getSchedule" computes the schedule (./dlltest.dll by default). Its start
// times are checked for resources too, like every procedure's.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchProcedure.h"
#include "core/ExternalScheduleGenerator.h"
#include "platform/DynamicLibrary.h"

namespace {

const bool kRegistered = RegisterBenchProcedure(
    {"library", "the user scheduling library's getSchedule", {"library"}, [](const BenchOptions& options) {
       const std::string path = options.Get("library", "./dlltest.dll");
       std::shared_ptr<platform::DynamicLibrary> library = platform::DynamicLibrary::Load(path);
       if (!library) std::fprintf(stderr, "varnek-bench: cannot load the library %s\n", path.c_str());
       return std::vector<BenchRun>{{"library", true, [library](const CProject& project) {
                                       CExternalScheduleGenerator generator;
                                       generator.SetLibrary(library.get());
                                       return BenchResult{generator.GenerateSchedule(&project), {}, {}};
                                     }}};
     }});

}  // namespace
