#include "support/memory/heap_pages.hpp"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "support/address_sanitizer.hpp"
#include "support/memory/heap_gathering.hpp"
#include "support/memory/large_page_setting.hpp"
#include "support/memory/mapped_allocator.hpp"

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

/// Small enough to come from the main heap rather than a mapping of its own.
constexpr std::size_t heap_block_size = 32 * 1024;
/// Sixteen megabytes hold several whole stretches of a large page, whatever the heap held before.
constexpr int heap_block_count = 512;

/// The main heap's line in the process's mappings is followed by its sizes.
struct HeapMapping {
  std::size_t size = 0;
  std::size_t bytes_on_large_pages = 0;
};

HeapMapping heap_mapping() {
  std::ifstream mappings("/proc/self/smaps");
  HeapMapping heap;
  bool is_heap = false;
  for (std::string line; std::getline(mappings, line);) {
    if (line.ends_with("[heap]")) is_heap = true;
    if (!is_heap) continue;
    const auto kilobytes = [&] { return std::stoul(line.substr(line.find(':') + 1)) * 1024; };
    if (line.starts_with("Size:")) heap.size = kilobytes();
    if (line.starts_with("AnonHugePages:")) {
      heap.bytes_on_large_pages = kilobytes();
      return heap;
    }
  }
  return heap;
}

/// Blocks on the main heap, each filled with its own number.
std::vector<std::unique_ptr<char[]>> fill_heap() {
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int index = 0; index < heap_block_count; ++index) {
    blocks.push_back(std::make_unique<char[]>(heap_block_size));
    std::memset(blocks.back().get(), index % 128, heap_block_size);
  }
  return blocks;
}

bool keep_their_bytes(const std::vector<std::unique_ptr<char[]>>& blocks) {
  for (std::size_t index = 0; index < blocks.size(); ++index) {
    if (!blocks[index]) continue;
    for (std::size_t offset = 0; offset < heap_block_size; offset += page_size / 2) {
      if (blocks[index][offset] != static_cast<char>(index % 128)) return false;
    }
  }
  return true;
}

/// Goes round the whole heap once.
void gather_whole_heap() {
  HeapGathering gathering;
  const std::size_t stretches = heap_mapping().size / large_page_size + 1;
  for (std::size_t call = 0; call < stretches; ++call) gathering.gather_next_stretch();
}

void skip_without_large_pages() {
  if (is_address_sanitized) GTEST_SKIP() << "the sanitizer keeps its own heap";
  if (!system_takes_large_page_advice()) GTEST_SKIP() << "this system takes no advice on large pages";
}

TEST(HeapGathering, TheHeapInMemoryGoesOntoLargePagesStretchByStretchAndKeepsItsBytes) {
  skip_without_large_pages();
  const std::vector<std::unique_ptr<char[]>> blocks = fill_heap();
  const std::size_t before = heap_mapping().bytes_on_large_pages;

  gather_whole_heap();

  EXPECT_GE(heap_mapping().bytes_on_large_pages, before + 2 * large_page_size);
  EXPECT_TRUE(keep_their_bytes(blocks));
}

TEST(HeapGathering, StretchesWhosePagesWentBackStayOffLargePages) {
  skip_without_large_pages();
  std::vector<std::unique_ptr<char[]>> blocks = fill_heap();
  for (std::size_t index = 0; index < blocks.size(); index += 2) blocks[index].reset();
  give_back_free_heap_pages();
  // The room of each freed block lies just before the block that stays after it.
  const auto freed_room_in_memory = [&] {
    std::size_t resident = 0;
    for (std::size_t index = 1; index < blocks.size(); index += 2) {
      resident += resident_pages(blocks[index].get() - heap_block_size, heap_block_size);
    }
    return resident;
  };
  const std::size_t resident_before = freed_room_in_memory();

  gather_whole_heap();

  // Only the stretches at either end, which hold other allocations besides, may be gathered: each may bring back an
  // eighth of its pages. Gathered, the stretches between would bring back nearly all of the freed room.
  const std::size_t pages_per_stretch = large_page_size / page_size;
  EXPECT_LE(freed_room_in_memory(), resident_before + 2 * pages_per_stretch / 8);
  EXPECT_TRUE(keep_their_bytes(blocks));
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
