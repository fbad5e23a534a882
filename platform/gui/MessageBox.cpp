/*
 * Shows a message with an OK or Yes/No choice and returns IDOK, IDYES or IDNO. ShowMessageBox
 * first adds a default icon to the style, then hands the message to the installed sink or shows a
 * modal dialog. A MessageBoxRecorder installs itself as the sink for its lifetime, records each
 * message and answers from its queue. CreateMessageBox builds the dialog from an icon, a read-only
 * text area sized to the screen, and the buttons.
 */
#include "platform/gui/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/ShownText.h"

namespace platform::gui {

namespace {

// While a sink is set, no dialog is shown; null means messages go on screen.
MessageBoxSink* g_sink = nullptr;

const char kCaption[] = "VARNEK";

// An explicit icon is kept; otherwise MB_YESNO gets MB_ICONQUESTION and any other type gets
// MB_ICONEXCLAMATION.
UINT WithDefaultIcon(UINT style) {
  if ((style & MB_ICONMASK) != 0) return style;
  return style | ((style & MB_TYPEMASK) == MB_YESNO ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

QStyle::StandardPixmap IconOf(UINT style) {
  // Any icon but stop or question shows the warning image.
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
      return QStyle::SP_MessageBoxQuestion;
    default:
      return QStyle::SP_MessageBoxWarning;
  }
}

// The text area's width: the longest line's, within a readable measure and
// the screen; its height: the whole text's, up to what the screen leaves
// beside the caption and the buttons. Wider or taller text wraps or scrolls.
void FitToScreen(QTextEdit& body, int reservedHeight, const QRect& screen) {
  QTextDocument& document = *body.document();
  const QFontMetrics metrics(body.font());
  // widest is at least 1, and narrowest never exceeds it, so clamp always gets a valid range.
  const int widest = std::max(std::min(screen.width() * 2 / 3, metrics.averageCharWidth() * 80), 1);
  const int narrowest = std::min(metrics.averageCharWidth() * 30, widest);
  // A width of -1 turns wrapping off, so idealWidth measures the longest unwrapped line.
  document.setTextWidth(-1);
  const int width = std::clamp(static_cast<int>(std::ceil(document.idealWidth())), narrowest, widest);
  document.setTextWidth(width);
  const int height = static_cast<int>(std::ceil(document.size().height()));
  // At least three lines tall, even on a very short screen.
  const int tallest = std::max(screen.height() - reservedHeight, metrics.lineSpacing() * 3);
  const bool scrolls = height > tallest;
  // A vertical scroll bar gets its own width, so it doesn't narrow the text.
  const int scrollBar = scrolls ? body.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &body) : 0;
  body.setFixedSize(width + scrollBar, std::min(height, tallest));
}

// Closing by Escape or the title bar gives another code, which maps to IDNO for Yes/No and IDOK
// otherwise.
int ResultOf(int code, UINT style) {
  if (code == IDYES || code == IDNO) return code;
  return (style & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}

}  // namespace

std::unique_ptr<QDialog> CreateMessageBox(const std::string& text, UINT style) {
  // Parented to the active window, which may be null, leaving the dialog top-level.
  auto box = std::make_unique<QDialog>(QApplication::activeWindow());
  box->setWindowTitle(kCaption);
  QStyle* look = box->style();

  auto* icon = new QLabel;
  const int iconSize = look->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
  icon->setPixmap(look->standardIcon(IconOf(style), nullptr, box.get()).pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop);

  auto* body = new QTextEdit;
  body->setReadOnly(true);
  // Selectable for copying; the keyboard stays with the buttons, so no caret shows.
  body->setTextInteractionFlags(Qt::TextSelectableByMouse);
  body->setFocusPolicy(Qt::ClickFocus);
  body->setFrameShape(QFrame::NoFrame);
  body->viewport()->setAutoFillBackground(false);
  body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  body->setLineWrapMode(QTextEdit::WidgetWidth);
  body->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  body->setPlainText(QString::fromStdString(platform::ReadableText(text)));

  auto* buttons = new QDialogButtonBox;
  QPushButton* first = nullptr;
  auto add = [&](QDialogButtonBox::StandardButton which, int id) {
    QPushButton* button = buttons->addButton(which);
    QObject::connect(button, &QPushButton::clicked, box.get(), [dialog = box.get(), id] { dialog->done(id); });
    if (first == nullptr) first = button;
  };
  if ((style & MB_TYPEMASK) == MB_YESNO) {
    add(QDialogButtonBox::Yes, IDYES);
    add(QDialogButtonBox::No, IDNO);
  } else {
    add(QDialogButtonBox::Ok, IDOK);
  }
  // first is Yes or OK, the default and focused button.
  first->setDefault(true);
  first->setFocus();

  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(body);
  auto* layout = new QVBoxLayout(box.get());
  layout->addLayout(row);
  layout->addWidget(buttons);
  // The dialog takes exactly the layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Falls back to the primary screen when the dialog has none yet.
  const QScreen* screen = box->screen() != nullptr ? box->screen() : QGuiApplication::primaryScreen();
  const QMargins margins = layout->contentsMargins();
  // Everything beside the text: margins, spacing, buttons, title bar and the frame on both sides.
  const int reserved = margins.top() + margins.bottom() + layout->spacing() + buttons->sizeHint().height() +
                       look->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get()) +
                       2 * look->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box.get());
  FitToScreen(*body, reserved, screen->availableGeometry());
  return box;
}

namespace {

int ShowOnScreen(const std::string& text, UINT style) {
  const std::unique_ptr<QDialog> box = CreateMessageBox(text, style);
  return ResultOf(box->exec(), style);
}

}  // namespace

void SetMessageBoxSink(MessageBoxSink* sink) { g_sink = sink; }

// Recorders nest: each saves the previous sink and puts it back when destroyed, so they must end
// in reverse order.
MessageBoxRecorder::MessageBoxRecorder() : m_previous(g_sink) { g_sink = this; }

MessageBoxRecorder::~MessageBoxRecorder() { g_sink = m_previous; }

int MessageBoxRecorder::Show(const std::string& caption, const std::string& text, UINT style) {
  m_entries.push_back({caption, text, style});
  // Queued answers are used in order; once none are left, the answer is IDYES for Yes/No and IDOK
  // otherwise.
  if (!m_answers.empty()) {
    int answer = m_answers.front();
    m_answers.erase(m_answers.begin());
    return answer;
  }
  return (style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
}

std::vector<std::string> MessageBoxRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const Entry& entry : m_entries) texts.push_back(entry.text);
  return texts;
}

}  // namespace platform::gui

int ShowMessageBox(const std::string& text, UINT style) {
  style = platform::gui::WithDefaultIcon(style);
  if (platform::gui::g_sink != nullptr) return platform::gui::g_sink->Show(platform::gui::kCaption, text, style);
  return platform::gui::ShowOnScreen(text, style);
}
