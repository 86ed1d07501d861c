#pragma once

// Memory for what a run keeps to its end (the logs' texts and QSO records), taken in large
// blocks and given back only with the whole: far fewer page faults than one allocation per log,
// and on Linux the blocks may be backed by huge pages.

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

class BulkMemory {
 public:
  BulkMemory() = default;
  ~BulkMemory();
  BulkMemory(const BulkMemory&) = delete;
  BulkMemory& operator=(const BulkMemory&) = delete;

  // Room for `bytes`, aligned for any type, valid as long as this object. Throws
  // std::bad_alloc when the system has no more.
  void* Allocate(size_t bytes);

  // Room for `count` objects of a type that needs no destructor (not constructed).
  template <class T>
  T* AllocateArray(size_t count) {
    static_assert(std::is_trivially_destructible<T>::value, "bulk memory runs no destructor");
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(Allocate(count * sizeof(T)));
  }

 private:
  struct Block {
    char* data;
    size_t size;
  };
  std::vector<Block> m_blocks;
  size_t m_used = 0;  // of the last block
};

// The system's side of BulkMemory: pages in large runs (one file per platform).
void* MapBulkPages(size_t bytes);
void UnmapBulkPages(void* pages, size_t bytes);
