#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/item_type_def.hpp"

namespace terravox {

/// The word of an expansion that leaves the second cell empty, as "air" does.
inline constexpr std::string_view expansion_placeholder = "placeholder";

/// Which neighbour of the base cell an object takes beside it, seen from the placer.
enum class SideCell { right, forward };

/// Places `node` in the pointed cell, or in front of it, and `upper` in the cell above ("air" or "placeholder" to only
/// clear it). Both cells must be free and unprotected, else nothing happens; a clicked node that answers right-clicks
/// takes the click instead, even from a sneaking placer.
PileResult stack_vertically(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                            std::string_view node, std::string_view upper = "air");

/// The same, with the second cell beside the base cell.
PileResult stack_sideways(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, std::string_view node,
                          std::string_view beside, SideCell side);

}  // namespace terravox
