/*
 * Sets up wheat from seed to food: the growing plant, flour, bread, string, the recipes that link
 * them, two alias names and three burn times. The single method runs straight through and hands
 * its definitions to the item registry, the crafts or the farming object's own plant registration.
 * Items refer to each other by name text, so a renamed item must be changed in the recipes, the
 * aliases and the fuel table as well.
 */
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/farming/farming.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr int bread_nourishment = 5;
constexpr double bread_baking_seconds = 15;

struct Fuel {
  const char* item;
  double seconds;
};

// Straw burns as long as the wheat in it: nine wheat give 9 seconds, and so do the three straw
// made of them.
constexpr Fuel wheat_fuels[] = {{"farming:straw", 3}, {"farming:wheat", 1}, {"farming:string", 1}};

}  // namespace

void Farming::define_wheat() {
  register_plant("farming:wheat",
                 {.item_title = S("Wheat Seed"),
                  .harvest_description = S("Wheat"),
                  .icon_texture = "farming_wheat_seed.png",
                  .steps = 8,
                  .minlight = 12,
                  .fertility = {"grassland"},
                  .placed_param2 = 3,
                  .param2_mode = Param2Mode::mesh_variant,
                  .group_ratings = GroupRatings{{"food_wheat", 1}, {"flammable", 4}, {"wieldview", 2}}});

  game_.items.define_craft_item("farming:flour",
                                {.item_title = S("Flour"),
                                 .icon_texture = "farming_flour.png",
                                 .group_ratings = {{"food_flour", 1}, {"flammable", 1}, {"farming", 1}}});
  game_.items.define_craft_item("farming:bread", {.item_title = S("Bread"),
                                                  .icon_texture = "farming_bread.png",
                                                  .group_ratings = {{"food_bread", 1}, {"flammable", 2}, {"food", 1}},
                                                  .handle_use = make_eat_handler(bread_nourishment)});
  // A bread costs three wheat, placed in any order to make one flour, which is then baked for 15
  // seconds.
  game_.crafts.define_recipe(AnyOrderRecipe{"farming:flour", {"farming:wheat", "farming:wheat", "farming:wheat"}});
  game_.crafts.define_recipe(SmeltingRecipe{"farming:bread", "farming:flour", bread_baking_seconds});

  game_.items.define_craft_item(
      "farming:string",
      {.item_title = S("String"), .icon_texture = "farming_string.png", .group_ratings = {{"materials", 1}}});
  game_.crafts.define_recipe(ShapedRecipe{"farming:string", {{"default:paper", "default:paper"}}});

  const RecipeRow wheat_row{"farming:wheat", "farming:wheat", "farming:wheat"};
  // Packing loses nothing: nine wheat make three straw, and the next recipe turns each straw back
  // into three wheat.
  game_.crafts.define_recipe(ShapedRecipe{"farming:straw 3", {wheat_row, wheat_row, wheat_row}});
  game_.crafts.define_recipe(ShapedRecipe{"farming:wheat 3", {{"farming:straw"}}});

  game_.items.define_alias("default:string", "farming:string");
  game_.items.define_alias("default:haybale", "farming:straw");
  for (const Fuel& fuel : wheat_fuels) game_.crafts.define_recipe(BurnableRecipe{fuel.item, fuel.seconds});
}

}  // namespace terravox
