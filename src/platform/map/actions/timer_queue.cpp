/*
 * Arms, stops and fires node timers. The timers themselves live in their blocks, while the heap
 * holds entries that name a position and a serial, so an entry counts only if the block still has
 * that arming. Firing gathers the due positions first and then runs the handlers, which may change
 * timers meanwhile, so each position is looked up again just before its handler runs.
 */
#include "platform/map/actions/timer_queue.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/blocks/contents_prefetch.hpp"
#include "platform/map/map.hpp"
#include "platform/server/clock.hpp"

namespace terravox {
namespace {

/// A start plus a timeout may round to just after the step that it is meant for.
constexpr double due_tolerance = 1e-4;
constexpr double microseconds_per_second = 1e6;
/// How many timers ahead of the one that fires the metadata of their nodes is asked for, in two rounds: a handler
/// such as a furnace's reads its node's fields and lists, which lie scattered in memory that the step has long left.
constexpr std::size_t outline_ahead = 2;
constexpr std::size_t detail_ahead = 1;

/// Takes the timer out of its block, which then has changed.
void remove_timer(MapBlock& block, FlatMap<int, ArmedTimer>::iterator entry) {
  block.timers.erase(entry);
  block.changes.mark_contents();
}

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
  MapBlock* block = platform_.map.find_block(BlockPos::of(pos));
  if (!block) return;
  // Written as a negation so that a NaN timeout also stops the timer.
  if (!(timeout > 0) || !std::isfinite(elapsed)) {
    disarm(pos);
    return;
  }

  ArmedTimer& timer = block->timers[cell_index(pos)];
  // The start is set back by what has already passed: at game time 100 with a timeout of 5 and 2
  // elapsed, it is 98, and the timer falls due at 103.
  timer = {.timeout = timeout, .started_at = platform_.clock.game_seconds() - elapsed};
  block->changes.mark_contents();
  if (block->is_active) queue(timer, pos);
}

void TimerQueue::disarm(NodePos pos) {
  MapBlock* block = platform_.map.find_block(BlockPos::of(pos));
  if (!block) return;

  const auto entry = block->timers.find(cell_index(pos));
  if (entry != block->timers.end()) remove_timer(*block, entry);
}

void TimerQueue::block_activated(MapBlock& block) {
  // Fresh serials make entries left from an earlier active spell stale, so no timer is current
  // twice.
  for (auto& [index, timer] : block.timers) queue(timer, block.position_of(index));
}

void TimerQueue::fire_due() {
  heap_.sweep_if_grown([this](const QueuedTimer& entry) { return is_current(entry); });

  // Filled before any handler runs, so a timer that a handler arms again waits for the next call.
  std::vector<NodePos> due;
  const double until = platform_.clock.game_seconds() + due_tolerance;
  while (const std::optional<QueuedTimer> entry = heap_.pop_due(until)) {
    if (is_current(*entry)) due.push_back(entry->pos);
  }
  for (std::size_t index = 0; index < due.size(); ++index) {
    // The node at place 5 has its outline asked for at 3 and its detail at 4.
    if (index + outline_ahead < due.size()) prefetch_data_outline(due[index + outline_ahead]);
    if (index + detail_ahead < due.size()) prefetch_data_detail(due[index + detail_ahead]);
    fire_if_due(due[index]);
  }
}

void TimerQueue::fire_due_in(BlockPos pos) {
  const MapBlock* block = platform_.map.find_block(pos);
  if (!block) return;

  // A copy, since handlers may change the block's timers during the walk. Pairs sort by due time,
  // then by position, and fire_if_due() passes over those not yet due.
  std::vector<std::pair<double, NodePos>> entries;
  for (const auto& [index, timer] : block->timers) entries.emplace_back(timer.due_at(), block->position_of(index));
  std::ranges::sort(entries);
  for (const auto& entry : entries) fire_if_due(entry.second);
}

bool TimerQueue::is_due(double due_at) const {
  return due_at <= platform_.clock.game_seconds() + due_tolerance;
}

void TimerQueue::queue(ArmedTimer& timer, NodePos pos) {
  timer.queued_as = ++last_serial_;
  heap_.push({.due_at = timer.due_at(), .pos = pos, .serial = timer.queued_as});
}

bool TimerQueue::is_current(const QueuedTimer& entry) const {
  const MapBlock* block = platform_.map.find_block(BlockPos::of(entry.pos));
  if (!block || !block->is_active) return false;

  const ArmedTimer* timer = find_entry(block->timers, cell_index(entry.pos));
  return timer && timer->queued_as == entry.serial;
}

void TimerQueue::prefetch_data_outline(NodePos pos) const {
  if (const NodeData* data = platform_.map.find_data(pos)) prefetch_node_data_outline(*data);
}

void TimerQueue::prefetch_data_detail(NodePos pos) const {
  if (const NodeData* data = platform_.map.find_data(pos)) prefetch_node_data_detail(*data);
}

/// An earlier handler may have stopped or restarted the timer.
void TimerQueue::fire_if_due(NodePos pos) {
  MapBlock* block = platform_.map.find_block(BlockPos::of(pos));
  if (!block) return;
  const auto entry = block->timers.find(cell_index(pos));
  if (entry == block->timers.end() || !is_due(entry->second.due_at())) return;

  const double timeout = entry->second.timeout;
  // The tolerance lets a timer fire slightly early: with a timeout of 2 and 1.99995 elapsed, the
  // handler is still told 2.
  const double seconds = std::max(elapsed(entry->second), timeout);
  // Removed before the handler runs, so that a timer which the handler arms here is not erased
  // afterwards. It goes even if the node has no handler.
  remove_timer(*block, entry);

  const NodeTypeDef* definition = platform_.map.read_node(pos).definition();
  if (!definition || !definition->handle_node_timer) return;

  platform_.mods.run_as(definition->item.origin_mod, [&] {
    // The new term counts from the present game time and replaces whatever the handler armed here.
    if (definition->handle_node_timer(platform_.game, pos, seconds)) arm(pos, timeout, 0);
  });
}

}  // namespace terravox
