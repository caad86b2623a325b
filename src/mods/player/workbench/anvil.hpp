#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Translator;

inline constexpr std::string_view hammer_item = "workbench:hammer";

void define_hammer(Game& game, const Translator& translate);

/// Whether it is a worn tool or piece of armor, which the anvil tells by its name.
bool is_repairable(const ItemPile& pile);

void start_repair(Game& game, NodePos bench);

/// The workbench's `handle_node_timer`: one blow of the hammer. False when there is nothing to mend, or no hammer.
bool repair_step(Game& game, NodePos bench, double elapsed);

}  // namespace terravox
