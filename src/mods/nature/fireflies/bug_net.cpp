#include "mods/nature/fireflies/bug_net.hpp"

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {
namespace {

/// The net breaks on its 256th swing at a node.
constexpr int wear_per_swing = 256;

/// Every swing at an unprotected node wears the net, whether or not it caught anything. What finds no room in the
/// inventory drops where the creature was.
PileResult swing_net(Game& game, ItemPile& pile, PlayerHandle player, const AimTarget& aim) {
  const std::string& name = player.player_login_name();
  if (!aim.is_node() || game.operations.position_protected(aim.aim_node_pos, name)) return std::nullopt;

  const Node node = game.map.read_node(aim.aim_node_pos);
  if (node.rating("catchable") == 1) {
    const std::string& caught = node.name();
    game.map.write_node(aim.aim_node_pos, "air");
    give_or_drop(game, player, game.items.make_item_pile(caught), aim.aim_node_pos.center());
  }

  if (game.operations.creative_for(name)) return std::nullopt;
  pile.pile_add_wear(wear_per_swing);
  return pile;
}

}  // namespace

void define_bug_net(Game& game, const Translator& translate) {
  game.items.define_tool("fireflies:bug_net", {
                                                  .item_title = translate("Bug Net"),
                                                  .icon_texture = "fireflies_bugnet.png",
                                                  .handle_use = swing_net,
                                              });
  constexpr char string[] = "farming:string";
  game.crafts.define_recipe(
      ShapedRecipe{"fireflies:bug_net", {{string, string}, {string, string}, {"group:stick", ""}}});
}

}  // namespace terravox
