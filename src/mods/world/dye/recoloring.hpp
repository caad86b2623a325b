#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// Gives the name of the node of that dye colour, such as "dark_green".
using RecoloredName = std::function<std::string(std::string_view color)>;

/// A right-click with a dye: the node becomes the one of the dye's colour, keeping its facing and metadata, and the
/// dye is used up, except in creative mode. False when the node is protected against the clicker, the pile is no dye
/// or no node of that colour exists, so that the click may go on to the node's other use. A dye is any item whose name
/// holds "dye:"; its colour is all that follows its colon.
bool recolor_with_held_dye(Game& game, NodePos pos, Node node, PlayerHandle clicker, ItemPile& pile,
                           const RecoloredName& recolored);

}  // namespace terravox
