/*
 * Checks that asking the allocator to give freed memory back lowers the resident size, as measured
 * from /proc/self/statm.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/FreeMemory.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The second field of statm counts resident pages, and multiplying by the page size gives bytes.
long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  long long resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

TEST(FreeMemory, FreedBlocksUnderOneStillInUseGoBackToTheSystem) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks in its quarantine";
  constexpr int kBlocks = 200000;
  constexpr std::size_t kBlockBytes = 1000;
  std::vector<std::unique_ptr<char[]> > blocks(kBlocks);
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(kBlockBytes);
    // Writing every byte makes the pages resident, so freeing them can show up in the measurement.
    std::memset(block.get(), 1, kBlockBytes);
  }
  // Above the freed blocks, so that the heap cannot shrink by itself.
  const auto kept = std::make_unique<char[]>(kBlockBytes);
  for (auto& block : blocks) block.reset();
  const long long before = ResidentBytes();
  platform::ReturnFreeMemoryToSystem();
  // At least half of the 200 million freed bytes, that is 100 million, must leave residency.
  EXPECT_LT(ResidentBytes(), before - static_cast<long long>(kBlocks * kBlockBytes / 2));
}
