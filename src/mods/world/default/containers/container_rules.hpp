#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/inventories/inventory_events.hpp"

namespace terravox {

/// A container's list of one slot in which players divide their stacks.
inline constexpr std::string_view split_list = "split";

/// Makes the type's three permits answer 0 where the node is protected. Elsewhere the permits that it has by now
/// decide, so they need not think of protection, and a missing one allows all.
void guard_inventory(NodeTypeDef& container);

/// What a split slot takes of an offered pile: half, rounded down, so nothing of a single item.
inline int split_share(const ItemPile& offered) {
  return offered.pile_count() / 2;
}

/// Empties the lists, and tosses their piles up from the node as if they had been dropped there.
void spill_lists(Game& game, NodePos pos, std::initializer_list<std::string_view> lists);

/// Empties a list of any inventory, and lays its piles down at the position.
void drop_list_at(Game& game, const InventoryHandle& inventory, std::string_view list, Vec3 position);

/// For a `handle_blast`: removes the node, and gives the piles of its lists followed by the item.
std::vector<ItemPile> blast_container(Game& game, NodePos pos, std::initializer_list<std::string_view> lists,
                                      std::string_view item);

}  // namespace terravox
