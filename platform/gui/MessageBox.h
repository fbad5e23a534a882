#pragma once

#include <string>
#include <vector>

#include "platform/gui/FrameworkTypes.h"

// The program's message box: caption "VARNEK", the buttons of the style, and
// its icon. Returns the id of the button pressed.
int AfxMessageBox(const std::string& text, UINT style = MB_OK);

namespace platform::gui {

class MessageBoxSink {
 public:
  virtual ~MessageBoxSink() = default;
  virtual int Show(const std::string& caption, const std::string& text, UINT style) = 0;
};

void SetMessageBoxSink(MessageBoxSink* sink);

// While alive, records every message box and answers it with its first button.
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
  const std::vector<Entry>& Entries() const { return m_entries; }
  std::vector<std::string> Texts() const;

 private:
  std::vector<Entry> m_entries;
  MessageBoxSink* m_previous;
};

}  // namespace platform::gui
