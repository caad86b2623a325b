#include "support/memory/large_page_allocator.hpp"

#include <new>

#include <sys/mman.h>

#include "support/memory/large_page_memory.hpp"
#include "support/memory/mapped_allocator.hpp"

namespace terravox {
namespace {

constexpr std::size_t least_mapped = large_page_size / 2;
/// The slots of `large_page_memory` each begin a cache line.
constexpr std::size_t slot_alignment = 64;

std::size_t whole_large_pages(std::size_t size) {
  return (size + large_page_size - 1) / large_page_size * large_page_size;
}

}  // namespace

void* allocate_table_room(std::size_t size, std::size_t alignment) {
  if (size < least_mapped && alignment > slot_alignment) return ::operator new (size, std::align_val_t{alignment});
  if (size < least_mapped) return large_page_memory::allocate(size);

  const std::size_t mapped = whole_large_pages(size);
  void* room = map_aligned_pages(mapped, large_page_size);
  // Only a hint: where the system keeps no large pages, the room is ordinary memory.
  madvise(room, mapped, MADV_HUGEPAGE);
  return room;
}

void release_table_room(void* room, std::size_t size, std::size_t alignment) noexcept {
  if (size < least_mapped && alignment > slot_alignment) return ::operator delete (room, std::align_val_t{alignment});
  if (size < least_mapped) return large_page_memory::release(room, size);
  unmap_pages(room, whole_large_pages(size));
}

}  // namespace terravox
