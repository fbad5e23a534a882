#include "platform/gui/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/ShownText.h"
#include "platform/TextFile.h"
#include "platform/Trace.h"

namespace {

std::string g_settingsFile;

std::unique_ptr<QSettings> OpenSettings(const std::string& organisation, const std::string& application) {
  if (!g_settingsFile.empty()) {
    return std::make_unique<QSettings>(QString::fromStdString(g_settingsFile), QSettings::IniFormat);
  }
  return std::make_unique<QSettings>(QString::fromStdString(organisation), QString::fromStdString(application));
}

const char* const kSection = "Recent File List";

// The settings file that holds the list, as the settings read it: the heading
// of kSection (a blank is %20 there), then one line per entry, its value quoted
// and escaped so that any name reads back as it was; a name that is not UTF-8
// is stored as the settings store bytes, as @ByteArray(...) with a character
// for each byte.
std::string ListText(const std::vector<std::string>& files) {
  QByteArray text = "[Recent%20File%20List]\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    QString value = QString::fromStdString(files[i]);
    if (platform::ReadableText(files[i]) != files[i]) {
      value = "@ByteArray(" + QString::fromLatin1(files[i]) + ")";
    } else if (value.startsWith('@')) {
      // A leading @ marks a value of another type; doubled, it stands for itself.
      value.prepend('@');
    }
    QString escaped;
    bool afterHexEscape = false;
    for (const QChar ch : value) {
      const char16_t code = ch.unicode();
      // A hexadecimal escape takes in every hex digit after it, so such a digit is escaped as well.
      if (code < 0x20 || (afterHexEscape && code < 0x80 && std::isxdigit(code))) {
        escaped += QString("\\x%1").arg(static_cast<int>(code), 0, 16);
        afterHexEscape = true;
        continue;
      }
      afterHexEscape = false;
      if (code == '\\' || code == '"') escaped += '\\';
      escaped += ch;
    }
    text += "File" + QByteArray::number(static_cast<qulonglong>(i + 1)) + "=\"" + escaped.toUtf8() + "\"\n";
  }
  return text.toStdString();
}

}  // namespace

namespace platform::gui {
void SetSettingsLocation(const std::string& iniFile) { g_settingsFile = iniFile; }
}  // namespace platform::gui

CRecentFileList::CRecentFileList(std::string organisation, std::string application, UINT size)
    : m_organisation(std::move(organisation)), m_application(std::move(application)), m_size(size) {}

void CRecentFileList::Add(const std::string& pathName) {
  const std::string absolute = platform::AbsolutePath(pathName);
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
    const QVariant value = settings->value(QString("File%1").arg(i));
    const std::string name =
        value.typeId() == QMetaType::QByteArray ? value.toByteArray().toStdString() : value.toString().toStdString();
    if (!name.empty()) m_files.push_back(name);
  }
  settings->endGroup();
}

// Saved as the program saves its files: the settings would put a file in
// place that a full disk or the file-size limit cut short, as if it were
// whole. So the stored list is replaced whole or stays as it was.
void CRecentFileList::WriteList() const {
  const QString path = OpenSettings(m_organisation, m_application)->fileName();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (const auto failure = platform::WriteTextFile(path.toStdString(), ListText(m_files))) {
    platform::Trace("The recent-file list was not saved: %s\n", failure->Describe(path.toStdString()).c_str());
  }
}
