#pragma once

#include "builtin/game.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The name of both the block and the primed entity.
inline constexpr char tnt_name[] = "tnt:tnt";

/// Makes a primed TNT at the cell, with the sound of its fuse. The handle tests false when no entity could be made.
ObjectHandle spawn_tnt(Game& game, NodePos pos);

/// Turns the TNT block at the cell into a primed TNT. A block that cannot become an entity stays where it was.
void activate_tnt(Game& game, NodePos pos);

}  // namespace terravox
