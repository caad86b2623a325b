#include "support/memory/heap_gathering.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <linux/mman.h>
#include <sys/mman.h>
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

/// Where the heap ended as the program began: below it lies only what the libraries' start allocated.
const auto heap_start = reinterpret_cast<std::uintptr_t>(sbrk(0));

std::uintptr_t first_whole_stretch() {
  return (heap_start + large_page_size - 1) / large_page_size * large_page_size;
}

std::uintptr_t end_of_whole_stretches() {
  return reinterpret_cast<std::uintptr_t>(sbrk(0)) / large_page_size * large_page_size;
}

bool is_mostly_resident(std::uintptr_t stretch) {
  std::array<unsigned char, pages_per_stretch> pages{};
  if (mincore(reinterpret_cast<void*>(stretch), large_page_size, pages.data()) != 0) return false;
  const auto missing = std::ranges::count_if(pages, [](unsigned char page) { return (page & 1) == 0; });
  return static_cast<std::size_t>(missing) <= most_missing_pages;
}

bool system_gathers() {
  static const bool gathers = sysconf(_SC_PAGESIZE) == small_page_size && system_takes_large_page_advice();
  return gathers;
}

}  // namespace

bool HeapGathering::gather_next_stretch() {
  if (!system_gathers()) return false;

  const std::uintptr_t first = first_whole_stretch();
  const std::uintptr_t end = end_of_whole_stretches();
  for (std::uintptr_t looked_at = first; looked_at < end; looked_at += large_page_size) {
    if (next_stretch_ < first || next_stretch_ >= end) next_stretch_ = first;
    const std::uintptr_t stretch = std::exchange(next_stretch_, next_stretch_ + large_page_size);
    if (!is_mostly_resident(stretch)) continue;

    // The system passes over a stretch that is on a large page already, and one that it cannot gather now, for want
    // of a free large page, goes on as it was.
    madvise(reinterpret_cast<void*>(stretch), large_page_size, MADV_COLLAPSE);
    return true;
  }
  return false;
}

}  // namespace terravox
