#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The lists of every device that cooks with fuel.
inline constexpr std::string_view furnace_source_list = "src";
inline constexpr std::string_view furnace_fuel_list = "fuel";
inline constexpr std::string_view furnace_output_list = "dst";

/// After an item of the source slot has cooked: the slot keeps the rest of its pile, or, once the pile is used up,
/// what the item leaves behind (the empty bucket of a cooked milk bucket). A leftover that finds no room there goes
/// the way of `put_out_leftover`.
void replace_cooked_source(Game& game, NodePos pos, const InventoryHandle& inventory, const CraftResult& cooked);

/// After a piece of fuel has been lit: the fuel slot keeps the rest of its pile, and what the piece leaves behind
/// goes the way of `put_out_leftover`.
void replace_burnt_fuel(Game& game, NodePos pos, const InventoryHandle& inventory, const CraftResult& fuel);

/// Into the output list, and what does not fit into the air above the device, so that nothing is lost.
void put_out_leftover(Game& game, NodePos pos, const InventoryHandle& inventory, const ItemPile& leftover);

}  // namespace terravox
