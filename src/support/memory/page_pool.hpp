#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace terravox {

/// Memory for many arrays of one size that come and go by the thousand, such as the cells of the loaded blocks. Each
/// slot is whole pages of its own, carved from regions of many slots, and the pages of freed slots go back to the
/// system: a world that has shrunk then no longer holds the memory of its largest moment, as it would in the ordinary
/// heap, where a freed array sits between others that stay; unless it grew so large that its regions went onto large
/// pages (below).
///
/// A few freed slots keep their pages for the next arrays, since most are taken again soon. Beyond them the pages go
/// back in batches, outside the pool's lock, a call for each run of free slots rather than for each slot. Slots come
/// from the fullest region, and pages go back from the emptiest, so that slots in use gather in few regions and the
/// freed ones in others.
///
/// A pool that has come to hold many regions takes the regions after them on large pages, since the processor's table
/// of small pages then covers too little of them and each lookup walks the page tables; but only where the system acts
/// on that advice, since one set never to use large pages takes it without a word. The regions in use by then are
/// gathered onto large pages a few at a time as the next regions are taken, on a thread of the pool's own, not left
/// to the system, which would gather them in the background and make the threads wait. From then on the regions keep
/// their pages: giving back part of a large page breaks it up, and the system would soon gather the rest into one
/// again and fill the holes, while giving back a whole one means clearing 2 MB afresh, more than the processor's cache
/// holds, when it is used again. A world that large has players enough that the memory costs each of them little.
/// Safe from any thread.
class PagePool {
 public:
  /// How many slots a region holds.
  static constexpr std::size_t slots_per_region = 128;

  /// `slot_size` is rounded up to whole pages. At most `kept_slots` freed slots keep their pages for long: pages go
  /// back once a region's worth more lie unused. The regions from the `large_page_regions`th on go onto large pages, if
  /// `takes_large_page_advice`: whether the system acts on it, as `system_takes_large_page_advice` tells.
  PagePool(std::size_t slot_size, std::size_t kept_slots, std::size_t large_page_regions, bool takes_large_page_advice);
  ~PagePool();
  PagePool(const PagePool&) = delete;
  PagePool& operator=(const PagePool&) = delete;

  /// The slot begins a page. Its bytes are unspecified.
  void* allocate();
  /// A slot of this pool.
  void release(void* slot) noexcept;

  std::size_t slot_size() const { return slot_size_; }

 private:
  struct Region;
  class SlotSet;

  Region& region_to_allocate_from();
  Region& take_region();
  Region& region_of(void* slot) noexcept;
  void link(Region& region) noexcept;
  void unlink(Region& region) noexcept;
  void move_onto_large_pages(Region& untouched);
  void let_more_regions_be_gathered() noexcept;
  void gather_regions_in_use() noexcept;
  void give_back_pages(std::unique_lock<std::mutex>& lock) noexcept;

  const std::size_t slot_size_;
  const std::size_t kept_slots_;
  const std::size_t region_size_;
  const std::size_t large_page_regions_;

  std::mutex mutex_;
  /// Every region, by address.
  std::vector<std::unique_ptr<Region>> regions_;
  /// The regions with a free slot, in lists by how many of their slots are in use.
  std::array<Region*, slots_per_region> in_use_{};
  /// Freed slots that still have their pages.
  std::size_t kept_count_ = 0;
  /// Whether the regions taken now go onto large pages, and so all keep their pages, or the system refused them or
  /// never acts on the advice.
  enum class LargePages { not_yet, on, refused };
  LargePages large_pages_ = LargePages::not_yet;
  /// The regions that were in use when the pool moved onto large pages and are still to be gathered onto them, and how
  /// many of them may be gathered now: a few with each region taken since, so that the calls come spread out.
  std::vector<Region*> to_gather_;
  std::size_t may_gather_ = 0;
  /// Gathers them on a thread of its own, since each call may wait many milliseconds for the other processors.
  std::thread gatherer_;
  std::condition_variable may_gather_more_;
  bool is_closing_ = false;
  /// Room for the regions whose slots give their pages back in one batch, and whether a batch is under way.
  std::vector<Region*> giving_back_;
  bool is_giving_back_ = false;
};

}  // namespace terravox
