#pragma once

#include <cstdint>
#include <optional>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// Whether a sneaking player reaches past the pointed node, as is usual, or the node answers all the same.
enum class Sneaking { skips_the_node, is_ignored };

/// Runs the right-click handler of the pointed node, unless the player sneaks. Gives the pile to wield when the node
/// took the click, so a place handler begins:
///
///     if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;
PileResult let_pointed_node_answer(Game& game, ItemPile& pile, PlayerHandle clicker, const AimTarget& aim,
                                   Sneaking sneaking = Sneaking::skips_the_node);

/// Punches the pointed node for an item that takes the punch key but has no use for that node, as the bare key would.
/// Does nothing when no registered node is pointed at.
void let_pointed_node_take_punch(Game& game, PlayerHandle puncher, const AimTarget& aim);

/// What a mod may change about the placing of a node.
struct PlaceOptions {
  /// In place of the orientation that the placement would give.
  std::optional<std::uint8_t> param2;
  bool skip_after_place = false;
};

/// Places the pile's node in the pointed cell if that is replaceable, else in front of it, and takes one item from the
/// pile unless a handler keeps it. Gives where the node went. The placer may be absent.
std::optional<NodePos> place_node_item(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                                       PlaceOptions options = {});

/// A ready-made `handle_place` for trunks and the like: the node stands on the pointed face, be that a floor, a wall
/// or a ceiling.
PileResult place_rotated(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);

/// A ready-made `handle_place` for boards that hang flat on a wall, as frames and paintings do: only a side face takes
/// one, and then the place sound plays whether or not it was hung. A floor or a ceiling leaves even the pointed node
/// unasked.
PileResult hang_on_side_face(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);

/// What `Operations::place_item_default` starts as. Mods call that member.
std::optional<NodePos> core_place_item(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                                       std::optional<std::uint8_t> param2);

}  // namespace terravox
