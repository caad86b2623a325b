/*
 * Decides whether an object may use a node: it has to be a player who either holds
 * protection_bypass, or finds the node's owner field empty or holding their own login name.
 */
#include "mods/world/default/ownership.hpp"

#include "builtin/game/accounts/accounts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

bool can_interact_with_node(Game& game, ObjectHandle player, NodePos pos) {
  if (!player.obj_is_player()) return false;

  const std::string& name = player.as_player().player_login_name();
  if (game.accounts.player_has_privileges(name, "protection_bypass")) return true;

  const std::string owner = game.map.node_metadata_at(pos).meta_read_text(owner_key);
  return owner.empty() || owner == name;
}

}  // namespace terravox
