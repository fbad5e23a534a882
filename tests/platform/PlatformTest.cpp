#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/ParseInteger.h"
#include "platform/Random.h"
#include "platform/StableSort.h"
#include "platform/TextFile.h"
#include "platform/Trace.h"

// state × 214013 + 2531011, output bits 16..30.
TEST(RandomStream, FollowsItsLinearCongruentialRecurrence) {
  platform::SeedRand(1);
  const std::vector<int> expected{41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(platform::Rand(), value);
  platform::SeedRand(0);
  EXPECT_EQ(platform::Rand(), 38);
  EXPECT_EQ(platform::Rand(), 7719);
}

namespace {
struct Keyed {
  int key;
  int order;
};
int CompareKeys(const void* a, const void* b) {
  return static_cast<const Keyed*>(a)->key - static_cast<const Keyed*>(b)->key;
}
}  // namespace

TEST(StableSort, KeepsEqualElementsInOrder) {
  std::vector<Keyed> items;
  for (int i = 0; i < 37; ++i) items.push_back({(i * 7) % 5, i});
  platform::StableSort(items, CompareKeys);
  for (std::size_t i = 1; i < items.size(); ++i) {
    ASSERT_LE(items[i - 1].key, items[i].key);
    if (items[i - 1].key == items[i].key) {
      EXPECT_LT(items[i - 1].order, items[i].order);
    }
  }
}

TEST(Trace, CaptureCollectsFormattedText) {
  platform::TraceCapture capture;
  platform::Trace("count: %d\n", 7);
  EXPECT_EQ(capture.Text(), "count: 7\n");
}

TEST(Clock, FakeClockReplacesTheRealOne) {
  platform::SetClockForTesting([] { return 1234LL; });
  EXPECT_EQ(platform::ElapsedMilliseconds(), 1234);
  platform::SetClockForTesting(nullptr);
  EXPECT_NE(platform::ElapsedMilliseconds(), 1234);
}

// Every byte comes back as written; what cannot be read or written says so,
// a directory included (it opens but cannot be read).
TEST(TextFile, RoundTripAndFailures) {
  const std::filesystem::path directory = std::filesystem::temp_directory_path() / "varnek-textfile-test";
  std::filesystem::remove_all(directory);
  std::filesystem::create_directory(directory);
  const std::string path = (directory / "file.txt").string();
  const std::string text("line 1\r\nline 2\n\0end", 20);
  ASSERT_TRUE(platform::WriteTextFile(path, text));
  EXPECT_EQ(platform::ReadTextFile(path), text);
  EXPECT_EQ(platform::ReadTextFile(directory.string()), std::nullopt);
  EXPECT_EQ(platform::ReadTextFile((directory / "missing.txt").string()), std::nullopt);
  EXPECT_FALSE(platform::WriteTextFile((directory / "missing" / "file.txt").string(), text));
  EXPECT_FALSE(platform::WriteTextFile(directory.string(), text));
  std::filesystem::remove_all(directory);
}

namespace {

std::vector<std::string> FileNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

// A write that fails part-way, at any point, leaves the file it was to
// replace byte for byte, and no other file behind; a replaced file keeps its
// permissions.
TEST(TextFile, FailedWriteLeavesTheOldFile) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("varnek-textfile-failure-" + std::to_string(::getpid()));
  std::filesystem::remove_all(directory);
  std::filesystem::create_directory(directory);
  const std::string path = (directory / "project.rcp").string();
  const std::string old = "3 1\n4 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n";
  const std::string text(10000, '7');
  ASSERT_TRUE(platform::WriteTextFile(path, old));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, text.size() - 1}) {
    platform::SetWriteLimitForTesting(limit);
    EXPECT_FALSE(platform::WriteTextFile(path, text)) << limit;
    EXPECT_FALSE(platform::WriteTextFile((directory / "new.rcp").string(), text)) << limit;
    platform::SetWriteLimitForTesting(std::nullopt);
    EXPECT_EQ(platform::ReadTextFile(path), old) << limit;
    EXPECT_EQ(FileNames(directory), std::vector<std::string>{"project.rcp"}) << limit;
  }
  platform::SetWriteLimitForTesting(text.size());
  EXPECT_TRUE(platform::WriteTextFile(path, text));
  platform::SetWriteLimitForTesting(std::nullopt);
  EXPECT_EQ(platform::ReadTextFile(path), text);
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
  EXPECT_EQ(FileNames(directory), std::vector<std::string>{"project.rcp"});
  std::filesystem::remove_all(directory);
}

// The same on a real full file system: a 12 kB tmpfs, which needs root.
TEST(TextFile, FullFileSystemLeavesTheOldFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("varnek-textfile-full-" + std::to_string(::getpid()));
  std::filesystem::remove_all(directory);
  std::filesystem::create_directory(directory);
  if (::mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=12k") != 0) {
    std::filesystem::remove_all(directory);
    GTEST_SKIP() << "no tmpfs could be mounted";
  }
  const std::string path = (directory / "pat1.rcp").string();
  const std::string old(3000, '1');
  EXPECT_TRUE(platform::WriteTextFile(path, old));
  EXPECT_FALSE(platform::WriteTextFile(path, std::string(64 * 1024, '2')));
  EXPECT_EQ(platform::ReadTextFile(path), old);
  EXPECT_EQ(FileNames(directory), std::vector<std::string>{"pat1.rcp"});
  ::umount(directory.c_str());
  std::filesystem::remove_all(directory);
}

TEST(ParseInteger, ReadsSignedIntegersWithinTheIntRangeBetweenBlanks) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"42", true, 42},
      {" +7 ", true, 7},
      {"-2147483648", true, INT_MIN},
      {"2147483647", true, INT_MAX},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"12x", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(platform::ParseInteger(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}
