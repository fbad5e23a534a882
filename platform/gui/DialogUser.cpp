/*
 * Acts on a dialog's Qt widgets through their own input paths, so validators run and the dialog's
 * notifications fire as they would for real input. Each action looks up the widget of a control id
 * and does nothing when it is absent or of another widget class, and most actions also skip
 * disabled widgets. Keys go synchronously to the focused widget or to the window.
 */
#include "platform/gui/DialogUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <cstdlib>

#include "platform/gui/DialogImpl.h"

namespace platform::gui::user {

namespace {

QWidget* Find(CDialog& dialog, int id) { return detail::WidgetOf(&dialog, id); }

// Sends the press and then the release synchronously; a null target, as when the dialog has no
// window, sends nothing.
void SendKey(QWidget* target, int key) {
  if (target == nullptr) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// Falls back to the window itself when no child has the focus, so keys still reach the dialog's
// default handling.
QWidget* FocusTarget(CDialog& dialog) {
  QWidget* window = dialog.Impl().window;
  if (window == nullptr) return nullptr;
  return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

}  // namespace

bool TypeText(CDialog& dialog, int id, const std::string& text) {
  auto* edit = qobject_cast<QLineEdit*>(Find(dialog, id));
  if (edit == nullptr || !edit->isEnabled()) return false;
  edit->setFocus();
  QString typed = QString::fromStdString(text);
  // Selecting all first makes the insert replace the whole text; the edit checks the insert as it
  // checks typing, so a refused text leaves the old one and the comparison fails.
  edit->selectAll();
  edit->insert(typed);  // validated as typing is
  return edit->text() == typed;
}

void TypeKeys(CDialog& dialog, const std::string& text) {
  QWidget* target = FocusTarget(dialog);
  if (target == nullptr) return;
  for (const QChar c : QString::fromStdString(text)) {
    // The key code is the upper-case character and the event text is the character itself, as a
    // keyboard reports it.
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

void Click(CDialog& dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(Find(dialog, id));
  if (button != nullptr && button->isEnabled()) button->click();
}

void ClickArrow(CDialog& dialog, int upDownId, int count) {
  auto* upDown = dynamic_cast<detail::UpDownControl*>(Find(dialog, upDownId));
  if (upDown == nullptr || !upDown->isEnabled()) return;
  // The sign of count picks the arrow and its magnitude the number of clicks; a count of zero
  // clicks nothing.
  for (int i = 0; i < std::abs(count); ++i) (count > 0 ? upDown->UpButton() : upDown->DownButton())->click();
}

void PressArrowKey(CDialog& dialog, int editId, bool up) {
  QWidget* edit = Find(dialog, editId);
  if (edit == nullptr) return;
  edit->setFocus();
  SendKey(edit, up ? Qt::Key_Up : Qt::Key_Down);
}

void ChooseItem(CDialog& dialog, int comboId, int index) {
  auto* combo = qobject_cast<QComboBox*>(Find(dialog, comboId));
  if (combo != nullptr && combo->isEnabled()) combo->setCurrentIndex(index);
}

void ClickListItem(CDialog& dialog, int listId, int index) {
  auto* list = qobject_cast<QListWidget*>(Find(dialog, listId));
  if (list == nullptr || !list->isEnabled() || index < 0 || index >= list->count()) return;
  bool multiple = list->selectionMode() == QAbstractItemView::MultiSelection;
  list->setCurrentRow(index, multiple ? QItemSelectionModel::Toggle : QItemSelectionModel::ClearAndSelect);
}

void DragSlider(CDialog& dialog, int sliderId, int position) {
  auto* slider = qobject_cast<QSlider*>(Find(dialog, sliderId));
  if (slider != nullptr && slider->isEnabled()) slider->setValue(position);
}

void PressEnter(CDialog& dialog) { SendKey(FocusTarget(dialog), Qt::Key_Return); }

void PressEscape(CDialog& dialog) { SendKey(FocusTarget(dialog), Qt::Key_Escape); }

}  // namespace platform::gui::user
