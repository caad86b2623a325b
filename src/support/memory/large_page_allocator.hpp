#pragma once

#include <cstddef>

namespace terravox {

/// Room for a table that grows with the world and that a step reads in no order, such as an entry for each object, or
/// for one of the many small lists that lie all over the world. From half a large page on, the room is mapped on its
/// own in whole large pages and advised onto them, so that the processor's table of pages covers it with a few
/// entries, and it goes back to the system as it is freed; smaller room comes from `large_page_memory`, so that the
/// tables of a small world cost what they did.
void* allocate_table_room(std::size_t size, std::size_t alignment);
/// With the size and alignment that it was allocated with.
void release_table_room(void* room, std::size_t size, std::size_t alignment) noexcept;

/// For a container of such a table, as in `std::vector<Entry, LargePageAllocator<Entry>>`.
template <class Value>
struct LargePageAllocator {
  using value_type = Value;

  LargePageAllocator() = default;
  template <class Other>
  explicit(false) LargePageAllocator(const LargePageAllocator<Other>&) {}

  Value* allocate(std::size_t count) {
    return static_cast<Value*>(allocate_table_room(count * sizeof(Value), alignof(Value)));
  }
  void deallocate(Value* values, std::size_t count) noexcept {
    release_table_room(values, count * sizeof(Value), alignof(Value));
  }

  friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

}  // namespace terravox
