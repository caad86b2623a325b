#pragma once

#include <span>
#include <string_view>

#include "support/geometry/node_area.hpp"
#include "support/name_map.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// Counts of items by name.
using ItemCounts = NameMap<int>;

/// Under this name `count_items` counts the tenths of dye that printers hold of the dye in use, which no slot shows.
inline constexpr std::string_view printer_ink = "tenths of dye:black in printers";

/// Every item of the game by name, wherever it is kept: the players' inventories, the lists, frames and aquariums of
/// the nodes in the scene, the trays of printers, what lies on the ground or rides in a cart, the tack of every horse,
/// and every cart and computer itself. Offers and previews that only show what could be made are no items.
ItemCounts count_items(TestWorld& world, const NodeArea& scene, std::span<TestPlayer* const> players);

/// What the node lists of the scene hold, as `count_items` counts them.
ItemCounts count_node_contents(TestWorld& world, const NodeArea& scene);

void add_pile(ItemCounts& counts, const ItemPile& pile, int sign = 1);
void add_counts(ItemCounts& counts, const ItemCounts& more, int sign = 1);
/// Leaves out the names whose count is 0, so that two ledgers compare by what they hold.
ItemCounts without_zeros(const ItemCounts& counts);

}  // namespace terravox
