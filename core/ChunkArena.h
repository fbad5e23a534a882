#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Hands out runs of elements that stay in place until the arena is cleared,
// from chunks allocated as they fill up. It lets a long search keep millions
// of small records without one allocation per record.
template <class T>
class ChunkArena {
 public:
  // A run of count elements, uninitialised beyond value-initialisation of the chunk.
  T* Allocate(std::size_t count) {
    if (m_chunks.empty() || m_used + count > m_chunkSize) {
      const std::size_t size = count > kChunkElements ? count : kChunkElements;
      m_chunks.push_back(std::make_unique<T[]>(size));
      m_chunkSize = size;
      m_used = 0;
    }
    T* run = m_chunks.back().get() + m_used;
    m_used += count;
    return run;
  }

  void Clear() {
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_used = 0;
    m_chunkSize = 0;
  }

 private:
  static constexpr std::size_t kChunkElements = 1 << 16;
  std::vector<std::unique_ptr<T[]>> m_chunks;
  std::size_t m_used = 0;
  std::size_t m_chunkSize = 0;
};
