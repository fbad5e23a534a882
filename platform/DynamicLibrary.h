#pragma once

#include <memory>
#include <string>

// A shared library loaded with the dynamic loader, and the lookup of its
// exported functions. Unloaded when the object is destroyed.
namespace platform {

class DynamicLibrary {
 public:
  // The library at path, or null when the loader cannot load it (the reason
  // goes to the trace).
  static std::unique_ptr<DynamicLibrary> Load(const std::string& path);

  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // The address of the exported symbol, or null when the library lacks it.
  void* FindExport(const char* name) const;

 private:
  explicit DynamicLibrary(void* handle) : m_handle(handle) {}
  void* m_handle;  // from dlopen; closed by the destructor
};

}  // namespace platform
