#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/piles/item_pile.hpp"

namespace terravox {

class ItemRegistry;

/// The one list of a player's armor inventory. It has a slot for each element.
inline constexpr std::string_view armor_list = "armor";

/// The group of the pieces for each slot. A piece's rating in it is its armor level.
inline constexpr std::array<std::string_view, 4> armor_element_groups{"armor_head", "armor_torso", "armor_legs",
                                                                      "armor_feet"};
inline constexpr int armor_slot_count = armor_element_groups.size();

/// The picture of an empty slot, which outlines the piece that belongs there.
std::string armor_slot_picture(int slot);

/// The name of the detached inventory that holds what a player wears.
inline std::string armor_inventory_name(std::string_view player_name) {
  return std::string(player_name) + "_armor";
}

/// Whether the pile is a registered tool that carries the element's group.
bool is_armor_for(const ItemPile& pile, std::string_view element_group);
/// The same for any of the elements.
bool is_armor(const ItemPile& pile);

std::string serialize_inventory_list(std::span<const ItemPile> piles);
/// Gives a pile for each armor slot; what cannot be read is empty.
std::vector<ItemPile> deserialize_inventory_list(const ItemRegistry& items, std::string_view text);

}  // namespace terravox
