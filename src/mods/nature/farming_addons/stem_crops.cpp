/*
 * Defines the watermelon and the pumpkin, whose ripe stems set a fruit on a neighbouring cell. The
 * watermelon hands nearly everything to define_sliced_stem_crop and adds a golden slice. The
 * pumpkin has no slices, so it goes through the steps itself: register the plant, attach the
 * fruit, then add recipes and wild growth. Registration has to precede the fruit, because
 * attaching it amends the stem's last stage.
 */
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming_addons/farming_addons.hpp"
#include "mods/nature/farming_addons/stem_fruits.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr int golden_slice_nourishment = 10;
constexpr double pumpkin_burn_seconds = 20;

void define_watermelon(Game& game, Farming& farming) {
  const Translator& S = farming.S;
  // The mod name becomes the prefix of the items made, such as "farming_addons:melon", the slice
  // that the golden recipe below needs.
  define_sliced_stem_crop(game, farming,
                          {.mod = "farming_addons",
                           .seed_title = S("Watermelon Seed"),
                           .harvest_title = S("Watermelon"),
                           .slice_title = S("Watermelon Slice"),
                           .fruit_title = S("Watermelon")});

  game.items.define_craft_item("farming_addons:melon_golden",
                               {.item_title = S("Golden Watermelon Slice"),
                                .icon_texture = "farming_addons_melon_golden.png",
                                .group_ratings = {{"food", 1}},
                                .handle_use = make_eat_handler(golden_slice_nourishment)});
  const char gold[] = "default:gold_ingot";
  // Eight ingots around one slice give a food worth 10, against 2 for the plain slice.
  game.crafts.define_recipe(ShapedRecipe{
      "farming_addons:melon_golden", {{gold, gold, gold}, {gold, "farming_addons:melon", gold}, {gold, gold, gold}}});
}

/// The pumpkin's harvest is its seed: the stages drop the harvest item, which becomes an alias of the seed.
void define_pumpkin(Game& game, Farming& farming) {
  const Translator& S = farming.S;
  farming.register_plant("farming_addons:pumpkin", {.item_title = S("Pumpkin Seed"),
                                                    .harvest_description = S("Pumpkin"),
                                                    .icon_texture = "farming_addons_pumpkin_seed.png",
                                                    .steps = stem_crop_steps,
                                                    .minlight = stem_crop_minlight,
                                                    .fertility = {"grassland", "desert"},
                                                    .group_ratings = GroupRatings{{"flammable", 4}, {"food", 1}}});

  const char seed[] = "farming_addons:seed_pumpkin";
  // The 8 in the stem's name is written out, while the plant's length comes from stem_crop_steps;
  // the two must agree for the fruit to hang on the last stage. Digging that stage gives one seed
  // for sure and up to two more.
  define_stem_fruit(game, {.stem = "farming_addons:pumpkin_8",
                           .fruit = "farming_addons:pumpkin_fruit",
                           .title = S("Pumpkin"),
                           .texture_prefix = "farming_addons_pumpkin",
                           .stem_yield = YieldTable{.yield_choices = {{.yield_items = {seed}},
                                                                      {.yield_items = {seed}, .yield_rarity = 2},
                                                                      {.yield_items = {seed}, .yield_rarity = 3}}}});
  // Registering the plant has already made an item of this name, so the alias has to be forced
  // over it.
  game.items.force_alias("farming_addons:pumpkin", seed);

  // This is how a fruit leads to new plants: one pumpkin gives three seeds.
  game.crafts.define_recipe(ShapedRecipe{"farming_addons:seed_pumpkin 3", {{"farming_addons:pumpkin_fruit"}}});
  game.crafts.define_recipe(BurnableRecipe{"farming_addons:pumpkin_fruit", pumpkin_burn_seconds});
  // No biome is named, so wild pumpkins are not limited to one, unlike the melons.
  define_wild_fruit(game, "farming_addons:pumpkin_fruit", std::nullopt);
}

}  // namespace

void define_stem_crops(Game& game, Farming& farming) {
  define_watermelon(game, farming);
  define_pumpkin(game, farming);
}

}  // namespace terravox
