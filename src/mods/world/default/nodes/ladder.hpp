#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// A climbable, wall-mounted ladder without textures. Add to it, or change any of it.
NodeTypeDef ladder_defaults();

/// Registers the node in the group "ladder", with a recipe from the material: an item name or a "group:" term.
void register_ladder(Game& game, std::string_view name, std::string_view material, NodeTypeDef ladder);

}  // namespace terravox
