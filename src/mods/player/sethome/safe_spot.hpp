#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Firm ground below, and no liquid at the feet or the head. Something solid there does no harm.
bool suits_public_home(const Map& map, NodePos feet);

/// Where a visitor arrives: the first free spot at or beside the home. Nothing when that very spot is unsafe.
std::optional<Vec3> find_arrival_spot(Game& game, Vec3 home);

}  // namespace terravox
