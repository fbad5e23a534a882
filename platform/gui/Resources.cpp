#include "platform/gui/Resources.h"

namespace {
const ResourceSet* g_resources = nullptr;
const ResourceSet g_noResources;
}  // namespace

void AfxSetResources(const ResourceSet* resources) { g_resources = resources; }

const ResourceSet& AfxGetResources() { return g_resources ? *g_resources : g_noResources; }

std::string AfxLoadString(UINT id) {
  const auto& strings = AfxGetResources().strings;
  const auto found = strings.find(id);
  return found == strings.end() ? std::string() : found->second;
}
