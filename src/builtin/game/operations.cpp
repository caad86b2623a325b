/*
 * Binds the core functions and a few small lambdas to the replaceable members. Those that need the
 * game hold it by reference, so they rely on it outliving them.
 */
#include "builtin/game/operations.hpp"

#include <functional>

#include "builtin/game/interaction/digging.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "platform/server/settings.hpp"

namespace terravox {

Operations::Operations(Game& game) {
  place_item_default = std::bind_front(core_place_item, std::ref(game));
  secondary_use_default = [](ItemPile& pile, PlayerHandle) { return PileResult(pile); };
  drop_item_stack = std::bind_front(core_drop_item_stack, std::ref(game));

  node_punch_default = std::bind_front(core_punch_node, std::ref(game));
  dig_node_default = std::bind_front(core_dig_node, std::ref(game));
  // Read once, here, so a later change of the setting has no effect. Unset counts as true: it
  // takes an explicit false to send the drops to the inventory.
  const DropDestination destination =
      game.settings.setting_flag("node_drop").value_or(true) ? DropDestination::world : DropDestination::inventory;
  deliver_node_drops = [&game, destination](NodePos pos, const std::vector<ItemPile>& drops, PlayerHandle digger) {
    core_deliver_node_drops(game, pos, drops, digger, destination);
  };

  const bool is_creative = game.settings.setting_flag("creative_mode").value_or(false);
  creative_for = [is_creative](std::string_view) { return is_creative; };
  position_protected = [](NodePos, std::string_view) { return false; };
  // Looks the member up at call time, so a `position_protected` replaced by a mod counts here too.
  action_protected = [&game](NodePos pos, std::string_view name) {
    return game.operations.position_protected(pos, name);
  };
}

}  // namespace terravox
