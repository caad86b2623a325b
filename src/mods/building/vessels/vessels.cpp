/*
 * Defines the empty glass bottle, a node that is placed in the world as well as carried, with its
 * recipe, and then has the potion shelf defined through the same `define_vessels` call.
 */
#include "mods/building/vessels/vessels.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/vessels/potion_shelf.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char glass_bottle[] = "vessels:glass_bottle";

void define_glass_bottle(Game& game) {
  const Translator& translate = game.tongulib.translator_for("vessels");
  // The select box runs from the cell's floor at -0.5 up to 0.35, so the part that can be pointed
  // at is 0.85 high and half a node wide. The face texture is set two pixels down on a 32 by 32
  // canvas, while the icon uses the picture unshifted.
  game.items.define_node(glass_bottle,
                         {
                             .item = {.item_title = translate("Empty Glass Bottle"),
                                      .icon_texture = "vessels_glass_bottle.png",
                                      .held_texture = "vessels_glass_bottle.png",
                                      .group_ratings = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}}},
                             .render_style = RenderStyle::plant_shape,
                             .face_textures = {"[combine:32x32:0,2=vessels_glass_bottle.png"},
                             .select_boxes = NodeBoxes::fixed({{-0.25, -0.5, -0.25, 0.25, 0.35, 0.25}}),
                             .light_param_mode = LightParamMode::stores_light,
                             .is_solid = false,
                             .is_ground_material = false,
                             .node_sound_set = node_sound_glass_defaults(),
                         });

  constexpr char glass[] = "default:glass";
  // Three glass in a V, two at the sides and one below between them, give four bottles.
  game.crafts.define_recipe(
      ShapedRecipe{"vessels:glass_bottle 4", {{"", "", ""}, {glass, "", glass}, {"", glass, ""}}});
}

}  // namespace

void define_vessels(Game& game, const DefaultMod& base) {
  define_glass_bottle(game);
  define_potion_shelf(game, base);
}

}  // namespace terravox
