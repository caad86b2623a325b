#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace terravox {

/// Memory for many arrays of one size that come and go by the thousand, such as the cells of the loaded blocks. Each
/// slot is whole pages of its own, carved from regions of many slots, and the pages of freed slots go back to the
/// system: a world that has shrunk then no longer holds the memory of its largest moment, as it would in the ordinary
/// heap, where a freed array sits between others that stay.
///
/// Slots come from the fullest region, so that the least used ones empty. A region gives its pages back whole, in one
/// call, once no slot of it is in use and a few other empty regions keep theirs for the next arrays, since most are
/// taken again soon. One that is nearly empty gives back the pages of its free slots, once until it has filled again,
/// so that a few arrays that stay long do not hold a whole region. Safe from any thread.
class PagePool {
 public:
  /// How many slots a region holds.
  static constexpr std::size_t slots_per_region = 128;
  /// A region with no more slots in use than this gives back the pages of the others.
  static constexpr std::size_t sparse_slots = slots_per_region / 4;

  /// `slot_size` is rounded up to whole pages. At most `kept_regions` regions with no slot in use keep their pages.
  PagePool(std::size_t slot_size, std::size_t kept_regions);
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

  Region& region_to_allocate_from();
  Region& take_region();
  Region& region_of(void* slot) noexcept;
  void link(Region& region) noexcept;
  void unlink(Region& region) noexcept;
  void give_back_whole(std::unique_lock<std::mutex>& lock, Region& region) noexcept;
  void give_back_free_slots(std::unique_lock<std::mutex>& lock, Region& region) noexcept;

  const std::size_t slot_size_;
  const std::size_t kept_regions_;
  const std::size_t region_size_;

  std::mutex mutex_;
  /// Every region, by address.
  std::vector<std::unique_ptr<Region>> regions_;
  /// The regions that may hand out slots, in lists by how many of their slots are in use. Full regions, and those
  /// giving pages back, are in none.
  std::array<Region*, slots_per_region> in_use_{};
  /// Regions that gave their pages back, and so are taken only when no other has room.
  std::vector<Region*> given_back_;
  std::size_t empty_regions_ = 0;
};

}  // namespace terravox
