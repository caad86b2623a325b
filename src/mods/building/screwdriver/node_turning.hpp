#pragma once

#include "builtin/game.hpp"
#include "mods/protocols/rotation.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// What a turning tool built for that many turns adds to its wear with each one.
int wear_per_turn(int uses);

/// The second byte that a node would take by its own mode's rotation, or nothing when its mode has none. A wall
/// mounting of an attached node skips mountings without support, a few at most.
std::optional<int> proposed_turn(const Game& game, NodePos pos, Node node, RotateMode mode);

/// Turns the pointed node as far as its rotation answer allows, and wears the tool for every turn that was not
/// refused. Nothing when no node is aimed at, or the node is protected against the user, which is then reported.
PileResult turn_pointed_node(Game& game, ItemPile& tool, PlayerHandle user, const AimTarget& aim, RotateMode mode,
                             int uses);

}  // namespace terravox
