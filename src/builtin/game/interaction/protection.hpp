#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"
#include "support/geometry/node_area.hpp"

namespace terravox {

/// The first position of the area that is protected against the name. It tests a lattice whose points are at most
/// `spacing` apart, and which takes in the corners, edges and faces.
std::optional<NodePos> area_protected_for(Game& game, const NodeArea& area, std::string_view name, int spacing = 4);

/// Whether the position is protected against the player. One who is absent is tested by the empty name, which owns
/// nothing.
bool is_protected_from(const Game& game, NodePos pos, PlayerHandle player);

/// True when the position is protected against the name, which is then reported as a violation.
bool refuse_if_protected(Game& game, NodePos pos, std::string_view name);

}  // namespace terravox
