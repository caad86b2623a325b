#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace terravox {

/// Moves the main heap onto large pages now and then, on a thread of its own at background priority, for as long as
/// it lives (`gather_heap_onto_large_pages`): a world's heap grows as it plays, and each gathering waits on the
/// system, as no step may. Where the system takes no such advice it starts no thread.
class HeapGathering {
 public:
  explicit HeapGathering(std::chrono::milliseconds interval = std::chrono::seconds(1));

 private:
  std::mutex mutex_;
  std::condition_variable_any wake_;
  /// Last, so that it stops before what it waits on goes.
  std::jthread thread_;
};

}  // namespace terravox
