/*
 * Defines a node that sweeps up dropped items on a timer. Building the node arms the timer through
 * start_emptying, and each run of swallow_dropped_items removes the items in reach and asks for
 * another. Two sets of boxes, one drawn and one for collisions, share a floor and leave the top
 * open.
 */
#include "mods/building/trash_can/trash_can.hpp"

#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

constexpr char trash_can[] = "trash_can:wooden";
constexpr double emptying_seconds = 0.5;
/// From the node's middle; it reaches a little beyond the walls, so items beside the can go too.
constexpr double swallowing_radius = 0.75;

bool is_dropped_item(const ObjectHandle& object) {
  // Players are ruled out before the entity is looked up, and an object without an entity is no
  // item either. Comparing the registered name spares all other kinds of entity.
  if (object.obj_is_player()) return false;
  const Entity* entity = object.obj_entity_table();
  return entity && entity->registered_name() == dropped_item_type;
}

bool swallow_dropped_items(Game& game, NodePos pos, double) {
  for (const ObjectHandle& object : game.objects.nearby_objects(pos.center(), swallowing_radius)) {
    if (is_dropped_item(object)) object.obj_despawn();
  }
  // True keeps the timer going. The timer is armed only when the node is built, so false would end
  // the sweeping after one run.
  return true;
}

void start_emptying(Game& game, NodePos pos, const Translator& S) {
  game.map.node_metadata_at(pos).meta_put_text(hover_text, S("Trash Can"));
  game.map.node_timer_at(pos).timer_arm(emptying_seconds);
}

// Part of both box sets, so that the floor seen is also the one items land on. It is 0.0625 thick.
constexpr Box floor_plate{-0.35, -0.5, -0.35, 0.35, -0.4375, 0.35};

/// The walls as drawn, 0.05 thick around a square of 0.7.
NodeBoxes drawn_walls() {
  // The four walls rise from the node's bottom at -0.5 to 0.3 and overlap at the corners, so no
  // gap shows there.
  return NodeBoxes::fixed({
      {-0.35, -0.5, 0.3, 0.35, 0.3, 0.35},
      {0.3, -0.5, -0.3, 0.35, 0.3, 0.35},
      {-0.35, -0.5, -0.35, 0.35, 0.3, -0.3},
      {-0.35, -0.5, -0.35, -0.3, 0.3, 0.35},
      floor_plate,
  });
}

/// A lower ring just outside the walls. Above the floor, the inside has no box, so that items fall in.
NodeBoxes colliding_walls() {
  // The inner faces lie at 0.35, where the drawn walls have their outer ones, which leaves an
  // opening 0.7 wide instead of the 0.6 that is seen. The rim at 0.2 is 0.1 below the drawn one.
  return NodeBoxes::fixed({
      {-0.4, -0.5, 0.35, 0.4, 0.2, 0.4},
      {0.35, -0.5, -0.4, 0.4, 0.2, 0.4},
      {-0.4, -0.5, -0.4, 0.4, 0.2, -0.35},
      {-0.4, -0.5, -0.4, -0.35, 0.2, 0.4},
      floor_plate,
  });
}

}  // namespace

void define_trash_can(Game& game) {
  const Translator& S = game.tongulib.translator_for("trash_can");
  game.items.define_node(trash_can,
                         {.item = {.item_title = S("Trash Can"),
                                   .group_ratings = {{"snappy", 1},
                                                     {"choppy", 2},
                                                     {"oddly_breakable_by_hand", 2},
                                                     {"flammable", 3},
                                                     {"falling_node", 1}}},
                          .render_style = RenderStyle::box_shape,
                          .face_textures = {"default_wood.png"},
                          .shape_boxes = drawn_walls(),
                          .collide_boxes = colliding_walls(),
                          .light_param_mode = LightParamMode::stores_light,
                          .handle_construct = [&S](Game& game, NodePos pos) { start_emptying(game, pos, S); },
                          .handle_node_timer = swallow_dropped_items});

  const RecipeRow side_row{"group:wood", "", "group:wood"};
  const RecipeRow bottom_row{"group:wood", "group:wood", "group:wood"};
  // The three rows form an open U of 2 + 2 + 3 = 7 pieces of wood, the middle column being empty
  // but for the bottom.
  game.crafts.define_recipe(ShapedRecipe{trash_can, {side_row, side_row, bottom_row}});
}

}  // namespace terravox
