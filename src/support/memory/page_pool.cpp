#include "support/memory/page_pool.hpp"

#include <algorithm>
#include <bit>
#include <functional>
#include <new>

#include <linux/mman.h>
#include <sys/mman.h>
#include <unistd.h>

#include "support/address_sanitizer.hpp"
#include "support/memory/mapped_allocator.hpp"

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

}  // namespace

/// Some of a region's slots, a bit each.
class PagePool::SlotSet {
 public:
  static SlotSet all() {
    SlotSet slots;
    slots.words_.fill(~std::uint64_t{0});
    return slots;
  }

  bool empty() const { return count() == 0; }
  std::size_t count() const {
    std::size_t count = 0;
    for (const std::uint64_t word : words_) count += static_cast<std::size_t>(std::popcount(word));
    return count;
  }
  bool contains(std::size_t slot) const { return (words_[slot / bits_per_word] >> (slot % bits_per_word) & 1) != 0; }

  void insert(std::size_t slot) { words_[slot / bits_per_word] |= bit_of(slot); }
  void erase(std::size_t slot) { words_[slot / bits_per_word] &= ~bit_of(slot); }
  void insert(const SlotSet& other) {
    for (std::size_t word = 0; word < words_.size(); ++word) words_[word] |= other.words_[word];
  }
  void erase(const SlotSet& other) {
    for (std::size_t word = 0; word < words_.size(); ++word) words_[word] &= ~other.words_[word];
  }

  /// The lowest, so that a region fills from its start. There must be one.
  std::size_t lowest() const {
    std::size_t word = 0;
    while (words_[word] == 0) ++word;
    return word * bits_per_word + static_cast<std::size_t>(std::countr_zero(words_[word]));
  }

  /// Calls `visit(first, count)` for each run of slots in the set.
  template <class Visit>
  void for_each_run(Visit visit) const {
    std::size_t slot = 0;
    while (slot < slots_per_region) {
      if (!contains(slot)) {
        ++slot;
        continue;
      }
      const std::size_t first = slot;
      while (slot < slots_per_region && contains(slot)) ++slot;
      visit(first, slot - first);
    }
  }

 private:
  static std::uint64_t bit_of(std::size_t slot) { return std::uint64_t{1} << (slot % bits_per_word); }

  std::array<std::uint64_t, slots_per_region / bits_per_word> words_{};
};

/// A mapping of `slots_per_region` slots.
struct PagePool::Region {
  std::byte* pages = nullptr;
  /// Those that may be handed out; the kept ones still have their pages.
  SlotSet free = SlotSet::all();
  SlotSet kept;
  /// Those giving their pages back now, outside the lock, which count as in use until they have.
  SlotSet leaving;
  std::size_t used = 0;
  /// Its neighbours in the list of regions with as many slots in use.
  Region* previous = nullptr;
  Region* next = nullptr;
};

PagePool::PagePool(std::size_t slot_size, std::size_t kept_slots, std::size_t large_page_regions,
                   bool takes_large_page_advice)
    : slot_size_(whole_pages(slot_size)),
      kept_slots_(kept_slots),
      region_size_(slot_size_ * slots_per_region),
      large_page_regions_(large_page_regions),
      large_pages_(takes_large_page_advice ? LargePages::not_yet : LargePages::refused) {}

PagePool::~PagePool() {
  {
    const std::scoped_lock lock(mutex_);
    is_closing_ = true;
  }
  may_gather_more_.notify_all();
  if (gatherer_.joinable()) gatherer_.join();
  for (const auto& region : regions_) unmap_pages(region->pages, region_size_);
}

void* PagePool::allocate() {
  // Under the address sanitizer every slot is an allocation of its own, so that it still finds uses after a release.
  if (is_address_sanitized) return ::operator new (slot_size_, std::align_val_t{page_size()});
  const std::scoped_lock lock(mutex_);
  Region& region = region_to_allocate_from();
  unlink(region);
  // One that has its pages, where there is one, so that it costs no faults.
  const std::size_t slot = region.kept.empty() ? region.free.lowest() : region.kept.lowest();
  if (region.kept.contains(slot)) {
    region.kept.erase(slot);
    --kept_count_;
  }
  region.free.erase(slot);
  ++region.used;
  link(region);
  return region.pages + slot * slot_size_;
}

void PagePool::release(void* slot) noexcept {
  if (is_address_sanitized) return ::operator delete (slot, std::align_val_t{page_size()});
  std::unique_lock lock(mutex_);
  Region& region = region_of(slot);
  const auto index = static_cast<std::size_t>(static_cast<std::byte*>(slot) - region.pages) / slot_size_;
  unlink(region);
  region.free.insert(index);
  region.kept.insert(index);
  --region.used;
  link(region);
  ++kept_count_;
  // A region's worth beyond the kept ones, so that each batch is worth its calls.
  // On large pages a region keeps them: see the class.
  if (kept_count_ > kept_slots_ + slots_per_region && large_pages_ != LargePages::on && !is_giving_back_)
    give_back_pages(lock);
}

PagePool::Region& PagePool::region_to_allocate_from() {
  // The fullest region with room, so that the emptiest ones may empty; the lists are few enough to look through.
  for (std::size_t used = slots_per_region; used-- > 0;) {
    if (in_use_[used]) return *in_use_[used];
  }
  Region& region = take_region();
  link(region);
  return region;
}

PagePool::Region& PagePool::take_region() {
  // Room to note every region as giving pages back, so that releasing allocates nothing.
  regions_.reserve(regions_.size() + 1);
  giving_back_.reserve(regions_.size() + 1);
  auto region = std::make_unique<Region>();
  // Aligned, so that a region may fill whole large pages later.
  region->pages = static_cast<std::byte*>(map_aligned_pages(region_size_, large_page_size));
  if (large_pages_ == LargePages::not_yet && regions_.size() + 1 >= large_page_regions_) {
    move_onto_large_pages(*region);
  } else if (large_pages_ == LargePages::on) {
    madvise(region->pages, region_size_, MADV_HUGEPAGE);
  }
  if (large_pages_ == LargePages::on) let_more_regions_be_gathered();
  const auto place = std::upper_bound(
      regions_.begin(), regions_.end(), region->pages,
      [](const std::byte* pages, const auto& other) { return std::less<const std::byte*>()(pages, other->pages); });
  return **regions_.insert(place, std::move(region));
}

/// Only the regions taken from now on, whose pages nobody has touched yet, are advised onto large pages, each going
/// onto them as its pages are first used. Advised, the regions in use would be left to the system to gather in the
/// background, holding the process's map of memory while it copies each one: every thread that faults meanwhile
/// waits, and on a busy machine, where that work gets little of a core, the step's thread waited 30 to 50 ms every 10
/// s. They are gathered by the pool's own thread instead. A system that keeps no large pages refuses the advice, and
/// the pool goes on giving pages back.
void PagePool::move_onto_large_pages(Region& untouched) {
  const bool is_refused = madvise(untouched.pages, region_size_, MADV_HUGEPAGE) != 0;
  large_pages_ = is_refused ? LargePages::refused : LargePages::on;
  if (large_pages_ != LargePages::on) return;
  for (const auto& region : regions_) to_gather_.push_back(region.get());
  gatherer_ = std::thread(&PagePool::gather_regions_in_use, this);
}

/// A few with each region taken, so that the system's map of this process's memory, which each call holds for a
/// moment while it copies a region, about a millisecond, is seldom held when another thread faults.
void PagePool::let_more_regions_be_gathered() noexcept {
  constexpr std::size_t regions_per_region_taken = 2;
  if (to_gather_.empty()) return;
  may_gather_ = std::min(may_gather_ + regions_per_region_taken, to_gather_.size());
  may_gather_more_.notify_one();
}

/// Outside the lock, while other threads take and free slots of the same regions: on large pages the regions keep
/// their pages and their mappings, so nothing that the lock guards changes under the call. Each call first waits for
/// every processor to put aside the pages that it was about to use, which beside a busy neighbour took up to 12 ms
/// while the threads that took the regions gathered them under the lock, and the step waited. Where the system cannot
/// gather a region now, for want of a free large page or of the call itself, it stays on small pages.
void PagePool::gather_regions_in_use() noexcept {
  std::unique_lock lock(mutex_);
  while (!to_gather_.empty()) {
    may_gather_more_.wait(lock, [this] { return is_closing_ || may_gather_ > 0; });
    if (is_closing_) return;
    std::byte* const pages = to_gather_.back()->pages;
    to_gather_.pop_back();
    --may_gather_;
    lock.unlock();
    madvise(pages, region_size_, MADV_COLLAPSE);
    lock.lock();
  }
}

PagePool::Region& PagePool::region_of(void* slot) noexcept {
  const auto after = std::upper_bound(
      regions_.begin(), regions_.end(), static_cast<const std::byte*>(slot),
      [](const std::byte* pages, const auto& region) { return std::less<const std::byte*>()(pages, region->pages); });
  return **std::prev(after);
}

void PagePool::link(Region& region) noexcept {
  if (region.used == slots_per_region) return;
  Region*& first = in_use_[region.used];
  region.previous = nullptr;
  region.next = first;
  if (first) first->previous = &region;
  first = &region;
}

void PagePool::unlink(Region& region) noexcept {
  if (region.used == slots_per_region) return;
  if (region.previous) {
    region.previous->next = region.next;
  } else {
    in_use_[region.used] = region.next;
  }
  if (region.next) region.next->previous = region.previous;
}

void PagePool::give_back_pages(std::unique_lock<std::mutex>& lock) noexcept {
  // From the emptiest regions, whose slots are the last to be handed out again, down to the kept ones.
  std::size_t leaving = 0;
  for (std::size_t used = 0; used < slots_per_region && kept_count_ - leaving > kept_slots_; ++used) {
    for (Region* region = in_use_[used]; region && kept_count_ - leaving > kept_slots_; region = region->next) {
      if (region->kept.empty()) continue;
      giving_back_.push_back(region);
      leaving += region->kept.count();
    }
  }
  for (Region* region : giving_back_) {
    unlink(*region);
    region->leaving = std::exchange(region->kept, {});
    region->free.erase(region->leaving);
    region->used += region->leaving.count();
    link(*region);
  }
  kept_count_ -= leaving;
  // The batch leaves the member while the lock is let go, since a region taken meanwhile may grow the member's room.
  is_giving_back_ = true;
  std::vector<Region*> batch = std::exchange(giving_back_, {});

  // Each call waits for every processor that ran this process to forget the pages, so other threads go on taking and
  // freeing slots meanwhile. The pages come back as zeros on the next touch; the slots' bytes are unspecified then.
  lock.unlock();
  for (const Region* region : batch) {
    region->leaving.for_each_run([&](std::size_t first, std::size_t count) {
      madvise(region->pages + first * slot_size_, count * slot_size_, MADV_DONTNEED);
    });
  }
  lock.lock();
  for (Region* region : batch) {
    unlink(*region);
    region->free.insert(region->leaving);
    region->used -= region->leaving.count();
    region->leaving = {};
    link(*region);
  }
  batch.clear();
  if (batch.capacity() > giving_back_.capacity()) giving_back_ = std::move(batch);
  is_giving_back_ = false;
}

}  // namespace terravox
