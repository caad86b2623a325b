/*
 * Defines cheese and its block as well as the recipes between them: a bucket of milk cooks into
 * one cheese, nine cheeses make a block, and a block gives nine back. The earlier names are
 * aliased last.
 */
#include "mods/creatures/mobs_animals/dairy.hpp"

#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char cheese[] = "mobs_animals:cheese";
constexpr char cheese_block[] = "mobs_animals:cheeseblock";
constexpr double cheese_cooking_seconds = 5;

}  // namespace

void define_dairy(Game& game, const Translator& S) {
  ItemRegistry& items = game.items;
  items.define_craft_item(cheese, {.item_title = S("Cheese"),
                                   .icon_texture = "mobs_cheese.png",
                                   .held_texture = "mobs_cheese_wield.png",
                                   .group_ratings = {{"food_cheese", 1}, {"flammable", 2}, {"food", 1}},
                                   .handle_use = make_eat_handler(4)});
  items.define_node(cheese_block, {
                                      .item = {.item_title = S("Cheese Block"), .group_ratings = {{"crumbly", 3}}},
                                      .face_textures = {"mobs_cheeseblock.png"},
                                      .is_ground_material = false,
                                      .node_sound_set = node_sound_dirt_defaults(),
                                  });
  // The pair at the end swaps the milk bucket for an empty one, so cooking uses up the milk but
  // not the bucket.
  game.crafts.define_recipe(SmeltingRecipe{
      cheese, "bucket:bucket_milk", cheese_cooking_seconds, {{"bucket:bucket_milk", "bucket:bucket_empty"}}});
  const RecipeRow row{cheese, cheese, cheese};
  game.crafts.define_recipe(ShapedRecipe{cheese_block, {row, row, row}});
  // The 9 must match the three rows of three above, or packing and unpacking would create or
  // destroy cheese. The text also repeats the cheese's name, so a change of name has to reach it.
  game.crafts.define_recipe(ShapedRecipe{"mobs_animals:cheese 9", {{cheese_block}}});

  items.define_alias("mobs:cheese", cheese);
  items.define_alias("mobs:cheeseblock", cheese_block);
}

}  // namespace terravox
