#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

class CWnd;

// Options of a file dialog.
enum FileDialogFlags : unsigned {
  OFN_OVERWRITEPROMPT = 0x2,  // Save: ask before replacing an existing file
  OFN_HIDEREADONLY = 0x4,     // no read-only check box (ours never has one)
};

// The common Open and Save As dialogs. The filter is "Description|patterns|...|",
// ended by a second "|", patterns separated by ";". A name chosen without an
// extension gets the default extension (on Open only when that file exists).
class CFileDialog {
 public:
  CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
              unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr);

  // IDOK with a chosen path, or IDCANCEL.
  int DoModal();
  std::string GetPathName() const { return m_path; }

 private:
  bool m_open;
  std::string m_defaultExtension;
  std::string m_fileName;
  unsigned m_flags;
  std::string m_filter;
  std::string m_path;
};

namespace platform::gui {

struct FileFilter {
  std::string description;
  std::string patterns;  // as in the filter string, e.g. "*.rcp" or "*.txt;*.csv"
};

// The pairs of a "Description|patterns|...||" filter string.
std::vector<FileFilter> ParseFileFilter(const std::string& filter);

// What a file dialog asks: the kind, the filters, the default extension and name.
struct FileDialogRequest {
  bool open;
  std::vector<FileFilter> filters;
  std::string defaultExtension;
  std::string fileName;
  unsigned flags;
};

// Receives every file dialog instead of the screen while installed.
class FileDialogSink {
 public:
  virtual ~FileDialogSink() = default;
  // The path the user chose, or nothing for Cancel.
  virtual std::optional<std::string> Choose(const FileDialogRequest& request) = 0;
};

// nullptr restores real file dialogs.
void SetFileDialogSink(FileDialogSink* sink);

// While alive, records every file dialog and answers with the queued paths in
// order (an empty optional is Cancel), then with Cancel.
class FileDialogScript : public FileDialogSink {
 public:
  FileDialogScript();
  ~FileDialogScript() override;
  FileDialogScript(const FileDialogScript&) = delete;
  FileDialogScript& operator=(const FileDialogScript&) = delete;

  std::optional<std::string> Choose(const FileDialogRequest& request) override;
  void QueueAnswer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }
  const std::vector<FileDialogRequest>& Requests() const { return m_requests; }

 private:
  std::vector<FileDialogRequest> m_requests;
  std::vector<std::optional<std::string>> m_answers;
  FileDialogSink* m_previous;
};

}  // namespace platform::gui
