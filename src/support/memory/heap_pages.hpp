#pragma once

namespace terravox {

/// Gives the pages of the process's heaps that hold no allocation back to the system. A heap keeps the room of what
/// is freed in it between what stays, so a burst of work leaves it large for good. Each heap is locked while it is
/// walked, and a thread that allocates meanwhile waits a few milliseconds: call it from a thread that has nothing else
/// to do, once such a burst is over, and never from the step.
void give_back_free_heap_pages();

}  // namespace terravox
