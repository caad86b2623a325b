/*
 * Keeps orders for terrain chunks in a queue and releases them by game time. Each order waits
 * equally long, so the front one falls due first.
 */
#include "platform/map/blocks/awaited_chunks.hpp"

#include <algorithm>

#include "platform/mapgen/map_generator.hpp"
#include "platform/server/clock.hpp"

namespace terravox {
namespace {

/// Ample for the workers, and less than a running player takes to cross a block.
constexpr double delivery_seconds = 0.75;

}  // namespace

bool AwaitedChunks::holds(BlockPos block) const {
  return std::ranges::any_of(orders_, [block](const Order& order) { return order.chunk.contains(block.origin()); });
}

void AwaitedChunks::order_chunk_of(BlockPos block) {
  const NodeArea chunk = platform_.mapgen.chunk_containing(block.origin());
  platform_.mapgen.prefetch(chunk);
  // Ordered at 10, it falls due at 10.75. A repeated call adds a second order, which holds() can
  // tell beforehand.
  orders_.push_back({chunk, block, platform_.clock.game_seconds() + delivery_seconds});
}

std::optional<BlockPos> AwaitedChunks::take_due() {
  if (orders_.empty() || orders_.front().due_at > platform_.clock.game_seconds()) return std::nullopt;

  const BlockPos block = orders_.front().block;
  orders_.pop_front();
  return block;
}

}  // namespace terravox
