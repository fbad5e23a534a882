/*
 * Holds the pointer to the program's resource set, which the caller keeps alive. Until one is set,
 * lookups search an empty set.
 */
#include "platform/gui/Resources.h"

namespace {
const ResourceSet* g_resources = nullptr;
const ResourceSet g_noResources;
}  // namespace

void SetResources(const ResourceSet* resources) { g_resources = resources; }

const ResourceSet& GetResources() { return g_resources ? *g_resources : g_noResources; }

std::string LoadResourceString(UINT id) {
  const auto& strings = GetResources().strings;
  const auto found = strings.find(id);
  // An unknown id gives the same empty string as an empty entry.
  return found == strings.end() ? std::string() : found->second;
}
