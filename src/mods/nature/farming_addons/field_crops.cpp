/*
 * Turns a table of crops and a table of foods into plants, items and recipes. Each crop is first
 * registered with the farming mod, and the harvest item and stage nodes that come out of this are
 * then amended: harvests become edible and plantable, tall corn is drawn larger and ripe potatoes
 * get their own yield. The amending steps look nodes up by name, so they have to run after the
 * crops are registered. Foods and their recipes follow and refer to the harvests by name.
 */
#include <fmt/format.h>

#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming/plant_growth.hpp"
#include "mods/nature/farming_addons/farming_addons.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr double baking_seconds = 10;
constexpr int poisonous_potato_poison = -4;

/// A crop of the ordinary kind whose harvest is eaten, or planted like its seed.
struct FieldCrop {
  // The bare name from which the others are built: "carrot" gives the item "farming_addons:carrot"
  // and the icon "farming_addons_carrot_seed.png".
  const char* plant;
  // Titles are stored untranslated and go through the translator when the crop is registered.
  const char* seed_title;
  const char* harvest_title;
  // The number of growth stages, which is also the number at the end of the ripe node's name: 4
  // for potatoes gives "potato_4". Code further down spells out such names and must follow a
  // change here.
  int steps;
  Param2Mode param2_mode;
  int nourishment;
  bool shown_in_hand;
};

constexpr FieldCrop field_crops[] = {
    {"carrot", "Carrot Seed", "Carrot", 4, Param2Mode::mesh_variant, 3, true},
    {"corn", "Corn Seed", "Corn", 8, Param2Mode::no_param2, 2, true},
    {"potato", "Potato Seed", "Potato", 4, Param2Mode::mesh_variant, 2, false},
};

/// A food made of the crops.
struct Food {
  const char* name;
  const char* title;
  const char* texture;
  int nourishment;
  // Handed to the eat handler with the nourishment. The stew alone sets it, to the empty bowl that
  // went into its recipe.
  const char* replacement = "";
  int poison = 0;
  /// Rated in `wieldview`, so that the hand shows it turned.
  bool shown_in_hand = false;
  /// Its icon is also its texture in the hand.
  bool held_as_icon = false;
};

const Food foods[] = {
    {.name = "farming_addons:carrot_golden",
     .title = "Golden Carrot",
     .texture = "farming_addons_carrot_golden.png",
     .nourishment = 10,
     .shown_in_hand = true,
     .held_as_icon = true},
    {.name = "farming_addons:corn_baked",
     .title = "Baked Corn",
     .texture = "farming_addons_corn_baked.png",
     .nourishment = 8,
     .shown_in_hand = true},
    {.name = "farming_addons:potato_baked",
     .title = "Baked Potato",
     .texture = "farming_addons_potato_baked.png",
     .nourishment = 6},
    {.name = "farming_addons:potato_poisonous",
     .title = "Poisonous Potato",
     .texture = "farming_addons_potato_poisonous.png",
     .nourishment = 2,
     .poison = poisonous_potato_poison},
    {.name = "farming_addons:bowl_hog_stew",
     .title = "Stewed Pork Bowl",
     .texture = "farming_addons_hog_stew.png",
     .nourishment = 8,
     .replacement = "farming_addons:bowl"},
};

/// Corn grows taller than a node from its fourth stage on.
constexpr int first_tall_corn_stage = 4;
// A cell ends at 0.5, so the top at 0.6 lets the selection reach slightly into the cell above.
const NodeBoxes tall_corn_box = NodeBoxes::fixed({{-0.25, -0.5, -0.25, 0.25, 0.6, 0.25}});

GroupRatings harvest_groups(const FieldCrop& crop) {
  GroupRatings groups{{"flammable", 4}, {"food", 1}};
  if (crop.shown_in_hand) groups.set("wieldview", 2);
  return groups;
}

// Relies on the registration succeeding, since its result is dereferenced at once. The names it
// returns are used to reach the harvest item, so they need not be put together again here.
void define_field_crop(Game& game, Farming& farming, const FieldCrop& crop) {
  const std::string name = fmt::format("farming_addons:{}", crop.plant);
  const PlantNames names =
      *farming.register_plant(name, {.item_title = farming.S(crop.seed_title),
                                     .harvest_description = farming.S(crop.harvest_title),
                                     .icon_texture = fmt::format("farming_addons_{}_seed.png", crop.plant),
                                     .steps = crop.steps,
                                     .minlight = 12,
                                     .fertility = {"grassland"},
                                     .placed_param2 = 3,
                                     .param2_mode = crop.param2_mode,
                                     .group_ratings = harvest_groups(crop)});
  game.items.amend_item(names.harvest, [&](ItemTypeDef& harvest) {
    harvest.handle_use = make_eat_handler(crop.nourishment);
    // The pile in the player's hand holds the harvest, so the seed to plant is passed separately.
    // The handler keeps its own seed name because the local names are gone by the time somebody
    // places the item.
    harvest.handle_place = [seed = names.seed](Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
      return plant_or_pass(game, pile, placer, aim, seed);
    };
  });
}

void define_tall_corn(Game& game) {
  // Covers stages 4 to 8 and leaves 1 to 3 at normal size. The upper bound repeats corn's step
  // count from the crop table, and the two have to agree.
  for (int stage = first_tall_corn_stage; stage <= 8; ++stage) {
    game.items.amend_node(fmt::format("farming_addons:corn_{}", stage), [](NodeTypeDef& definition) {
      definition.render_scale = 2;
      definition.select_boxes = tall_corn_box;
    });
  }
}

/// A ripe potato may be a poisonous one.
void define_ripe_potato_yield(Game& game) {
  const auto choice = [](const char* item, std::optional<double> rarity = {}) {
    return YieldChoice{.yield_items = {item}, .yield_rarity = rarity};
  };
  // Potatoes have four steps, so this is the ripe stage. The assignment replaces the whole yield
  // the node had before: one potato and one seed are certain, and chance can add two more
  // potatoes, a poisonous one and a second seed.
  game.items.amend_node("farming_addons:potato_4", [&](NodeTypeDef& definition) {
    definition.dig_yield =
        YieldTable{.yield_choices = {choice("farming_addons:potato"), choice("farming_addons:potato", 2),
                                     choice("farming_addons:potato", 2), choice("farming_addons:potato_poisonous", 5),
                                     choice("farming_addons:seed_potato"), choice("farming_addons:seed_potato", 2)}};
  });
}

void define_foods(Game& game, const Translator& S) {
  for (const Food& food : foods) {
    // Built afresh for each food, because it is moved into the definition below.
    GroupRatings groups{{"food", 1}};
    if (food.shown_in_hand) groups.set("wieldview", 2);
    game.items.define_craft_item(food.name,
                                 {.item_title = S(food.title),
                                  .icon_texture = food.texture,
                                  .held_texture = food.held_as_icon ? food.texture : "",
                                  .group_ratings = std::move(groups),
                                  .handle_use = make_eat_handler(food.nourishment, food.replacement, food.poison)});
  }
  // The bowl stands outside the table because it gets no eat handler, which every entry of the
  // table does.
  game.items.define_craft_item(
      "farming_addons:bowl",
      {.item_title = S("Empty Bowl"), .icon_texture = "farming_addons_bowl.png", .group_ratings = {{"food", 1}}});
}

void define_food_recipes(Game& game) {
  const char gold[] = "default:gold_ingot";
  // Eight ingots surround one carrot, raising its nourishment from 3 to 10.
  game.crafts.define_recipe(ShapedRecipe{
      "farming_addons:carrot_golden", {{gold, gold, gold}, {gold, "farming_addons:carrot", gold}, {gold, gold, gold}}});
  game.crafts.define_recipe(SmeltingRecipe{"farming_addons:corn_baked", "farming_addons:corn", baking_seconds});
  game.crafts.define_recipe(SmeltingRecipe{"farming_addons:potato_baked", "farming_addons:potato", baking_seconds});
  // Three pieces of wood in a V shape make three bowls, one bowl for each piece.
  game.crafts.define_recipe(
      ShapedRecipe{"farming_addons:bowl 3", {{"group:wood", "", "group:wood"}, {"", "group:wood", ""}}});
  // Takes the baked potato, not the raw one, so a potato has to spend its 10 seconds cooking
  // first.
  game.crafts.define_recipe(
      ShapedRecipe{"farming_addons:bowl_hog_stew",
                   {{"", "mobs:pork_raw", ""},
                    {"farming_addons:carrot", "farming_addons:potato_baked", "flowers:mushroom_brown"},
                    {"", "farming_addons:bowl", ""}}});
}

}  // namespace

// The loop comes first because the corn and potato steps amend nodes that it registers.
void define_field_crops(Game& game, Farming& farming) {
  for (const FieldCrop& crop : field_crops) define_field_crop(game, farming, crop);
  define_tall_corn(game);
  define_ripe_potato_yield(game);
  define_foods(game, farming.S);
  define_food_recipes(game);
}

}  // namespace terravox
