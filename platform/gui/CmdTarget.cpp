/*
 * Walks a command route front to back, and the first matching target wins; for updates, an update
 * handler anywhere on the route outranks a command handler earlier on it.
 */
#include "platform/gui/CmdTarget.h"

namespace platform::gui {

void UpdateAlongRoute(const std::vector<CCmdTarget*>& route, CCmdUI* cmdUI) {
  for (CCmdTarget* target : route) {
    if (target->HasUpdateHandler(cmdUI->m_nID)) {
      target->RunUpdateHandler(cmdUI->m_nID, cmdUI);
      return;
    }
  }
  // Only without any update handler: a command handler alone enables the command.
  for (CCmdTarget* target : route) {
    if (target->HasCommandHandler(cmdUI->m_nID)) {
      cmdUI->Enable(TRUE);
      return;
    }
  }
  cmdUI->Enable(FALSE);
}

bool ExecuteAlongRoute(const std::vector<CCmdTarget*>& route, UINT id) {
  for (CCmdTarget* target : route) {
    if (target->HasCommandHandler(id)) {
      target->RunCommandHandler(id);
      return true;
    }
  }
  return false;
}

}  // namespace platform::gui
