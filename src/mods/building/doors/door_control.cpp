/*
 * Answers whether a door, trapdoor or gate is open, and turns it by passing the call to the Doors
 * method for its kind.
 */
#include "mods/building/doors/door_control.hpp"

#include "mods/building/doors/doors.hpp"
#include "platform/map/map.hpp"

namespace terravox {

bool DoorControl::state() const {
  // Doors keep a number in their metadata, where 1 and 3 are open and 0 and 2 closed; the other
  // kinds show it in the node name.
  if (kind == DoorKind::door) return door_state(game_->map.node_metadata_at(pos)) % 2 == 1;
  return game_->map.read_node(pos).name().ends_with(open_suffix);
}

std::optional<bool> DoorControl::open(PlayerHandle player) const {
  if (state()) return false;
  return toggle(player);
}

std::optional<bool> DoorControl::close(PlayerHandle player) const {
  if (!state()) return false;
  return toggle(player);
}

std::optional<bool> DoorControl::toggle(PlayerHandle player) const {
  switch (kind) {
    case DoorKind::door:
      return doors_->door_toggle(pos, std::nullopt, player);
    case DoorKind::trapdoor:
      return doors_->trapdoor_toggle(pos, std::nullopt, player);
    case DoorKind::fence_gate:
      return doors_->fencegate_toggle(pos, std::nullopt, player);
  }
  return false;
}

}  // namespace terravox
