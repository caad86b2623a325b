#pragma once

#include <cstddef>

namespace terravox {

/// Gives the pages of the process's heaps that hold no allocation back to the system. A heap keeps the room of what
/// is freed in it between what stays, so a burst of work leaves it large for good. Each heap is locked while it is
/// walked, and a thread that allocates meanwhile waits a few milliseconds: call it from a thread that has nothing else
/// to do, once such a burst is over, and never from the step.
void give_back_free_heap_pages();

/// Moves each stretch of the main thread's heap that lies nearly all in memory onto a large page, where the system
/// takes such advice, and tells how many of its stretches lie on large pages then: the step allocates from that heap,
/// and in a large world the processor's table of pages covers little of it in small pages. A stretch that the heap
/// gave much of back stays as it is, so the heap grows by at most an eighth. The system copies each stretch while the
/// process's new pages wait for it: call it from a thread that has nothing else to do, never from the step.
std::size_t gather_heap_onto_large_pages();

}  // namespace terravox
