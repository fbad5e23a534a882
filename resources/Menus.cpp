/*
 * Assembles the menu bars of the five window types, keyed by their resource ids, from nested
 * MenuItemResource values of caption, command id and items. Top-level entries carry command 0 and
 * a list of items. Helper functions return the menus that several bars share, and VarnekMenus
 * builds a new map on each call.
 */
#include "resources/Resource.h"
#include "resources/VarnekResources.h"

namespace {

// Copied into each menu wherever a separator entry appears; its caption, id and items are all
// empty.
const MenuItemResource kSeparator{"", 0, {}};

// Returned by value, so every bar gets its own copy. All five bars use it, the makespan bar
// through its copy of the Gantt bar.
MenuItemResource HelpMenu() {
  return {"&Help", 0, {{"Quick help...", ID_QUICK_HELP, {}}, {"&About VARNEK...", ID_APP_ABOUT, {}}}};
}

// Used by the network, profile, Gantt and makespan bars, but not by the main frame's bar.
MenuItemResource AlgorithmMenu() {
  return {"Al&gorithm",
          0,
          {{"Early Start Schedule", ID_EARLY_START_SCHEDULE, {}},
           {"Late Start Schedule", ID_LATE_START_SCHEDULE, {}},
           {"Constructive heuristic...", ID_CONSTRUCTIVE_HEURISTIC, {}},
           {"Brakmoor - Quessel", ID_BRAKMOOR_QUESSEL, {}},
           {"Tabu search...", ID_TABU_SEARCH, {}},
           {"User defined (DLL)", ID_USER_DEFINED_DLL, {}},
           {"STC...", ID_STC, {}}}};
}

// The File and Window menus of the profile, Gantt and summary windows.
MenuItemResource ChartFileMenu() {
  // Holds only Close and Exit; the network window's File menu adds export and robust-data entries.
  return {"File", 0, {{"Close", ID_FILE_CLOSE, {}}, kSeparator, {"E&xit", ID_APP_EXIT, {}}}};
}

// Unlike the network window's Window menu, this one offers the network, profile and Gantt views
// but not the robust scheduling data.
MenuItemResource ChartWindowMenu() {
  return {"Window",
          0,
          {{"&Cascade", ID_WINDOW_CASCADE, {}},
           {"&Tile", ID_WINDOW_TILE_HORZ, {}},
           {"&Arrange Icons", ID_WINDOW_ARRANGE, {}},
           kSeparator,
           {"Show Project Network", ID_SHOW_PROJECT_NETWORK, {}},
           {"Show All Profiles", ID_SHOW_ALL_PROFILES, {}},
           {"Show Vertical Gantt Chart", ID_SHOW_VERTICAL_GANTT_CHART, {}},
           {"Show Algorithm Performance Summary Window", ID_SHOW_PERFORMANCE_SUMMARY, {}}}};
}

}  // namespace

// Captions put & before the mnemonic letter and a tab before the shortcut text, as in
// "&Open...\tCtrl+O".
std::map<UINT, MenuResource> VarnekMenus() {
  std::map<UINT, MenuResource> menus;
  // The main frame's bar has New, Open, a single recent-file entry, Exit, the View toggles and
  // Help.
  menus[IDR_MAINFRAME] = {{
      {"&File",
       0,
       {{"New...", ID_FILE_NEW, {}},
        {"&Open...\tCtrl+O", ID_FILE_OPEN, {}},
        kSeparator,
        {"Recent File", ID_FILE_MRU_FILE1, {}},
        kSeparator,
        {"E&xit", ID_APP_EXIT, {}}}},
      {"&View", 0, {{"&Toolbar", ID_VIEW_TOOLBAR, {}}, {"&Status Bar", ID_VIEW_STATUS_BAR, {}}}},
      HelpMenu(),
  }};
  menus[IDR_DURVTYPE] = {{
      {"&File",
       0,
       {{"Export project as rcp...", ID_EXPORT_PROJECT_AS_RCP, {}},
        {"Close", ID_FILE_CLOSE, {}},
        kSeparator,
        {"Read robust scheduling data...", ID_READ_ROBUST_DATA, {}},
        {"Save robust scheduling data...", ID_SAVE_ROBUST_DATA, {}},
        kSeparator,
        {"E&xit", ID_APP_EXIT, {}}}},
      {"&Action",
       0,
       {{"Calculate schedule", ID_CALCULATE_SCHEDULE, {}},
        {"Show project statistics", ID_SHOW_PROJECT_STATISTICS, {}},
        {"Redraw project network", ID_REDRAW_PROJECT_NETWORK, {}},
        {"Add activity...", ID_ADD_ACTIVITY, {}}}},
      AlgorithmMenu(),
      {"&Window",
       0,
       {{"&Cascade", ID_WINDOW_CASCADE, {}},
        {"&Tile", ID_WINDOW_TILE_HORZ, {}},
        {"&Arrange Icons", ID_WINDOW_ARRANGE, {}},
        kSeparator,
        {"Show Algorithm Performance Summary Window", ID_SHOW_PERFORMANCE_SUMMARY, {}},
        {"Show Robust Scheduling Data", ID_SHOW_ROBUST_DATA, {}}}},
      HelpMenu(),
  }};
  // The profile bar is the only one with the Appearance menu and its two drawing modes.
  menus[IDR_PROFILETYPE] = {{
      ChartFileMenu(),
      {"Appearance",
       0,
       {{"Contiguous Activity Blocks", ID_CONTIGUOUS_ACTIVITY_BLOCKS, {}},
        {"Skyline Resource Profile", ID_SKYLINE_RESOURCE_PROFILE, {}}}},
      AlgorithmMenu(),
      ChartWindowMenu(),
      HelpMenu(),
  }};
  menus[IDR_GANTTTYPE] = {{ChartFileMenu(), AlgorithmMenu(), ChartWindowMenu(), HelpMenu()}};
  // Must follow the Gantt assignment: operator[] on a missing key would default-construct an
  // entry, and the makespan bar would copy an empty MenuResource.
  menus[IDR_MAKESPANTYPE] = menus[IDR_GANTTTYPE];
  return menus;
}
