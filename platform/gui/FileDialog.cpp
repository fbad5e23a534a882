#include "platform/gui/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform::gui {
namespace {
FileDialogSink* g_fileSink = nullptr;
}

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
  std::vector<FileFilter> filters;
  size_t start = 0;
  while (start < filter.size()) {
    const size_t bar = filter.find('|', start);
    if (bar == std::string::npos || bar == start) break;
    const size_t end = filter.find('|', bar + 1);
    if (end == std::string::npos) break;
    filters.push_back({filter.substr(start, bar - start), filter.substr(bar + 1, end - bar - 1)});
    start = end + 1;
  }
  return filters;
}

void SetFileDialogSink(FileDialogSink* sink) { g_fileSink = sink; }

FileDialogScript::FileDialogScript() : m_previous(g_fileSink) { g_fileSink = this; }

FileDialogScript::~FileDialogScript() { g_fileSink = m_previous; }

std::optional<std::string> FileDialogScript::Choose(const FileDialogRequest& request) {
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
      m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_fileName(fileName ? fileName : ""),
      m_flags(flags),
      m_filter(filter ? filter : "") {}

int CFileDialog::DoModal() {
  using namespace platform::gui;
  FileDialogRequest request{m_open, ParseFileFilter(m_filter), m_defaultExtension, m_fileName, m_flags};
  std::optional<std::string> chosen;
  if (g_fileSink) {
    chosen = g_fileSink->Choose(request);
  } else {
    QStringList filters;
    for (const FileFilter& f : request.filters) {
      filters << QString::fromStdString(f.description);
    }
    const QString path = m_open ? QFileDialog::getOpenFileName(nullptr, "Open", QString(), filters.join(";;"))
                                : QFileDialog::getSaveFileName(nullptr, "Save As",
                                                               QString::fromStdString(m_fileName), filters.join(";;"));
    if (!path.isEmpty()) chosen = path.toStdString();
  }
  if (!chosen) return IDCANCEL;
  m_path = *chosen;
  return IDOK;
}

std::string CFileDialog::GetFileName() const { return QFileInfo(QString::fromStdString(m_path)).fileName().toStdString(); }

std::string CFileDialog::GetFileExt() const { return QFileInfo(QString::fromStdString(m_path)).suffix().toStdString(); }
