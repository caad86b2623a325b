#pragma once

#include <cstdint>

namespace terravox {

/// Moves the main heap onto large pages, one stretch of a large page at a time, for whoever drives the steps to call
/// between them. The step allocates from that heap, which lies on small pages, and in a large world the processor's
/// table of pages covers little of it. A stretch that the heap gave much of back stays as it is, so the heap grows by
/// at most an eighth. The system copies a stretch while its pages wait for it, which may take a few milliseconds: call
/// it from the thread that runs the steps, between two of them, never from a step. Where the system takes no such
/// advice it does nothing.
class HeapGathering {
 public:
  /// Asks the system to gather the next stretch of the heap that lies nearly all in memory, going round the heap from
  /// the call before; one already on a large page costs little. Whether there was one to ask for.
  bool gather_next_stretch();

 private:
  std::uintptr_t next_stretch_ = 0;
};

}  // namespace terravox
