#pragma once

// Every header of the GUI layer includes this one. Only targets that link the
// GUI layer define VARNEK_GUI_LAYER, so the core, the non-GUI half of the
// layer and the workbench's plain computations cannot include the GUI layer in
// any build, with or without Qt.
#ifndef VARNEK_GUI_LAYER
#error "platform/gui is the GUI layer: code that builds without Qt may not include it"
#endif
