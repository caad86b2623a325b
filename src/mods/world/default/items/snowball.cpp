/*
 * Throws a snowball as a flat sprite and handles its landing. A use checks the thrower, launches
 * the sprite with a callback, and takes one item from the pile if the throw worked. On impact the
 * callback first punches a hit object, then tries to lay snow in the nearest cell, subject to
 * protection.
 */
#include "mods/world/default/items/snowball.hpp"

#include "builtin/game/entities/falling.hpp"
#include "builtin/game/operations.hpp"
#include "mods/world/default/items/sprite_throw.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/punch.hpp"

namespace terravox {
namespace {

// The time since the last punch equals the punch interval, so the hit counts as a fully recovered
// punch. The capabilities are a local passed by address, valid only during the call.
void strike_target(const Impact& impact) {
  const DigCapabilities sting{.cap_punch_interval = 1, .cap_damage_groups = {{"fleshy", 1}}};
  impact.hit_object.obj_strike({.puncher = impact.thrower,
                                .seconds_since_last_punch = 1,
                                .capabilities = &sting,
                                .direction = impact.throw_direction});
}

/// The cell that snow put at `pos` sinks into or stays in. Nothing where no snow can lie.
std::optional<NodePos> find_snow_support(const Map& map, NodePos pos) {
  // The definition may be null, and then no snow is laid.
  const NodeTypeDef* below = map.read_node(pos.below()).definition();
  if (!map.read_node(pos).is_air() || !below) return std::nullopt;

  // With snow at height 10 over a replaceable plant at 9, the answer is 9. This test comes before
  // the solid one, so a node that is both gives way.
  if (below->is_replaceable) return pos.below();
  if (below->is_solid) return pos;
  return std::nullopt;
}

// Both the landing cell and the one the snow would sink into must be open to the thrower,
// otherwise a fall could change a protected cell from above.
void leave_snow(Game& game, NodePos pos, std::string_view thrower_name) {
  const std::optional<NodePos> support = find_snow_support(game.map, pos);
  if (!support) return;
  if (game.operations.position_protected(pos, thrower_name)) return;
  if (game.operations.position_protected(*support, thrower_name)) return;

  // The snow is placed first and then set falling, which lets it drop into a replaceable cell
  // below.
  game.map.put_node(pos, "default:snow");
  start_node_fall(game, pos);
}

// A punch needs both a victim and a thrower, but snow is tried on every impact.
void burst_snowball(Game& game, const Impact& impact) {
  if (impact.hit_object && impact.thrower) strike_target(impact);
  leave_snow(game, nearest_node(impact.position), impact.thrower.player_login_name());
}

}  // namespace

// Returns nothing if the thrower's position is unusable, and otherwise the pile, one smaller only
// after a successful throw that is not free.
PileResult snow_shoot_snowball(Game& game, ItemPile& pile, PlayerHandle thrower, const AimTarget& /*aim*/) {
  if (!position_usable(thrower.obj_position())) return std::nullopt;

  const bool thrown = throw_sprite(game, "default:snowball", thrower, {.texture = "default_snowball.png"},
                                   {.speed = 19, .acceleration = -3, .on_impact = burst_snowball});
  if (thrown && !uses_items_for_free(game, thrower)) pile.pile_take();
  return pile;
}

}  // namespace terravox
