#include "mods/building/walls/joining_walls.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/building/walls/wall_boxes.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {
namespace {

constexpr std::string_view full_suffix = "_full";
constexpr std::string_view item_suffix = "_inv";

constexpr Box post = sixteenths(-4, -8, -4, 4, 8, 4);

/// A post whose arms reach up to `arm_top`, `arm_radius` to each side of their axis.
NodeBoxes post_with_arms(Box centre, double arm_top, double arm_radius) {
  return {.box_kind = BoxKind::joining_set,
          .fixed_boxes = {centre},
          .joined_front_box = {sixteenths(-arm_radius, -8, -8, arm_radius, arm_top, -4)},
          .joined_left_box = {sixteenths(-8, -8, -arm_radius, -4, arm_top, arm_radius)},
          .joined_back_box = {sixteenths(-arm_radius, -8, 4, arm_radius, arm_top, 8)},
          .joined_right_box = {sixteenths(4, -8, -arm_radius, 8, arm_top, arm_radius)}};
}

/// Walls of the joining kind, which alone have a full-height form; the shaped walls say `wall_not_full`.
bool may_stand_full(Node node) {
  return node.rating("wall") == 1 && node.rating("wall_not_full") != 1;
}

std::string without_full_suffix(std::string_view name) {
  if (name.ends_with(full_suffix)) name.remove_suffix(full_suffix.size());
  return std::string(name);
}

/// Rewrites a node under another name, unless that name is no node: a foreign wall has no "_full" form.
void rename_node(Game& game, NodePos pos, const std::string& name) {
  if (game.map.read_node(pos).is(name) || !game.items.find_node(name)) return;
  game.map.write_node(pos, name);
}

/// The wall below stands full height under the new one, and the new one stands full height under a wall.
bool fit_between_walls(Game& game, NodePos pos, const std::string& post_name) {
  if (may_stand_full(game.map.read_node(pos.below()))) {
    rename_node(game, pos.below(), without_full_suffix(game.map.read_node(pos.below()).name()) + "_full");
  }
  if (may_stand_full(game.map.read_node(pos.above()))) rename_node(game, pos, post_name + "_full");
  return false;
}

/// A player who takes a wall away lets the wall below sink to a post. Other removals leave it standing full.
void lower_wall_below(Game& game, NodePos pos, PlayerHandle digger) {
  if (!digger) return;
  const std::string lowered = without_full_suffix(game.map.read_node(pos.below()).name());
  if (game.items.item_group_rating(lowered, "wall") == 1) rename_node(game, pos.below(), lowered);
}

GroupRatings wall_groups(bool hidden) {
  GroupRatings groups{{"cracky", 3}, {"wall", 1}, {"stone", 2}};
  if (hidden) groups.set("not_in_creative_inventory", 1);
  return groups;
}

NodeTypeDef wall_node(const JoiningWallDef& wall, NodeBoxes shape) {
  return {.item = {.group_ratings = wall_groups(true)},
          .render_style = RenderStyle::box_shape,
          .face_textures = wall.wall_texture_table,
          .shape_boxes = std::move(shape),
          .joins_with = {"group:wall", "group:stone", "group:fence"},
          .light_param_mode = LightParamMode::stores_light,
          .is_ground_material = false,
          .dig_yield = wall.wall_name + std::string(item_suffix),
          .node_sound_set = wall.wall_sounds,
          .handle_after_dig = [](Game& game, NodePos pos, Node, const ExportedMetadata&, PlayerHandle digger) {
            lower_wall_below(game, pos, digger);
          }};
}

NodeTypeDef post_node(const JoiningWallDef& wall) {
  constexpr double short_arm_top = 6;
  constexpr double arm_radius = 3;
  // High enough that nobody jumps over it.
  constexpr double barrier_top = 14;
  NodeTypeDef node = wall_node(wall, post_with_arms(post, short_arm_top, arm_radius));
  node.collide_boxes = post_with_arms(sixteenths(-4, -8, -4, 4, barrier_top, 4), barrier_top, 4);
  return node;
}

NodeTypeDef full_node(const JoiningWallDef& wall) {
  constexpr double full_arm_top = 8;
  constexpr double arm_radius = 3;
  return wall_node(wall, post_with_arms(post, full_arm_top, arm_radius));
}

NodeTypeDef item_node(const JoiningWallDef& wall) {
  const std::string post_name = wall.wall_name;
  return {
      .item = {.item_title = wall.wall_desc, .group_ratings = wall_groups(wall.not_in_cinv)},
      .render_style = RenderStyle::box_shape,
      .face_textures = wall.wall_texture_table,
      .shape_boxes = NodeBoxes::fixed({post, sixteenths(-8, -8, -3, -4, 6, 3), sixteenths(4, -8, -3, 8, 6, 3)}),
      .light_param_mode = LightParamMode::stores_light,
      .handle_construct = [post_name](Game& game, NodePos pos) { game.map.write_node(pos, post_name); },
      .handle_after_place = [post_name](Game& game, NodePos pos, PlayerHandle, ItemPile&,
                                        const AimTarget&) { return fit_between_walls(game, pos, post_name); },
  };
}

}  // namespace

void define_joining_wall(Game& game, const JoiningWallDef& wall) {
  const std::string item_name = wall.wall_name + std::string(item_suffix);
  game.items.define_node(wall.wall_name, post_node(wall));
  game.items.define_node(wall.wall_name + std::string(full_suffix), full_node(wall));
  game.items.define_node(item_name, item_node(wall));

  const RecipeRow material_row{wall.wall_mat, wall.wall_mat, wall.wall_mat};
  game.crafts.define_recipe(ShapedRecipe{item_name + " 6", {{"", "", ""}, material_row, material_row}});
}

}  // namespace terravox
