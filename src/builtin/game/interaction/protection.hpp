#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "support/geometry/node_area.hpp"

namespace terravox {

/// The first position of the area that is protected against the name. It tests a lattice whose points are at most
/// `spacing` apart, and which takes in the corners, edges and faces.
std::optional<NodePos> area_protected_for(Game& game, const NodeArea& area, std::string_view name, int spacing = 4);

/// True when the position is protected against the name, which is then reported as a violation.
bool refuse_if_protected(Game& game, NodePos pos, std::string_view name);

}  // namespace terravox
