/*
 * Maps memory directly from the system, aligned on request by mapping too much and unmapping both
 * ends, so that what remains can be released with its size alone.
 */
#include "support/memory/mapped_allocator.hpp"

#include <algorithm>
#include <cstdint>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace terravox {

void* map_pages(std::size_t size) {
  void* pages =
      mmap(nullptr, std::max<std::size_t>(size, 1), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return pages;
}

void* map_aligned_pages(std::size_t size, std::size_t alignment) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t whole_pages = (std::max<std::size_t>(size, 1) + page - 1) / page * page;
  // Room for the aligned pages wherever they fall in it, and the ends beside them are given back.
  auto* const room = static_cast<std::byte*>(map_pages(whole_pages + alignment));
  // A room 4096 bytes past a multiple of 2 MiB skips 2 MiB less 4096; the outer remainder turns a
  // full alignment into 0.
  const std::size_t before = (alignment - reinterpret_cast<std::uintptr_t>(room) % alignment) % alignment;
  std::byte* const pages = room + before;
  // `unmap_pages` counts zero as one byte, which here would unmap the first page of the result.
  if (before > 0) unmap_pages(room, before);
  unmap_pages(pages + whole_pages, alignment - before);
  return pages;
}

void unmap_pages(void* pages, std::size_t size) noexcept {
  munmap(pages, std::max<std::size_t>(size, 1));
}

}  // namespace terravox
