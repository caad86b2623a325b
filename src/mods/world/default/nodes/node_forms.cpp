/*
 * Turns short descriptions into node definitions. A Cube row runs through define_cube and
 * cube_node into the item registry, while the plant, placement and box helpers return values that
 * their callers finish and register themselves.
 */
#include "mods/world/default/nodes/node_forms.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox::node_forms {

std::string texture_of(std::string_view node_name, std::string_view suffix) {
  std::string texture = fmt::format("{}{}.png", node_name, suffix);
  std::ranges::replace(texture, ':', '_');
  return texture;
}

YieldTable at_most(int count, std::initializer_list<Chance> chances) {
  YieldTable table{.yield_max_items = count};
  for (const Chance& chance : chances) {
    // A chance without a rarity passes on an empty optional and so always comes up. Put it last:
    // with a count of 1, nothing after it would be reached.
    table.yield_choices.push_back({.yield_items = {std::string(chance.item)}, .yield_rarity = chance.rarity});
  }
  return table;
}

NodeTypeDef cube_node(Cube cube, NodeSoundSet sounds) {
  // Gravel gets "default_gravel.png" this way. A row whose texture file is not named after the
  // node has to list it.
  if (cube.textures.empty()) cube.textures = {texture_of(cube.name)};
  return {
      .item = {.item_title = std::move(cube.title), .group_ratings = std::move(cube.groups)},
      .face_textures = std::move(cube.textures),
      .is_ground_material = cube.origin == Origin::natural,
      .dig_yield = std::move(cube.drop),
      .node_sound_set = std::move(sounds),
  };
}

void define_cubes(Game& game, const NodeSoundSet& sounds, std::span<const Cube> cubes) {
  for (const Cube& cube : cubes) define_cube(game, sounds, cube);
}

void define_cube(Game& game, const NodeSoundSet& sounds, const Cube& cube) {
  // cube_node takes its row by value, so its moves empty a copy and the caller's table stays
  // whole.
  game.items.define_node(cube.name, cube_node(cube, sounds));
}

NodeTypeDef placed_unturned(NodeTypeDef node) {
  node.param2_mode = Param2Mode::turn_facing;
  node.placed_param2 = 0;
  return node;
}

NodeTypeDef placed_on_face(NodeTypeDef node) {
  node.param2_mode = Param2Mode::turn_facing;
  // This replaces any place handler that the node already has, so a node with its own must set it
  // after this call.
  node.item.handle_place = place_rotated;
  return node;
}

NodeTypeDef plant_node(std::string_view title, const std::string& texture, GroupRatings groups) {
  return {
      .item = {.item_title = std::string(title), .icon_texture = texture, .group_ratings = std::move(groups)},
      .render_style = RenderStyle::plant_shape,
      .face_textures = {texture},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .is_solid = false,
      .node_sound_set = node_sound_leaves_defaults(),
  };
}

NodeBoxes upright_box(double radius, double bottom, double top) {
  return NodeBoxes::fixed({{-radius, bottom, -radius, radius, top, radius}});
}

}  // namespace terravox::node_forms
