#pragma once

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/FrameworkTypes.h"

// Dialog templates of the workbench, one source file each, and the ids of
// their dialogs and controls. Control ids are per dialog; different dialogs
// reuse numbers.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_PROJECT_PROPERTIES = 141;
constexpr int IDD_NB_RESOURCES = 146;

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

const DialogTemplate& AboutBoxTemplate();
const DialogTemplate& ProjectPropertiesTemplate();
const DialogTemplate& NbResourcesTemplate();
