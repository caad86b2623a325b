#pragma once

#include <cstddef>
#include <cstdint>

namespace terravox {

/// Asks the processor to bring these bytes into its cache. It is only a hint, so any address will do, null too.
inline void prefetch_memory(const void* start, std::size_t size = 1) {
  constexpr std::size_t cache_line = 64;
  for (std::size_t offset = 0; offset < size; offset += cache_line) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(start) + offset));
  }
  // Without this, g++ takes a function that only prefetches for one without effect, and drops the calls to it.
  asm volatile("");
}

}  // namespace terravox
