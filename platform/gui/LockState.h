#pragma once

#include "platform/gui/GuiLayer.h"

// The keyboard locks that the status bar's CAP, NUM and SCRL panes show.
namespace platform::gui {

struct LockState {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

// Where the status bar reads the locks from.
class LockStateSource {
 public:
  virtual ~LockStateSource() = default;
  virtual LockState Read() = 0;
};

// Replaces the system's source while installed; nullptr restores it. The
// system's source reads the keyboard indicators of the X11 display; where no
// lock state can be read (another platform, the offscreen one) every lock is off.
void SetLockStateSource(LockStateSource* source);
LockState ReadLockState();

}  // namespace platform::gui
