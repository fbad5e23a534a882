/*
 * Maps resource and command ids to their strings, building a new map on each call. Document-type
 * entries hold seven fields separated by "\n". Command entries hold a status-bar prompt,
 * optionally followed by "\n" and a tooltip. The remaining entries are plain captions and
 * indicator texts.
 */
#include "resources/Resource.h"
#include "resources/VarnekResources.h"

// Because this is an initializer list for a std::map, a repeated key would keep only its first
// value.
std::map<UINT, std::string> VarnekStrings() {
  // For IDR_DURVTYPE the seven fields are an empty title, "DURV" as document name, "DURV" as
  // file-new name, an empty filter name and extension, "DURV.Document" and "DURV Document". The
  // profile, Gantt and makespan types leave the file-new name empty. Several prompts, such as the
  // one for ID_STC, contain no "\n" and so have no tooltip. The four recent-file ids all share the
  // same prompt.
  return {
      // Captions and document strings: window title, document name, file-new name,
      // filter name, filter extension, file type id, file type name.
      {IDR_MAINFRAME, "VARNEK"},
      {IDR_DURVTYPE, "\nDURV\nDURV\n\n\nDURV.Document\nDURV Document"},
      {IDR_PROFILETYPE, "\nDURV\n\n\n\nDURV.Document\nDURV Document"},
      {IDR_GANTTTYPE, "\nDURV\n\n\n\nDURV.Document\nDURV Document"},
      {IDR_MAKESPANTYPE, "\nDURV\n\n\n\nDURV.Document\nDURV Document"},
      {AFX_IDS_APP_TITLE, "VARNEK"},
      {AFX_IDS_IDLEMESSAGE, "Ready"},
      {ID_INDICATOR_CAPS, "CAP"},
      {ID_INDICATOR_NUM, "NUM"},
      {ID_INDICATOR_SCRL, "SCRL"},
      // Status-bar prompts, then after "\n" the tooltip.
      {ID_CALCULATE_SCHEDULE, "Calculate Schedule\nCalculate Schedule"},
      {ID_SHOW_ALL_PROFILES, "Show All Profiles\nShow All Resource Profiles"},
      {ID_SHOW_PROJECT_NETWORK, "Show Project Network\nShow Project Network"},
      {ID_CONTIGUOUS_ACTIVITY_BLOCKS,
       "Draw the resource profile in such a way that the number of contiguous activity blocks is maximized"},
      {ID_SKYLINE_RESOURCE_PROFILE, "Draw the resource profile in such a way that it looks like a city skyline"},
      {ID_EARLY_START_SCHEDULE,
       "Start every activity as soon as possible, does not necessarily produce a feasible schedule"},
      {ID_LATE_START_SCHEDULE, "Start every activity as late as possible, does not necessarily produce a feasible schedule"},
      {ID_SHOW_VERTICAL_GANTT_CHART, "Show the current schedule in a vertical Gantt chart"},
      {ID_SHOW_PROJECT_STATISTICS, "Displays CNC, OS, RF, RS and RC."},
      {ID_SHOW_PERFORMANCE_SUMMARY, "Display performance of all algorithms on a single time line."},
      {ID_BRAKMOOR_QUESSEL, "Solve the problem using Tabu Search"},
      {ID_REDRAW_PROJECT_NETWORK,
       "Redraw the project network.  This is useful if you have added extra precedence relations.\n Redraw the "
       "project network"},
      {ID_ADD_ACTIVITY, "Add a new activity to the current project"},
      {ID_EXPORT_PROJECT_AS_RCP, "Export the active project as an .rcp file"},
      {ID_TABU_SEARCH, "Calculate a schedule by Tabu Search"},
      {ID_STC, "Use the Starting Time Criticality heuristic to calculate a buffered schedule"},
      {ID_READ_ROBUST_DATA,
       "Read inflexibility weights and triangular activity duration distribution parameters from a file."},
      {ID_SAVE_ROBUST_DATA, "Save inflexibility weights and triangular duration distribution data."},
      {ID_FILE_NEW, "Create a new empty project\nNew"},
      // The commands that the framework layer handles itself.
      {ID_FILE_OPEN, "Open an existing document\nOpen"},
      {ID_FILE_CLOSE, "Close the active document\nClose"},
      {ID_FILE_PRINT, "Print the active document\nPrint"},
      {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
      {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
      {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
      {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
      {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
      {ID_FILE_MRU_FILE1, "Open this document"},
      {ID_FILE_MRU_FILE1 + 1, "Open this document"},
      {ID_FILE_MRU_FILE1 + 2, "Open this document"},
      {ID_FILE_MRU_FILE4, "Open this document"},
      {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
      {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
  };
}
