#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Real toolkit input sent to a window's widget, as the user's mouse and
// keyboard deliver it.
namespace view_input {

inline void Mouse(QWidget* widget, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint at) {
  Mouse(widget, QEvent::MouseButtonPress, at);
  Mouse(widget, QEvent::MouseButtonRelease, at);
}

// The toolkit's order: press, release, double click, release.
inline void DoubleClick(QWidget* widget, QPoint at) {
  Click(widget, at);
  Mouse(widget, QEvent::MouseButtonDblClick, at);
  Mouse(widget, QEvent::MouseButtonRelease, at);
}

inline void Key(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                bool autoRepeat = false) {
  QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(widget, &event);
}

// A key held down: the first press, then auto-repeated releases and presses,
// then the real release.
inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int repeats = 0) {
  Key(widget, QEvent::KeyPress, key, modifiers);
  for (int i = 0; i < repeats; ++i) {
    Key(widget, QEvent::KeyRelease, key, modifiers, true);
    Key(widget, QEvent::KeyPress, key, modifiers, true);
  }
  Key(widget, QEvent::KeyRelease, key, modifiers);
}

inline void Wheel(QWidget* widget, QPoint angleDelta, QPoint at = QPoint(10, 10)) {
  QWheelEvent event(QPointF(at), widget->mapToGlobal(QPointF(at)), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

}  // namespace view_input
