#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// A post that grows rails towards its neighbours and is too high to jump over. Add to it, or change any of it.
NodeTypeDef fence_defaults(std::string texture);

/// Registers the node in the group "fence", with a recipe from the material: an item name or a "group:" term.
void register_fence(Game& game, std::string_view name, std::string_view material, NodeTypeDef fence);

}  // namespace terravox
