#pragma once

#include "platform/gui/MDIChildWnd.h"

// The frame of every document window, with the layer's defaults.
class CChildFrame : public CMDIChildWnd {};
