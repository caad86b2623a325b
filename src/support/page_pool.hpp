#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace terravox {

/// Memory for many arrays of one size that come and go by the thousand, such as the cells of the loaded blocks. Each
/// slot is whole pages of its own, so that a freed one gives its pages back to the system: a world that has shrunk
/// then no longer holds the memory of its largest moment, as it would in the ordinary heap, where a freed array sits
/// between others that stay. A few freed slots keep their pages for the next arrays, since most are taken again soon.
/// Safe from any thread.
class PagePool {
 public:
  /// `slot_size` is rounded up to whole pages. At most `kept_slots` freed slots keep their pages.
  PagePool(std::size_t slot_size, std::size_t kept_slots);
  ~PagePool();
  PagePool(const PagePool&) = delete;
  PagePool& operator=(const PagePool&) = delete;

  /// The slot begins a page. Its bytes are unspecified.
  void* allocate();
  /// A slot of this pool.
  void release(void* slot) noexcept;

  std::size_t slot_size() const { return slot_size_; }

 private:
  void take_region();

  const std::size_t slot_size_;
  const std::size_t kept_slots_;
  const std::size_t region_size_;

  std::mutex mutex_;
  /// Freed slots that still have their pages, the latest last, and those that gave them back.
  std::vector<void*> kept_;
  std::vector<void*> emptied_;
  std::vector<void*> regions_;
  std::byte* region_next_ = nullptr;
  std::size_t region_left_ = 0;
};

}  // namespace terravox
