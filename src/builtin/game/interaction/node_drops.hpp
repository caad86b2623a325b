#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// What the node yields, drawn by its `dig_yield`. The tool name is "" for the empty hand, and absent without a digger.
std::vector<ItemPile> node_drop_list(Game& game, Node node, std::optional<std::string_view> tool_name = {});
std::vector<ItemPile> node_drop_list(Game& game, std::string_view node_name,
                                     std::optional<std::string_view> tool_name = {});

/// Lets the node's type copy the metadata at the position into its drops.
void preserve_metadata_in_drops(Game& game, NodePos pos, Node node, std::vector<ItemPile>& drops);

}  // namespace terravox
