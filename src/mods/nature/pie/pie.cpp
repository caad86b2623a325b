/*
 * Registers each pie as a chain of four nodes, one for each number of slices eaten. The node name
 * is the only record of how much is left: a punch runs eat_slice, which swaps the node for the
 * next in the chain or for air. register_pie builds the chain and pie_node the shape and punch
 * handler of each link, while the constructor adds the cake and pumpkin pie with their recipes.
 */
#include "mods/nature/pie/pie.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/players/hunger.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/bucket/bucket.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

// Also the number of nodes for each pie and the size of cut_edges, which needs one edge for each
// stage.
constexpr int slices = 4;
// A whole pie thus gives 16 in its four slices.
constexpr int saturation_per_slice = 4;
constexpr double pie_half_width = 0.43;

/// The slices go from the -z side, so what is left is the +z end: from z = -0.43 whole down to 0.25 at one slice.
constexpr double cut_edges[slices] = {-pie_half_width, -0.25, 0.0, 0.25};

/// Eats a slice for the puncher, and the last one takes the pie away.
void eat_slice(Game& game, NodePos pos, PlayerHandle puncher, const std::string& what_is_left) {
  // Both checks come before the exchange, so a refused punch neither shrinks the pie nor feeds the
  // puncher.
  if (!position_usable(pos.center())) return;
  if (is_protected_from(game, pos, puncher)) return;

  game.map.exchange_node(pos, what_is_left);
  // A missing setting counts as off. The slice is then still eaten, with its sound, but adds no
  // saturation.
  if (game.settings.setting_flag("enable_damage").value_or(false)) {
    game.hunger.add_saturation(puncher, saturation_per_slice);
  }
  game.effects.play_sound({"player_eat"}, {.at_position = pos.center(), .sound_gain = 0.7, .hear_distance = 5});
}

// The eaten count indexes cut_edges, so it must be from 0 to 3. With 2 eaten the box runs from z =
// 0.0 to 0.43, and the last face shows the inside in place of the side.
NodeTypeDef pie_node(std::string_view name, int eaten, std::string what_is_left) {
  const bool is_whole = eaten == 0;
  const NodeBoxes box =
      NodeBoxes::fixed({{-pie_half_width, -0.5, cut_edges[eaten], pie_half_width, 0, pie_half_width}});
  const std::string side = fmt::format("pie_{}_side.png", name);
  GroupRatings groups{{"food", 1}, {"falling_node", 1}, {"oddly_breakable_by_hand", 3}};
  // Keeps the started pies out of the creative inventory, so only the whole one is offered there.
  if (!is_whole) groups.set("not_in_creative_inventory", 1);
  return {
      .item = {.group_ratings = std::move(groups)},
      .render_style = RenderStyle::box_shape,
      .face_textures = {fmt::format("pie_{}_top.png", name), fmt::format("pie_{}_bottom.png", name), side, side, side,
                        is_whole ? side : fmt::format("pie_{}_inside.png", name)},
      .shape_boxes = box,
      .select_boxes = box,
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = false,
      // In place of the default punch, so no punch hooks run and nothing settles.
      .handle_node_punch = [what_is_left = std::move(what_is_left)](
                               Game& game, NodePos pos, Node, PlayerHandle puncher,
                               const AimTarget&) { eat_slice(game, pos, puncher, what_is_left); },
  };
}

}  // namespace

Pie::Pie(Game& game, const Bucket& /*bucket*/) : game_(game), translate_(game.tongulib.translator_for("pie")) {
  constexpr char milk[] = "bucket:bucket_milk";
  register_pie("cake", "Cake");
  // Each of the three milk buckets has its own leftover entry, so that three empty buckets come
  // back.
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "pie:cake_0",
      .recipe_input = {{milk, milk, milk},
                       {"default:sugar", "group:egg", "default:sugar"},
                       {"farming:flour", "farming:flour", "farming:flour"}},
      .recipe_leftovers = {{milk, empty_bucket}, {milk, empty_bucket}, {milk, empty_bucket}},
  });

  register_pie("pumpkin", "Pumpkin Pie");
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "pie:pumpkin_0",
      .recipe_input = {{"", "", ""}, {"farming_addons:pumpkin_fruit", "group:egg", ""}, {"", "farming:flour", ""}},
  });
}

// The name goes into both node and texture names, so a new pie needs images that follow the same
// pattern.
void Pie::register_pie(std::string_view name, std::string_view description) {
  for (int eaten = 0; eaten < slices; ++eaten) {
    // For "cake", stage 0 leads to "pie:cake_1" and stage 2 to "pie:cake_3"; at stage 3 the test 4
    // < 4 fails and "air" ends the chain.
    std::string what_is_left = eaten + 1 < slices ? fmt::format("pie:{}_{}", name, eaten + 1) : "air";
    NodeTypeDef node = pie_node(name, eaten, std::move(what_is_left));
    // Title, icon and the pile limit of one belong to the whole pie only.
    if (eaten == 0) {
      node.item.item_title = translate_(description);
      node.item.max_pile_size = 1;
      node.item.icon_texture = fmt::format("pie_{}_inv.png", name);
    }
    game_.items.define_node(fmt::format("pie:{}_{}", name, eaten), std::move(node));
  }
}

}  // namespace terravox
