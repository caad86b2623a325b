#include "platform/mapgen/chunk_workers.hpp"

#include <algorithm>
#include <utility>

#include "platform/mapgen/canvas_room.hpp"
#include "platform/mapgen/chunk_builder.hpp"
#include "support/memory/heap_pages.hpp"

namespace terravox {
namespace {

constexpr std::size_t thread_count = 2;
/// A finished chunk of the usual size takes at most 2 MB.
constexpr std::size_t max_orders = 48;

}  // namespace

void ChunkWorkers::order(std::shared_ptr<const GenerationPlan> plan, const NodeArea& area) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(orders_, [&](const Order& order) { return order.plan != plan; });
  if (const auto found = std::ranges::find(orders_, area, &Order::area); found != orders_.end()) {
    ++found->wanted;
    return;
  }
  if (!make_room()) return;

  orders_.push_back({.area = area, .plan = std::move(plan)});
  if (threads_.size() < thread_count) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  order_placed_.notify_one();
}

/// A worker that has begun the chunk finishes it, and its result is dropped.
void ChunkWorkers::withdraw(const NodeArea& area) {
  const std::scoped_lock lock(mutex_);
  const auto found = std::ranges::find(orders_, area, &Order::area);
  if (found != orders_.end() && --found->wanted == 0) drop(found);
}

std::optional<GeneratedChunk> ChunkWorkers::collect(const GenerationPlan& plan, const NodeArea& area) {
  std::unique_lock lock(mutex_);
  const auto found = std::ranges::find(orders_, area, &Order::area);
  if (found == orders_.end()) return std::nullopt;

  Order order = std::move(*found);
  orders_.erase(found);
  lock.unlock();

  if (order.plan.get() != &plan || !order.result.valid()) return std::nullopt;
  return order.result.get();
}

/// Gives up the oldest order, but only once all have been begun: until then it is likelier to be wanted than a new one.
bool ChunkWorkers::make_room() {
  if (orders_.size() < max_orders) return true;
  if (!orders_.back().result.valid()) return false;

  drop(orders_.begin());
  return true;
}

void ChunkWorkers::drop(std::deque<Order>::iterator order) {
  dropped_.push_back(std::move(*order));
  orders_.erase(order);
  order_placed_.notify_one();
}

void ChunkWorkers::work(const std::stop_token& stop) {
  const auto next_order = [this] {
    return std::ranges::find_if(orders_, [](const Order& order) { return !order.result.valid(); });
  };

  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (!dropped_.empty()) {
      std::vector<Order> dropped = std::exchange(dropped_, {});
      lock.unlock();
      dropped.clear();
      lock.lock();
      continue;
    }
    if (next_order() == orders_.end()) {
      // Nothing is left to paint, so the room of the canvas leaves memory until more orders come, and so does the
      // room that the blocks of earlier chunks left in the heaps when they were unloaded.
      lock.unlock();
      free_canvas_room();
      give_back_free_heap_pages();
      lock.lock();
      const auto has_work = [&] { return next_order() != orders_.end() || !dropped_.empty(); };
      if (!order_placed_.wait(lock, stop, has_work)) return;
      continue;
    }
    Order& order = *next_order();
    std::packaged_task<GeneratedChunk()> task(
        [plan = order.plan, area = order.area] { return build_chunk(*plan, area); });
    order.result = task.get_future();

    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace terravox
