#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "platform/FileSizeLimit.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {

// Saves run in a child process, as a user without special rights: as root,
// the child becomes `nobody`, a member of the group kTeam.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNobodyGroup = 65534;
constexpr gid_t kTeam = 4242;

bool IsRoot() { return ::geteuid() == 0; }

// What a save told its user: "saved", the failure's description of the path
// "P", or the signal that ended the child. `sizeLimit` is the file-size limit
// the save runs under, in bytes; writes past it fail, as the programs make them.
std::string SaveAsUser(const std::string& path, const std::string& text,
                       std::optional<std::size_t> writeLimit = std::nullopt,
                       std::optional<rlim_t> sizeLimit = std::nullopt) {
  return InChildProcess([&] {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = sizeLimit.value_or(limit.rlim_cur);
    if (IsRoot() && (::setgroups(1, &kTeam) != 0 || ::setgid(kNobodyGroup) != 0 || ::setuid(kNobody) != 0)) {
      return std::string("could not become nobody");
    }
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("could not limit the file size");
    platform::FailWritesPastFileSizeLimit();
    platform::SetWriteLimitForTesting(writeLimit);
    const auto failure = platform::WriteTextFile(path, text);
    return failure ? failure->Describe("P") : std::string("saved");
  });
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
    std::string bytes;                               // of the target afterwards ("" where there is none)
    mode_t mode;                                     // of the target afterwards (0 where there is none)
    std::optional<rlim_t> sizeLimit = std::nullopt;  // the file-size limit of the save, in bytes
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
      {"set-user-ID and set-group-ID file",
       [&] { return File("setid.rcp", kOld, 06750); },
       "setid.rcp",
       ".",
       {},
       "saved",
       fs::file_type::regular,
       kNew,
       06750},
      {"set-user-ID and set-group-ID file in a folder that allows no new file",
       [&] {
         Folder("locked-setid");
         File("locked-setid/in.rcp", kOld, 06750);
         GiveToUser(Path("locked-setid"), 0555);
         return Path("locked-setid/in.rcp");
       },
       "locked-setid/in.rcp",
       "locked-setid",
       {"in.rcp"},
       "saved",
       fs::file_type::regular,
       kNew,
       06750},
      {"write-only file",
       [&] { return File("write-only.rcp", kOld, 0200); },
       "write-only.rcp",
       ".",
       {},
       "saved",
       fs::file_type::regular,
       kNew,
       0200},
      {"write-only file in a folder that allows no new file",
       [&] {
         Folder("locked-write-only");
         File("locked-write-only/in.rcp", kOld, 0200);
         GiveToUser(Path("locked-write-only"), 0555);
         return Path("locked-write-only/in.rcp");
       },
       "locked-write-only/in.rcp",
       "locked-write-only",
       {"in.rcp"},
       "the folder allows no new file and you have no permission to read that file, which rewriting it in place "
       "needs",
       fs::file_type::regular,
       kOld,
       0200},
      {"file-size limit below the text",
       [&] { return File("limited.rcp", kOld, 0640); },
       "limited.rcp",
       ".",
       {},
       "the file would be larger than the size allowed for your files",
       fs::file_type::regular,
       kOld,
       0640,
       16},
      {"file-size limit below the text, in a folder that allows no new file",
       [&] {
         Folder("locked-limited");
         File("locked-limited/in.rcp", kOld, 0640);
         GiveToUser(Path("locked-limited"), 0555);
         return Path("locked-limited/in.rcp");
       },
       "locked-limited/in.rcp",
       "locked-limited",
       {"in.rcp"},
       "the file would be larger than the size allowed for your files",
       fs::file_type::regular,
       kOld,
       0640,
       16},
      {"new file beyond the file-size limit",
       [&] {
         Folder("limited");
         return Path("limited/new.rcp");
       },
       "",
       "limited",
       {},
       "the file would be larger than the size allowed for your files",
       fs::file_type::not_found,
       "",
       0,
       16},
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
    const std::string told = SaveAsUser(path, kNew, std::nullopt, c.sizeLimit);
    EXPECT_EQ(told, c.told == "saved" ? c.told : "writing P failed because " + c.told + kUnchanged);
    EXPECT_EQ(TypeOf(path), c.pathType);
    if (!c.target.empty()) {
      EXPECT_EQ(ModeOf(Path(c.target)), c.mode);
      // A file that its owner may not read is opened to the owner for the check.
      if (!IsRoot()) fs::permissions(Path(c.target), fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(Bytes(Path(c.target)), c.bytes);
    }
    if (!c.folder.empty() && c.folder != ".") {
      EXPECT_EQ(Names(c.folder), c.names);
    }
  }
  // No save left a file of its own behind.
  for (const auto& entry : fs::recursive_directory_iterator(m_root))
    EXPECT_NE(entry.path().filename().string().rfind(".varnek", 0), 0u) << entry.path();
}

// Files that cannot be replaced, since a new file of the user who saves cannot
// take their owner and group, are rewritten in place: a file of the team that
// another user owns, in a folder the team may write, and a file of that user
// in a group the user is not in. Owner and group stay, and the mode as far as
// the system lets the user set it: the set-ID bits that a write clears come
// back only for the file's owner, and the set-group-ID bit only in a group
// the owner is in.
TEST_F(SaveTargets, AFileOfAnotherOwnerOrGroupKeepsThemAndTheModeTheSystemAllows) {
  if (!IsRoot()) GTEST_SKIP() << "making a file of another owner and group needs root";
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t before;
    mode_t after;
  };
  const Case cases[] = {
      {"shared.rcp", 0, kTeam, 0664, 0664},
      {"shared-setid.rcp", 0, kTeam, 06775, 0775},
      {"own-setgid.rcp", kNobody, 0, 02770, 0770},
  };
  const std::string folder = Path("team");
  fs::create_directory(folder);
  ASSERT_EQ(::chown(folder.c_str(), 0, kTeam), 0);
  ::chmod(folder.c_str(), 0775);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/" + c.name;
    ASSERT_FALSE(platform::WriteTextFile(path, kOld));
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ::chmod(path.c_str(), c.before);
    EXPECT_EQ(SaveAsUser(path, kNew), "saved");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, c.owner);
    EXPECT_EQ(status.st_gid, c.group);
    EXPECT_EQ(status.st_mode & 07777, c.after);
    EXPECT_EQ(Bytes(path), kNew);
  }
  EXPECT_EQ(Names("team"), (std::vector<std::string>{"own-setgid.rcp", "shared-setid.rcp", "shared.rcp"}));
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

// Every byte comes back as written; what cannot be read says so with the
// system's reason, a directory included (it opens but cannot be read). The
// words of a reason that reads the same whatever was done with the path are
// shared; those of a missing file or a refused permission are the caller's.
TEST_F(SaveTargets, ReadsBackEveryByte) {
  const std::string text("line 1\r\nline 2\n\0end", 20);
  ASSERT_FALSE(platform::WriteTextFile(Path("file.txt"), text));
  EXPECT_EQ(platform::ReadTextFile(Path("file.txt")), text);
  const std::pair<std::string, int> unreadable[] = {
      {m_root.string(), EISDIR}, {Path("missing.txt"), ENOENT}, {Path("file.txt/x"), ENOTDIR}};
  for (const auto& [path, reason] : unreadable) {
    int error = 0;
    EXPECT_EQ(platform::ReadTextFile(path, &error), std::nullopt) << path;
    EXPECT_EQ(error, reason) << path;
  }
  EXPECT_EQ(platform::PathErrorInWords(ENOTDIR), "a part of the path is not a folder");
  EXPECT_EQ(platform::PathErrorInWords(ENAMETOOLONG), "the name is too long");
  EXPECT_EQ(platform::PathErrorInWords(ENOENT), "");
  EXPECT_EQ(platform::PathErrorInWords(EACCES), "");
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

// A path is made absolute and clean by its bytes alone: a name that is not
// UTF-8 keeps them, and a symbolic link is not followed.
TEST(AbsolutePath, CleansThePathAndKeepsItsBytes) {
  const std::string folder = fs::current_path().string();
  const struct {
    std::string path;
    std::string absolute;
  } cases[] = {
      {"/a/./b//c/../d.rcp", "/a/b/d.rcp"},
      {"/x/../../y.rcp", "/y.rcp"},
      {"caf\xE9.rcp", folder + "/caf\xE9.rcp"},
      {"./sub/../R&D dept/a\tb.rcp", folder + "/R&D dept/a\tb.rcp"},
      {"/proc/self/cwd/x.rcp", "/proc/self/cwd/x.rcp"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::AbsolutePath(c.path), c.absolute) << c.path;
}
