#pragma once

#include <cstddef>
#include <cstdint>

namespace terravox {

/// Asks the processor to bring these bytes into its cache. It is only a hint, so any address will do, null too.
/// Every line that holds one of the bytes is asked for, also where they do not begin a line.
inline void prefetch_memory(const void* start, std::size_t size = 1) {
  constexpr std::uintptr_t cache_line = 64;
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t end = first + size;
  for (std::uintptr_t line = first & ~(cache_line - 1); size != 0 && line < end; line += cache_line) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
  // Without this, g++ takes a function that only prefetches for one without effect, and drops the calls to it.
  asm volatile("");
}

/// Asks for the line that holds the byte, which is read once soon and not again for long, such as a cell that a
/// periodic action picks in a block that it visits once in many steps: where the processor allows, the line stays out
/// of the outer caches, which keep what every step reads.
inline void prefetch_once(const void* start) {
  __builtin_prefetch(start, 0, 0);
  asm volatile("");
}

}  // namespace terravox
