#include "platform/gui/MessageBox.h"

#include <QMessageBox>

namespace platform::gui {
namespace {
MessageBoxSink* g_sink = nullptr;
}

void SetMessageBoxSink(MessageBoxSink* sink) { g_sink = sink; }

MessageBoxRecorder::MessageBoxRecorder() : m_previous(g_sink) { g_sink = this; }

MessageBoxRecorder::~MessageBoxRecorder() { g_sink = m_previous; }

int MessageBoxRecorder::Show(const std::string& caption, const std::string& text, UINT style) {
  m_entries.push_back({caption, text, style});
  return (style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
}

std::vector<std::string> MessageBoxRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const Entry& entry : m_entries) texts.push_back(entry.text);
  return texts;
}

}  // namespace platform::gui

int AfxMessageBox(const std::string& text, UINT style) {
  if (platform::gui::g_sink) return platform::gui::g_sink->Show("VARNEK", text, style);
  QMessageBox box((style & MB_ICONMASK) == MB_ICONSTOP ? QMessageBox::Critical : QMessageBox::Warning, "VARNEK",
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
  return IDOK;
}
