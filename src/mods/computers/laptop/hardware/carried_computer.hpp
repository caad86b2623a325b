#pragma once

#include <string_view>
#include <vector>

#include "platform/items/piles/item_pile.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Laptop;

/// The item metadata key in which a dug computer carries its memory, hard disk and medium.
inline constexpr std::string_view carried_record_key = "laptop_metadata";

/// Writes the computer's record into the drops of its item. The computer is switched off first, so that a running
/// app is suspended with its timer rather than carried as if it still ran.
void carry_computer(Laptop& laptop, NodePos pos, Node dug, std::vector<ItemPile>& drops);

/// Restores a carried record into the computer just placed from the pile, and uses the pile up. False when the pile
/// carries no record, and the placing goes on as usual.
bool restore_carried_computer(Laptop& laptop, NodePos pos, ItemPile& pile);

}  // namespace terravox
