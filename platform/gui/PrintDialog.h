#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/GuiLayer.h"

class QPrinter;

namespace platform::gui {

// Receives every print dialog instead of the screen while installed.
class PrintDialogSink {
 public:
  virtual ~PrintDialogSink() = default;
  // The PDF file to print to, or nothing for Cancel.
  virtual std::optional<std::string> ChoosePdfFile() = 0;
};

// Shows the print dialog for the printer; false when the user cancelled.
bool ChoosePrinter(QPrinter* printer);

// While alive, counts the print dialogs and answers them with the queued PDF
// paths in order (an empty optional is Cancel), then with Cancel.
class PrintDialogScript : public PrintDialogSink {
 public:
  PrintDialogScript();
  ~PrintDialogScript() override;
  PrintDialogScript(const PrintDialogScript&) = delete;
  PrintDialogScript& operator=(const PrintDialogScript&) = delete;

  std::optional<std::string> ChoosePdfFile() override;
  void QueueAnswer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }
  int Shown() const { return m_shown; }

 private:
  std::vector<std::optional<std::string>> m_answers;
  int m_shown = 0;
  PrintDialogSink* m_previous;
};

}  // namespace platform::gui
