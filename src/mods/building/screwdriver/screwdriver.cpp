/*
 * Defines one tool whose two keys share a single handler maker: the place key turns by axis, the
 * use key by face. Each press goes through turn_pointed_node, which changes the pile by reference,
 * so wear reaches the player through the pile that the handler then returns.
 */
#include "mods/building/screwdriver/screwdriver.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/screwdriver/node_turning.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char screwdriver[] = "screwdriver:screwdriver";
constexpr int screwdriver_uses = 200;
/// The numbered screwdrivers of older worlds.
constexpr const char* old_screwdrivers[] = {"screwdriver:screwdriver1", "screwdriver:screwdriver2",
                                            "screwdriver:screwdriver3", "screwdriver:screwdriver4"};

/// The pile comes back with its wear whatever the node answered, and the place key never opens the node.
ItemHandler turning_action(RotateMode mode) {
  // The mode is captured by value, because the handler is stored and called long after
  // turning_action has returned. The result of turn_pointed_node is dropped, so a press without a
  // turn also hands the pile back.
  return [mode](Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim) -> PileResult {
    turn_pointed_node(game, pile, user, aim, mode, screwdriver_uses);
    return pile;
  };
}

}  // namespace

void define_screwdriver(Game& game) {
  const Translator& translate = game.tongulib.translator_for("screwdriver");
  game.items.define_tool(screwdriver,
                         {
                             .item_title = translate("Screwdriver") + "\n" +
                                           translate("(left-click rotates face, right-click rotates axis)"),
                             .icon_texture = "screwdriver.png",
                             .group_ratings = {{"tool", 1}},
                             .handle_place = turning_action(RotateMode::axis),
                             .handle_use = turning_action(RotateMode::face),
                         });
  game.crafts.define_recipe(ShapedRecipe{screwdriver, {{"default:steel_ingot"}, {"group:stick"}}});
  // Each old name must lead to the same tool, or piles saved under it would name an item that is
  // not defined here.
  for (const char* old_name : old_screwdrivers) game.items.define_alias(old_name, screwdriver);
}

}  // namespace terravox
