#pragma once

#include <cstddef>

namespace terravox {

/// Memory for the many small records that a step visits in no order of their addresses, such as objects, entities and
/// blocks. It comes in regions of large pages, so that the processor's table of pages still covers all of them in a
/// large world, and every slot begins a cache line. Freed slots are used again by others of their size; the regions
/// stay until the process ends. Larger sizes come from the ordinary heap. Safe from any thread.
namespace large_page_memory {

void* allocate(std::size_t size);
/// With the size that it was allocated with.
void release(void* slot, std::size_t size) noexcept;

}  // namespace large_page_memory

}  // namespace terravox
