/*
 * Adds the sunflower from seed to snack. The farming mod registers the plant with its stages, and
 * this code then amends those stages with taller outlines and a richer ripe yield. The harvest
 * item's name is turned into an alias of the head, a block that is defined here but cannot be
 * placed. From there the recipes lead on: a head is taken apart into seeds, and seeds are fried
 * into food. The order inside `define_sunflower` matters, because the amendments need the
 * registered plant.
 */
#include <fmt/format.h>

#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming_plants/farming_plants.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char seed[] = "farming_plants:seed_sunflower";
constexpr char head[] = "farming_plants:head_sunflower";
// Sets the number of registered stages, the size of the outline table and the stage that gets the
// ripe yield. A higher count needs new rows in the table, or the added stages get empty boxes.
constexpr int sunflower_steps = 6;
constexpr int seeds_per_head = 4;
// Together with the seeds per head, one head comes to 4 × 6 = 24 fried seeds.
constexpr int fried_seeds_per_seed = 6;
constexpr double frying_seconds = 8;
constexpr int fried_seed_nourishment = 1;

/// A sunflower is drawn twice as tall as a node; its outline grows with it.
const Box stage_outlines[sunflower_steps] = {
    {-0.35, -0.5, -0.35, 0.35, 0.05, 0.35}, {-0.35, -0.5, -0.35, 0.35, 0.65, 0.35}, {-0.4, -0.5, -0.4, 0.4, 1.25, 0.4},
    {-0.4, -0.5, -0.4, 0.4, 1.45, 0.4},     {-0.4, -0.5, -0.4, 0.4, 1.5, 0.4},      {-0.4, -0.5, -0.4, 0.4, 1.5, 0.4},
};

// No item limit is set, unlike for the wild plants, so the choices do not shut each other out. A
// ripe plant gives one seed and one head for certain, and a rarity of 3 decides separately on a
// second one of each.
YieldTable ripe_sunflower_yield() {
  return {.yield_choices = {{.yield_items = {seed}},
                            {.yield_items = {seed}, .yield_rarity = 3},
                            {.yield_items = {head}},
                            {.yield_items = {head}, .yield_rarity = 3}}};
}

void define_stages(Game& game) {
  // Stage names count from 1 and the table from 0: stage 6 reads `stage_outlines[5]`, whose top at
  // 1.5 lies two nodes above the floor at -0.5, in line with the render scale of 2.
  for (int stage = 1; stage <= sunflower_steps; ++stage) {
    game.items.amend_node(fmt::format("farming_plants:sunflower_{}", stage), [stage](NodeTypeDef& definition) {
      definition.render_scale = 2;
      definition.select_boxes = NodeBoxes::fixed({stage_outlines[stage - 1]});
      // Only the ripe stage gets a new yield; the earlier ones keep what the registration gave
      // them.
      if (stage == sunflower_steps) definition.dig_yield = ripe_sunflower_yield();
    });
  }
}

/// A head only lets the pointed node answer; it is never placed itself.
PileResult keep_head(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  // Clicking a node that has an answer of its own still works with a head in hand. Otherwise the
  // pile comes back unchanged, so no head is used up.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;
  return pile;
}

void define_head(Game& game, const Translator& S) {
  // The ending may carry texture modifiers after the file name, which lets one side picture serve
  // four faces, flipped or turned.
  const auto face = [](std::string_view ending) { return fmt::format("farming_plants_sunflower_head{}", ending); };
  game.items.define_node(
      head, {
                .item = {.item_title = S("Sunflower Head"), .placement_prediction = "", .handle_place = keep_head},
                .render_style = RenderStyle::box_shape,
                .face_textures = {face("_side.png"), face("_side.png^[transformFY"), face("_side.png^[transformFYR90"),
                                  face("_side.png^[transformR90"), face("_bottom.png"), face("_front.png")},
                .shape_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.1, 0.5, 0.5, 0.1}}),
            });
}

}  // namespace

void define_sunflower(Game& game, Farming& farming) {
  const Translator& S = farming.S;
  // Must come first: it creates the numbered stage nodes that `define_stages` amends.
  farming.register_plant("farming_plants:sunflower", {.item_title = S("Sunflower Seed"),
                                                      .harvest_description = S("Sunflower"),
                                                      .icon_texture = "farming_plants_sunflower_seed.png",
                                                      .steps = sunflower_steps,
                                                      .minlight = 12,
                                                      .fertility = {"grassland"},
                                                      .group_ratings = GroupRatings{{"flammable", 4}, {"food", 1}}});
  // The stages drop the harvest item, and that is the head.
  game.items.force_alias("farming_plants:sunflower", head);
  define_stages(game);
  define_head(game, S);

  // Builds "farming_plants:seed_sunflower 4", an item name followed by its count. These seeds can
  // be sown again, so a ripe plant with one head and one seed is worth five seeds.
  game.crafts.define_recipe(AnyOrderRecipe{fmt::format("{} {}", seed, seeds_per_head), {head}});
  game.items.define_craft_item("farming_plants:seed_sunflower_fried",
                               {.item_title = S("Fried Sunflower Seeds"),
                                .icon_texture = "farming_plants_sunflower_seed_fried.png",
                                .group_ratings = {{"food", 1}},
                                .handle_use = make_eat_handler(fried_seed_nourishment)});
  // One seed goes in and six fried ones come out after eight seconds.
  game.crafts.define_recipe(SmeltingRecipe{fmt::format("farming_plants:seed_sunflower_fried {}", fried_seeds_per_seed),
                                           seed, frying_seconds});
}

}  // namespace terravox
