#include "support/mapped_allocator.hpp"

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

}  // namespace
}  // namespace terravox
