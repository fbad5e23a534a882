#include "platform/gui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform::gui {

namespace {

MessageBoxSink* g_sink = nullptr;

const char kCaption[] = "VARNEK";

UINT WithDefaultIcon(UINT style) {
  if ((style & MB_ICONMASK) != 0) return style;
  return style | ((style & MB_TYPEMASK) == MB_YESNO ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

int ShowOnScreen(const std::string& text, UINT style) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(kCaption);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    default:
      box.setIcon(QMessageBox::Warning);
      break;
  }
  switch (style & MB_TYPEMASK) {
    case MB_YESNO:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    default:
      return IDOK;
  }
}

}  // namespace

void SetMessageBoxSink(MessageBoxSink* sink) { g_sink = sink; }

MessageBoxRecorder::MessageBoxRecorder() : m_previous(g_sink) { g_sink = this; }

MessageBoxRecorder::~MessageBoxRecorder() { g_sink = m_previous; }

int MessageBoxRecorder::Show(const std::string& caption, const std::string& text, UINT style) {
  m_entries.push_back({caption, text, style});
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
