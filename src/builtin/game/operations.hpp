#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// The core operations that a mod may replace or wrap. Always call them through the member, so that the replacement
/// is what runs. A player may be absent, and a name empty.
struct Operations {
  /// Fills every member with the core layer's own operation.
  explicit Operations(Game& game);

  /// Lets the pointed node answer the click, or else places the pile's node. Gives where it was placed.
  /// The pile is changed in place.
  std::function<std::optional<NodePos>(ItemPile& pile, PlayerHandle placer, const AimTarget&,
                                       std::optional<std::uint8_t> param2)>
      place_item_default;
  std::function<PileResult(ItemPile& pile, PlayerHandle user)> secondary_use_default;
  /// Throws the whole pile into the world, and empties it. On failure it gives nothing and leaves the pile.
  std::function<PileResult(ItemPile& pile, PlayerHandle dropper, Vec3 position)> drop_item_stack;

  std::function<void(NodePos, Node, PlayerHandle puncher, const AimTarget&)> node_punch_default;
  std::function<void(NodePos, Node, PlayerHandle digger)> dig_node_default;
  std::function<void(NodePos, const std::vector<ItemPile>& drops, PlayerHandle digger)> deliver_node_drops;

  std::function<bool(std::string_view name)> creative_for;
  /// Nothing is protected until a mod replaces it.
  std::function<bool(NodePos, std::string_view name)> position_protected;
  /// Holds wherever `position_protected` does.
  std::function<bool(NodePos, std::string_view name)> action_protected;
};

}  // namespace terravox
