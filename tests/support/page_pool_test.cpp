#include "support/page_pool.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "support/address_sanitizer.hpp"

namespace terravox {
namespace {

const auto page_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

struct Slot {
  void* memory;
  unsigned char fill;
};

/// How many of the slot's pages are in memory.
std::size_t resident_pages(void* slot, std::size_t size) {
  std::vector<unsigned char> pages(size / page_size);
  if (mincore(slot, size, pages.data()) != 0) return 0;
  std::size_t resident = 0;
  for (const unsigned char page : pages) resident += page & 1;
  return resident;
}

TEST(PagePool, SlotsAreWholePagesThatKeepTheirBytesWhileOthersComeAndGo) {
  PagePool pool(3 * page_size - 100, 4);
  ASSERT_EQ(pool.slot_size(), 3 * page_size);

  std::vector<Slot> slots;
  const auto take_slot = [&](unsigned char fill) {
    void* memory = pool.allocate();
    std::memset(memory, fill, pool.slot_size());
    return Slot{memory, fill};
  };
  unsigned char fill = 0;
  // More than a region's worth, so that slots come from several.
  for (int count = 0; count < 300; ++count) slots.push_back(take_slot(++fill));
  for (std::size_t index = 0; index < slots.size(); index += 2) {
    pool.release(slots[index].memory);
    slots[index] = take_slot(++fill);
  }

  for (const Slot& slot : slots) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slot.memory) % page_size, 0u);
    const auto* bytes = static_cast<const unsigned char*>(slot.memory);
    ASSERT_EQ(bytes[0], slot.fill);
    ASSERT_EQ(bytes[pool.slot_size() - 1], slot.fill);
  }
  for (const Slot& slot : slots) pool.release(slot.memory);
}

TEST(PagePool, FreedSlotsBeyondTheKeptOnesGiveTheirPagesBack) {
  if (is_address_sanitized) GTEST_SKIP() << "every slot is an allocation of its own";
  constexpr std::size_t kept = 2;
  PagePool pool(4 * page_size, kept);
  std::vector<void*> slots;
  for (int count = 0; count < 5; ++count) {
    slots.push_back(pool.allocate());
    std::memset(slots.back(), 1, pool.slot_size());
  }

  for (void* slot : slots) pool.release(slot);
  for (std::size_t index = 0; index < slots.size(); ++index) {
    EXPECT_EQ(resident_pages(slots[index], pool.slot_size()), index < kept ? 4u : 0u) << index;
  }

  // The kept ones come first, and an emptied one comes back as zeros.
  EXPECT_EQ(pool.allocate(), slots[1]);
  EXPECT_EQ(pool.allocate(), slots[0]);
  const auto* emptied = static_cast<const unsigned char*>(pool.allocate());
  EXPECT_EQ(emptied, slots[4]);
  EXPECT_EQ(emptied[0], 0);
}

}  // namespace
}  // namespace terravox
