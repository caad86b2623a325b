#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/mapgen/generated_chunk.hpp"

namespace terravox {

struct GenerationPlan;

/// Builds chunks ahead of need on threads of its own, which start with the first order. Only one thread may call it.
/// It keeps a limited number of orders, so that chunks which nobody collects cannot fill the memory.
class ChunkWorkers {
 public:
  /// Does nothing while the workers are too far behind. A chunk that is on order already is then wanted once more.
  void order(std::shared_ptr<const GenerationPlan> plan, const NodeArea& area);
  /// Takes back one order of the chunk, and forgets the chunk once nobody wants it.
  void withdraw(const NodeArea& area);

  /// Waits for a chunk that is under way. Nothing when none was begun by this plan: the caller is then quicker itself.
  std::optional<GeneratedChunk> collect(const GenerationPlan& plan, const NodeArea& area);

 private:
  struct Order {
    NodeArea area;
    std::shared_ptr<const GenerationPlan> plan;
    /// How many orders have not been withdrawn.
    int wanted = 1;
    /// Valid once a worker has begun.
    std::future<GeneratedChunk> result;
  };

  bool make_room();
  /// Leaves the order to a worker to let go of.
  void drop(std::deque<Order>::iterator order);
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any order_placed_;
  /// Oldest first.
  std::deque<Order> orders_;
  /// Orders that nobody wants. A chunk holds the cells of a hundred blocks, whose pages go back to the system as they
  /// are freed, which takes milliseconds: a worker frees them rather than the caller, who is in the middle of a step.
  std::vector<Order> dropped_;
  /// Last, so that they have ended before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace terravox
