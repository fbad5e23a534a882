/*
 * Gathers the program's menus, strings, icons, accelerators and toolbar into a single ResourceSet.
 * A lambda builds it once, on the first call, and callers then share it through a const reference.
 * Icons map each window type's id to a name, while accelerators and the toolbar are given only for
 * IDR_MAINFRAME.
 */
#include "resources/VarnekResources.h"

#include "resources/Resource.h"

const ResourceSet& VarnekResources() {
  static const ResourceSet resources = [] {
    ResourceSet set;
    // VarnekMenus and VarnekStrings each build new maps on every call; here they run only once,
    // inside the static's initialization.
    set.menus = VarnekMenus();
    set.strings = VarnekStrings();
    set.icons = {{IDR_MAINFRAME, "application"},
                 {IDR_DURVTYPE, "network"},
                 {IDR_PROFILETYPE, "profiles"},
                 {IDR_GANTTTYPE, "gantt"},
                 {IDR_MAKESPANTYPE, "summary"}};
    // Three shortcuts are bound here. Ctrl+O also appears in the Open caption, and Ctrl+P is bound
    // to ID_FILE_PRINT, which has a string entry but no menu item.
    set.accelerators[IDR_MAINFRAME] = {{"Ctrl+N", ID_FILE_NEW}, {"Ctrl+O", ID_FILE_OPEN}, {"Ctrl+P", ID_FILE_PRINT}};
    // Entries keep the order listed, with ID_SEPARATOR and an empty name between the groups of
    // buttons.
    set.toolBars[IDR_MAINFRAME] = {
        {ID_FILE_NEW, "new"},
        {ID_FILE_OPEN, "open"},
        {ID_FILE_CLOSE, "close"},
        {ID_SEPARATOR, ""},
        {ID_ADD_ACTIVITY, "add"},
        {ID_SHOW_PROJECT_NETWORK, "network"},
        {ID_REDRAW_PROJECT_NETWORK, "redraw"},
        {ID_SEPARATOR, ""},
        {ID_CALCULATE_SCHEDULE, "calculate"},
        {ID_SHOW_ALL_PROFILES, "profiles"},
        {ID_SHOW_VERTICAL_GANTT_CHART, "gantt"},
        {ID_SHOW_PERFORMANCE_SUMMARY, "summary"},
        {ID_SEPARATOR, ""},
        {ID_CONTIGUOUS_ACTIVITY_BLOCKS, "blocks"},
        {ID_SKYLINE_RESOURCE_PROFILE, "skyline"},
        {ID_SEPARATOR, ""},
        {ID_WINDOW_TILE_HORZ, "tile"},
        {ID_SEPARATOR, ""},
        {ID_APP_ABOUT, "about"},
    };
    return set;
  }();
  return resources;
}
