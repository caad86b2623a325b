/*
 * Defines the nodes for the flowers in `flower_table` and for the two mushrooms, and gives the
 * mushrooms their older names as aliases. Flowers come straight from the table, one node for each
 * entry. The sunflower is special: it is defined like the rest and amended later, once it is known
 * whether its crop is in the game. The groups set here also drive other code, since the spread
 * actions find plants by "flora" and fire finds them by "flammable".
 */
#include "mods/nature/flowers/flower_nodes.hpp"

#include <fmt/format.h>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/flowers/flower_table.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/server/mod_roster.hpp"

namespace terravox {
namespace {

constexpr double sunflower_scale = 1.5;
constexpr double sunflower_keeps_itself_rarity = 2;

NodeTypeDef flower_node(const FlowerEntry& flower, const Translator& translate) {
  const std::string texture = fmt::format("flowers_{}.png", flower.name);
  // The yellow dandelion is the one entry with its own icon, "flowers_dandelion_yellow_inv.png".
  // The others show the plant texture in the inventory too.
  const std::string icon = flower.has_own_icon ? fmt::format("flowers_{}_inv.png", flower.name) : texture;
  const double width = flower.half_width;
  // A rating of 1 in "flammable" is enough for a flint and steel to light a flame beside the
  // flower. "flora" makes it both a plant that spreads and one that counts towards crowding.
  return {
      .item = {.item_title = translate(flower.description),
               .icon_texture = icon,
               .held_texture = icon,
               .group_ratings = {{fmt::format("color_{}", flower.color), 1},
                                 {"snappy", 3},
                                 {"flower", 1},
                                 {"flora", 1},
                                 {"attached_node", 1},
                                 {"flammable", 1}}},
      .render_style = RenderStyle::plant_shape,
      .face_textures = {texture},
      .wave_mode = 1,
      .select_boxes = NodeBoxes::fixed({{-width, -0.5, -width, width, flower.top, width}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .is_solid = false,
      .is_replaceable = true,
      .node_sound_set = node_sound_leaves_defaults(),
  };
}

/// Half of the dug sunflowers give a seed instead, when there are sunflower crops in the game.
void amend_sunflower(Game& game) {
  const bool has_sunflower_crop = game.mods.mod_folder("farming_plants").has_value();
  // The node must exist by now, which holds because this runs from the scheduler after the flower
  // loop.
  game.items.amend_node("flowers:sunflower", [&](NodeTypeDef& sunflower) {
    sunflower.render_scale = sunflower_scale;
    if (has_sunflower_crop) {
      // The order of the choices matters. The flower is tried first and comes up one time in 2;
      // the seed has no rarity and takes the remaining digs. With the seed first, the limit of one
      // item would leave no room for the flower.
      sunflower.dig_yield = YieldTable{.yield_max_items = 1,
                                       .yield_choices = {{{"flowers:sunflower"}, sunflower_keeps_itself_rarity},
                                                         {{"farming_plants:seed_sunflower"}}}};
    } else {
      sunflower.dig_yield = YieldTable{.yield_max_items = 1, .yield_choices = {{{"flowers:sunflower"}}}};
    }
  });
}

struct Mushroom {
  // Part of the node name, the textures and the aliases: "red" gives "flowers:mushroom_red". The
  // decorations and the mushroom spread action spell those names out, so a change here has to be
  // made there too.
  std::string_view color;
  std::string_view description;
  int nourishment;
  // Handed to the eat handler next to the nourishment, as a negative number for a mushroom that
  // harms.
  int poison;
  /// Brown mushrooms go into stews.
  bool is_ingredient;
};

constexpr Mushroom mushrooms[] = {
    {"red", "Red Mushroom", 2, -5, false},
    {"brown", "Brown Mushroom", 3, 0, true},
};

NodeTypeDef mushroom_node(const Mushroom& mushroom, const Translator& translate) {
  // Being "flora" as well, a mushroom is matched by the flower spread action besides its own, and
  // it counts when `spread_flower` measures how crowded a place is.
  GroupRatings groups{{"snappy", 3}, {"attached_node", 1}, {"flammable", 1}, {"food", 1}, {"flora", 1}};
  if (mushroom.is_ingredient) groups.set("food_mushroom", 1);
  return {
      .item = {.item_title = translate(mushroom.description),
               .icon_texture = fmt::format("flowers_mushroom_{}_inv.png", mushroom.color),
               .group_ratings = std::move(groups),
               .handle_use = make_eat_handler(mushroom.nourishment, {}, mushroom.poison)},
      .render_style = RenderStyle::model_shape,
      .mesh_file = "flowers_mushroom.b3d",
      .face_textures = {fmt::format("flowers_mushroom_{}.png", mushroom.color)},
      .select_boxes = NodeBoxes::fixed({{-0.3, -0.5, -0.3, 0.3, 0, 0.3}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .is_solid = false,
      .is_replaceable = true,
      .node_sound_set = node_sound_leaves_defaults(),
  };
}

void define_mushrooms(Game& game, const Translator& translate) {
  constexpr std::string_view old_forms[] = {"flowers:mushroom_spores_{}", "flowers:mushroom_fertile_{}",
                                            "mushroom:{}_natural"};
  for (const Mushroom& mushroom : mushrooms) {
    const std::string name = fmt::format("flowers:mushroom_{}", mushroom.color);
    game.items.define_node(name, mushroom_node(mushroom, translate));
    for (const std::string_view old_form : old_forms) {
      // The pattern comes from a loop variable, so fmt cannot check it while compiling and needs
      // `fmt::runtime`. For brown, "mushroom:{}_natural" becomes "mushroom:brown_natural", which
      // then leads to "flowers:mushroom_brown".
      game.items.define_alias(fmt::format(fmt::runtime(old_form), mushroom.color), name);
    }
  }
}

}  // namespace

// The translator is fetched once and shared by flowers and mushrooms, while the late sunflower
// step needs nothing but the game, which must still be alive when the scheduler runs it.
void define_flower_nodes(Game& game) {
  const Translator& translate = game.tongulib.translator_for("flowers");
  for (const FlowerEntry& flower : flower_table) {
    game.items.define_node(fmt::format("flowers:{}", flower.name), flower_node(flower, translate));
  }
  // The sunflower crop may load after the flowers, so its seed joins the drops once every mod is in.
  game.scheduler.run_after(0, [&game] { amend_sunflower(game); });
  define_mushrooms(game, translate);
}

}  // namespace terravox
