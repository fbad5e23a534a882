#include "platform/StableSort.h"

#include <cstring>
#include <vector>

namespace platform {

namespace {

// Bottom-up merge sort over raw elements; runs of equal elements keep their order
// because a merge takes from the left run while the left element is not greater.
void MergeRuns(const unsigned char* from, unsigned char* to, std::size_t count, std::size_t size, std::size_t width,
               CompareFunction compare) {
  for (std::size_t lo = 0; lo < count; lo += 2 * width) {
    std::size_t mid = lo + width < count ? lo + width : count;
    std::size_t hi = lo + 2 * width < count ? lo + 2 * width : count;
    std::size_t i = lo, j = mid, k = lo;
    while (i < mid && j < hi) {
      if (compare(from + j * size, from + i * size) < 0) {
        std::memcpy(to + k * size, from + j * size, size);
        ++j;
      } else {
        std::memcpy(to + k * size, from + i * size, size);
        ++i;
      }
      ++k;
    }
    std::memcpy(to + k * size, from + i * size, (mid - i) * size);
    k += mid - i;
    std::memcpy(to + k * size, from + j * size, (hi - j) * size);
  }
}

}  // namespace

void StableSort(void* base, std::size_t count, std::size_t size, CompareFunction compare) {
  if (count < 2) return;
  auto* data = static_cast<unsigned char*>(base);
  std::vector<unsigned char> scratch(count * size);
  unsigned char* from = data;
  unsigned char* to = scratch.data();
  for (std::size_t width = 1; width < count; width *= 2) {
    MergeRuns(from, to, count, size, width, compare);
    std::swap(from, to);
  }
  if (from != data) std::memcpy(data, from, count * size);
}

}  // namespace platform
