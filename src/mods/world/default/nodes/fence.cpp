/*
 * Builds fences as boxes that join to their neighbours, and registers them with a recipe.
 * post_with_arms makes both the visible shape and the taller collision shape, so the two always
 * share the same post width and directions.
 */
#include "mods/world/default/nodes/fence.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr double post_radius = 1.0 / 8;

/// How far an arm reaches to each side of its axis, and the heights that it spans.
struct Arm {
  double radius;
  double bottom;
  double top;
};

// Each arm runs from the post's face to the node's edge, where a neighbour's arm can meet it. The
// four copies differ only in direction.
NodeBoxes post_with_arms(double post_top, std::initializer_list<Arm> arms) {
  NodeBoxes boxes{.box_kind = BoxKind::joining_set,
                  .fixed_boxes = {{-post_radius, -0.5, -post_radius, post_radius, post_top, post_radius}}};
  for (const auto& [radius, bottom, top] : arms) {
    boxes.joined_front_box.emplace_back(-radius, bottom, -0.5, radius, top, -post_radius);
    boxes.joined_left_box.emplace_back(-0.5, bottom, -radius, -post_radius, top, radius);
    boxes.joined_back_box.emplace_back(-radius, bottom, post_radius, radius, top, 0.5);
    boxes.joined_right_box.emplace_back(post_radius, bottom, -radius, 0.5, top, radius);
  }
  return boxes;
}

}  // namespace

NodeTypeDef fence_defaults(std::string texture) {
  constexpr Arm upper_rail{1.0 / 16, 2.0 / 8, 7.0 / 16};
  constexpr Arm lower_rail{1.0 / 16, -1.0 / 8, 1.0 / 16};
  // As thick as the post and reaching 7/8, so the obstacle is 1.375 nodes high although the
  // visible post ends at 0.5.
  constexpr Arm barrier{post_radius, -0.5, 7.0 / 8};
  return {
      .render_style = RenderStyle::box_shape,
      .face_textures = {std::move(texture)},
      .shape_boxes = post_with_arms(0.5, {upper_rail, lower_rail}),
      .collide_boxes = post_with_arms(barrier.top, {barrier}),
      .joins_with = {"group:fence", "group:wood", "group:tree", "group:wall"},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .is_ground_material = false,
  };
}

void register_fence(Game& game, std::string_view name, std::string_view material, NodeTypeDef fence) {
  // Two such rows take four of the material and two sticks, and give four fences.
  const RecipeRow row{material, "default:stick", material};
  game.crafts.define_recipe(ShapedRecipe{fmt::format("{} 4", name), {row, row}});

  // fence_defaults joins to "group:fence", so this rating is what lets fences connect to each
  // other.
  fence.item.group_ratings.set("fence", 1);
  game.items.define_node(name, std::move(fence));
}

}  // namespace terravox
