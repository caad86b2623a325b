/*
 * Skips empty slots while it appends a node list's piles, so that a caller can gather several
 * lists in one vector.
 */
#include "mods/world/default/containers/inventory_drops.hpp"

#include "platform/map/map.hpp"

namespace terravox {

void get_inventory_drops(Game& game, NodePos pos, std::string_view list, std::vector<ItemPile>& drops) {
  for (ItemPile& pile : game.map.node_metadata_at(pos).meta_node_inventory().inv_list(list)) {
    if (!pile.pile_is_empty()) drops.push_back(std::move(pile));
  }
}

}  // namespace terravox
