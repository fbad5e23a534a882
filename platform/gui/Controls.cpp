/*
 * Implements the control handles over the widgets of a dialog's window. A handle keeps only its
 * dialog and id, and looks up the widget again on every call through WidgetOf, so before the
 * window exists or after it is destroyed a handle finds null and answers a default. As<W> narrows
 * the widget to the Qt class a method needs, and each operation branches on the widget's actual
 * type. Setters of selection, range and position hold a QSignalBlocker so that the dialog's
 * notification slots are not reached. SetWindowText on an edit leaves signals on, so that
 * textChanged still reports EN_CHANGE.
 */
#include "platform/gui/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/gui/DialogImpl.h"

using platform::gui::detail::UpDownControl;
using platform::gui::detail::WidgetOf;

namespace {

template <class W>
W* As(QWidget* widget) {
  // qobject_cast gives null both for a null widget and for a widget of another class, so a missing
  // control and a control of the wrong kind are handled the same way.
  return qobject_cast<W*>(widget);
}

}  // namespace

void CControl::Attach(CDialog* dialog, int id) {
  m_dialog = dialog;
  m_id = id;
}

// The widget is looked up on each call rather than cached, so the handle follows the dialog's
// window as it is created and destroyed.
QWidget* CControl::Widget() const { return WidgetOf(m_dialog, m_id); }

void CControl::SetWindowText(const std::string& text) {
  QWidget* widget = Widget();
  QString value = QString::fromStdString(text);
  // Only edits, labels, buttons and group boxes take text; a drop-down list or any other kind
  // ignores it.
  if (auto* edit = As<QLineEdit>(widget)) {
    // An edit reports a change whenever its text is set, also to the same text.
    if (edit->text() == value)
      m_dialog->Impl().Notify(m_id, EN_CHANGE);
    else
      edit->setText(value);
  } else if (auto* label = As<QLabel>(widget)) {
    label->setText(value);
  } else if (auto* button = As<QAbstractButton>(widget)) {
    button->setText(value);
  } else if (auto* group = As<QGroupBox>(widget)) {
    group->setTitle(value);
  }
}

std::string CControl::GetWindowText() const {
  QWidget* widget = Widget();
  if (auto* edit = As<QLineEdit>(widget)) return edit->text().toStdString();
  if (auto* label = As<QLabel>(widget)) return label->text().toStdString();
  if (auto* button = As<QAbstractButton>(widget)) return button->text().toStdString();
  if (auto* group = As<QGroupBox>(widget)) return group->title().toStdString();
  // A drop-down list answers with the text of its selected item, which is empty while nothing is
  // selected.
  if (auto* combo = As<QComboBox>(widget)) return combo->currentText().toStdString();
  return std::string();
}

void CControl::EnableWindow(BOOL enable) {
  // Any nonzero BOOL enables the control.
  if (QWidget* widget = Widget()) widget->setEnabled(enable != FALSE);
}

BOOL CControl::IsWindowEnabled() const {
  QWidget* widget = Widget();
  // A control with no widget reports itself disabled.
  return widget != nullptr && widget->isEnabled() ? TRUE : FALSE;
}

void CControl::Invalidate() {
  // update schedules a repaint rather than painting at once; for a drawing area this runs
  // paintEvent, and with it OnDrawItem, again.
  if (QWidget* widget = Widget()) widget->update();
}

int CButton::GetCheck() const {
  auto* button = As<QAbstractButton>(Widget());
  return button != nullptr && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int check) {
  auto* button = As<QAbstractButton>(Widget());
  if (button == nullptr) return;
  // An exclusive group refuses to uncheck its checked button; radio groups may
  // have none checked.
  QButtonGroup* group = button->group();
  bool exclusive = group != nullptr && group->exclusive();
  if (exclusive) group->setExclusive(false);
  button->setChecked(check != 0);
  // Exclusivity is restored straight after, so clicks in the group still behave as radio buttons.
  if (exclusive) group->setExclusive(true);
}

int CComboBox::AddString(const std::string& text) {
  auto* combo = As<QComboBox>(Widget());
  if (combo == nullptr) return -1;
  // Blocking signals keeps the add, and the restore of the selection, from reaching the dialog as
  // CBN_SELCHANGE.
  QSignalBlocker blocker(combo);
  int selected = combo->currentIndex();
  combo->addItem(QString::fromStdString(text));
  // For example, on an empty list with index -1, addItem selects the new item 0, and setting -1
  // again keeps the list with no selection.
  combo->setCurrentIndex(selected);  // adding an item never changes the selection
  // The item is always appended, so its index is the last one.
  return combo->count() - 1;
}

int CComboBox::GetCount() const {
  auto* combo = As<QComboBox>(Widget());
  return combo != nullptr ? combo->count() : 0;
}

int CComboBox::GetCurSel() const {
  auto* combo = As<QComboBox>(Widget());
  return combo != nullptr ? combo->currentIndex() : -1;
}

int CComboBox::SetCurSel(int index) {
  auto* combo = As<QComboBox>(Widget());
  if (combo == nullptr) return -1;
  QSignalBlocker blocker(combo);
  // Any index outside 0..count-1, such as -1 or count itself, clears the selection and returns -1.
  if (index < 0 || index >= combo->count()) {
    combo->setCurrentIndex(-1);
    return -1;
  }
  combo->setCurrentIndex(index);
  return index;
}

std::string CComboBox::GetLBText(int index) const {
  auto* combo = As<QComboBox>(Widget());
  // itemText with an out-of-range index gives an empty string.
  return combo != nullptr ? combo->itemText(index).toStdString() : std::string();
}

int CListBox::AddString(const std::string& text) { return InsertString(-1, text); }

int CListBox::InsertString(int index, const std::string& text) {
  auto* list = As<QListWidget>(Widget());
  if (list == nullptr) return -1;
  QSignalBlocker blocker(list);
  // A negative index or one past the end appends. For example, with 3 items, index 7 inserts at 3
  // and returns 3.
  if (index < 0 || index > list->count()) index = list->count();
  list->insertItem(index, QString::fromStdString(text));
  return index;
}

int CListBox::DeleteString(int index) {
  auto* list = As<QListWidget>(Widget());
  if (list == nullptr || index < 0 || index >= list->count()) return -1;
  QSignalBlocker blocker(list);
  // takeItem removes the item without deleting it, so the item is deleted here.
  delete list->takeItem(index);
  return list->count();
}

int CListBox::GetCount() const {
  auto* list = As<QListWidget>(Widget());
  return list != nullptr ? list->count() : 0;
}

std::string CListBox::GetText(int index) const {
  auto* list = As<QListWidget>(Widget());
  QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
  return item != nullptr ? item->text().toStdString() : std::string();
}

int CListBox::GetCurSel() const {
  auto* list = As<QListWidget>(Widget());
  if (list == nullptr) return -1;
  // The lowest selected row is returned, which in a multiple-selection list is the first of the
  // selected items.
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) return i;
  return -1;
}

int CListBox::SetCurSel(int index) {
  auto* list = As<QListWidget>(Widget());
  if (list == nullptr) return -1;
  QSignalBlocker blocker(list);
  // The selection is cleared first, so an out-of-range index leaves nothing selected and returns
  // -1.
  list->clearSelection();
  if (index < 0 || index >= list->count()) return -1;
  // ClearAndSelect also makes the row current, so it becomes the caret that GetCaretIndex reports.
  list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  return index;
}

int CListBox::GetSel(int index) const {
  auto* list = As<QListWidget>(Widget());
  QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
  return item != nullptr && item->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
  auto* list = As<QListWidget>(Widget());
  QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
  // QListWidget::item gives null for an index out of range, which returns -1 here.
  if (item == nullptr) return -1;
  QSignalBlocker blocker(list);
  item->setSelected(select != FALSE);
  // A selected item is scrolled into view, so that a long list opens on its chosen items.
  if (select != FALSE) list->scrollToItem(item);
  return 0;
}

int CListBox::GetCaretIndex() const {
  auto* list = As<QListWidget>(Widget());
  // With no current row (-1), 0 is reported.
  return list != nullptr && list->currentRow() >= 0 ? list->currentRow() : 0;
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
  // Only the range is stored; it takes effect at the next arrow step, and the buddy's text is not
  // clamped now.
  if (auto* upDown = dynamic_cast<UpDownControl*>(Widget())) upDown->SetRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  // Without a widget, lower and upper keep the values the caller passed in.
  if (auto* upDown = dynamic_cast<UpDownControl*>(Widget())) {
    lower = upDown->Lower();
    upper = upDown->Upper();
  }
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL) {
  if (auto* slider = As<QSlider>(Widget())) {
    QSignalBlocker blocker(slider);
    slider->setRange(minimum, maximum);
    // The span is computed in long long so that a range such as INT_MIN..INT_MAX does not
    // overflow. The page step is a fifth of it, at least 1: 0..100 gives 20, and 0..3 gives 1.
    const long long span = static_cast<long long>(maximum) - minimum;
    slider->setPageStep(static_cast<int>(std::max(1LL, span / 5)));
    // Automatic ticks mark every position, but no more than one per pixel:
    // the style draws each tick, and a range of millions would cost seconds.
    if (slider->tickPosition() != QSlider::NoTicks) {
      const long long length =
          std::max(1, slider->orientation() == Qt::Horizontal ? slider->width() : slider->height());
      // Rounding up spreads the ticks at most one per pixel: a span of 1,000,000 on a slider 200
      // pixels long gives an interval of 5000, and a span of 50 gives 1. A widget of zero length
      // counts as 1 pixel.
      slider->setTickInterval(static_cast<int>(std::max(1LL, (span + length - 1) / length)));
    }
  }
}

void CSliderCtrl::SetPos(int position) {
  if (auto* slider = As<QSlider>(Widget())) {
    QSignalBlocker blocker(slider);
    // Signals are blocked, so setting the position does not call OnHScroll or OnVScroll; QSlider
    // clamps the value to its range.
    slider->setValue(position);
  }
}

int CSliderCtrl::GetPos() const {
  auto* slider = As<QSlider>(Widget());
  return slider != nullptr ? slider->value() : 0;
}
