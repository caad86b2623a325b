#include "support/memory/mapped_allocator.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace terravox {
namespace {

TEST(MappedAllocator, AVectorKeepsItsValuesAsItGrowsAndItsMemoryLeavesWhenFreed) {
  std::vector<int, MappedAllocator<int>> values(3);
  std::iota(values.begin(), values.end(), 1);
  values.resize(1'000'000, 7);
  EXPECT_EQ(values[0] + values[1] + values[2], 6);
  EXPECT_EQ(values.back(), 7);

  void* const pages = values.data();
  values = std::vector<int, MappedAllocator<int>>();
  const auto page_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  unsigned char resident = 0;
  // The system answers that nothing is mapped there any more.
  EXPECT_NE(mincore(pages, page_size, &resident), 0);
}

TEST(MappedAllocator, AlignedPagesBeginAtTheAlignmentAndEndWhereTheyShould) {
  const auto page_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (const std::size_t size : {std::size_t{1}, 3 * page_size, large_page_size}) {
    auto* const pages = static_cast<std::byte*>(map_aligned_pages(size, large_page_size));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pages) % large_page_size, 0u) << size;
    std::fill_n(pages, size, std::byte{1});
    const std::size_t whole_pages = (size + page_size - 1) / page_size * page_size;
    unsigned char resident = 0;
    // What lies before the pages depends on where the system put the room; what lay after them is given back.
    EXPECT_NE(mincore(pages + whole_pages, page_size, &resident), 0) << size;
    unmap_pages(pages, size);
  }
}

}  // namespace
}  // namespace terravox
