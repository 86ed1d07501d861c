/*
 * Hands out aligned room by bumping an offset through the last of its large mapped blocks,
 * starting a new block when too little is left; blocks are unmapped only at destruction.
 */
#include "tools/check/bulk_memory.h"

#include <cstdint>

namespace {

constexpr size_t kBlockBytes = size_t{64} << 20;
constexpr size_t kAlignment = alignof(std::max_align_t);

}  // namespace

BulkMemory::~BulkMemory() {
  for (const Block& block : m_blocks) UnmapBulkPages(block.data, block.size);
}

void* BulkMemory::Allocate(size_t bytes) {
  bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
  if (bytes == 0) bytes = kAlignment;
  if (m_blocks.empty() || m_blocks.back().size - m_used < bytes) {
    const size_t size = bytes > kBlockBytes ? bytes : kBlockBytes;
    // Reserved first, so push_back cannot throw after the pages are mapped.
    m_blocks.reserve(m_blocks.size() + 1);
    void* pages = MapBulkPages(size);
    if (pages == nullptr) throw std::bad_alloc();
    m_blocks.push_back({static_cast<char*>(pages), size});
    m_used = 0;
  }
  void* room = m_blocks.back().data + m_used;
  m_used += bytes;
  return room;
}
