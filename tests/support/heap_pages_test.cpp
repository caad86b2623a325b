#include "support/memory/heap_pages.hpp"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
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
/// Enough for several whole stretches of a large page.
constexpr int heap_block_count = 512;

/// The bytes of the main heap that lie on large pages.
std::size_t heap_bytes_on_large_pages() {
  std::ifstream mappings("/proc/self/smaps");
  bool is_heap = false;
  for (std::string line; std::getline(mappings, line);) {
    if (line.ends_with("[heap]")) is_heap = true;
    if (is_heap && line.starts_with("AnonHugePages:")) return std::stoul(line.substr(line.find(':') + 1)) * 1024;
  }
  return 0;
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

void skip_without_large_pages() {
  if (is_address_sanitized) GTEST_SKIP() << "the sanitizer keeps its own heap";
  if (!system_takes_large_page_advice()) GTEST_SKIP() << "this system takes no advice on large pages";
}

TEST(HeapPages, TheHeapInMemoryGoesOntoLargePagesAndKeepsItsBytes) {
  skip_without_large_pages();
  const std::vector<std::unique_ptr<char[]>> blocks = fill_heap();

  const std::size_t gathered = gather_heap_onto_large_pages();

  EXPECT_GE(gathered, 2U);
  EXPECT_GE(heap_bytes_on_large_pages(), gathered * large_page_size);
  EXPECT_TRUE(keep_their_bytes(blocks));
}

TEST(HeapPages, StretchesWhosePagesWentBackStayOffLargePages) {
  skip_without_large_pages();
  std::vector<std::unique_ptr<char[]>> blocks = fill_heap();
  for (std::size_t index = 0; index < blocks.size(); index += 2) blocks[index].reset();
  give_back_free_heap_pages();
  // The room of each freed block lies just before the block that stays after it.
  std::size_t resident_before = 0;
  for (std::size_t index = 1; index < blocks.size(); index += 2) {
    resident_before += resident_pages(blocks[index].get() - heap_block_size, heap_block_size);
  }

  gather_heap_onto_large_pages();

  std::size_t resident_after = 0;
  for (std::size_t index = 1; index < blocks.size(); index += 2) {
    resident_after += resident_pages(blocks[index].get() - heap_block_size, heap_block_size);
  }
  EXPECT_EQ(resident_after, resident_before);
  EXPECT_TRUE(keep_their_bytes(blocks));
}

TEST(HeapGathering, GathersWhileItLivesAndStopsWithoutWaitingOutItsInterval) {
  skip_without_large_pages();
  // Sixteen megabytes hold several whole stretches, whatever the heap held before.
  const std::vector<std::unique_ptr<char[]>> blocks = fill_heap();
  constexpr std::size_t some_stretches = 4 * large_page_size;
  {
    const HeapGathering often(std::chrono::milliseconds(10));
    for (int look = 0; look < 500 && heap_bytes_on_large_pages() < some_stretches; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  EXPECT_GE(heap_bytes_on_large_pages(), some_stretches);
  EXPECT_TRUE(keep_their_bytes(blocks));
  // Were it to wait out its hour, the test would never end.
  const HeapGathering seldom(std::chrono::hours(1));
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
