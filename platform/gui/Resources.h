#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

// The program's resources as plain tables: menus, accelerator tables, toolbars
// and the string table, each under its resource id. The program hands its set
// to the layer once, before any window is created.

// A menu item: a command (text and id), a separator (empty text, id 0) or a
// popup (text and items).
struct MenuItemResource {
  std::string text;
  UINT id = 0;
  std::vector<MenuItemResource> items;
};

struct MenuResource {
  std::vector<MenuItemResource> popups;
};

// keys as the toolkit writes a key sequence, e.g. "Ctrl+N".
struct AcceleratorResource {
  std::string keys;
  UINT id;
};

// A toolbar button: its command and a short glyph drawn as its picture;
// ID_SEPARATOR stands for a separator.
struct ToolBarButtonResource {
  UINT id;
  std::string glyph;
};

struct ResourceSet {
  std::map<UINT, MenuResource> menus;
  std::map<UINT, std::vector<AcceleratorResource>> accelerators;
  std::map<UINT, std::vector<ToolBarButtonResource>> toolBars;
  std::map<UINT, std::string> strings;
  // The picture (a glyph name) of the main window and of each template's windows.
  std::map<UINT, std::string> icons;
};

void SetResources(const ResourceSet* resources);
const ResourceSet& GetResources();
// The string of the string table; empty when there is none.
std::string LoadResourceString(UINT id);
