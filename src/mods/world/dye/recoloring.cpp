/*
 * Turns a clicked node into its variant of the held dye's colour. All the refusals come before the
 * first change, so a failed click costs no dye.
 */
#include "mods/world/dye/recoloring.hpp"

#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/interaction/using_up.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"

namespace terravox {

bool recolor_with_held_dye(Game& game, NodePos pos, Node node, PlayerHandle clicker, ItemPile& pile,
                           const RecoloredName& recolored) {
  if (is_protected_from(game, pos, clicker)) return false;

  const std::string& dye = pile.pile_item_name();
  if (dye.find("dye:") == std::string::npos) return false;

  // "dye:dark_green" passes "dark_green" to the callback, which knows how the node's variants are
  // named.
  const std::string name = recolored(std::string_view(dye).substr(dye.find(':') + 1));
  if (!game.items.find_node(name)) return false;

  game.map.exchange_node(pos, name, node.param2);
  use_up_one(game, clicker, pile);
  return true;
}

}  // namespace terravox
