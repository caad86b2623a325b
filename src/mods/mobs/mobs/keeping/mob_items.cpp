/*
 * Registers the shared items of the mobs together with their recipes, then aliases that lead old
 * names to present items. Items refer to each other by name only, so a name changed in one place
 * must be changed in its recipes and aliases too. `mark_lures_nohit` is a separate, later pass
 * over the whole registry, and it picks items by their group ratings, not by name.
 */
#include "mods/mobs/mobs/keeping/mob_items.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

// One row yields two items and the smelting recipe between them. The names lack the "mobs:"
// prefix, which `define_foods` adds. The raw icon is built from `raw_name`, but the cooked one has
// its own field because it follows no such pattern: "pork" uses "mobs_pork_cooked.png".
struct Meat {
  std::string_view raw_name;
  std::string_view raw_title;
  std::string_view cooked_name;
  std::string_view cooked_title;
  std::string_view cooked_icon;
  int cooked_health;
};

constexpr Meat meats[] = {
    {"meat_raw", "Raw Meat", "meat", "Cooked Meat", "mobs_meat.png", 8},
    {"pork_raw", "Raw Pork", "pork", "Cooked Pork", "mobs_pork_cooked.png", 8},
    {"rabbit_raw", "Raw Rabbit", "rabbit_cooked", "Cooked Rabbit", "mobs_rabbit_cooked.png", 5},
};

constexpr int raw_meat_health = 3;
constexpr int rotten_flesh_health = 4;
// Passed to the eating handler of the raw meats and the rotten flesh; the cooked meats are made
// without it.
constexpr int food_poisoning = -4;
constexpr double meat_cook_seconds = 5;

// "food_meat_raw" is the group that `define_foods` gives to raw meats, so they count as lures too.
// Rotten flesh is in none of these groups.
constexpr std::string_view lure_groups[] = {"flora", "seed", "farming", "food_meat_raw", "food_fish_raw"};

void define_foods(Game& game, const Translator& translate) {
  // The row "rabbit_raw" makes "mobs:rabbit_raw" with the icon "mobs_rabbit_raw.png", and
  // "mobs:rabbit_cooked" with a cooked health of 5. All raw meats share the same health and
  // cooking time.
  for (const Meat& meat : meats) {
    const std::string raw = fmt::format("mobs:{}", meat.raw_name);
    const std::string cooked = fmt::format("mobs:{}", meat.cooked_name);
    game.items.define_craft_item(raw, {.item_title = translate(meat.raw_title),
                                       .icon_texture = fmt::format("mobs_{}.png", meat.raw_name),
                                       .group_ratings = {{"food_meat_raw", 1}, {"flammable", 2}, {"food", 1}},
                                       .handle_use = make_eat_handler(raw_meat_health, {}, food_poisoning)});
    game.items.define_craft_item(cooked, {.item_title = translate(meat.cooked_title),
                                          .icon_texture = std::string(meat.cooked_icon),
                                          .group_ratings = {{"food_meat", 1}, {"flammable", 2}, {"food", 1}},
                                          .handle_use = make_eat_handler(meat.cooked_health)});
    game.crafts.define_recipe(SmeltingRecipe{cooked, raw, meat_cook_seconds});
  }

  game.items.define_craft_item("mobs:rotten_flesh",
                               {.item_title = translate("Rotten Flesh"),
                                .icon_texture = "mobs_rotten_flesh.png",
                                .group_ratings = {{"flammable", 2}, {"food", 1}},
                                .handle_use = make_eat_handler(rotten_flesh_health, {}, food_poisoning)});
}

void define_hides(Game& game, const Translator& translate) {
  const std::string hide = "mobs:rabbit_hide";
  game.items.define_craft_item(hide, {.item_title = translate("Rabbit Hide"),
                                      .icon_texture = "mobs_rabbit_hide.png",
                                      .group_ratings = {{"flammable", 2}}});
  game.crafts.define_recipe(BurnableRecipe{hide, 2});

  game.items.define_craft_item(
      "mobs:leather",
      {.item_title = translate("Leather"), .icon_texture = "mobs_leather.png", .group_ratings = {{"flammable", 2}}});
  // Four hides make one leather. As fuel the hides are rated 2 each, 8 together, and the leather
  // 4, so crafting halves what they are worth in a fire.
  game.crafts.define_recipe(AnyOrderRecipe{"mobs:leather", {hide, hide, hide, hide}});
  game.crafts.define_recipe(BurnableRecipe{"mobs:leather", 4});
}

void define_keepers_tools(Game& game, const Translator& translate) {
  // Both tools get "nohit" right here, as they belong to no lure group and `mark_lures_nohit`
  // would pass them by.
  const GroupRatings groups{{"flammable", 2}, {"nohit", 1}};
  // `feed_tame` and the rename handler compare the wielded item with this very name, so the two
  // must stay the same.
  game.items.define_craft_item(
      "mobs:nametag",
      {.item_title = translate("Name Tag"), .icon_texture = "mobs_nametag.png", .group_ratings = groups});
  game.crafts.define_recipe(AnyOrderRecipe{"mobs:nametag", {"default:paper", "dye:black", "farming:string"}});
  game.crafts.define_recipe(BurnableRecipe{"mobs:nametag", 3});

  game.items.define_tool(
      "mobs:shears",
      {.item_title = translate("Steel Shears"), .icon_texture = "mobs_shears.png", .group_ratings = groups});
  game.crafts.define_recipe(
      ShapedRecipe{"mobs:shears", {{"", "default:steel_ingot", ""}, {"", "default:stick", "default:steel_ingot"}}});
}

void define_cobweb(Game& game, const Translator& translate) {
  game.items.define_node("mobs:cobweb",
                         {.item = {.item_title = translate("Cobweb"),
                                   .icon_texture = "mobs_cobweb.png",
                                   .group_ratings = {{"snappy", 1}, {"disable_jump", 1}, {"speed", -30}}},
                          .render_style = RenderStyle::plant_shape,
                          .render_scale = 1.2,
                          .face_textures = {"mobs_cobweb.png"},
                          .light_param_mode = LightParamMode::stores_light,
                          .passes_sunlight = true,
                          .is_solid = false,
                          .node_sound_set = node_sound_leaves_defaults()});

  // One row used three times: nine strings make one cobweb.
  const RecipeRow strings{"farming:string", "farming:string", "farming:string"};
  game.crafts.define_recipe(ShapedRecipe{"mobs:cobweb", {strings, strings, strings}});
}

// The first alias leads to an item that `define_foods` registers. The other three names have no
// item of their own in these definitions and turn into a diamond or a gold block.
void define_old_names(ItemRegistry& items) {
  items.define_alias("mobs_monster:rotten_flesh", "mobs:rotten_flesh");
  items.define_alias("mobs:magic_lasso", "default:diamond");
  items.define_alias("mobs:lasso", "default:diamond");
  items.define_alias("mobs:protector", "default:goldblock");
}

}  // namespace

void define_mob_items(Game& game, const Translator& translate) {
  define_foods(game, translate);
  define_hides(game, translate);
  define_keepers_tools(game, translate);
  define_cobweb(game, translate);
  define_old_names(game.items);
}

// A rating of exactly 1 in a single group is enough; an item rated 2 in "flora" and in no other
// lure group is left alone. Raw pork, with "food_meat_raw" at 1, is marked, while cooked pork, in
// "food_meat", is not. Items registered after this call are missed, which is why
// `define_mob_items` does not do it. The new rating is merged in, so the item's other groups stay.
void mark_lures_nohit(ItemRegistry& items) {
  for (const ItemTypeDef* item : items.item_registry()) {
    const auto is_rated_one = [item](std::string_view group) { return item->group_ratings.rating(group) == 1; };
    if (std::ranges::any_of(lure_groups, is_rated_one)) items.merge_item_groups(item->registered_name, {{"nohit", 1}});
  }
}

}  // namespace terravox
