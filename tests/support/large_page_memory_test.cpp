#include "support/large_page_memory.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace terravox {
namespace {

bool begins_cache_line(const void* slot) {
  return reinterpret_cast<std::uintptr_t>(slot) % 64 == 0;
}

/// Slots of every size, each filled with its own byte, must neither overlap nor lose their bytes while others come
/// and go; a freed slot serves the next request of its size.
TEST(LargePageMemory, SlotsBeginCacheLinesKeepTheirBytesAndAreUsedAgain) {
  struct Slot {
    void* memory;
    std::size_t size;
  };
  std::vector<Slot> slots;
  for (const std::size_t size : {1, 63, 64, 65, 240, 816, 4096, 5000, 100000}) {
    for (int copy = 0; copy < 300; ++copy) {
      void* memory = large_page_memory::allocate(size);
      ASSERT_TRUE(begins_cache_line(memory)) << size;
      std::memset(memory, static_cast<int>(slots.size() % 251), size);
      slots.push_back({memory, size});
    }
  }
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const auto* bytes = static_cast<const unsigned char*>(slots[index].memory);
    ASSERT_EQ(bytes[0], index % 251);
    ASSERT_EQ(bytes[slots[index].size - 1], index % 251);
  }

  const Slot freed = slots[400];
  large_page_memory::release(freed.memory, freed.size);
  EXPECT_EQ(large_page_memory::allocate(freed.size), freed.memory);
  for (const Slot& slot : slots) large_page_memory::release(slot.memory, slot.size);
}

}  // namespace
}  // namespace terravox
