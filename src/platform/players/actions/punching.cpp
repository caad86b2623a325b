/*
 * Hits what the player aims at: a node has its punch handler called, while an object is struck and
 * the weapon then wears by the amount that the strike returns. Both go through punch_target, which
 * refuses an empty aim, an aim that fails check_aim and an item with a use handler. The time of
 * the last punch is shared state on the player that only object punches read and set.
 */
#include "platform/players/actions/punching.hpp"

#include "platform/game_hooks.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/players/actions/request_checks.hpp"
#include "platform/players/actions/tool_choice.hpp"
#include "platform/players/actions/wielding.hpp"
#include "platform/players/online_player.hpp"
#include "platform/server/clock.hpp"

namespace terravox {
namespace {

void punch_node(OnlinePlayer& player, const AimTarget& aim) {
  Platform& platform = player.platform;
  const Node node = platform.map.read_node(aim.aim_node_pos);
  const NodeTypeDef* definition = node.definition();
  // A node without a punch handler just ignores the hit, and punch_target still reports success,
  // which lets begin_dig go on.
  if (!definition || !definition->handle_node_punch) return;

  platform.mods.set_running_mod(definition->item.origin_mod);
  definition->handle_node_punch(platform.game, aim.aim_node_pos, node, player.handle, aim);
}

Vec3 punch_direction(PlayerHandle puncher, ObjectHandle target) {
  const Vec3 direction = vector::direction(puncher.obj_position(), target.obj_position());
  // Two objects at the same position have no direction between them, so the puncher's view
  // decides.
  return direction == Vec3{} ? puncher.player_look_vector() : direction;
}

/// A punch handler that has rewritten the slot has seen to the wear itself.
void wear_weapon(OnlinePlayer& player, const Wielded& weapon, int wear) {
  const ItemTypeDef& definition = weapon.definition();
  // An empty pile takes the hand's definition, which may have dig capabilities, so emptiness is
  // tested separately.
  if (wear <= 0 || weapon.pile().pile_is_empty() || !definition.dig_capabilities) return;
  if (!weapon.is_untouched() || player.platform.hooks.creative_for(player.name)) return;

  ItemPile worn = weapon.pile();
  worn.pile_add_wear(wear);
  if (worn.pile_is_empty() && definition.item_sounds.break_sound) {
    player.platform.effects.play_sound(*definition.item_sounds.break_sound, {.attached_object = player.handle});
  }
  // A weapon that has worn out is an empty pile by now, and writing it back clears the slot.
  weapon.replace_with(std::move(worn));
}

void punch_object(OnlinePlayer& player, ObjectHandle target) {
  Punch punch{
      .puncher = player.handle,
      .capabilities = &player_punch_capabilities(player.platform, player.handle),
      .direction = punch_direction(player.handle, target),
  };
  const double now = player.platform.clock.game_seconds();
  // On a player's first punch there is nothing to subtract from, and the field keeps its default.
  if (player.last_punch_at) punch.seconds_since_last_punch = now - *player.last_punch_at;
  player.last_punch_at = now;

  // Captured before the strike, so that wear_weapon can tell whether a handler changed the slot
  // during it.
  const Wielded weapon(player);
  wear_weapon(player, weapon, target.obj_strike(punch));
}

}  // namespace

Outcome punch_target(OnlinePlayer& player, const AimTarget& aim) {
  if (aim.aim_kind == AimKind::nothing) return Outcome::refused("nothing to punch");
  if (Outcome aimed = check_aim(player, aim); !aimed) return aimed;
  if (Wielded(player).definition().handle_use) return Outcome::refused("this item is used, and does not dig or punch");

  if (aim.is_node()) {
    punch_node(player, aim);
  } else {
    punch_object(player, aim.aim_object);
  }
  return Outcome::done();
}

}  // namespace terravox
