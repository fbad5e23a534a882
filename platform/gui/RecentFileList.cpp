#include "platform/gui/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <memory>

namespace {

std::string g_settingsFile;

std::unique_ptr<QSettings> OpenSettings(const std::string& organisation, const std::string& application) {
  if (!g_settingsFile.empty()) {
    return std::make_unique<QSettings>(QString::fromStdString(g_settingsFile), QSettings::IniFormat);
  }
  return std::make_unique<QSettings>(QString::fromStdString(organisation), QString::fromStdString(application));
}

const char* const kSection = "Recent File List";

}  // namespace

namespace platform::gui {
void SetSettingsLocation(const std::string& iniFile) { g_settingsFile = iniFile; }
}  // namespace platform::gui

CRecentFileList::CRecentFileList(std::string organisation, std::string application, UINT size)
    : m_organisation(std::move(organisation)), m_application(std::move(application)), m_size(size) {}

void CRecentFileList::Add(const std::string& pathName) {
  const std::string absolute = QFileInfo(QString::fromStdString(pathName)).absoluteFilePath().toStdString();
  m_files.erase(std::remove(m_files.begin(), m_files.end(), absolute), m_files.end());
  m_files.insert(m_files.begin(), absolute);
  if (m_files.size() > m_size) m_files.resize(m_size);
  WriteList();
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(m_files.size())) return;
  m_files.erase(m_files.begin() + index);
  WriteList();
}

void CRecentFileList::ReadList() {
  m_files.clear();
  auto settings = OpenSettings(m_organisation, m_application);
  settings->beginGroup(kSection);
  for (UINT i = 1; i <= m_size; ++i) {
    const QString value = settings->value(QString("File%1").arg(i)).toString();
    if (!value.isEmpty()) m_files.push_back(value.toStdString());
  }
  settings->endGroup();
}

void CRecentFileList::WriteList() const {
  auto settings = OpenSettings(m_organisation, m_application);
  settings->remove(kSection);
  settings->beginGroup(kSection);
  for (size_t i = 0; i < m_files.size(); ++i) {
    settings->setValue(QString("File%1").arg(i + 1), QString::fromStdString(m_files[i]));
  }
  settings->endGroup();
  settings->sync();
}
