/*
 * Turns use, place and drop requests into calls of the wielded item's handlers. The pile is
 * captured in a Wielded, which gives the handler a copy and writes the returned pile back to the
 * slot. Use and place check the aim first; a place press may also open a node's form, before the
 * item's handler, or click an object, after it. Whatever cannot be done comes back as a refused
 * outcome with its reason.
 */
#include "platform/players/actions/item_use.hpp"

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/players/actions/request_checks.hpp"
#include "platform/players/actions/wielding.hpp"
#include "platform/players/online_player.hpp"
#include "platform/players/player_forms.hpp"

namespace terravox {
namespace {

/// Runs one of the wielded item's slots. False when that slot is empty.
bool run_item_handler(OnlinePlayer& player, ItemHandler ItemTypeDef::*slot, const AimTarget& aim) {
  const Wielded wielded(player);
  const ItemHandler& handler = wielded.definition().*slot;
  if (!handler) return false;

  // The result of hand_to is ignored: a handler that gives no pile back has still run, and counts
  // as a use.
  wielded.hand_to(wielded.definition().origin_mod,
                  [&](ItemPile& pile) { return handler(player.platform.game, pile, player.handle, aim); });
  return true;
}

bool answers_right_click(const OnlinePlayer& player, NodePos pos) {
  const NodeTypeDef* definition = player.platform.map.read_node(pos).definition();
  return definition && definition->handle_node_right_click;
}

/// Only a node item sounds by itself; other items that place something play their own sound.
Outcome place_against(OnlinePlayer& player, const AimTarget& aim) {
  Platform& platform = player.platform;
  // Item, cell and old node are all read before the handler runs, since it may use up the last
  // item and change the map.
  const ItemType* item = player.handle.player_wielded_type();
  // The cell that a new node is expected to fill: the pointed node's own if that can be replaced,
  // as with tall grass, otherwise the one at the face.
  const bool builds_over_pointed = platform.map.read_node(aim.aim_node_pos).traits().is_replaceable;
  const NodePos cell = builds_over_pointed ? aim.aim_node_pos : aim.aim_place_pos;
  const Node before = platform.map.read_node(cell);

  if (!run_item_handler(player, &ItemTypeDef::handle_place, aim)) return Outcome::refused("this cannot be placed");

  // A handler that turns a solid, irreplaceable node into another type has not placed anything in
  // this sense, so no sound is played.
  const bool was_placed = before.traits().is_replaceable && platform.map.read_node(cell).type != before.type;
  if (was_placed && item && item->node && item->node->node_sound_set.placed_sound) {
    platform.effects.play_sound(*item->node->node_sound_set.placed_sound, {.at_position = cell.center()});
  }
  return Outcome::done();
}

}  // namespace

Outcome use_wielded_item(OnlinePlayer& player, const AimTarget& aim) {
  if (Outcome aimed = check_aim(player, aim); !aimed) return aimed;
  return run_item_handler(player, &ItemTypeDef::handle_use, aim) ? Outcome::done() : Outcome::refused("nothing to use");
}

Outcome press_place_key(OnlinePlayer& player, const AimTarget& aim) {
  if (Outcome aimed = check_aim(player, aim); !aimed) return aimed;

  if (!aim.is_node()) {
    // An object is clicked whether or not the item has a secondary use, so the result does not
    // matter.
    run_item_handler(player, &ItemTypeDef::handle_secondary_use, aim);
    if (aim.aim_kind == AimKind::object) aim.aim_object.obj_interact_by(player.handle);
    return Outcome::done();
  }
  // The item's place handler passes the click to the node unless it has a use of its own there (snow at a chest).
  const bool opened_form = !player.controls.sneak && open_node_form(player, aim.aim_node_pos);
  // Ends the press at a node that only has a form, so that opening it does not also place the
  // wielded item against it.
  if (opened_form && !answers_right_click(player, aim.aim_node_pos)) return Outcome::done();

  const Outcome placed = place_against(player, aim);
  // Once a form has opened, the press has done something, even if the item cannot be placed.
  return opened_form ? Outcome::done() : placed;
}

Outcome drop_wielded_item(OnlinePlayer& player) {
  const Wielded wielded(player);
  // Without this test an empty pile would go on with the hand's definition.
  if (wielded.pile().pile_is_empty()) return Outcome::refused("nothing to drop");

  const ItemTypeDef& item = wielded.definition();
  const auto drop = [&](ItemPile& pile) {
    return item.handle_drop(player.platform.game, pile, player.handle, player.handle.obj_position());
  };
  // drop calls handle_drop unconditionally, so it has to be tested first. A handler that gives no
  // pile leaves the slot as it was and counts as a refusal.
  const bool was_dropped = item.handle_drop && wielded.hand_to(item.origin_mod, drop);
  return was_dropped ? Outcome::done() : Outcome::refused("this cannot be dropped");
}

}  // namespace terravox
