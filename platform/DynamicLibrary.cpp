/*
 * Wraps a handle from dlopen, which the destructor closes; Load traces the loader's error and
 * returns null on failure.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include "platform/Trace.h"

namespace platform {

std::unique_ptr<DynamicLibrary> DynamicLibrary::Load(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    Trace("Cannot load %s: %s\n", path.c_str(), reason != nullptr ? reason : "unknown reason");
    return nullptr;
  }
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(handle));
}

DynamicLibrary::~DynamicLibrary() { dlclose(m_handle); }

void* DynamicLibrary::FindExport(const char* name) const {
  // Clears any stale loader error so that a later dlerror call reports only this lookup.
  dlerror();
  return dlsym(m_handle, name);
}

}  // namespace platform
