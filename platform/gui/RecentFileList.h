#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

// The recent-file list: the newest file first, no duplicates, at most a fixed
// number of entries, kept in the settings under the organisation and the
// application name.
class CRecentFileList {
 public:
  CRecentFileList(std::string organisation, std::string application, UINT size);

  const std::vector<std::string>& GetFiles() const { return m_files; }
  void Add(const std::string& pathName);
  void Remove(int index);
  void ReadList();
  void WriteList() const;

 private:
  std::string m_organisation;
  std::string m_application;
  UINT m_size;
  std::vector<std::string> m_files;
};

namespace platform::gui {
// Tests keep their settings in a file of their own; empty restores the user's.
void SetSettingsLocation(const std::string& iniFile);
}  // namespace platform::gui
