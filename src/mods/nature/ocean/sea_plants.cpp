/*
 * Registers the sea grasses and seaweeds and handles their placement in sand under water. Both
 * kinds share one node builder, and the kind picks the place handler, boxes, sunlight and the
 * meaning of param2. The handlers check ground, water and protection, then let root_plant replace
 * the sand; digging restores it through restore_ground.
 */
#include "mods/nature/ocean/sea_plants.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/ocean/rooted_plants.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

// Both the ground that the plants need and the dig_prediction from which restore_ground puts it
// back.
constexpr char sand[] = "default:sand";
constexpr int tallest_seaweed = 8;
constexpr int shortest_seaweed = 4;

bool is_water(const Game& game, NodePos pos) {
  return game.map.read_node(pos).rating("water") != 0;
}

bool is_protected(Game& game, NodePos pos, const std::string& name) {
  return game.operations.position_protected(pos, name);
}

NodeTypeDef sea_plant_node(const SeaPlant& plant, const Translator& translate) {
  const bool is_seaweed = plant.kind == SeaPlantKind::seaweed;
  const std::string texture = fmt::format("ocean_{}.png", plant.name);
  // The first box is the sand node itself, the second the weed above it, from 0.5 up to 3.5.
  const std::vector<Box> seaweed_boxes{{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5}, {-0.4, 0.5, -0.4, 0.4, 3.5, 0.4}};
  return {
      .item = {.item_title = translate(plant.title),
               .icon_texture = texture,
               .held_texture = texture,
               .group_ratings = {{"snappy", 3}, {"algae", 1}, {"falling_node", 1}},
               .placement_prediction = "",
               .handle_place = is_seaweed ? seaweed_place : seagrass_place},
      .render_style = RenderStyle::rooted_plant_shape,
      .face_textures = {"default_sand.png"},
      .extra_face_textures = plant_tiles(texture),
      .wave_mode = 1,
      .dig_prediction = sand,
      .select_boxes =
          NodeBoxes::fixed(is_seaweed ? seaweed_boxes : std::vector<Box>{{-0.5, -0.5, -0.5, 0.5, 1.5, 0.5}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = is_seaweed,
      .param2_mode = is_seaweed ? Param2Mode::fill_level : Param2Mode::mesh_variant,
      .node_sound_set = ocean_sounds(),
      .handle_after_dig = [](Game& game, NodePos pos, Node old_node, const ExportedMetadata&,
                             PlayerHandle) { restore_ground(game, pos, old_node); },
  };
}

}  // namespace

PileResult seagrass_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (auto answer = begin_rooted_placement(game, pile, placer, aim)) return answer;

  const NodePos ground = aim.aim_node_pos;
  // The sand gives way to the plant, while the water cell in front is only checked and keeps its
  // node.
  if (!game.map.read_node(ground).is(sand) || !is_water(game, aim.aim_place_pos)) return pile;

  const std::string& name = placer.player_login_name();
  if (is_protected(game, ground, name) || is_protected(game, aim.aim_place_pos, name)) return pile;

  root_plant(game, pile, placer, ground, seagrass_param2, aim.aim_place_pos);
  return pile;
}

/// Whatever lies between the sand and the water that sets its height is left alone.
PileResult seaweed_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (auto answer = begin_rooted_placement(game, pile, placer, aim)) return answer;

  const NodePos ground = aim.aim_node_pos;
  if (!game.map.read_node(ground).is(sand)) return pile;

  const std::string& name = placer.player_login_name();
  // Tries the tallest first, so the highest water in range sets the height. With water up to six
  // nodes above the sand and air over it, 8 and 7 fail and 6 is planted. If no height from 8 to 4
  // finds water, nothing is planted and the pile stays whole.
  for (int height = tallest_seaweed; height >= shortest_seaweed; --height) {
    if (!is_water(game, ground.above(height))) continue;

    // Only the sand and the top cell are checked. Protection ends the placement here, without
    // trying a shorter weed.
    if (is_protected(game, ground, name) || is_protected(game, ground.above(height), name)) return pile;
    // Height 6 is stored as 96 and the tallest, 8, as 128. The byte has room for heights up to 15.
    root_plant(game, pile, placer, ground, static_cast<std::uint8_t>(seaweed_height_unit * height), aim.aim_place_pos);
    // Without this the loop would root the weed again at each lower height with water, taking
    // another item each time.
    break;
  }
  return pile;
}

void define_sea_plants(Game& game) {
  const Translator& translate = game.tongulib.translator_for("ocean");
  for (const SeaPlant& plant : sea_plants) {
    game.items.define_node(fmt::format("ocean:{}", plant.name), sea_plant_node(plant, translate));
  }
}

}  // namespace terravox
