#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The word of an expansion that leaves the second cell empty, as "air" does.
inline constexpr std::string_view expansion_placeholder = "placeholder";

/// A loaded cell of a known, replaceable node that is not protected from the player.
bool is_buildable_to(Game& game, std::string_view player_name, NodePos pos);

/// The pointed node when it may be replaced, else the cell in front of it, when that is loaded and known.
std::optional<NodePos> select_node(const Game& game, const AimTarget& aim);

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

/// The two nodes of one wing of a door two cells tall.
struct WingPair {
  std::string_view lower;
  std::string_view upper;
};

/// Places a door wing as `stack_vertically` does: the right wing when the placer sneaks or a left wing stands at his
/// left hand, else the left one.
PileResult stack_wing(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, const WingPair& left,
                      const WingPair& right);

/// Where a node placed at the aim would go, and whether it would hang under a ceiling.
struct CeilingTarget {
  bool is_ceiling = false;
  NodePos pos;
};

/// Nothing when the placement cannot go ahead: a cell is not loaded, the pointed node took the click, or the target is
/// taken or protected (which is reported).
std::optional<CeilingTarget> find_ceiling(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);

}  // namespace terravox
