/*
 * Maps private, zeroed memory directly from the system and unmaps it, counting a size of zero as
 * one byte because the system refuses empty mappings.
 */
#include "support/mapped_allocator.hpp"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace terravox {

void* map_pages(std::size_t size) {
  void* pages =
      mmap(nullptr, std::max<std::size_t>(size, 1), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return pages;
}

void unmap_pages(void* pages, std::size_t size) noexcept {
  munmap(pages, std::max<std::size_t>(size, 1));
}

}  // namespace terravox
