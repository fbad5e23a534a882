#pragma once

#include "platform/Types.h"
#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

// The state an update handler gives one command: enabled and checked. A menu
// item, toolbar button or shortcut reads it after the handler ran.
class CCmdUI {
 public:
  explicit CCmdUI(UINT id) : m_nID(id) {}
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL on = TRUE) { m_enabled = on != FALSE; }
  virtual void SetCheck(int check = 1) { m_check = check; }

  bool IsEnabled() const { return m_enabled; }
  int GetCheck() const { return m_check; }

  UINT m_nID;

 private:
  bool m_enabled = false;
  int m_check = 0;
};
