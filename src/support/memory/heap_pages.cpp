#include "support/memory/heap_pages.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include <linux/mman.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/memory/large_page_setting.hpp"
#include "support/memory/mapped_allocator.hpp"

namespace terravox {
namespace {

constexpr std::size_t small_page_size = 4096;
constexpr std::size_t pages_per_stretch = large_page_size / small_page_size;
/// A stretch missing more of its pages stays on small ones: its large page would fill them, in memory that the heap
/// gave back.
constexpr std::size_t most_missing_pages = pages_per_stretch / 8;

/// The end of the main heap as the system has it, which the heap's own record would give only under its lock.
std::uintptr_t heap_end() {
  return static_cast<std::uintptr_t>(syscall(SYS_brk, 0));
}

/// Where the heap ended as the program began: below it lies only what the libraries' start allocated.
const std::uintptr_t heap_start = heap_end();

bool is_mostly_resident(std::uintptr_t stretch) {
  std::array<unsigned char, pages_per_stretch> pages{};
  if (mincore(reinterpret_cast<void*>(stretch), large_page_size, pages.data()) != 0) return false;
  const auto missing = std::ranges::count_if(pages, [](unsigned char page) { return (page & 1) == 0; });
  return static_cast<std::size_t>(missing) <= most_missing_pages;
}

}  // namespace

void give_back_free_heap_pages() {
  malloc_trim(0);
}

std::size_t gather_heap_onto_large_pages() {
  if (sysconf(_SC_PAGESIZE) != small_page_size || !system_takes_large_page_advice()) return 0;

  const std::uintptr_t first = (heap_start + large_page_size - 1) / large_page_size * large_page_size;
  const std::uintptr_t end = heap_end() / large_page_size * large_page_size;
  std::size_t gathered = 0;
  for (std::uintptr_t stretch = first; stretch < end; stretch += large_page_size) {
    // The system passes over a stretch on a large page already, and one that the heap gave back is not resident.
    const bool is_gathered =
        is_mostly_resident(stretch) && madvise(reinterpret_cast<void*>(stretch), large_page_size, MADV_COLLAPSE) == 0;
    if (is_gathered) ++gathered;
  }
  return gathered;
}

}  // namespace terravox
