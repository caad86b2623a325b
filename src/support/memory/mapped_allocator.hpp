#pragma once

#include <cstddef>

namespace terravox {

/// The size of the processor's large pages, each of which its table of pages covers with one entry.
constexpr std::size_t large_page_size = std::size_t{2} << 20;

/// A mapping of its own for `size` bytes, at least one: throws `std::bad_alloc` when there is none.
void* map_pages(std::size_t size);
/// The same, beginning at a multiple of `alignment`, which is a power of two and a multiple of the page size.
void* map_aligned_pages(std::size_t size, std::size_t alignment);
void unmap_pages(void* pages, std::size_t size) noexcept;

/// Gives every allocation a mapping of its own, which goes back to the system as soon as it is freed: for a few large
/// buffers that a thread keeps only while it has work for them, where the heap would keep their room for good.
template <class Value>
struct MappedAllocator {
  using value_type = Value;

  MappedAllocator() = default;
  template <class Other>
  explicit(false) MappedAllocator(const MappedAllocator<Other>&) {}

  Value* allocate(std::size_t count) { return static_cast<Value*>(map_pages(count * sizeof(Value))); }
  void deallocate(Value* values, std::size_t count) noexcept { unmap_pages(values, count * sizeof(Value)); }

  friend bool operator==(const MappedAllocator&, const MappedAllocator&) { return true; }
};

}  // namespace terravox
