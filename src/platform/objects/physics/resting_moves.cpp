/*
 * Keeps, by object slot, the inputs and final contact of a move that left a resting object in
 * place, so that an identical later move can be answered without gathering obstacles. `remember`
 * stores what the move read, and `repeated` checks it again, from the object's own fields through
 * the watched blocks to the other bodies. A slot holds one move, so remembering another replaces
 * it.
 */
#include "platform/objects/physics/resting_moves.hpp"

#include <algorithm>

#include "platform/map/map.hpp"
#include "platform/map/map_block.hpp"
#include "support/prefetch.hpp"

namespace terravox {

RestingMoves::RestingMoves(const Platform& platform, const ObjectTable& objects)
    : map_(platform.map), items_(platform.item_table), objects_(objects) {}

/// Most moves begin in motion, and are told apart by the record alone, without reading what is remembered.
const Objects::Contact* RestingMoves::repeated(const ObjectRecord& object, double seconds) const {
  const std::uint32_t slot = object.handle.id().slot;
  if (!begins_at_rest(object) || slot >= moves_.size()) return nullptr;

  const Move& move = moves_[slot];
  if (!is_same_move(move, object, seconds) || !are_blocks_unchanged(move)) return nullptr;
  return are_bodies_unchanged(move, object) ? &move.contact : nullptr;
}

void RestingMoves::remember(const ObjectRecord& object, double seconds, const Obstacles& obstacles,
                            std::uint64_t changes_before) {
  const std::vector<Obstacles::FoundBlock>& found = obstacles.found_blocks();
  if (!obstacles.is_traced() || found.size() > max_blocks) return;
  const std::optional<NodeArea>& body_cells = obstacles.body_cells();
  const GridChanges body_changes = body_cells ? objects_.body_changes_in(*body_cells, &object) : GridChanges{};
  // A body that changed after the count was taken may have been read in its earlier state, and
  // storing its new stamp would hide that. With a count of 40, a latest change of 41 is refused
  // and 40 is accepted.
  if (body_changes.latest > changes_before) return;

  const std::uint32_t slot = object.handle.id().slot;
  // Growing can relocate the moves, so a contact pointer from `repeated` must not be kept past
  // this call.
  if (slot >= moves_.size()) moves_.resize(slot + 1);
  Move& move = moves_[slot];
  move = {
      .serial = object.handle.id().serial,
      .is_solid_body = object.is_solid_body(),
      .block_count = static_cast<std::uint8_t>(found.size()),
      .position = object.position,
      .acceleration = object.acceleration,
      .seconds = seconds,
      .shape = object.properties.ent_collision_box,
      .item_revision = items_.revision(),
      .contact = object.contact,
      .body_cells = body_cells,
      .body_changes = body_changes,
      .largest_body = objects_.largest_body(),
  };
  // Comes after the assignment above, which resets the whole array of watches.
  for (std::size_t index = 0; index < found.size(); ++index)
    move.blocks[index].watch(map_.loaded_blocks(), found[index].pos);
}

void RestingMoves::prefetch(const ObjectRecord& object) const {
  const std::uint32_t slot = object.handle.id().slot;
  if (!begins_at_rest(object) || slot >= moves_.size()) return;
  const Move& move = moves_[slot];
  // Covers just the fields laid out before the contact, which are those that `is_same_move`
  // compares, so their order in `Move` matters.
  prefetch_memory(&move, static_cast<std::size_t>(reinterpret_cast<const char*>(&move.contact) -
                                                  reinterpret_cast<const char*>(&move)));
}

bool RestingMoves::begins_at_rest(const ObjectRecord& object) {
  // The vertical pull is left out on purpose: a body under plain gravity qualifies, while any
  // sideways pull rules it out.
  return object.velocity == Vec3{} && object.acceleration.x == 0 && object.acceleration.z == 0;
}

bool RestingMoves::is_same_move(const Move& move, const ObjectRecord& object, double seconds) const {
  // The serial tells apart objects that use the same slot. Numbers are compared exactly, so a step
  // of even slightly different length is worked out afresh.
  return move.serial == object.handle.id().serial && move.position == object.position &&
         move.acceleration == object.acceleration && move.seconds == seconds &&
         move.shape == object.properties.ent_collision_box && move.is_solid_body == object.is_solid_body() &&
         move.item_revision == items_.revision();
}

bool RestingMoves::are_blocks_unchanged(const Move& move) const {
  return std::all_of(move.blocks.begin(), move.blocks.begin() + move.block_count,
                     [&](const BlockWatch& watched) { return watched.is_unchanged(map_.loaded_blocks()); });
}

bool RestingMoves::are_bodies_unchanged(const Move& move, const ObjectRecord& object) const {
  if (!move.body_cells) return true;
  return objects_.largest_body() == move.largest_body &&
         objects_.body_changes_in(*move.body_cells, &object) == move.body_changes;
}

}  // namespace terravox
