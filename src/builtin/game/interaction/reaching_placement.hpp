#pragma once

#include <array>
#include <string>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// A node that stands in one cell and reaches into a neighbour, such as a bed or a sofa. The neighbour has to be free
/// when it is placed, and is cleared then, but it is not held afterwards.
struct ReachingNode {
  std::string node;
  /// From its own cell into the cell it reaches, by its facing 0..3.
  std::array<NodePos, 4> reach;
  std::string place_sound;
  /// Whether a protected cell is reported to the placer, who may bypass the protection, or refused without a word.
  bool reports_protection = false;
};

/// The pointed node takes the click when it answers right-clicks and the placer does not sneak. Else the node goes into
/// the pointed cell when that is replaceable, or in front of it, facing the way the placer looks (0 without a
/// placer), when both cells are unprotected and hold known replaceable nodes. One item is used up, except in creative
/// mode; the pile is given back in every case.
PileResult place_reaching_node(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                               const ReachingNode& reaching);

}  // namespace terravox
