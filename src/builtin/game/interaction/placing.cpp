/*
 * Places nodes from item piles, and lets the pointed node react to clicks and punches first. A
 * placement chooses a cell, checks protection, works out param2, checks the support of attached
 * nodes, writes the node and then runs the type's hook and the handlers. Up to the write, each
 * refusal leaves the pile as it was. The remaining functions wrap this path for items that are
 * rotated or hung on walls.
 */
#include "builtin/game/interaction/placing.hpp"

#include <utility>

#include "builtin/game/accounts/actor_log.hpp"
#include "builtin/game/entities/falling.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/items/item_colors.hpp"
#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

/// The pointed cell when its node gives way, else the cell in front of it. Nothing when neither can take a node.
std::optional<NodePos> choose_cell(Game& game, std::string_view placer_name, const AimTarget& aim) {
  const ActorLog log(game.log, placer_name);
  const auto pointed = game.map.read_node_if_loaded(aim.aim_node_pos);
  const auto in_front = game.map.read_node_if_loaded(aim.aim_place_pos);
  // Both cells must be loaded, even though only one of them will take the node.
  if (!pointed || !in_front) {
    log.info("{} tried to place node in unloaded position {}", placer_name, format_position(aim.aim_place_pos));
    return std::nullopt;
  }
  // Tested first, so the pointed cell wins when both would give way.
  if (pointed->traits().is_replaceable) {
    log.info("node under is buildable to");
    return aim.aim_node_pos;
  }
  if (in_front->traits().is_replaceable) return aim.aim_place_pos;

  log.info("{} tried to place node in invalid position {}, replacing {}", placer_name,
           format_position(aim.aim_place_pos), in_front->name());
  return std::nullopt;
}

// The placer has to be present, which both callers check. From (0, 0, 0) to a cell at (3, 1, 1)
// the x part is largest, so the node faces +x.
int facing_away_from(PlayerHandle placer, const AimTarget& aim) {
  return facing_from_direction(aim.aim_place_pos.center() - placer.obj_position());
}

int orientation_byte(Game& game, Node node, PlayerHandle placer, const AimTarget& aim) {
  // The direction runs from the free cell into the pointed node, towards what will hold the new
  // one. Pointing at the top of a node gives (0, -1, 0), and so mounting 1. No placer is needed
  // for this.
  if (is_wall_mounted(node)) return wall_mount_from_direction((aim.aim_node_pos - aim.aim_place_pos).center());
  if (!has_facing(node) || !placer) return 0;

  const int facing = facing_away_from(placer, aim);
  game.log.info("facedir: {}", facing);
  return facing;
}

// The pile's type must be a node with a definition. A `placed_param2` of the type beats
// everything, even the colour of the item. After it comes the given value, then the computed
// orientation, and only these two are combined with the palette index from the item's metadata.
Node node_to_place(Game& game, const ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                   std::optional<std::uint8_t> given_param2) {
  const Node node{pile.type()};
  const NodeTypeDef& definition = *node.definition();
  if (definition.placed_param2) return node.with_param2(*definition.placed_param2);

  const int param2 = given_param2 ? *given_param2 : orientation_byte(game, node, placer, aim);
  if (!pile.metadata().meta_has(item_meta_palette_index)) return node.with_param2(param2);

  const int palette_index = pile.metadata().meta_read_int(item_meta_palette_index);
  return node.with_param2(param2_with_color(param2, palette_index, definition.param2_mode));
}

/// A node that takes the place of the pointed one stands upright, whichever of its faces was pointed at.
int facing_on_pointed_face(Game& game, PlayerHandle placer, const AimTarget& aim) {
  const bool replaces_pointed = game.map.read_node(aim.aim_node_pos).traits().is_replaceable;
  const Vec3 outward = replaces_pointed ? Vec3{0, 1, 0} : (aim.aim_place_pos - aim.aim_node_pos).center();
  // The way through the wall mounting snaps the direction to one of the six axes.
  const NodePos up = *direction_from_wall_mount(wall_mount_from_direction(outward));
  // On a side face the top points away from the wall and the front points down. Pointing at the +x
  // side of a node gives a top of +x.
  if (up.y == 0) return Orientation{up, {0, -1, 0}}.facing();

  // On a floor or ceiling the front follows the placer's horizontal direction, or facing 0 when
  // there is no placer.
  const NodePos ahead = *direction_from_facing(placer ? facing_away_from(placer, aim) : 0);
  return Orientation{up, ahead}.facing();
}

}  // namespace

PileResult let_pointed_node_answer(Game& game, ItemPile& pile, PlayerHandle clicker, const AimTarget& aim,
                                   Sneaking sneaking) {
  if (!aim.is_node()) return std::nullopt;
  if (sneaking == Sneaking::skips_the_node && clicker.player_controls().sneak) return std::nullopt;

  const Node node = game.map.read_node(aim.aim_node_pos);
  const NodeTypeDef* definition = node.definition();
  if (!definition || !definition->handle_node_right_click) return std::nullopt;

  PileResult answer = definition->handle_node_right_click(game, aim.aim_node_pos, node, clicker, pile, aim);
  // Once the handler has run, the answer is never empty, even if the handler gave nothing.
  // `core_place_item` relies on this to tell that the click was used and no node should be placed.
  return answer ? std::move(answer) : PileResult(pile);
}

void let_pointed_node_take_punch(Game& game, PlayerHandle puncher, const AimTarget& aim) {
  if (!aim.is_node()) return;

  const Node node = game.map.read_node(aim.aim_node_pos);
  const NodeTypeDef* definition = node.definition();
  if (definition && definition->handle_node_punch) {
    definition->handle_node_punch(game, aim.aim_node_pos, node, puncher, aim);
  }
}

std::optional<NodePos> place_node_item(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                                       PlaceOptions options) {
  if (pile.pile_is_empty() || !pile.type()->node || !aim.is_node()) return std::nullopt;

  const std::string& placer_name = placer.player_login_name();
  const std::string& item_name = pile.pile_item_name();
  const ActorLog log(game.log, placer_name);
  const auto pos = choose_cell(game, placer_name, aim);
  if (!pos) return std::nullopt;

  if (game.operations.position_protected(*pos, placer_name)) {
    log.action("{} tried to place {} at protected position {}", placer_name, item_name, format_position(*pos));
    game.handlers.report_protection_violation(*pos, placer_name);
    return std::nullopt;
  }

  // Read before the cell is overwritten, because the place handlers are told which node was there.
  const Node old_node = game.map.read_node(*pos);
  const Node new_node = node_to_place(game, pile, placer, aim, options.param2);
  // The check gets the node with its param2 already set, so the orientation must be worked out
  // before it.
  if (new_node.rating("attached_node") != 0 && !check_attached_node(game, *pos, new_node)) {
    log.action("attached node {} can not be placed at {}", item_name, format_position(*pos));
    return std::nullopt;
  }

  log.action("{} places node {} at {}", placer_name, item_name, format_position(*pos));
  const auto& after_place = new_node.definition()->handle_after_place;
  if (!game.map.put_node(*pos, new_node)) return std::nullopt;

  // The two results are kept apart on purpose: joined in one condition, a true from the type's
  // hook would skip the handlers. The hook runs first, so the handlers see the pile as it left it.
  const bool type_keeps_item = after_place && !options.skip_after_place && after_place(game, *pos, placer, pile, aim);
  const bool hook_keeps_item = game.handlers.run_node_place_handlers({*pos, new_node, placer, old_node, aim}, pile);
  if (!type_keeps_item && !hook_keeps_item) pile.pile_take();
  return pos;
}

PileResult place_rotated(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (aim.is_node()) game.operations.place_item_default(pile, placer, aim, facing_on_pointed_face(game, placer, aim));
  return pile;
}

PileResult hang_on_side_face(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  // Equal heights mean a side face. For a pointed node at (0, 5, 0), the cell (1, 5, 0) passes,
  // while (0, 6, 0) above it gives the pile back unchanged.
  if (!aim.is_node() || aim.aim_node_pos.y != aim.aim_place_pos.y) return pile;

  game.operations.place_item_default(pile, placer, aim, std::nullopt);
  game.effects.play_sound({"default_place_node_hard"}, {.at_position = aim.aim_place_pos.center()});
  return pile;
}

std::optional<NodePos> core_place_item(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                                       std::optional<std::uint8_t> param2) {
  // Without a placer the pointed node is not asked at all. When it does answer, its pile replaces
  // the caller's and the empty result says that no node was placed.
  if (auto answer = placer ? let_pointed_node_answer(game, pile, placer, aim) : std::nullopt) {
    pile = std::move(*answer);
    return std::nullopt;
  }
  return place_node_item(game, pile, placer, aim, {.param2 = param2});
}

}  // namespace terravox
