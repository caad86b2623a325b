#include "support/page_pool.hpp"

#include <algorithm>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

#include "support/address_sanitizer.hpp"
#include "support/mapped_allocator.hpp"

namespace terravox {
namespace {

/// Slots are carved from regions of this many, so that the system keeps few mappings for a large world.
constexpr std::size_t slots_per_region = 128;

std::size_t page_size() {
  static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

std::size_t whole_pages(std::size_t size) {
  const std::size_t page = page_size();
  return (std::max<std::size_t>(size, 1) + page - 1) / page * page;
}

}  // namespace

PagePool::PagePool(std::size_t slot_size, std::size_t kept_slots)
    : slot_size_(whole_pages(slot_size)), kept_slots_(kept_slots), region_size_(slot_size_ * slots_per_region) {}

PagePool::~PagePool() {
  for (void* region : regions_) unmap_pages(region, region_size_);
}

void* PagePool::allocate() {
  // Under the address sanitizer every slot is an allocation of its own, so that it still finds uses after a release.
  if (is_address_sanitized) return ::operator new (slot_size_, std::align_val_t{page_size()});
  const std::scoped_lock lock(mutex_);
  for (std::vector<void*>* freed : {&kept_, &emptied_}) {
    if (freed->empty()) continue;
    void* slot = freed->back();
    freed->pop_back();
    return slot;
  }
  if (region_left_ == 0) take_region();
  void* slot = region_next_;
  region_next_ += slot_size_;
  region_left_ -= slot_size_;
  return slot;
}

void PagePool::release(void* slot) noexcept {
  if (is_address_sanitized) return ::operator delete (slot, std::align_val_t{page_size()});
  const std::scoped_lock lock(mutex_);
  // Both have room for every slot already, so that releasing allocates nothing.
  if (kept_.size() < kept_slots_) {
    kept_.push_back(slot);
    return;
  }
  // The pages come back as zeros on the next touch; the slot's bytes are unspecified then anyway.
  madvise(slot, slot_size_, MADV_DONTNEED);
  emptied_.push_back(slot);
}

void PagePool::take_region() {
  regions_.reserve(regions_.size() + 1);
  void* region = map_pages(region_size_);
  regions_.push_back(region);
  // Every slot may be freed at once, so the room to note it is there before any is handed out.
  kept_.reserve(kept_slots_);
  emptied_.reserve(regions_.size() * slots_per_region);
  region_next_ = static_cast<std::byte*>(region);
  region_left_ = region_size_;
}

}  // namespace terravox
