/*
 * Makes creative mode work by wrapping two of the game's replaceable operations and adding a place
 * handler, all in the constructor. Each wrapper keeps the operation it replaces and falls back on
 * it. The checks go through `creative_for` at the time of the call, so a later replacement of it
 * counts here too.
 */
#include "mods/player/creative/creative.hpp"

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/accounts/privileges.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/operations.hpp"

namespace terravox {
namespace {

constexpr std::string_view creative_privilege = "creative";

bool is_creative_player(Game& game, PlayerHandle player) {
  return player && game.operations.creative_for(player.player_login_name());
}

/// What does not fit is lost.
void give_missing_drops(const InventoryHandle& inventory, const std::vector<ItemPile>& drops) {
  for (const ItemPile& drop : drops) {
    // Metadata is compared, so a held item with other metadata does not stop the drop from being
    // given.
    if (!inventory.inv_holds("main", drop, MatchMetadata::yes)) inventory.inv_insert("main", drop);
  }
}

void widen_creative_query(Game& game) {
  // The earlier function is copied into the capture before the assignment; reading it through
  // `game` at call time would make the lambda call itself. An empty name skips the privilege
  // check.
  game.operations.creative_for = [&game, previous = game.operations.creative_for](std::string_view name) {
    return (!name.empty() && game.accounts.player_has_privileges(name, creative_privilege)) || previous(name);
  };
}

void redirect_creative_drops(Game& game) {
  game.operations.deliver_node_drops = [&game, previous = game.operations.deliver_node_drops](
                                           NodePos pos, const std::vector<ItemPile>& drops, PlayerHandle digger) {
    if (is_creative_player(game, digger)) {
      give_missing_drops(digger.player_inventory_handle(), drops);
    } else {
      previous(pos, drops, digger);
    }
  };
}

}  // namespace

Creative::Creative(Game& game) : game_(game) {
  game.privileges.define_privilege(creative_privilege,
                                   {.privilege_summary = "Enable creative mode", .grant_in_singleplayer = false});
  widen_creative_query(game);
  redirect_creative_drops(game);
  // True from the handler leaves the placed pile unspent.
  game.handlers.add_node_place_handler(
      [&game](const NodePlacement& placement, ItemPile&) { return is_creative_player(game, placement.placer); });
}

bool Creative::is_enabled_for(std::string_view name) const {
  return game_.operations.creative_for(name);
}

}  // namespace terravox
