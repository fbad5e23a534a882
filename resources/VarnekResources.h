#pragma once

#include "platform/gui/Resources.h"

// Every resource table of the workbench.
const ResourceSet& VarnekResources();

// The parts it is made of, one file each.
std::map<UINT, MenuResource> VarnekMenus();
std::map<UINT, std::string> VarnekStrings();
