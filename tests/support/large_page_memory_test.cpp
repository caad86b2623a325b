#include "support/memory/large_page_memory.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace terravox {
namespace {

struct Slot {
  void* memory;
  std::size_t size;
  unsigned char fill;
};

Slot take_slot(std::size_t size, unsigned char fill) {
  void* memory = large_page_memory::allocate(size);
  std::memset(memory, fill, size);
  return {memory, size, fill};
}

/// Slots of every size, each filled with its own byte, must begin cache lines and neither overlap nor lose their bytes
/// while others are released and taken again.
TEST(LargePageMemory, SlotsBeginCacheLinesAndKeepTheirBytesWhileOthersComeAndGo) {
  std::vector<Slot> slots;
  unsigned char fill = 0;
  for (const std::size_t size : {1, 63, 64, 65, 240, 816, 4096, 5000, 100000}) {
    for (int copy = 0; copy < 300; ++copy) slots.push_back(take_slot(size, ++fill));
  }
  for (std::size_t index = 0; index < slots.size(); index += 2) {
    large_page_memory::release(slots[index].memory, slots[index].size);
    slots[index] = take_slot(slots[index].size, ++fill);
  }

  for (const Slot& slot : slots) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slot.memory) % 64, 0u) << slot.size;
    const auto* bytes = static_cast<const unsigned char*>(slot.memory);
    ASSERT_EQ(bytes[0], slot.fill) << slot.size;
    ASSERT_EQ(bytes[slot.size - 1], slot.fill) << slot.size;
  }
  for (const Slot& slot : slots) large_page_memory::release(slot.memory, slot.size);
}

}  // namespace
}  // namespace terravox
