#include "support/memory/large_page_memory.hpp"

#include <array>
#include <mutex>
#include <new>

#include <sys/mman.h>

#include "support/address_sanitizer.hpp"
#include "support/memory/mapped_allocator.hpp"

namespace terravox::large_page_memory {
namespace {

constexpr std::size_t cache_line = 64;
/// Beyond this a record spans many pages whichever way it is kept.
constexpr std::size_t largest_slot = 4096;
constexpr std::size_t size_classes = largest_slot / cache_line;

/// A free slot holds the next one of its size.
struct FreeSlot {
  FreeSlot* next;
};

class Pool {
 public:
  void* allocate(std::size_t size) {
    const std::size_t size_class = class_of(size);
    const std::scoped_lock lock(mutex_);
    if (FreeSlot* slot = free_[size_class]) {
      free_[size_class] = slot->next;
      return slot;
    }
    const std::size_t slot_size = (size_class + 1) * cache_line;
    if (region_left_ < slot_size) take_region();
    void* slot = region_next_;
    region_next_ += slot_size;
    region_left_ -= slot_size;
    return slot;
  }

  void release(void* slot, std::size_t size) noexcept {
    const std::size_t size_class = class_of(size);
    const std::scoped_lock lock(mutex_);
    free_[size_class] = new (slot) FreeSlot{free_[size_class]};
  }

 private:
  static std::size_t class_of(std::size_t size) { return size == 0 ? 0 : (size - 1) / cache_line; }

  /// What is left of the region before stays unused: at most one slot of the largest size.
  void take_region() {
    // A mapping of its own, untouched when it is advised, so that its first use lays it on a large page at once. Room
    // from the heap may have been used before, and the system would gather it onto a large page later, in the
    // background, holding the process's map of memory meanwhile: every thread that faults then waits.
    void* region = map_aligned_pages(large_page_size, large_page_size);
    // Only a hint: where the system keeps no large pages, the region is ordinary memory.
    madvise(region, large_page_size, MADV_HUGEPAGE);
    region_next_ = static_cast<std::byte*>(region);
    region_left_ = large_page_size;
  }

  std::mutex mutex_;
  std::array<FreeSlot*, size_classes> free_{};
  std::byte* region_next_ = nullptr;
  std::size_t region_left_ = 0;
};

/// Under the address sanitizer every slot is an allocation of its own, so that it still finds uses after a release.
constexpr bool uses_pool = !is_address_sanitized;

/// Never destroyed, so that objects freed while the process ends still find it.
Pool& pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

}  // namespace

void* allocate(std::size_t size) {
  if (!uses_pool || size > largest_slot) return ::operator new (size, std::align_val_t{cache_line});
  return pool().allocate(size);
}

void release(void* slot, std::size_t size) noexcept {
  if (!uses_pool || size > largest_slot) return ::operator delete (slot, std::align_val_t{cache_line});
  pool().release(slot, size);
}

}  // namespace terravox::large_page_memory
