/*
 * Settles which of the wielded item, the item in the hand list and the built-in hand answers for
 * digging, punching and reach. Each question walks the array from tools_of in that order and stops
 * at the first entry with an answer, so one player may dig with one tool and get the reach from
 * another.
 */
#include "platform/players/actions/tool_choice.hpp"

#include <array>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/item_table.hpp"
#include "platform/players/online_player.hpp"

namespace terravox {
namespace {

constexpr double default_reach = 4;

/// What a removed mod has left behind can be cleared away with anything.
constexpr DigParameters unregistered_node_dig{.is_diggable = true, .dig_seconds = 0.5};

/// The wielded item and the two hands; null where there is none.
std::array<const ItemTypeDef*, 3> tools_of(const Platform& platform, PlayerHandle player) {
  const ItemType* wielded = player.player_wielded_type();
  return {
      wielded ? wielded->item : nullptr,
      player.player_inventory_handle().inv_slot(player_hand_list, 0).pile_definition(),
      &platform.item_table.definition_of({}),
  };
}

}  // namespace

DigParameters player_dig_parameters(const Platform& platform, PlayerHandle player, Node node) {
  // Must precede the next test, which reads the definition.
  if (!node.definition()) return unregistered_node_dig;
  if (!node.definition()->is_diggable) return {};

  const auto tools = tools_of(platform, player);
  for (const ItemTypeDef* tool : tools) {
    if (!tool || !tool->dig_capabilities) continue;

    DigParameters parameters = dig_parameters(*node.type->groups, *tool->dig_capabilities);
    // If a wielded sword cannot dig sand but the hand can, the dig takes the hand's time and the
    // sword does not wear.
    if (tool != tools.front()) parameters.dig_wear_amount = 0;
    // A tool that has capabilities but fails on this node does not end the search; a later hand
    // may still manage it.
    if (parameters.is_diggable) return parameters;
  }
  return {};
}

// Having capabilities is enough here, however poor they are. The caller gets a reference to the
// tool's own data, not a copy.
const DigCapabilities& player_punch_capabilities(const Platform& platform, PlayerHandle player) {
  for (const ItemTypeDef* tool : tools_of(platform, player)) {
    if (tool && tool->dig_capabilities) return *tool->dig_capabilities;
  }
  return platform.item_table.pile_dig_capabilities({});
}

double player_reach(const Platform& platform, PlayerHandle player) {
  for (const ItemTypeDef* tool : tools_of(platform, player)) {
    if (tool && tool->reach_distance) return *tool->reach_distance;
  }
  return default_reach;
}

}  // namespace terravox
