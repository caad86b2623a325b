/*
 * Swaps a TNT block for its primed entity, and puts the block back when that fails.
 */
#include "mods/mechanisms/tnt/priming.hpp"

#include "builtin/game/entities/falling.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"

namespace terravox {

namespace {
constexpr double fuse_hear_distance = 16;
}  // namespace

ObjectHandle spawn_tnt(Game& game, NodePos pos) {
  game.effects.play_sound({"tnt_ignite"}, {.at_position = pos.center(), .hear_distance = fuse_hear_distance});
  return game.objects.spawn_entity(pos.center(), tnt_name);
}

void activate_tnt(Game& game, NodePos pos) {
  // Emptied first, so that the entity does not start inside the block it replaces.
  game.map.clear_node(pos);
  if (!spawn_tnt(game, pos)) {
    game.map.write_node(pos, tnt_name);
    return;
  }
  // After a failure the cell is full again, so only success unsettles the neighbours.
  settle_nodes_around(game, pos);
}

}  // namespace terravox
