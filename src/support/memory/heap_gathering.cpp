#include "support/memory/heap_gathering.hpp"

#include "support/memory/heap_pages.hpp"
#include "support/memory/large_page_setting.hpp"
#include "support/threads/background_priority.hpp"

namespace terravox {

HeapGathering::HeapGathering(std::chrono::milliseconds interval) {
  if (!system_takes_large_page_advice()) return;

  thread_ = std::jthread([this, interval](const std::stop_token& stop) {
    take_background_priority();
    // Nothing else takes the lock: it is there for the wait, which a request to stop cuts short.
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) {
      gather_heap_onto_large_pages();
    }
  });
}

}  // namespace terravox
