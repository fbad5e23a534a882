/*
 * Sends each print dialog either to Qt's dialog or to the installed sink. PrintDialogScript
 * installs itself when built and puts back the sink before it when destroyed, so nested scripts
 * must end in reverse order.
 */
#include "platform/gui/PrintDialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace platform::gui {

namespace {

PrintDialogSink* g_sink = nullptr;

}  // namespace

bool ChoosePrinter(QPrinter* printer) {
  if (g_sink == nullptr) {
    QPrintDialog dialog(printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }
  // With a sink, no dialog appears and the printer writes a PDF to the chosen path.
  const std::optional<std::string> path = g_sink->ChoosePdfFile();
  if (!path) return false;
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(*path));
  return true;
}

PrintDialogScript::PrintDialogScript() : m_previous(g_sink) { g_sink = this; }

PrintDialogScript::~PrintDialogScript() { g_sink = m_previous; }

std::optional<std::string> PrintDialogScript::ChoosePdfFile() {
  // Every call counts, including those past the queued answers.
  const size_t index = static_cast<size_t>(m_shown++);
  return index < m_answers.size() ? m_answers[index] : std::nullopt;
}

}  // namespace platform::gui
