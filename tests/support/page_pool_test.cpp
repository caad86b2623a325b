#include "support/memory/page_pool.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "support/address_sanitizer.hpp"
#include "support/memory/large_page_setting.hpp"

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

/// Whether the mapping that holds `address` is advised onto large pages, as the system lists its flags.
bool advised_onto_large_pages(const void* address) {
  const auto place = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream mappings("/proc/self/smaps");
  bool holds_it = false;
  for (std::string line; std::getline(mappings, line);) {
    unsigned long begin = 0;
    unsigned long end = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx", &begin, &end) == 2) holds_it = begin <= place && place < end;
    if (holds_it && line.starts_with("VmFlags:")) return line.find(" hg") != std::string::npos;
  }
  return false;
}

TEST(PagePool, SlotsAreWholePagesThatKeepTheirBytesWhileOthersComeAndGo) {
  PagePool pool(3 * page_size - 100, 1, 2, system_takes_large_page_advice());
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

/// Three regions of one-page slots, all in use and written to, in a pool whose regions go onto large pages from the
/// `large_page_regions`th on, where it is told that the system `takes_advice`.
template <std::size_t large_page_regions, bool takes_advice = true>
class PagePoolRegionsOf : public testing::Test {
 protected:
  static constexpr std::size_t per_region = PagePool::slots_per_region;
  static constexpr std::size_t kept = 16;

  void SetUp() override {
    if (is_address_sanitized) GTEST_SKIP() << "every slot is an allocation of its own";
    for (std::size_t count = 0; count < 3 * per_region; ++count) {
      slots_.push_back(static_cast<std::byte*>(pool_.allocate()));
      std::memset(slots_.back(), 1, page_size);
    }
  }

  std::span<std::byte*> region(std::size_t index) { return std::span(slots_).subspan(index * per_region, per_region); }
  void release(std::span<std::byte*> slots) {
    for (std::byte* slot : slots) pool_.release(slot);
  }
  static std::size_t resident(std::span<std::byte*> slots) {
    std::size_t pages = 0;
    for (std::byte* slot : slots) pages += resident_pages(slot, page_size);
    return pages;
  }

  PagePool pool_{page_size, kept, large_page_regions, takes_advice};
  std::vector<std::byte*> slots_;
};

/// Its fourth region moves the pool onto large pages.
using PagePoolRegions = PagePoolRegionsOf<4>;
/// On large pages once the fixture has taken its three regions.
using PagePoolRegionsOnLargePages = PagePoolRegionsOf<3>;
/// As many regions, on a system set never to use large pages.
using PagePoolRegionsNeverOnLargePages = PagePoolRegionsOf<3, false>;

TEST_F(PagePoolRegions, SlotsComeFromTheFullestRegion) {
  release(region(0).subspan(100));
  pool_.release(region(1)[5]);
  release(region(2).first(40));

  EXPECT_EQ(pool_.allocate(), region(1)[5]);
  for (std::byte* slot : region(0).subspan(100)) EXPECT_EQ(pool_.allocate(), slot);
  EXPECT_EQ(pool_.allocate(), region(2)[0]);
}

TEST_F(PagePoolRegions, PagesGoBackInABatchFromTheEmptiestRegionsOnceARegionsWorthLieUnusedBeyondTheKeptOnes) {
  release(region(1).first(10));
  release(region(2));
  release(region(0).first(kept - 10));
  // Up to here all keep their pages.
  EXPECT_EQ(resident(region(2)), per_region);
  pool_.release(region(0)[kept - 10]);
  pool_.release(region(0)[kept - 9]);

  EXPECT_EQ(resident(region(2)), 0u);
  EXPECT_EQ(resident(region(1).first(10)), 0u);
  EXPECT_EQ(resident(region(1).subspan(10)), per_region - 10);
  EXPECT_EQ(resident(region(0)), per_region);
  // The slots in use keep their bytes.
  for (std::byte* slot : region(0).subspan(kept - 8)) ASSERT_EQ(slot[page_size - 1], std::byte{1});
  for (std::byte* slot : region(1).subspan(10)) ASSERT_EQ(slot[0], std::byte{1});

  // The fullest region hands out a slot that kept its pages, and one that gave them back comes as zeros.
  EXPECT_EQ(pool_.allocate(), region(0)[0]);
  for (std::size_t count = 1; count < kept - 8; ++count) pool_.allocate();
  auto* const given_back = static_cast<std::byte*>(pool_.allocate());
  EXPECT_EQ(given_back, region(1)[0]);
  EXPECT_EQ(given_back[0], std::byte{0});
}

/// The regions in use are not advised: the system would gather their pages later, in the background, while the pool
/// gathers them itself.
TEST_F(PagePoolRegions, RegionsGoOntoLargePagesOnceThePoolHoldsEnoughWhileThoseInUseAreNotAdvised) {
  // Without them the system takes no advice about large pages and marks no mapping.
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) GTEST_SKIP() << "no large pages here";
  for (std::size_t index = 0; index < 3; ++index) EXPECT_FALSE(advised_onto_large_pages(region(index)[0])) << index;

  const void* const fourth = pool_.allocate();
  for (std::size_t index = 0; index < 3; ++index) EXPECT_FALSE(advised_onto_large_pages(region(index)[0])) << index;
  EXPECT_TRUE(advised_onto_large_pages(fourth));
  for (std::size_t count = 1; count < per_region; ++count) pool_.allocate();
  EXPECT_TRUE(advised_onto_large_pages(pool_.allocate()));
}

TEST_F(PagePoolRegionsOnLargePages, RegionsKeepTheirPagesEvenWhenEmpty) {
  release(region(1).first(100));
  release(region(2));
  release(region(0).first(60));

  EXPECT_EQ(resident(region(0)), per_region);
  EXPECT_EQ(resident(region(1)), per_region);
  EXPECT_EQ(resident(region(2)), per_region);
  // Slots still come from the fullest region.
  for (std::byte* slot : region(0).first(60)) EXPECT_EQ(pool_.allocate(), slot);
  for (std::byte* slot : region(1).first(100)) EXPECT_EQ(pool_.allocate(), slot);
  EXPECT_EQ(pool_.allocate(), region(2)[0]);
}

TEST_F(PagePoolRegionsNeverOnLargePages, RegionsStayOffLargePagesAndGiveTheirPagesBack) {
  const void* const fourth = pool_.allocate();
  release(region(2));
  release(region(0).first(kept + 1));

  for (std::size_t index = 0; index < 3; ++index) EXPECT_FALSE(advised_onto_large_pages(region(index)[0])) << index;
  EXPECT_FALSE(advised_onto_large_pages(fourth));
  EXPECT_EQ(resident(region(2)), 0u);
  EXPECT_EQ(resident(region(1)), per_region);
}

}  // namespace
}  // namespace terravox
