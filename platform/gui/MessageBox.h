#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

class QDialog;

// The program's message box: caption "VARNEK", the buttons of the style, and
// its icon; without an icon in the style, OK boxes warn and Yes/No boxes ask.
// Returns the id of the button pressed (IDOK, IDYES, IDNO).
int ShowMessageBox(const std::string& text, UINT style = MB_OK);

namespace platform::gui {

// The box that ShowMessageBox puts on the screen, built and not yet shown. It
// fits the screen: the text wraps within a readable width, a long token
// anywhere, and a text taller than the screen scrolls; a byte that belongs to
// no UTF-8 character shows as \xHH. exec() returns the id of the button
// pressed, 0 when the box was closed otherwise.
std::unique_ptr<QDialog> CreateMessageBox(const std::string& text, UINT style);

// Receives every message box instead of the screen while installed.
class MessageBoxSink {
 public:
  virtual ~MessageBoxSink() = default;
  // style holds the buttons and the icon that the box would show.
  virtual int Show(const std::string& caption, const std::string& text, UINT style) = 0;
};

// nullptr restores real message boxes.
void SetMessageBoxSink(MessageBoxSink* sink);

// While alive, records every message box and answers it: with the queued
// answers in order, then with the first button of the box (IDOK or IDYES).
class MessageBoxRecorder : public MessageBoxSink {
 public:
  struct Entry {
    std::string caption;
    std::string text;
    UINT style;
    UINT Icon() const { return style & MB_ICONMASK; }
  };

  MessageBoxRecorder();
  ~MessageBoxRecorder() override;
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  int Show(const std::string& caption, const std::string& text, UINT style) override;
  void QueueAnswer(int answer) { m_answers.push_back(answer); }
  const std::vector<Entry>& Entries() const { return m_entries; }
  // Texts of every box so far, in order.
  std::vector<std::string> Texts() const;

 private:
  std::vector<Entry> m_entries;
  std::vector<int> m_answers;
  MessageBoxSink* m_previous;
};

}  // namespace platform::gui
