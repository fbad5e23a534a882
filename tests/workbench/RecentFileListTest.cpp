#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "FileSizeLimitChild.h"
#include "platform/gui/RecentFileList.h"

namespace {

// Recent-file lists kept in a settings file of the test's own.
class RecentFileListTest : public ::testing::Test {
 protected:
  RecentFileListTest() { platform::gui::SetSettingsLocation(Settings()); }
  ~RecentFileListTest() override { platform::gui::SetSettingsLocation(std::string()); }

  std::string Settings() const { return m_folder.filePath("settings.ini").toStdString(); }
  // The list as a program starting now reads it.
  static std::vector<std::string> Stored(UINT size = 4) {
    CRecentFileList list("", "", size);
    list.ReadList();
    return list.GetFiles();
  }
  // The files in the settings' folder.
  std::string Names() const {
    return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
  }

  QTemporaryDir m_folder;
};

}  // namespace

// A list that users have stored reads, and every name the list writes reads
// back as it was, whatever characters the settings file quotes or escapes and
// whether it is UTF-8 or not.
TEST_F(RecentFileListTest, EveryNameReadsBackAsItWasWritten) {
  QSettings(QString::fromStdString(Settings()), QSettings::IniFormat).setValue("Recent File List/File1", "@Invalid()");
  const std::vector<std::string> names = {
      "/a,b;c=d/\"quoted\" \\back\\",
      "/trailing blank ",
      "/tab\tnew line\n1f\x01"
      "a",
      "/été/日本/😀.rcp",
      "/%20#[x]",
      "/R&D dept/a&b.rcp",
      "/caf\xE9/\x80\xFF\x01"
      "a\\\".rcp",
  };
  CRecentFileList list("", "", 8);
  list.ReadList();
  for (auto name = names.rbegin(); name != names.rend(); ++name) list.Add(*name);
  std::vector<std::string> expected = names;
  expected.push_back("@Invalid()");
  EXPECT_EQ(Stored(8), expected);
}

// Opening a project adds it to the list, and under a file-size limit the
// program goes on and the list is stored whole, the new one or the old one,
// with no other file left beside it.
TEST_F(RecentFileListTest, UnderAFileSizeLimitTheStoredListIsTheOldOrTheNewOneWhole) {
  const std::string folder = "/projects/" + std::string(200, 'a') + "/" + std::string(200, 'b') + "/";
  const std::vector<std::string> longNames = {folder + "1.rcp", folder + "2.rcp", folder + "3.rcp", folder + "4.rcp"};
  const struct {
    const char* what;
    std::vector<std::string> stored;
    std::vector<std::string> after;
  } cases[] = {
      // About 1.7 KiB, and 1.3 KiB with the new name in front.
      {"four long names", longNames, longNames},
      {"a short name", {"/short.rcp"}, {"/new.rcp", "/short.rcp"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CRecentFileList stored("", "", 4);
    for (auto name = c.stored.rbegin(); name != c.stored.rend(); ++name) stored.Add(*name);
    ASSERT_EQ(Stored(), c.stored);
    EXPECT_EQ(UnderFileSizeLimit(1024,
                                 [] {
                                   CRecentFileList list("", "", 4);
                                   list.ReadList();
                                   list.Add("/new.rcp");
                                   return "went on";
                                 }),
              "went on");
    EXPECT_EQ(Stored(), c.after);
    EXPECT_EQ(Names(), "settings.ini");
  }
}
