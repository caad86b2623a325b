#include "support/memory/heap_pages.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "support/address_sanitizer.hpp"

namespace terravox {
namespace {

const auto page_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

/// How many whole pages inside the block are in memory; none once they are no longer mapped.
std::size_t resident_pages(const void* block, std::size_t size) {
  const auto first = (reinterpret_cast<std::uintptr_t>(block) + page_size - 1) / page_size * page_size;
  const std::size_t count = (reinterpret_cast<std::uintptr_t>(block) + size - first) / page_size;
  std::vector<unsigned char> pages(count);
  if (mincore(reinterpret_cast<void*>(first), count * page_size, pages.data()) != 0) return 0;
  std::size_t resident = 0;
  for (const unsigned char page : pages) resident += page & 1;
  return resident;
}

TEST(HeapPages, FreedRoomBetweenLiveAllocationsLeavesMemoryAndWhatLivesKeepsItsBytes) {
  if (is_address_sanitized) GTEST_SKIP() << "the sanitizer keeps its own heap";
  // Small enough to come from the heap rather than a mapping of its own, and each followed by one that stays.
  constexpr std::size_t freed_size = 64 * 1024;
  constexpr int count = 64;
  std::vector<void*> freed;
  std::vector<std::unique_ptr<char[]>> staying;
  for (int index = 0; index < count; ++index) {
    freed.push_back(std::malloc(freed_size));
    std::memset(freed.back(), 1, freed_size);
    staying.push_back(std::make_unique<char[]>(64));
    staying.back()[0] = static_cast<char>(index);
  }
  std::vector<std::size_t> resident_before;
  for (void* block : freed) resident_before.push_back(resident_pages(block, freed_size));
  for (void* block : freed) std::free(block);

  give_back_free_heap_pages();

  std::size_t resident_after = 0;
  for (std::size_t index = 0; index < freed.size(); ++index) {
    EXPECT_GT(resident_before[index], 0U);
    resident_after += resident_pages(freed[index], freed_size);
  }
  EXPECT_LT(resident_after, count * freed_size / page_size / 4);
  for (int index = 0; index < count; ++index) EXPECT_EQ(staying[index][0], static_cast<char>(index));
}

}  // namespace
}  // namespace terravox
