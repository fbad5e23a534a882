/*
 * Builds template-driven dialogs on Qt and runs them modally. CDialog owns a DialogImpl. DoModal
 * calls Create, which turns the template into a QDialog with one widget and one CControl handle
 * per control, recorded in template order. It then runs OnInitDialog, and either enters the
 * dialog's event loop or, when a hook is set, shows the window and hands the dialog to the hook;
 * it finishes with Destroy. Widget signals reach Notify, Scroll and Draw, which run handlers or
 * virtual methods. Those three turn any exception into pendingException plus EndDialog(IDCANCEL),
 * and DoModal rethrows it once the window is gone. exchangeDepth mutes notifications while
 * UpdateData runs.
 */
#include "platform/gui/Dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <algorithm>

#include "platform/ParseInteger.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogFont.h"
#include "platform/gui/DialogImpl.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/PainterDC.h"

namespace platform::gui {

namespace {

// The single process-wide hook. While it is set, DoModal enters no event loop and gives the dialog
// to the hook instead.
ModalDialogHook g_hook;

// Pixel height of a closed drop-down list for a font of the given height.
int DropDownHeight(const DialogBaseUnits& units) { return units.cy + 8; }

}  // namespace

void SetModalDialogHook(ModalDialogHook hook) { g_hook = std::move(hook); }

ModalDialogScript::ModalDialogScript() {
  // Every dialog shown is recorded by template id, and the queued actions are used one per dialog
  // in order. Dialogs shown after the actions run out are only recorded. The lambda captures this,
  // so the script must outlive the dialogs it handles; its destructor removes the hook.
  SetModalDialogHook([this](CDialog& dialog) {
    m_shown.push_back(dialog.GetTemplateId());
    if (m_next < m_actions.size()) m_actions[m_next++](dialog);
  });
}

ModalDialogScript::~ModalDialogScript() { SetModalDialogHook(nullptr); }

// Returns the script so that actions can be chained.
ModalDialogScript& ModalDialogScript::Then(std::function<void(CDialog&)> action) {
  m_actions.push_back(std::move(action));
  return *this;
}

namespace detail {

UpDownControl::UpDownControl(QWidget* parent, QLineEdit* buddy)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
  m_up->setArrowType(Qt::UpArrow);
  m_down->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {m_up, m_down}) {
    // Holding an arrow keeps stepping. NoFocus keeps the keyboard focus in the buddy edit.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
  }
  connect(m_up, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
  // The filter on the buddy lets the Up and Down keys step the value as the arrows do.
  if (buddy != nullptr) buddy->installEventFilter(this);
}

// No order is enforced: a reversed range is kept as given, and Step reads it.
void UpDownControl::SetRange(int lower, int upper) {
  m_lower = lower;
  m_upper = upper;
}

// current starts at the last position this control set, and is replaced by the buddy's integer as
// ParseInteger reads it.
void UpDownControl::Step(int arrow) {
  int current = m_position;
  QLineEdit* buddy = Buddy();
  if (buddy != nullptr) platform::ParseInteger(buddy->text().toStdString(), current);
  // A reversed range flips the direction. For example, with the range 10..0 and the value 5, the
  // up arrow gives 4, moving towards upper. long long keeps INT_MAX + 1 from overflowing before
  // the clamp.
  long long next = static_cast<long long>(current) + (m_upper >= m_lower ? arrow : -arrow);
  // The step is clamped to the range whichever way round it is, so at 10 in 0..10 the up arrow
  // stays at 10.
  next = std::clamp<long long>(next, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
  m_position = static_cast<int>(next);
  if (buddy != nullptr) {
    QString text = QString::number(m_position);
    // setText is skipped when the buddy already shows this number.
    if (buddy->text() != text) buddy->setText(text);
  }
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the buddy while the control is enabled are taken. Returning true keeps the
  // edit from seeing the arrow keys.
  if (watched == m_buddy.data() && event->type() == QEvent::KeyPress && isEnabled()) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDownControl::resizeEvent(QResizeEvent*) {
  // The height is split between the arrows, the lower one taking the odd pixel: a height of 21
  // gives 10 and 11.
  int half = height() / 2;
  m_up->setGeometry(0, 0, width(), half);
  m_down->setGeometry(0, half, width(), height() - half);
}

DrawingArea::DrawingArea(QWidget* parent, DialogImpl& impl, int id) : QFrame(parent), m_impl(impl), m_id(id) {
  setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void DrawingArea::paintEvent(QPaintEvent* event) {
  // The frame is drawn first, and the owner's drawing goes on top of it.
  QFrame::paintEvent(event);
  QPainter painter(this);
  CPainterDC dc(&painter);
  // The rectangle covers the whole widget, frame included, and Draw passes it to OnDrawItem.
  m_impl.Draw(m_id, &dc, CRect(0, 0, width(), height()));
}

DialogWindow::DialogWindow(QWidget* parent, DialogImpl& impl)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_impl(impl) {}

// Esc and the close button go through reject, and arrive as a click on Cancel. An IDCANCEL handler
// or OnCancel then decides whether the dialog ends; the window does not close by itself.
void DialogWindow::reject() { m_impl.Notify(IDCANCEL, BN_CLICKED); }

DialogImpl::DialogImpl(CDialog& dialogOwner, const DialogTemplate& templ, CWnd* parentWindow)
    : owner(dialogOwner), dialogTemplate(templ), parent(parentWindow) {}

ControlRecord* DialogImpl::Find(int id) {
  // Without a window no control is found, even while records remain.
  if (!window) return nullptr;
  for (ControlRecord& record : controls)
    if (record.id == id && record.widget) return &record;
  return nullptr;
}

QWidget* DialogImpl::Widget(int id) {
  ControlRecord* record = Find(id);
  return record != nullptr ? record->widget.data() : nullptr;
}

void DialogImpl::Notify(int id, Notification code) {
  // Signals are ignored during an exchange pass, so the controls that UpdateData(FALSE) fills do
  // not run EN_CHANGE or selection handlers, and they are ignored once the window is gone.
  if (exchangeDepth > 0 || !window) return;
  try {
    bool handled = false;
    for (const Handler& handler : handlers) {
      // Only the first matching handler runs. The default OK and Cancel behaviour applies only
      // when no handler matched.
      if (handler.id == id && handler.code == code) {
        handler.run();
        handled = true;
        break;
      }
    }
    if (!handled && code == BN_CLICKED && id == IDOK) owner.OnOK();
    if (!handled && code == BN_CLICKED && id == IDCANCEL) owner.OnCancel();
  } catch (...) {
    // Only the first exception is kept. Ending the dialog stops the modal run so that DoModal can
    // rethrow it.
    if (!pendingException) pendingException = std::current_exception();
    owner.EndDialog(IDCANCEL);
  }
}

void DialogImpl::Scroll(int id, bool vertical) {
  if (!window) return;
  // The handle is null when the control at this id is not a slider.
  auto* slider = dynamic_cast<CSliderCtrl*>(owner.GetDlgItem(id));
  try {
    if (vertical)
      owner.OnVScroll(slider);
    else
      owner.OnHScroll(slider);
  } catch (...) {
    if (!pendingException) pendingException = std::current_exception();
    owner.EndDialog(IDCANCEL);
  }
}

void DialogImpl::Draw(int id, CDC* dc, const CRect& rect) {
  if (!window) return;
  try {
    owner.OnDrawItem(id, dc, rect);
  } catch (...) {
    if (!pendingException) pendingException = std::current_exception();
    owner.EndDialog(IDCANCEL);
  }
}

void DialogImpl::Create() {
  QWidget* parentWidget = parent != nullptr ? parent->GetWidget() : nullptr;
  // Without a parent window, the application's active window becomes the parent.
  window = new DialogWindow(parentWidget != nullptr ? parentWidget : QApplication::activeWindow(), *this);
  owner.AttachWidget(window);
  // Closing does not delete the window; Destroy does.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  owner.SetWindowText(dialogTemplate.caption);
  QFont font = MakeDialogFont(dialogTemplate.faceName, dialogTemplate.pointSize);
  window->setFont(font);
  DialogBaseUnits units = ComputeDialogBaseUnits(dialogTemplate.faceName, dialogTemplate.pointSize);
  // The template's size in dialog units is converted to pixels with the face's base units, and the
  // window is fixed at that size.
  PixelRect client = MapDialogRect(units, 0, 0, dialogTemplate.cx, dialogTemplate.cy);
  window->setFixedSize(client.cx, client.cy);

  // The records are rebuilt on every Create, so a dialog can be run again.
  controls.clear();
  std::vector<QButtonGroup*> radioGroups;
  // Group numbers rise at each control with the group style; controls before the first such
  // control are in group 0.
  int group = 0;
  // The widget made just before, which an up-down control takes as its buddy.
  QWidget* previous = nullptr;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    if ((control.style & kGroup) != 0) ++group;
    PixelRect rect = MapDialogRect(units, control.x, control.y, control.cx, control.cy);
    QString text = QString::fromStdString(control.text);
    QWidget* widget = nullptr;
    std::unique_ptr<CControl> handle;
    int id = control.id;
    switch (control.kind) {
      case ControlKind::PushButton:
      case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, window);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        // id is captured by value, so each button reports its own id.
        QObject::connect(button, &QPushButton::clicked, window, [this, id] { Notify(id, BN_CLICKED); });
        widget = button;
        handle = std::make_unique<CButton>();
        break;
      }
      case ControlKind::GroupBox:
        widget = new QGroupBox(text, window);
        handle = std::make_unique<CControl>();
        break;
      case ControlKind::Static: {
        auto* label = new QLabel(text, window);
        label->setTextFormat(Qt::PlainText);
        bool rightAligned = (control.style & kRightAligned) != 0;
        label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        // Our faces run a few per cent wider than the templates' own font: a
        // one-line label grows (away from its alignment) rather than wrap, and
        // a multi-line label grows downwards rather than clip.
        if (!text.contains('\n') && rect.cy < 2 * units.cy) {
          // For example, a label that needs 130 pixels in a 120-pixel box grows by 10; a
          // right-aligned one also moves 10 to the left, so its right edge stays put.
          int wider = label->sizeHint().width() - rect.cx;
          if (wider > 0) {
            rect.cx += wider;
            if (rightAligned) rect.x -= wider;
          }
        } else {
          label->setWordWrap(true);
          // The height grows to what the wrapped text needs at the template's width, and never
          // shrinks.
          rect.cy = std::max(rect.cy, label->heightForWidth(rect.cx));
        }
        widget = label;
        handle = std::make_unique<CControl>();
        break;
      }
      case ControlKind::Icon: {
        auto* label = new QLabel(window);
        label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
        // The icon takes 32 by 32 pixels whatever size the template gives.
        rect.cx = rect.cy = 32;
        widget = label;
        handle = std::make_unique<CControl>();
        break;
      }
      case ControlKind::EtchedFrame: {
        widget = new DrawingArea(window, *this, id);
        handle = std::make_unique<CControl>();
        break;
      }
      case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, window);
        if ((control.style & kDigitsOnly) != 0)
          edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        QObject::connect(edit, &QLineEdit::textChanged, window, [this, id] { Notify(id, EN_CHANGE); });
        widget = edit;
        handle = std::make_unique<CControl>();
        break;
      }
      case ControlKind::UpDown: {
        // The buddy is the control before it; the arrows take the right end of it.
        auto* buddy = qobject_cast<QLineEdit*>(previous);
        auto* upDown = new UpDownControl(window, buddy);
        if (buddy != nullptr) {
          QRect buddyRect = buddy->geometry();
          // The buddy gives up the arrows' width, with 0 as the floor. For example, an edit 100
          // pixels wide with arrows 12 wide keeps 88, and the arrows sit at its x + 88 with its
          // height.
          buddyRect.setWidth(std::max(0, buddyRect.width() - rect.cx));
          buddy->setGeometry(buddyRect);
          rect = {buddyRect.x() + buddyRect.width(), buddyRect.y(), rect.cx, buddyRect.height()};
        }
        widget = upDown;
        handle = std::make_unique<CSpinButtonCtrl>();
        break;
      }
      case ControlKind::DropDownList: {
        auto* combo = new QComboBox(window);
        combo->setEditable(false);
        // The template's height counts the open list as well. For example, with units.cy 16 and a
        // rect.cy of 100, the closed box is min(100, 24) = 24, and (100 - 24) / 16 gives 4 visible
        // items.
        int closed = std::min(rect.cy, DropDownHeight(units));
        combo->setMaxVisibleItems(std::max(1, (rect.cy - closed) / units.cy));
        rect.cy = closed;
        QObject::connect(combo, &QComboBox::currentIndexChanged, window, [this, id] { Notify(id, CBN_SELCHANGE); });
        widget = combo;
        handle = std::make_unique<CComboBox>();
        break;
      }
      case ControlKind::ListBox: {
        auto* list = new QListWidget(window);
        list->setSelectionMode((control.style & kMultipleSelection) != 0 ? QAbstractItemView::MultiSelection
                                                                         : QAbstractItemView::SingleSelection);
        QObject::connect(list, &QListWidget::itemSelectionChanged, window, [this, id] { Notify(id, LBN_SELCHANGE); });
        widget = list;
        handle = std::make_unique<CListBox>();
        break;
      }
      case ControlKind::CheckBox: {
        auto* check = new QCheckBox(text, window);
        rect.cx = std::max(rect.cx, check->sizeHint().width());
        QObject::connect(check, &QCheckBox::clicked, window, [this, id] { Notify(id, BN_CLICKED); });
        widget = check;
        handle = std::make_unique<CButton>();
        break;
      }
      case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, window);
        rect.cx = std::max(rect.cx, radio->sizeHint().width());
        // One QButtonGroup per group number that has radio buttons, created when the first of them
        // appears. Groups are exclusive by default, which SetCheck works around.
        if (static_cast<int>(radioGroups.size()) <= group) radioGroups.resize(group + 1, nullptr);
        if (radioGroups[group] == nullptr) radioGroups[group] = new QButtonGroup(window);
        radioGroups[group]->addButton(radio);
        QObject::connect(radio, &QRadioButton::clicked, window, [this, id] { Notify(id, BN_CLICKED); });
        widget = radio;
        handle = std::make_unique<CButton>();
        break;
      }
      case ControlKind::Slider: {
        bool vertical = (control.style & kVertical) != 0;
        auto* slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, window);
        // A vertical slider has its minimum at the top; Up moves the thumb up.
        slider->setInvertedAppearance(vertical);
        slider->setInvertedControls(vertical);
        slider->setRange(0, 100);
        slider->setPageStep(20);
        if ((control.style & kAutoTicks) != 0) {
          slider->setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
          // An interval of 1 suits the initial range of 0..100; CSliderCtrl::SetRange works the
          // interval out again for a new range.
          slider->setTickInterval(1);
        }
        // Every value change, from the user or from an unblocked setValue, calls OnHScroll or
        // OnVScroll through Scroll.
        QObject::connect(slider, &QSlider::valueChanged, window, [this, id, vertical] { Scroll(id, vertical); });
        widget = slider;
        handle = std::make_unique<CSliderCtrl>();
        break;
      }
    }
    // The geometry is set after each kind has adjusted rect.
    widget->setGeometry(rect.x, rect.y, rect.cx, rect.cy);
    if ((control.style & kDisabled) != 0) widget->setEnabled(false);
    // Handles are attached to the owner with the control id; they reach their widget through Find
    // again on each call.
    handle->Attach(&owner, id);
    controls.push_back({control.kind, id, control.style, group, widget, std::move(handle)});
    // The buddy is taken from the control made just before, whatever its kind, so an up-down must
    // directly follow its edit.
    previous = widget;
  }
}

void DialogImpl::Destroy() {
  // Cleared first, so that nothing the destruction emits reaches a handler.
  DialogWindow* destroyed = window.data();
  window = nullptr;
  if (destroyed != nullptr) owner.AttachWidget(nullptr);
  delete destroyed;
  // The records, and with them the handles, are released only after the window and its widgets are
  // gone.
  controls.clear();
}

// A null dialog has no widgets.
QWidget* WidgetOf(CDialog* dialog, int id) { return dialog != nullptr ? dialog->Impl().Widget(id) : nullptr; }

void DialogImpl::FocusFirstControl() {
  auto acceptsFocus = [](const ControlRecord& record) {
    return record.widget != nullptr && record.widget->isEnabled() && (record.widget->focusPolicy() & Qt::TabFocus) != 0;
  };
  auto isButton = [](const ControlRecord& record) {
    return record.kind == ControlKind::PushButton || record.kind == ControlKind::DefPushButton;
  };
  // The first focusable control that is not a push button is preferred; only when none exists does
  // a button take the focus.
  auto first = std::find_if(controls.begin(), controls.end(),
                            [&](const ControlRecord& record) { return acceptsFocus(record) && !isButton(record); });
  if (first == controls.end()) first = std::find_if(controls.begin(), controls.end(), acceptsFocus);
  if (first == controls.end()) return;
  first->widget->setFocus(Qt::TabFocusReason);
  // Typing replaces the value shown.
  if (auto* edit = qobject_cast<QLineEdit*>(first->widget.data())) edit->selectAll();
}

}  // namespace detail

}  // namespace platform::gui

using platform::gui::detail::DialogImpl;

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_impl(std::make_unique<DialogImpl>(*this, dialogTemplate, parent)) {}

CDialog::~CDialog() { m_impl->Destroy(); }

int CDialog::DoModal() {
  DialogImpl& impl = *m_impl;
  // The run state is reset, so DoModal can be called again on the same dialog.
  impl.ended = false;
  impl.result = -1;
  impl.pendingException = nullptr;
  impl.Create();
  try {
    // When OnInitDialog returns FALSE, focus is left as it is. An exception there destroys the
    // window before it propagates.
    if (OnInitDialog()) impl.FocusFirstControl();
  } catch (...) {
    impl.Destroy();
    throw;
  }
  // A dialog ended during OnInitDialog is never shown.
  if (!impl.ended) {
    if (platform::gui::g_hook) {
      impl.window->show();
      platform::gui::ModalDialogHook hook = platform::gui::g_hook;  // the hook may replace itself
      hook(*this);
    } else {
      // inModalLoop tells EndDialog to end the event loop rather than only hide the window.
      impl.inModalLoop = true;
      impl.window->exec();
      impl.inModalLoop = false;
    }
  }
  // -1 when nothing called EndDialog, for example when a hook returned without ending the dialog.
  int result = impl.ended ? impl.result : -1;
  impl.Destroy();
  // The stored exception is taken out before the rethrow, so the dialog no longer holds it
  // afterwards.
  if (impl.pendingException) std::rethrow_exception(std::exchange(impl.pendingException, nullptr));
  return result;
}

void CDialog::EndDialog(int result) {
  m_impl->result = result;
  m_impl->ended = true;
  // Without a window, only the result is recorded.
  if (!m_impl->window) return;
  // done ends the event loop of exec; under a hook there is no loop, so the window is only hidden.
  if (m_impl->inModalLoop)
    m_impl->window->done(result);
  else
    m_impl->window->hide();
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  // FALSE when there is no window to exchange with.
  if (!m_impl->window) return FALSE;
  CDataExchange exchange(this, saveAndValidate);
  // The depth counts nested passes; Notify ignores signals while it is above zero.
  ++m_impl->exchangeDepth;
  BOOL ok = TRUE;
  try {
    DoDataExchange(&exchange);
  } catch (const platform::gui::detail::DataExchangeFailure&) {
    ok = FALSE;
  } catch (...) {
    --m_impl->exchangeDepth;
    throw;
  }
  --m_impl->exchangeDepth;
  return ok;
}

int CDialog::GetTemplateId() const { return m_impl->dialogTemplate.id; }

BOOL CDialog::HasWindow() const { return m_impl->window ? TRUE : FALSE; }

CControl* CDialog::GetDlgItem(int id) {
  platform::gui::detail::ControlRecord* record = m_impl->Find(id);
  return record != nullptr ? record->handle.get() : nullptr;
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
  if (CControl* control = GetDlgItem(id)) control->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int id) const {
  // GetDlgItem is not const; the lookup does not change the dialog.
  CControl* control = const_cast<CDialog*>(this)->GetDlgItem(id);
  return control != nullptr ? control->GetWindowText() : std::string();
}

void CDialog::SetDlgItemInt(int id, int value) { SetDlgItemText(id, std::to_string(value)); }

void CDialog::CheckDlgButton(int id, int check) {
  if (auto* button = dynamic_cast<CButton*>(GetDlgItem(id))) button->SetCheck(check);
}

int CDialog::IsDlgButtonChecked(int id) const {
  auto* button = dynamic_cast<CButton*>(const_cast<CDialog*>(this)->GetDlgItem(id));
  return button != nullptr ? button->GetCheck() : 0;
}

BOOL CDialog::OnInitDialog() {
  // By default the controls are loaded from the members when the dialog opens.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  // When validation fails, the dialog stays open on the focused control.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnHScroll(CSliderCtrl*) {}

void CDialog::OnVScroll(CSliderCtrl*) {}

void CDialog::OnDrawItem(int, CDC*, const CRect&) {}

void CDialog::AddHandler(Notification code, int id, std::function<void()> handler) {
  // Handlers are appended in order. Notify runs the first match, so for the same code and id the
  // handler added earlier wins.
  m_impl->handlers.push_back({code, id, std::move(handler)});
}
