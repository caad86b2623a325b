/*
 * Lets the last stage of a plant bear a fruit beside itself, again and again. define_stem_fruit
 * defines the fruit and points the stem's growth data and timer at grow_block, which writes the
 * fruit on a free side and stores the stem's position in the fruit's metadata. While that fruit
 * stands, the stem sets no new timer; digging the fruit reads the position back and arms the stem
 * again. The remaining functions build a complete sliced crop on top of this and scatter fruits
 * over newly generated land.
 */
#include "mods/nature/farming_addons/stem_fruits.hpp"

#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "builtin/game/generation_registry.hpp"
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming/plant_fields.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "support/geometry/position_text.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

// The retry times apply when a stem lacks room or light, the longer restart times after its fruit
// was dug.
constexpr int retry_lowest_seconds = 256;
constexpr int retry_highest_seconds = 768;
constexpr int restart_lowest_seconds = 512;
constexpr int restart_highest_seconds = 1024;
constexpr int min_fruit_light = 12;
constexpr int slice_nourishment = 2;
// Written by grow_block and read both when looking for a stem's fruit and when waking the stem;
// all three must use the same key.
constexpr std::string_view parent_key = "parent";

/// The order in which a stem looks around itself.
constexpr NodePos stem_sides[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};

void arm_stem_retry(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(retry_lowest_seconds, retry_highest_seconds));
}

/// A fruit of the same kind that someone placed beside the stem is not its own.
bool has_own_fruit(Game& game, NodePos stem, std::string_view fruit) {
  // Positions are compared as text, so the writer and this test must format them alike. If a fruit
  // stands between two stems, just the one whose position it carries counts it as its own; the
  // other goes on to grow another.
  const std::string parent = format_position(stem);
  for (const NodePos side : stem_sides) {
    const NodePos pos = stem + side;
    if (game.map.read_node(pos).is(fruit) && game.map.node_metadata_at(pos).meta_read_text(parent_key) == parent) {
      return true;
    }
  }
  return false;
}

std::vector<NodePos> free_sides(Game& game, NodePos stem) {
  std::vector<NodePos> free;
  for (const NodePos side : stem_sides) {
    // Nothing but air counts as free, so even a tuft of grass beside the stem blocks that side.
    if (game.map.read_node(stem + side).is_air()) free.push_back(stem + side);
  }
  return free;
}

/// A fruit that a stem grew wakes that stem when it is dug, so that it grows the next one.
void restart_stem(Game& game, std::string_view stem, const ExportedMetadata& metadata) {
  // The fruit is already gone when this runs, so its metadata comes in as an exported copy instead
  // of being read from the map. Without a readable parent position no stem is woken.
  const auto position = parse_position(metadata.exported_fields.meta_read_text(parent_key));
  if (!position) return;

  const NodePos pos = nearest_node(*position);
  // The stem may have been dug or replaced since the fruit grew; without this test the timer would
  // be armed on whatever stands there now.
  if (!game.map.read_node(pos).is(stem)) return;
  game.map.node_timer_at(pos).timer_arm(
      game.random.random_int_between(restart_lowest_seconds, restart_highest_seconds));
}

NodeTypeDef fruit_node(const StemFruit& stem_fruit) {
  // The dig handler runs long after the argument is gone, so it carries its own copy of the stem's
  // name.
  const std::string stem(stem_fruit.stem);
  NodeTypeDef fruit{
      .item = {.item_title = stem_fruit.title,
               .group_ratings = {{"snappy", 3},
                                 {"flammable", 4},
                                 {"fall_damage_add_percent", -30},
                                 {"food", 1},
                                 {"not_cuttable", 1},
                                 {"falling_node", 1}}},
      .face_textures = {fmt::format("{}_top.png", stem_fruit.texture_prefix),
                        fmt::format("{}_top.png", stem_fruit.texture_prefix),
                        fmt::format("{}_side.png", stem_fruit.texture_prefix)},
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .dig_yield = stem_fruit.dig_yield,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_after_dig = [stem](Game& game, NodePos, Node, const ExportedMetadata& metadata,
                                 PlayerHandle) { restart_stem(game, stem, metadata); },
  };
  // Without a shape of its own, the fruit keeps the default render style and light mode.
  if (stem_fruit.shape) {
    fruit.render_style = RenderStyle::box_shape;
    fruit.light_param_mode = LightParamMode::stores_light;
    fruit.shape_boxes = stem_fruit.shape;
  }
  return fruit;
}

/// Three slices for sure and up to four more.
YieldTable slices_of(const std::string& slice) {
  return {.yield_choices = {{.yield_items = {slice}},
                            {.yield_items = {slice}},
                            {.yield_items = {slice}},
                            {.yield_items = {slice}, .yield_rarity = 2},
                            {.yield_items = {slice}, .yield_rarity = 2},
                            {.yield_items = {slice}, .yield_rarity = 3},
                            {.yield_items = {slice}, .yield_rarity = 3}}};
}

}  // namespace

// Here next_plant names the fruit, not a later stage: the stem stays as it is and the fruit
// appears beside it. It returns false throughout, so a stem runs again when a retry or a dug fruit
// has armed its timer.
bool grow_block(Game& game, NodePos pos, double /*elapsed*/) {
  const NodeTypeDef* definition = game.map.read_node(pos).definition();
  const PlantGrowth* growth = definition ? plant_growth(definition->item) : nullptr;
  if (!growth || !growth->next_plant) return false;
  const std::string& fruit = *growth->next_plant;
  // Leaves without arming the timer; digging that fruit will do so.
  if (has_own_fruit(game, pos, fruit)) return false;

  const std::vector<NodePos> free = free_sides(game, pos);
  if (free.empty()) {
    arm_stem_retry(game, pos);
    return false;
  }
  // The random choice is needed just when several sides are free; the list cannot be empty here.
  const NodePos side = free.size() == 1 ? free.front() : game.random.pick(free);
  // Light is measured at the stem, not at the cell the fruit will take. A value of exactly 12 is
  // enough.
  const auto light = game.map.node_light_level(pos);
  if (!light || *light < min_fruit_light) {
    arm_stem_retry(game, pos);
    return false;
  }
  game.map.write_node(side, fruit);
  // Comes after the node is written, since the text belongs to the new fruit. Without it the stem
  // would not recognise its fruit and digging would not wake it.
  game.map.node_metadata_at(side).meta_put_text(parent_key, format_position(pos));
  return false;
}

// The stem's node must already be registered, as it is amended here.
void define_stem_fruit(Game& game, const StemFruit& stem_fruit) {
  game.items.define_node(stem_fruit.fruit, fruit_node(stem_fruit));
  game.items.amend_node(stem_fruit.stem, [&](NodeTypeDef& definition) {
    const PlantGrowth* known = plant_growth(definition.item);
    // Starts from a copy of the stem's growth data, so that values such as the minimum light
    // survive and just the successor changes.
    PlantGrowth growth = known ? *known : PlantGrowth{};
    growth.next_plant = std::string(stem_fruit.fruit);
    definition.item.extensions.set(std::move(growth));
    definition.handle_node_timer = grow_block;
    // A stem for which no yield is given keeps the one it was registered with.
    if (stem_fruit.stem_yield) definition.dig_yield = *stem_fruit.stem_yield;
  });
}

// Builds all names from the mod name: "farming_addons" gives the slice "farming_addons:melon", the
// fruit "farming_addons:melon_fruit" and the seed "farming_addons:seed_melon".
void define_sliced_stem_crop(Game& game, Farming& farming, const SlicedStemCrop& crop) {
  const std::string slice = fmt::format("{}:melon", crop.mod);
  farming.register_plant(slice, {.item_title = crop.seed_title,
                                 .harvest_description = crop.harvest_title,
                                 .icon_texture = fmt::format("{}_melon_seed.png", crop.mod),
                                 .steps = stem_crop_steps,
                                 .minlight = stem_crop_minlight,
                                 .fertility = {"grassland"},
                                 .placed_param2 = 3,
                                 .group_ratings = GroupRatings{{"flammable", 4}, {"food", 1}}});
  const std::string fruit = fmt::format("{}:melon_fruit", crop.mod);
  // Registration makes a harvest item with the plant's own name. It serves as the slice, so it
  // gets the slice's title and becomes edible.
  game.items.amend_item(slice, [&](ItemTypeDef& definition) {
    definition.item_title = crop.slice_title;
    definition.handle_use = make_eat_handler(slice_nourishment);
  });
  const std::string texture_prefix = fmt::format("{}_melon_fruit", crop.mod);
  define_stem_fruit(game, {.stem = fmt::format("{}:melon_{}", crop.mod, stem_crop_steps),
                           .fruit = fruit,
                           .title = crop.fruit_title,
                           .texture_prefix = texture_prefix,
                           .shape = crop.fruit_shape,
                           .dig_yield = slices_of(slice)});

  game.crafts.define_recipe(ShapedRecipe{fmt::format("{}:seed_melon", crop.mod), {{slice}}});
  const RecipeRow slices{slice, slice, slice};
  // Nine slices make a fruit, but digging one gives seven at the most, so taking fruits apart and
  // rebuilding them brings no gain.
  game.crafts.define_recipe(ShapedRecipe{fruit, {slices, slices, slices}});
  define_wild_fruit(game, fruit, "rainforest");
}

void define_wild_fruit(Game& game, std::string_view fruit, std::optional<std::string_view> biome) {
  // Very sparse: a cell of 80 by 80 has 6400 columns, and 6400 times 0.0001 is about 0.64 fruits,
  // fewer where the ground is not grass. These fruits are placed without a parent stem.
  DecorationDef decoration{.deco_id = "default:grass",
                           .placed_on_nodes = {"default:dirt_with_grass"},
                           .cell_size = 80,
                           .fill_fraction = 0.0001,
                           .lowest_y = 1,
                           .highest_y = 40,
                           .deco_nodes = {std::string(fruit)}};
  if (biome) decoration.only_biomes = {std::string(*biome)};
  game.generation.define_decoration(decoration);
}

}  // namespace terravox
