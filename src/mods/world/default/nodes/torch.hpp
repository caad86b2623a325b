#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// Makes three nodes of one definition: `name` for floors, and the same with "_wall" and "_ceiling". Only the first
/// circulates as an item. The shape, the drop, and the place and flood handlers are set here; all else is kept.
void register_torch(Game& game, std::string_view name, NodeTypeDef torch);

/// "default:torch" and its recipes.
void define_torch(Game& game);

}  // namespace terravox
