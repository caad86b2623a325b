#include "platform/objects/turns/resting_turns.hpp"

#include <algorithm>
#include <span>

#include "platform/map/map.hpp"
#include "platform/objects/entity_call.hpp"
#include "platform/objects/object_table.hpp"
#include "platform/objects/physics/obstacles.hpp"
#include "support/prefetch.hpp"

namespace terravox {
namespace {

/// The resting step's own fields follow right after what every entity has.
constexpr std::size_t entity_bytes_at_rest = 128;

}  // namespace

RestingTurns::RestingTurns(Platform& platform, const ObjectTable& table) : platform_(platform), table_(table) {}

void RestingTurns::rest(ObjectRecord& object, const RestingWatch& watch) {
  object.is_resting = false;
  if (!can_rest(object)) return;

  const std::uint32_t slot = object.handle.id().slot;
  if (slot >= rests_.size()) rests_.resize(slot + 1);
  Rest& rest = rests_[slot];
  rest = {
      .entity = object.entity.get(),
      .item_revision = platform_.item_table.revision(),
      .since = table_.change_count(),
  };
  if (!watch_block(rest, ObjectTable::block_of(object))) return;
  for (const NodePos node : std::span(watch.nodes_read).first(watch.node_count)) {
    if (!watch_block(rest, BlockPos::of(node)) || !watch_node(rest, node)) return;
  }
  if (watch.kin_radius >= 0) {
    // A watch too wide for the grid's cells would wake at any change anywhere.
    const auto cells =
        ObjectTable::kin_cells_around(Box::cube(watch.kin_radius + contact_tolerance).moved_by(object.position));
    if (!cells) return;
    rest.watches_kin = true;
    rest.kin_cells = *cells;
  }
  object.is_resting = true;
}

/// Its physics would move it, and its parent's turn would carry it.
bool RestingTurns::can_rest(const ObjectRecord& object) const {
  return object.is_live_entity() && object.velocity == Vec3{} && object.acceleration == Vec3{} &&
         object.contact.landing_speed == 0 && !object.parent && object.children.empty() &&
         !object.entity->replaced_step_;
}

/// False for a block that is not loaded, or one too many.
bool RestingTurns::watch_block(Rest& rest, BlockPos pos) const {
  const auto watched = std::span(rest.blocks).first(rest.block_count);
  if (std::ranges::any_of(watched, [&](const BlockWatch& block) { return block.memory.pos == pos; })) return true;
  if (rest.block_count == max_blocks || !rest.blocks[rest.block_count].watch(platform_.map.loaded_blocks(), pos)) {
    return false;
  }
  ++rest.block_count;
  return true;
}

bool RestingTurns::watch_node(Rest& rest, NodePos pos) const {
  const std::optional<Node> node = platform_.map.read_node_if_loaded(pos);
  if (!node) return false;
  rest.nodes[rest.node_count++] = {pos, node->type, node->param1, node->param2};
  return true;
}

bool RestingTurns::take_resting_turn(ObjectRecord& object, double seconds) {
  Rest& rest = rests_[object.handle.id().slot];
  bool has_rested = is_unchanged(rest);
  if (has_rested) {
    call_entity(platform_.mods, *rest.entity,
                [&](Entity& entity) { has_rested = entity.handle_resting_step(seconds); });
  }
  object.is_resting = has_rested;
  return has_rested;
}

bool RestingTurns::is_unchanged(Rest& rest) const {
  if (rest.entity->replaced_step_ || rest.item_revision != platform_.item_table.revision()) return false;
  if (!are_nodes_unchanged(rest) || !rest.blocks[0].memory.block->is_active) return false;
  return !rest.watches_kin || !has_kin_changed(rest);
}

/// Kin that changed and is gone, as a pile taken, would have each later turn look its cell up, since the cell's stamp
/// stays later than the count. Once no such change is left, none before now can wake it, and kin coming again stamps
/// its cell later than now.
bool RestingTurns::has_kin_changed(Rest& rest) const {
  if (table_.has_kin_changed_in(rest.kin_cells, rest.since)) return true;
  rest.since = table_.change_count();
  return false;
}

/// A block that was unloaded meanwhile wakes it, even where the same is loaded again.
bool RestingTurns::are_nodes_unchanged(Rest& rest) const {
  bool is_marked = false;
  for (const BlockWatch& watched : std::span(rest.blocks).first(rest.block_count)) {
    if (!watched.is_still_loaded(platform_.map.loaded_blocks())) return false;
    is_marked = is_marked || watched.is_marked();
  }
  if (!is_marked) return true;

  const bool is_same = std::ranges::all_of(std::span(rest.nodes).first(rest.node_count), [&](const WatchedNode& node) {
    const std::optional<Node> now = platform_.map.read_node_if_loaded(node.pos);
    return now && now->type == node.type && now->param1 == node.param1 && now->param2 == node.param2;
  });
  if (!is_same) return false;
  for (BlockWatch& watched : std::span(rest.blocks).first(rest.block_count)) watched.catch_up();
  return true;
}

void RestingTurns::prefetch(const ObjectRecord& object) const {
  const std::uint32_t slot = object.handle.id().slot;
  if (slot >= rests_.size()) return;
  prefetch_memory(&rests_[slot], sizeof(Rest));
  prefetch_memory(object.entity.get(), entity_bytes_at_rest);
  if (object.is_listed_kin) table_.prefetch_kin_changes_near(object);
}

std::span<const BlockWatch> RestingTurns::watched_blocks(const ObjectRecord& object) const {
  const std::uint32_t slot = object.handle.id().slot;
  if (slot >= rests_.size()) return {};
  const Rest& rest = rests_[slot];
  return std::span(rest.blocks).first(rest.block_count);
}

}  // namespace terravox
