/*
 * Runs the Open and Save As dialogs for CFileDialog. DoModal splits the filter string with
 * ParseFileFilter, then asks the installed FileDialogSink for a path, or a Qt dialog when none is
 * installed. It then adds the default extension and asks before overwriting. The sink is one
 * file-wide pointer: FileDialogScript installs itself there for its lifetime and restores what it
 * replaced, so scripts nest and must end in reverse order.
 */
#include "platform/gui/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/gui/MessageBox.h"

namespace platform::gui {

namespace {

// While this is set, every DoModal asks it and no dialog appears on screen.
FileDialogSink* g_sink = nullptr;

// One Qt name filter: the description, with the patterns in parentheses unless
// the description already ends with them.
QString QtNameFilter(const FileFilter& filter) {
  QString patterns = QString::fromStdString(filter.patterns);
  patterns.replace(';', ' ');
  QString description = QString::fromStdString(filter.description);
  // Description "Text" with patterns "*.txt;*.csv" gives "Text (*.txt *.csv)", while "Text (*.txt
  // *.csv)" stays as it is.
  if (description.endsWith("(" + patterns + ")")) return description;
  return description + " (" + patterns + ")";
}

std::optional<std::string> ChooseOnScreen(const FileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), request.open ? "Open" : "Save As");
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The overwrite question is ours, asked after the default extension is added.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << QtNameFilter(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  // Closing the dialog or selecting nothing counts as Cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

}  // namespace

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
  std::vector<FileFilter> filters;
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  // Each part ends at a bar, so text after the last bar never becomes a part.
  for (std::string::size_type bar = filter.find('|'); bar != std::string::npos; bar = filter.find('|', start)) {
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  // Pairs are taken until a description is empty or no full pair is left:
  // "Recipes|*.rcp|All|*.*||" gives the parts Recipes, *.rcp, All, *.* and an empty one, so two
  // filters.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;  // the closing "||"
    filters.push_back({parts[i], parts[i + 1]});
  }
  return filters;
}

void SetFileDialogSink(FileDialogSink* sink) { g_sink = sink; }

FileDialogScript::FileDialogScript() : m_previous(g_sink) { g_sink = this; }

FileDialogScript::~FileDialogScript() { g_sink = m_previous; }

std::optional<std::string> FileDialogScript::Choose(const FileDialogRequest& request) {
  // Every call is recorded, including those answered with Cancel.
  m_requests.push_back(request);
  if (m_answers.empty()) return std::nullopt;
  std::optional<std::string> answer = m_answers.front();
  m_answers.erase(m_answers.begin());
  return answer;
}

}  // namespace platform::gui

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, unsigned flags,
                         const char* filter, CWnd*)
    : m_open(openFileDialog != FALSE),
      m_defaultExtension(defaultExtension != nullptr ? defaultExtension : ""),
      m_fileName(fileName != nullptr ? fileName : ""),
      m_flags(flags),
      m_filter(filter != nullptr ? filter : "") {}

int CFileDialog::DoModal() {
  using namespace platform::gui;
  FileDialogRequest request{m_open, ParseFileFilter(m_filter), m_defaultExtension, m_fileName, m_flags};
  for (;;) {
    std::optional<std::string> chosen = g_sink != nullptr ? g_sink->Choose(request) : ChooseOnScreen(request);
    if (!chosen || chosen->empty()) return IDCANCEL;
    std::string path = *chosen;
    // Only a name without a suffix is extended. With default "rcp", "/tmp/a" becomes "/tmp/a.rcp"
    // on Save always, and on Open only when "/tmp/a" is missing and "/tmp/a.rcp" exists.
    if (!m_defaultExtension.empty() && QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) {
      std::string extended = path + "." + m_defaultExtension;
      if (!m_open || (!Exists(path) && Exists(extended))) path = extended;
    }
    if (!m_open && (m_flags & OFN_OVERWRITEPROMPT) != 0 && Exists(path)) {
      std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
      if (ShowMessageBox(name + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION) !=
          IDYES) {
        // The dialog reopens with the extended path preselected, and a script sink records this
        // second request as well.
        request.fileName = path;
        continue;  // "No" returns to the dialog with the name chosen
      }
    }
    m_path = path;
    return IDOK;
  }
}
