#include "platform/map/actions/timer_queue.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/server/clock.hpp"

namespace terravox {
namespace {

/// A start plus a timeout may round to just after the step that it is meant for.
constexpr double due_tolerance = 1e-4;
constexpr double microseconds_per_second = 1e6;

}  // namespace

const ArmedTimer* TimerQueue::find(NodePos pos) const {
  const MapBlock* block = platform_.map.find_block(BlockPos::of(pos));
  return block ? find_entry(block->timers, cell_index(pos)) : nullptr;
}

double TimerQueue::elapsed(const ArmedTimer& timer) const {
  const double seconds = platform_.clock.game_seconds() - timer.started_at;
  return std::round(seconds * microseconds_per_second) / microseconds_per_second;
}

void TimerQueue::arm(NodePos pos, double timeout, double elapsed) {
  disarm(pos);
  MapBlock* block = platform_.map.find_block(BlockPos::of(pos));
  if (!block || !(timeout > 0) || !std::isfinite(elapsed)) return;

  const ArmedTimer timer{timeout, platform_.clock.game_seconds() - elapsed};
  block->timers.emplace(cell_index(pos), timer);
  block->changes.mark_contents();
  if (block->is_active) queue_.emplace(timer.due_at(), pos);
}

void TimerQueue::disarm(NodePos pos) {
  MapBlock* block = platform_.map.find_block(BlockPos::of(pos));
  if (!block) return;

  const auto entry = block->timers.find(cell_index(pos));
  if (entry == block->timers.end()) return;
  queue_.erase({entry->second.due_at(), pos});
  block->timers.erase(entry);
  block->changes.mark_contents();
}

void TimerQueue::block_activated(const MapBlock& block) {
  for (const auto& [index, timer] : block.timers) queue_.emplace(timer.due_at(), block.position_of(index));
}

void TimerQueue::block_deactivated(const MapBlock& block) {
  for (const auto& [index, timer] : block.timers) queue_.erase({timer.due_at(), block.position_of(index)});
}

void TimerQueue::fire_due() {
  std::vector<NodePos> due;
  for (const auto& [due_at, pos] : queue_) {
    if (!is_due(due_at)) break;
    due.push_back(pos);
  }
  for (const NodePos pos : due) fire_if_due(pos);
}

void TimerQueue::fire_due_in(BlockPos pos) {
  const MapBlock* block = platform_.map.find_block(pos);
  if (!block) return;

  std::vector<Entry> entries;
  for (const auto& [index, timer] : block->timers) entries.emplace_back(timer.due_at(), block->position_of(index));
  std::ranges::sort(entries);
  for (const Entry& entry : entries) fire_if_due(entry.second);
}

bool TimerQueue::is_due(double due_at) const {
  return due_at <= platform_.clock.game_seconds() + due_tolerance;
}

/// An earlier handler may have stopped or restarted the timer.
void TimerQueue::fire_if_due(NodePos pos) {
  const ArmedTimer* timer = find(pos);
  if (!timer || !is_due(timer->due_at())) return;

  const double timeout = timer->timeout;
  const double seconds = std::max(elapsed(*timer), timeout);
  disarm(pos);

  const NodeTypeDef* definition = platform_.map.read_node(pos).definition();
  if (!definition || !definition->handle_node_timer) return;

  platform_.mods.run_as(definition->item.origin_mod, [&] {
    if (definition->handle_node_timer(platform_.game, pos, seconds)) arm(pos, timeout, 0);
  });
}

}  // namespace terravox
