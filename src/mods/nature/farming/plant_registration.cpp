#include <cctype>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming/plant_fields.hpp"
#include "mods/nature/farming/plant_growth.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr double seed_top = -5.0 / 16;

const NodeBoxes seed_box = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, seed_top, 0.5}});

std::string capitalised(std::string text) {
  if (!text.empty() && std::islower(static_cast<unsigned char>(text.front()))) {
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  }
  return text;
}

/// A stage drops harvest and seeds each with a rarity that falls from 8 at the first stage to 1 at the last.
YieldTable stage_yield(const PlantNaming& names, int stage, int steps) {
  const double rarity = steps == 1 ? 1 : 8 - (stage - 1) * 7.0 / (steps - 1);
  return {.yield_choices = {
              {.yield_items = {names.harvest()}, .yield_rarity = rarity},
              {.yield_items = {names.harvest()}, .yield_rarity = 2 * rarity},
              {.yield_items = {names.seed()}, .yield_rarity = rarity},
              {.yield_items = {names.seed()}, .yield_rarity = 2 * rarity},
          }};
}

NodeTypeDef seed_node(const PlantDef& plant, const PlantNaming& names) {
  GroupRatings groups{{"seed", 1}, {"snappy", 3}, {"attached_node", 1}, {"flammable", 2}};
  for (const std::string& group : plant.fertility) groups.set(group, 1);
  const std::string seed = names.seed();
  return {
      .item = {.item_title = plant.item_title,
               .icon_texture = plant.icon_texture,
               .held_texture = plant.icon_texture,
               .group_ratings = std::move(groups),
               .placement_prediction = "",
               .handle_place = [seed](Game& game, ItemPile& pile, PlayerHandle placer,
                                      const AimTarget& aim) { return plant_or_pass(game, pile, placer, aim, seed); },
               .extensions = Extensions::of(PlantGrowth{.next_plant = names.stage(1),
                                                        .fertility = plant.fertility,
                                                        .minlight = plant.minlight,
                                                        .maxlight = plant.maxlight})},
      .render_style = RenderStyle::wall_flat_shape,
      .face_textures = {plant.icon_texture},
      .select_boxes = seed_box,
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::wall_facing,
      .placed_param2 = plant.placed_param2,
      .is_solid = false,
      .node_sound_set = node_sound_dirt_defaults({.digging_sound = SoundSpec{"", 0},
                                                  .dug_sound = SoundSpec{"default_grass_footstep", 0.2},
                                                  .placed_sound = SoundSpec{"default_place_node", 0.25}}),
      .handle_node_timer = grow_plant,
  };
}

NodeTypeDef stage_node(Game& game, const PlantDef& plant, const PlantNaming& names, int stage) {
  const int steps = *plant.steps;
  std::optional<std::string> next;
  if (stage < steps) next = names.stage(stage + 1);
  return {
      .item = {.group_ratings = {{"snappy", 3},
                                 {"flammable", 2},
                                 {"plant", 1},
                                 {"not_in_creative_inventory", 1},
                                 {"attached_node", 1},
                                 {names.plant, stage}},
               .extensions = Extensions::of(
                   PlantGrowth{.next_plant = next, .minlight = plant.minlight, .maxlight = plant.maxlight})},
      .render_style = RenderStyle::plant_shape,
      .face_textures = {fmt::format("{}_{}_{}.png", names.mod, names.plant, stage)},
      .wave_mode = 1,
      .select_boxes = seed_box,
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = plant.param2_mode,
      .placed_param2 = plant.placed_param2,
      .is_solid = false,
      .is_replaceable = true,
      // Liquids wash crops away only where nobody else's field can be flooded.
      .is_floodable = game.settings.single_player_game(),
      .dig_yield = stage_yield(names, stage, steps),
      .node_sound_set = node_sound_leaves_defaults(),
      .handle_flood = wash_away_stage,
      .handle_node_timer = grow_plant,
  };
}

}  // namespace

std::optional<PlantNames> Farming::register_plant(std::string_view name, PlantDef plant) {
  const PlantNaming names(name);
  if (!plant.harvest_description) plant.harvest_description = capitalised(names.plant);
  if (!plant.steps) return std::nullopt;
  if (!plant.group_ratings) plant.group_ratings = GroupRatings{{"flammable", 2}};
  plant.group_ratings->set("farming", 1);
  const PlantDef& kept = registered_plants_.insert_or_assign(names.plant, std::move(plant)).first->second;

  game_.items.define_node(":" + names.seed(), seed_node(kept, names));
  game_.items.define_craft_item(":" + names.harvest(),
                                {.item_title = *kept.harvest_description,
                                 .icon_texture = fmt::format("{}_{}.png", names.mod, names.plant),
                                 .group_ratings = *kept.group_ratings});

  NodeLoadAction restart{.load_action_name = names.load_action(),
                         .match_nodes = {names.seed()},
                         .load_action_fn = [](Game& game, NodePos pos, Node) { arm_growth_retry(game, pos); }};
  for (int stage = 1; stage <= *kept.steps; ++stage) {
    if (stage < *kept.steps) restart.match_nodes.push_back(names.stage(stage));
    game_.items.define_node(":" + names.stage(stage), stage_node(game_, kept, names, stage));
  }
  define_node_load_action(game_, std::move(restart));
  return PlantNames{names.seed(), names.harvest()};
}

}  // namespace terravox
