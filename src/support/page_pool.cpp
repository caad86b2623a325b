#include "support/page_pool.hpp"

#include <algorithm>
#include <bit>
#include <functional>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

#include "support/address_sanitizer.hpp"
#include "support/mapped_allocator.hpp"

namespace terravox {
namespace {

constexpr std::size_t bits_per_word = 64;

std::size_t page_size() {
  static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

std::size_t whole_pages(std::size_t size) {
  const std::size_t page = page_size();
  return (std::max<std::size_t>(size, 1) + page - 1) / page * page;
}

/// Which slots of a region are free, a bit each.
class FreeSlots {
 public:
  FreeSlots() { words_.fill(~std::uint64_t{0}); }

  bool contains(std::size_t slot) const { return (words_[slot / bits_per_word] >> (slot % bits_per_word) & 1) != 0; }
  void insert(std::size_t slot) { words_[slot / bits_per_word] |= std::uint64_t{1} << (slot % bits_per_word); }

  /// The lowest, so that a region fills from its start. There must be one.
  std::size_t take_lowest() {
    std::size_t word = 0;
    while (words_[word] == 0) ++word;
    const auto bit = static_cast<std::size_t>(std::countr_zero(words_[word]));
    words_[word] &= words_[word] - 1;
    return word * bits_per_word + bit;
  }

  /// Calls `visit(first, count)` for each run of free slots.
  template <class Visit>
  void for_each_run(Visit visit) const {
    std::size_t slot = 0;
    while (slot < PagePool::slots_per_region) {
      if (!contains(slot)) {
        ++slot;
        continue;
      }
      const std::size_t first = slot;
      while (slot < PagePool::slots_per_region && contains(slot)) ++slot;
      visit(first, slot - first);
    }
  }

 private:
  std::array<std::uint64_t, PagePool::slots_per_region / bits_per_word> words_;
};

}  // namespace

/// A mapping of `slots_per_region` slots.
struct PagePool::Region {
  std::byte* pages = nullptr;
  FreeSlots free;
  std::size_t used = 0;
  /// Its neighbours in the list of regions with as many slots in use.
  Region* previous = nullptr;
  Region* next = nullptr;
  /// While it gives pages back outside the lock, it is in no list, and no slot of it is handed out.
  bool giving_back = false;
  /// Its free slots gave their pages back when it was last nearly empty, and it has not filled since.
  bool trimmed = false;

  bool is_listed() const { return !giving_back && used < slots_per_region; }
};

PagePool::PagePool(std::size_t slot_size, std::size_t kept_regions)
    : slot_size_(whole_pages(slot_size)), kept_regions_(kept_regions), region_size_(slot_size_ * slots_per_region) {}

PagePool::~PagePool() {
  for (const auto& region : regions_) unmap_pages(region->pages, region_size_);
}

void* PagePool::allocate() {
  // Under the address sanitizer every slot is an allocation of its own, so that it still finds uses after a release.
  if (is_address_sanitized) return ::operator new (slot_size_, std::align_val_t{page_size()});
  const std::scoped_lock lock(mutex_);
  Region& region = region_to_allocate_from();
  unlink(region);
  const std::size_t slot = region.free.take_lowest();
  ++region.used;
  link(region);
  if (region.used == slots_per_region) region.trimmed = false;
  return region.pages + slot * slot_size_;
}

void PagePool::release(void* slot) noexcept {
  if (is_address_sanitized) return ::operator delete (slot, std::align_val_t{page_size()});
  std::unique_lock lock(mutex_);
  Region& region = region_of(slot);
  const auto index = static_cast<std::size_t>(static_cast<std::byte*>(slot) - region.pages) / slot_size_;
  unlink(region);
  region.free.insert(index);
  --region.used;
  link(region);
  if (region.giving_back) return;
  if (region.used == 0 && empty_regions_ > kept_regions_) return give_back_whole(lock, region);
  // Only on the way down, so that a region filling up again keeps the pages it has.
  if (region.used == sparse_slots && !region.trimmed) give_back_free_slots(lock, region);
}

PagePool::Region& PagePool::region_to_allocate_from() {
  // The fullest region with room, so that the emptiest ones may empty; the lists are few enough to look through.
  for (std::size_t used = slots_per_region; used-- > 0;) {
    if (in_use_[used]) return *in_use_[used];
  }
  Region* region = nullptr;
  if (given_back_.empty()) {
    region = &take_region();
  } else {
    region = given_back_.back();
    given_back_.pop_back();
  }
  link(*region);
  return *region;
}

PagePool::Region& PagePool::take_region() {
  // Room to note every region as given back, so that releasing allocates nothing.
  regions_.reserve(regions_.size() + 1);
  given_back_.reserve(regions_.size() + 1);
  auto region = std::make_unique<Region>();
  region->pages = static_cast<std::byte*>(map_pages(region_size_));
  const auto place = std::upper_bound(
      regions_.begin(), regions_.end(), region->pages,
      [](const std::byte* pages, const auto& other) { return std::less<const std::byte*>()(pages, other->pages); });
  return **regions_.insert(place, std::move(region));
}

PagePool::Region& PagePool::region_of(void* slot) noexcept {
  const auto after = std::upper_bound(
      regions_.begin(), regions_.end(), static_cast<const std::byte*>(slot),
      [](const std::byte* pages, const auto& region) { return std::less<const std::byte*>()(pages, region->pages); });
  return **std::prev(after);
}

void PagePool::link(Region& region) noexcept {
  if (!region.is_listed()) return;
  Region*& first = in_use_[region.used];
  region.previous = nullptr;
  region.next = first;
  if (first) first->previous = &region;
  first = &region;
  if (region.used == 0) ++empty_regions_;
}

void PagePool::unlink(Region& region) noexcept {
  if (!region.is_listed()) return;
  if (region.previous) {
    region.previous->next = region.next;
  } else {
    in_use_[region.used] = region.next;
  }
  if (region.next) region.next->previous = region.previous;
  if (region.used == 0) --empty_regions_;
}

// Each call waits for every processor that ran this process to forget the pages, so other threads go on taking and
// freeing slots meanwhile. The pages come back as zeros on the next touch; the slots' bytes are unspecified then
// anyway.

void PagePool::give_back_whole(std::unique_lock<std::mutex>& lock, Region& region) noexcept {
  unlink(region);
  region.giving_back = true;
  lock.unlock();
  madvise(region.pages, region_size_, MADV_DONTNEED);
  lock.lock();
  region.giving_back = false;
  region.trimmed = false;
  given_back_.push_back(&region);
}

void PagePool::give_back_free_slots(std::unique_lock<std::mutex>& lock, Region& region) noexcept {
  unlink(region);
  region.giving_back = true;
  region.trimmed = true;
  // Slots freed meanwhile keep their pages.
  const FreeSlots free = region.free;
  lock.unlock();
  free.for_each_run([&](std::size_t first, std::size_t count) {
    madvise(region.pages + first * slot_size_, count * slot_size_, MADV_DONTNEED);
  });
  lock.lock();
  region.giving_back = false;
  link(region);
  if (region.used == 0 && empty_regions_ > kept_regions_) give_back_whole(lock, region);
}

}  // namespace terravox
