#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/gui/CmdUI.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/Object.h"

// An object that handles commands by id. Derived classes fill their message map
// in their constructor; the frames route a command along a chain of targets.
class CCmdTarget : public CObject {
 public:
  bool HasCommandHandler(UINT id) const { return m_commands.count(id) != 0; }
  bool HasUpdateHandler(UINT id) const { return m_updates.count(id) != 0; }
  // The handler runs from a copy, so that it may destroy this object.
  void RunCommandHandler(UINT id) {
    const std::function<void()> handler = m_commands.at(id);
    handler();
  }
  void RunUpdateHandler(UINT id, CCmdUI* cmdUI) { m_updates.at(id)(cmdUI); }

 protected:
  template <class T>
  void MapCommand(UINT id, void (T::*handler)()) {
    T* self = static_cast<T*>(this);
    m_commands[id] = [self, handler] { (self->*handler)(); };
  }
  template <class T>
  void MapUpdateCommandUI(UINT id, void (T::*handler)(CCmdUI*)) {
    T* self = static_cast<T*>(this);
    m_updates[id] = [self, handler](CCmdUI* cmdUI) { (self->*handler)(cmdUI); };
  }
  void MapCommand(UINT id, std::function<void()> handler) { m_commands[id] = std::move(handler); }
  // An object on its way out handles nothing: its derived parts are gone.
  void UnmapAll() {
    m_commands.clear();
    m_updates.clear();
  }
  void MapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler) { m_updates[id] = std::move(handler); }

 private:
  std::unordered_map<UINT, std::function<void()>> m_commands;
  std::unordered_map<UINT, std::function<void(CCmdUI*)>> m_updates;
};

namespace platform::gui {

// The rule over a route: the first update handler on the route
// decides; without one, a command is enabled exactly when some target on the
// route handles it.
void UpdateAlongRoute(const std::vector<CCmdTarget*>& route, CCmdUI* cmdUI);
// Runs the first handler on the route; false when nothing handles the command.
bool ExecuteAlongRoute(const std::vector<CCmdTarget*>& route, UINT id);

}  // namespace platform::gui
