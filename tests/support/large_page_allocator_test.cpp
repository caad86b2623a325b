/*
 * Grows a vector on `LargePageAllocator` from nothing to 6.4 MB and shrinks it again, checking
 * that values and alignment survive the moves.
 */
#include "support/memory/large_page_allocator.hpp"

#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "support/memory/mapped_allocator.hpp"

namespace terravox {
namespace {

// One 64-byte cache line each, more than plain heap memory is usually aligned to.
struct alignas(64) Line {
  std::uint64_t value = 0;
};

TEST(LargePageAllocator, ATableKeepsItsValuesAndAlignmentAsItGrowsPastTheHeapAndShrinksBack) {
  std::vector<Line, LargePageAllocator<Line>> lines;
  for (std::uint64_t value = 0; value < 100'000; ++value) {
    lines.push_back({value});
    // Checked after every push, since any of them may move the table.
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(lines.data()) % alignof(Line), 0u) << value;
  }
  // 6.4 MB: its own mapping, from the start of a large page.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines.data()) % large_page_size, 0u);
  const std::uint64_t sum = std::accumulate(lines.begin(), lines.end(), std::uint64_t{0},
                                            [](std::uint64_t total, const Line& line) { return total + line.value; });
  // The sum of 0 to 99,999 is 4,999,950,000, which needs more than 32 bits.
  EXPECT_EQ(sum, std::uint64_t{99'999} * 100'000 / 2);

  lines.resize(10);
  // `resize` alone keeps the large room; this asks for a smaller one.
  lines.shrink_to_fit();
  EXPECT_EQ(lines.back().value, 9u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines.data()) % alignof(Line), 0u);
}

}  // namespace
}  // namespace terravox
