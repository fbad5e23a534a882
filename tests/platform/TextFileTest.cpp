#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {

// Saves run as a user without special rights: as root, in a child process
// that becomes `nobody`, a member of the group kTeam.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNobodyGroup = 65534;
constexpr gid_t kTeam = 4242;

bool IsRoot() { return ::geteuid() == 0; }

// What a save told its user: "saved", or the failure's description of the path "P".
std::string SaveAsUser(const std::string& path, const std::string& text,
                       std::optional<std::size_t> writeLimit = std::nullopt) {
  auto save = [&] {
    platform::SetWriteLimitForTesting(writeLimit);
    const auto failure = platform::WriteTextFile(path, text);
    platform::SetWriteLimitForTesting(std::nullopt);
    return failure ? failure->Describe("P") : std::string("saved");
  };
  if (!IsRoot()) return save();
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const std::string told = ::setgroups(1, &kTeam) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobody) == 0
                                 ? save()
                                 : "could not become nobody";
    const ssize_t written = ::write(channel[1], told.data(), told.size());
    ::_exit(written == static_cast<ssize_t>(told.size()) ? 0 : 1);
  }
  ::close(channel[1]);
  std::string told;
  char buffer[512];
  ssize_t count = 0;
  while ((count = ::read(channel[0], buffer, sizeof buffer)) > 0) told.append(buffer, static_cast<std::size_t>(count));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return told;
}

// A folder of its own per test, owned by the user who saves; every folder in
// it is opened up again before it is removed.
class SaveTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() / ("varnek-save-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_root);
    fs::create_directory(m_root);
    GiveToUser(m_root, 0755);
  }
  void TearDown() override {
    if (IsRoot()) ::umount(Path("disk").c_str());
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(m_root, error))
      if (entry.symlink_status(error).type() == fs::file_type::directory)
        fs::permissions(entry.path(), fs::perms::owner_all, error);
    fs::remove_all(m_root, error);
  }

  std::string Path(const std::string& name) const { return (m_root / name).string(); }
  // The path given to the user who saves, with this mode (a link keeps its own).
  void GiveToUser(const fs::path& path, mode_t mode) const {
    if (IsRoot()) {
      EXPECT_EQ(::lchown(path.c_str(), kNobody, kNobodyGroup), 0) << path;
    }
    if (!fs::is_symlink(path)) ::chmod(path.c_str(), mode);
  }
  std::string File(const std::string& name, const std::string& text, mode_t mode) const {
    EXPECT_EQ(platform::WriteTextFile(Path(name), text).has_value(), false) << name;
    GiveToUser(Path(name), mode);
    return Path(name);
  }
  std::string Folder(const std::string& name, mode_t mode = 0755) const {
    fs::create_directory(Path(name));
    GiveToUser(Path(name), mode);
    return Path(name);
  }
  std::string Link(const std::string& name, const std::string& target) const {
    fs::create_symlink(target, Path(name));
    GiveToUser(Path(name), 0777);
    return Path(name);
  }
  std::vector<std::string> Names(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path(folder))) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path m_root;
};

std::string Bytes(const std::string& path) { return platform::ReadTextFile(path).value_or("<unreadable>"); }

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

fs::file_type TypeOf(const std::string& path) { return fs::symlink_status(path).type(); }

const std::string kOld = "3 1\n4 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n";
const std::string kNew = "2 1\n9 \n0 0 1 2 \n0 0 0 \n";
const std::string kUnchanged = "; any file of that name is unchanged.";

}  // namespace

// Every kind of target a save may meet, saved as a user without special
// rights: what stands at the path afterwards, what the file it leads to holds
// with which mode, what the user is told, and that no other file is left.
TEST_F(SaveTargets, EachTargetKeepsWhatThePathIsAndSaysWhyASaveFails) {
  const std::string longName = std::string(246, 'n') + ".rcp";
  struct Case {
    const char* what;
    std::function<std::string()> make;  // the path saved to
    std::string target;                 // the file the path leads to, its folder and the names that folder holds
    std::string folder;
    std::vector<std::string> names;
    std::string told;  // "saved" or the reason
    fs::file_type pathType;
    std::string bytes;  // of the target afterwards ("" where there is none)
    mode_t mode;        // of the target afterwards (0 where there is none)
  };
  const mode_t created = 0666 & ~[] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }();
  const Case cases[] = {
      {"regular file",
       [&] { return File("plain.rcp", kOld, 0640); },
       "plain.rcp",
       ".",
       {},
       "saved",
       fs::file_type::regular,
       kNew,
       0640},
      {"read-only file",
       [&] { return File("ro.rcp", kOld, 0444); },
       "ro.rcp",
       ".",
       {},
       "you have no permission to write that file",
       fs::file_type::regular,
       kOld,
       0444},
      {"symbolic link",
       [&] {
         Folder("real");
         File("real/target.rcp", kOld, 0604);
         return Link("link.rcp", "real/target.rcp");
       },
       "real/target.rcp",
       "real",
       {"target.rcp"},
       "saved",
       fs::file_type::symlink,
       kNew,
       0604},
      {"dangling link",
       [&] {
         Folder("named");
         return Link("dangling.rcp", Path("named/new.rcp"));
       },
       "named/new.rcp",
       "named",
       {"new.rcp"},
       "saved",
       fs::file_type::symlink,
       kNew,
       created},
      {"link loop",
       [&] { return Link("loop.rcp", "loop.rcp"); },
       "",
       "",
       {},
       "its symbolic links lead in a circle",
       fs::file_type::symlink,
       "",
       0},
      {"FIFO",
       [&] {
         ::mkfifo(Path("fifo.rcp").c_str(), 0666);
         GiveToUser(Path("fifo.rcp"), 0666);
         return Path("fifo.rcp");
       },
       "",
       "",
       {},
       "it is not a regular file",
       fs::file_type::fifo,
       "",
       0},
      {"link to a device",
       [&] { return Link("null.rcp", "/dev/null"); },
       "",
       "",
       {},
       "it is not a regular file",
       fs::file_type::symlink,
       "",
       0},
      {"folder", [&] { return Folder("sub.rcp"); }, "", "", {}, "it is a folder", fs::file_type::directory, "", 0},
      {"writable file in a folder that allows no new file",
       [&] {
         Folder("locked");
         File("locked/in.rcp", kOld, 0620);
         GiveToUser(Path("locked"), 0555);
         return Path("locked/in.rcp");
       },
       "locked/in.rcp",
       "locked",
       {"in.rcp"},
       "saved",
       fs::file_type::regular,
       kNew,
       0620},
      {"new file in a folder that allows none",
       [&] {
         Folder("closed", 0555);
         return Path("closed/new.rcp");
       },
       "",
       "closed",
       {},
       "you have no permission to create a file in that folder",
       fs::file_type::not_found,
       "",
       0},
      {"file with a second hard link",
       [&] {
         Folder("linked");
         File("linked/a.rcp", kOld, 0644);
         fs::create_hard_link(Path("linked/a.rcp"), Path("linked/b.rcp"));
         return Path("linked/a.rcp");
       },
       "linked/b.rcp",
       "linked",
       {"a.rcp", "b.rcp"},
       "saved",
       fs::file_type::regular,
       kNew,
       0644},
      {"250-byte name",
       [&] { return File(longName, kOld, 0600); },
       longName,
       ".",
       {},
       "saved",
       fs::file_type::regular,
       kNew,
       0600},
      {"missing folder",
       [&] { return Path("missing/new.rcp"); },
       "",
       "",
       {},
       "the folder does not exist",
       fs::file_type::not_found,
       "",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.make();
    const std::string told = SaveAsUser(path, kNew);
    EXPECT_EQ(told, c.told == "saved" ? c.told : "writing P failed because " + c.told + kUnchanged);
    EXPECT_EQ(TypeOf(path), c.pathType);
    if (!c.target.empty()) {
      EXPECT_EQ(Bytes(Path(c.target)), c.bytes);
      EXPECT_EQ(ModeOf(Path(c.target)), c.mode);
    }
    if (!c.folder.empty() && c.folder != ".") {
      EXPECT_EQ(Names(c.folder), c.names);
    }
  }
  // No save left a file of its own behind.
  for (const auto& entry : fs::recursive_directory_iterator(m_root))
    EXPECT_NE(entry.path().filename().string().rfind(".varnek", 0), 0u) << entry.path();
}

// A file of the team that another user owns, in a folder the team may write:
// its owner, group and mode stay, and the team's member saves into it.
TEST_F(SaveTargets, ASharedFileKeepsItsOwnerAndGroup) {
  if (!IsRoot()) GTEST_SKIP() << "making a file of another owner and group needs root";
  const std::string folder = Path("team");
  fs::create_directory(folder);
  ASSERT_EQ(::chown(folder.c_str(), 0, kTeam), 0);
  ::chmod(folder.c_str(), 0775);
  const std::string path = folder + "/shared.rcp";
  ASSERT_FALSE(platform::WriteTextFile(path, kOld));
  ASSERT_EQ(::chown(path.c_str(), 0, kTeam), 0);
  ::chmod(path.c_str(), 0664);
  EXPECT_EQ(SaveAsUser(path, kNew), "saved");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 0u);
  EXPECT_EQ(status.st_gid, kTeam);
  EXPECT_EQ(status.st_mode & 07777, 0664u);
  EXPECT_EQ(Bytes(path), kNew);
  EXPECT_EQ(Names("team"), std::vector<std::string>{"shared.rcp"});
}

// A write that fails part-way, at any point, whether the file is replaced or
// rewritten in place (its folder allows no new file), leaves the old file byte
// for byte, its mode, and no other file; a new file is not left behind.
TEST_F(SaveTargets, AWriteThatFailsPartWayLeavesTheOldFile) {
  const std::string text(10000, '7');
  Folder("locked");
  const std::string replaced = File("replaced.rcp", kOld, 0640);
  const std::string inPlace = File("locked/in-place.rcp", kOld, 0640);
  GiveToUser(Path("locked"), 0555);
  for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, text.size() - 1}) {
    SCOPED_TRACE(limit);
    for (const std::string& path : {replaced, inPlace}) {
      EXPECT_EQ(SaveAsUser(path, text, limit),
                "writing P failed because there is no room left on the disk" + kUnchanged);
      EXPECT_EQ(Bytes(path), kOld);
      EXPECT_EQ(ModeOf(path), 0640u);
    }
    EXPECT_EQ(SaveAsUser(Path("new.rcp"), text, limit),
              "writing P failed because there is no room left on the disk" + kUnchanged);
    EXPECT_EQ(Names("."), (std::vector<std::string>{"locked", "replaced.rcp"}));
    EXPECT_EQ(Names("locked"), std::vector<std::string>{"in-place.rcp"});
  }
  for (const std::string& path : {replaced, inPlace}) {
    EXPECT_EQ(SaveAsUser(path, text, text.size()), "saved");
    EXPECT_EQ(Bytes(path), text);
  }
}

// Every byte comes back as written; what cannot be read says so, a directory
// included (it opens but cannot be read).
TEST_F(SaveTargets, ReadsBackEveryByte) {
  const std::string text("line 1\r\nline 2\n\0end", 20);
  ASSERT_FALSE(platform::WriteTextFile(Path("file.txt"), text));
  EXPECT_EQ(platform::ReadTextFile(Path("file.txt")), text);
  EXPECT_EQ(platform::ReadTextFile(m_root.string()), std::nullopt);
  EXPECT_EQ(platform::ReadTextFile(Path("missing.txt")), std::nullopt);
}

// The same on a real full file system, a 12 kB tmpfs, which needs root: the
// replaced file and the one rewritten in place (whose reservation fails).
TEST_F(SaveTargets, AFullFileSystemLeavesTheOldFile) {
  if (!IsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
  const std::string disk = Path("disk");
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=12k") != 0) GTEST_SKIP() << "no tmpfs could be mounted";
  const std::string path = disk + "/pat1.rcp";
  const std::string old(3000, '1');
  EXPECT_FALSE(platform::WriteTextFile(path, old));
  GiveToUser(path, 0644);
  const std::string full = "writing P failed because there is no room left on the disk" + kUnchanged;
  EXPECT_EQ(SaveAsUser(path, std::string(64 * 1024, '2')), full);
  EXPECT_EQ(Bytes(path), old);
  ::chmod(disk.c_str(), 0555);
  EXPECT_EQ(SaveAsUser(path, std::string(64 * 1024, '2')), full);
  EXPECT_EQ(Bytes(path), old);
  EXPECT_EQ(Names("disk"), std::vector<std::string>{"pat1.rcp"});
}
