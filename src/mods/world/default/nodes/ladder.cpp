/*
 * Supplies the common ladder shape and registers finished ladders with their recipe. Callers take
 * ladder_defaults, add textures and item details, and pass the result to register_ladder.
 */
#include "mods/world/default/nodes/ladder.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

// One of the two long side pieces, an eighth of a node thick. The model lies flat on the floor,
// and the wall-facing param2 tilts it onto a wall.
constexpr Box strut(double from_x, double to_x) {
  return {from_x, -0.5, -0.5, to_x, -0.375, 0.5};
}

// Rungs stand 0.025 higher than the struts, so their upper faces don't coincide and flicker.
constexpr Box rung(double from_z, double to_z) {
  return {-0.438, -0.5, from_z, 0.438, -0.35, to_z};
}

}  // namespace

NodeTypeDef ladder_defaults() {
  return {
      .render_style = RenderStyle::box_shape,
      .shape_boxes = NodeBoxes::fixed({strut(-0.375, -0.25), strut(0.25, 0.375), rung(0.312, 0.435), rung(0.06, 0.185),
                                       rung(-0.185, -0.06), rung(-0.435, -0.31)}),
      .select_boxes = NodeBoxes{.box_kind = BoxKind::wall_set,
                                .wall_top_box = {-0.438, 0.35, -0.5, 0.438, 0.5, 0.5},
                                .wall_bottom_box = {-0.438, -0.5, -0.5, 0.438, -0.35, 0.5},
                                .wall_side_box = {-0.5, -0.5, -0.438, -0.35, 0.5, 0.438}},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::wall_facing,
      .is_solid = false,
      .is_climbable = true,
      .is_ground_material = false,
  };
}

void register_ladder(Game& game, std::string_view name, std::string_view material, NodeTypeDef ladder) {
  // The outer rows have the material at both ends and the middle row all across: 2 + 3 + 2 = 7
  // pieces for two ladders.
  const RecipeRow struts{material, "", material};
  game.crafts.define_recipe(ShapedRecipe{fmt::format("{} 2", name), {struts, {material, material, material}, struts}});

  ladder.item.group_ratings.set("ladder", 1);
  game.items.define_node(name, std::move(ladder));
}

}  // namespace terravox
