/*
 * Reads the Caps, Num and Scroll Lock states from an installed LockStateSource, or else from the
 * X11 display's keyboard indicators.
 */
#include "platform/gui/LockState.h"

#include <qguiapplication_platform.h>

#include <QGuiApplication>

// Xlib defines macros (None, Bool, Status, ...) that clash with other headers: last.
#include <X11/XKBlib.h>

namespace platform::gui {

namespace {

LockStateSource* g_source = nullptr;

bool IndicatorOn(Display* display, const char* name) {
  // With only-if-exists set, a name the server does not know yields atom 0 and reads as off.
  const Atom atom = XInternAtom(display, name, True);
  if (atom == 0) return false;
  Bool on = False;
  return XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}

}  // namespace

void SetLockStateSource(LockStateSource* source) { g_source = source; }

LockState ReadLockState() {
  if (g_source != nullptr) return g_source->Read();
  LockState state;
  // With no application or no X11 display, the default state is returned, with every lock off.
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (display == nullptr) return state;
  state.caps = IndicatorOn(display, "Caps Lock");
  state.num = IndicatorOn(display, "Num Lock");
  state.scroll = IndicatorOn(display, "Scroll Lock");
  return state;
}

}  // namespace platform::gui
