#pragma once

#include <string>
#include <vector>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/FrameworkTypes.h"

// Dialog templates of the workbench, one source file each, and the ids of
// their dialogs and controls. Control ids are per dialog; different dialogs
// reuse numbers.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_ACTIVITY_PROPERTIES = 138;
constexpr int IDD_PROJECT_PROPERTIES = 141;
constexpr int IDD_HEURISTIC = 143;
constexpr int IDD_NB_RESOURCES = 146;
constexpr int IDD_ADD_ACTIVITY = 147;
constexpr int IDD_TABU_SEARCH = 148;
constexpr int IDD_SUMMARY_ALGORITHMS = 149;
constexpr int IDD_ROBUST_DATA = 153;
constexpr int IDD_ALGORITHM_SELECTION = 154;
constexpr int IDD_SERVICE_LEVEL = 155;

// Project properties (141).
constexpr int IDC_RESOURCE_AVAILABILITY_GROUP = 1010;
constexpr int IDC_RESOURCE_TYPE_LABEL = 1011;
constexpr int IDC_AVAILABILITY_LABEL = 1012;
constexpr int IDC_RESOURCE_TYPE = 1028;
constexpr int IDC_AVAILABILITY = 1029;
constexpr int IDC_AVAILABILITY_SPIN = 1030;

// Number of resource types (146).
constexpr int IDC_NB_RESOURCES = 1041;
constexpr int IDC_NB_RESOURCES_SPIN = 1042;

// Activity properties (138) and add activity (147); the add dialog has the
// left half of the properties dialog, with predecessors for successors.
constexpr int IDC_SUCCESSORS = 1000;
constexpr int IDC_DURATION_LABEL = 1001;
constexpr int IDC_ACTIVITY_RESOURCE_TYPE = 1008;
constexpr int IDC_RESOURCE_CONSUMPTION_GROUP = 1010;
constexpr int IDC_REQUIREMENT_LABEL = 1012;
constexpr int IDC_CHOICE_LABEL = 1018;
constexpr int IDC_ACTIVITY_GROUP = 1019;
constexpr int IDC_DURATION = 1024;
constexpr int IDC_DURATION_SPIN = 1025;
constexpr int IDC_REQUIREMENT = 1026;
constexpr int IDC_REQUIREMENT_SPIN = 1027;
constexpr int IDC_PREDECESSORS = 1043;
constexpr int IDC_WEIGHT_LABEL = 1049;
constexpr int IDC_DISTRIBUTION_GROUP = 1050;
constexpr int IDC_PARAMETER_A_LABEL = 1051;
constexpr int IDC_PARAMETER_C_LABEL = 1052;
constexpr int IDC_PARAMETER_B_LABEL = 1053;
constexpr int IDC_PARAMETER_A = 1054;
constexpr int IDC_PARAMETER_A_SPIN = 1056;
constexpr int IDC_PARAMETER_C = 1057;
constexpr int IDC_PARAMETER_C_SPIN = 1058;
constexpr int IDC_PARAMETER_B = 1060;
constexpr int IDC_PARAMETER_B_SPIN = 1061;
constexpr int IDC_WEIGHT = 1062;
constexpr int IDC_WEIGHT_SPIN = 1063;
constexpr int IDC_ROBUST_GROUP = 1064;
constexpr int IDC_DENSITY = 1066;

// Robust scheduling data (153).
constexpr int IDC_ROBUST_DATA_LIST = 1067;
constexpr int IDC_CHANGE_SELECTED = 1068;
// Constructive heuristic (143).
constexpr int IDC_SCHEME_GROUP = 1031;
constexpr int IDC_SERIAL_SCHEME = 1032;
constexpr int IDC_PARALLEL_SCHEME = 1033;
constexpr int IDC_DIRECTION_GROUP = 1034;
constexpr int IDC_FORWARD_PLANNING = 1035;
constexpr int IDC_BACKWARD_PLANNING = 1036;
constexpr int IDC_BIDIRECTIONAL_PLANNING = 1037;
constexpr int IDC_HEURISTIC_LABEL = 1038;
constexpr int IDC_HEURISTIC = 1039;

// Tabu search parameters (148).
constexpr int IDC_TS_TIME_LIMIT = 1041;
constexpr int IDC_TS_TIME_LIMIT_SPIN = 1044;

// Algorithms of the performance summary (149).
constexpr int IDC_INCLUDE_OPTIMAL = 1045;
constexpr int IDC_INCLUDE_TABU = 1046;
constexpr int IDC_SUMMARY_TIME_LIMIT = 1047;
constexpr int IDC_SUMMARY_TIME_LIMIT_SPIN = 1048;

// Base procedure of the STC procedure (154).
constexpr int IDC_BASE_CONSTRUCTIVE = 1069;
constexpr int IDC_BASE_OPTIMAL = 1070;
constexpr int IDC_BASE_TABU = 1071;
constexpr int IDC_BASE_USER_DEFINED = 1072;

// Service level (155).
constexpr int IDC_DISTRIBUTION = 1073;
constexpr int IDC_DEADLINE_SLIDER = 1078;
constexpr int IDC_LEVEL_SLIDER = 1081;
constexpr int IDC_LEVEL_VALUE = 1082;
constexpr int IDC_DEADLINE_VALUE = 1083;
constexpr int IDC_BASELINE_MAKESPAN = 1084;

const DialogTemplate& AboutBoxTemplate();
const DialogTemplate& ProjectPropertiesTemplate();
const DialogTemplate& NbResourcesTemplate();
const DialogTemplate& ActivityPropertiesTemplate();
// The controls both activity dialogs show on their left: the activity's group
// with its duration, its requirements and a labelled list of activities.
std::vector<ControlTemplate> ActivityBasicsControls(const std::string& listLabel, int listId);
const DialogTemplate& AddActivityTemplate();
const DialogTemplate& RobustDataTemplate();
const DialogTemplate& HeuristicTemplate();
const DialogTemplate& TabuSearchTemplate();
const DialogTemplate& SummaryAlgorithmsTemplate();
const DialogTemplate& AlgorithmSelectionTemplate();
const DialogTemplate& ServiceLevelTemplate();
