/*
 * Defines apples, cactus, sugar cane, the dry shrub and the grasses. Most of them start from
 * plant_node and pass through one or two builders that add ratings and override fields: grass_node
 * and the shrub go through weed_node, and both apples through apple_node. Cactus is the exception,
 * a node of boxes built from nothing. The builders only return definitions; registering happens in
 * define_apples and define_plant_nodes.
 */
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_forms.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/default/plants/column_digging.hpp"

namespace terravox {
namespace {

using namespace node_forms;

// The body is 14/16 wide and as high as the node. Flat sheets without thickness lie along its
// sides and reach past its corners, which lets the spikes stand out. Only the body can be
// selected, so the sheets do not widen the outline.
NodeTypeDef cactus_node() {
  constexpr double radius = 7.0 / 16;
  constexpr double spikes_from = -8.0 / 17;
  constexpr Box body{-radius, -0.5, -radius, radius, 0.5, radius};
  return placed_on_face({
      .item = {.item_title = "Cactus",
               .group_ratings = {{"choppy", 3}, {"flammable", 2}, {"attached_node", 1}, {"flora", 2}}},
      .render_style = RenderStyle::box_shape,
      .face_textures = {"default_cactus_top.png", "default_cactus_bottom.png", "default_cactus_side.png"},
      .shape_boxes = NodeBoxes::fixed({
          body,
          {spikes_from, -0.5, -radius, 0.5, 0.5, -radius},
          {spikes_from, -0.5, radius, 0.5, 0.5, radius},
          {-radius, -0.5, spikes_from, -radius, 0.5, 0.5},
          {radius, -0.5, 0.5, radius, 0.5, spikes_from},
      }),
      .select_boxes = NodeBoxes::fixed({body}),
      .node_sound_set = node_sound_wood_defaults(),
  });
}

NodeTypeDef sugarcane_node() {
  NodeTypeDef cane = plant_node("Sugarcane", "default_sugarcane.png", {{"snappy", 3}, {"flammable", 2}, {"flora", 1}});
  // plant_node has made the plant's texture the icon as well; the cane has a separate picture for
  // the inventory.
  cane.item.icon_texture = "default_sugarcane_inv.png";
  cane.select_boxes = upright_box(0.3, -0.5, 0.5);
  // The hook runs after the digging, so the node that stood here comes in as an argument and is
  // handed on to dig_up.
  cane.handle_after_dig = [](Game& game, NodePos pos, Node dug, const ExportedMetadata&, PlayerHandle digger) {
    dig_up(game, pos, dug, digger);
  };
  return cane;
}

/// A low plant that sways, and gives way to whatever is built there.
NodeTypeDef weed_node(std::string_view title, const std::string& texture, const GroupRatings& groups) {
  // The ratings common to all weeds join here, and callers pass only what sets theirs apart.
  NodeTypeDef weed = plant_node(title, texture, groups.with({{"snappy", 3}, {"attached_node", 1}}));
  weed.wave_mode = 1;
  weed.is_replaceable = true;
  return weed;
}

NodeTypeDef dry_shrub_node() {
  NodeTypeDef shrub = weed_node("Dry Shrub", "default_dry_shrub.png", {{"flammable", 3}});
  shrub.param2_mode = Param2Mode::mesh_variant;
  // Param2 holds the mesh variant, so this value decides the form of a shrub that a player places.
  shrub.placed_param2 = 4;
  shrub.select_boxes = upright_box(1.0 / 3, -0.5, 1.0 / 3);
  return shrub;
}

NodeTypeDef jungle_grass_node() {
  NodeTypeDef grass = weed_node("Jungle Grass", "default_junglegrass.png", {{"flora", 1}, {"flammable", 1}});
  grass.render_scale = 1.3;
  return grass;
}

// Ratings gather on the way down. "default:grass" arrives with grass 1 and flammable 1, gets flora
// 1 and dig_immediate 3 here, and snappy 3 and attached_node 1 in weed_node.
NodeTypeDef grass_node(std::string_view title, const std::string& texture, const GroupRatings& groups) {
  return weed_node(title, texture, groups.with({{"flora", 1}, {"dig_immediate", 3}}));
}

NodeTypeDef apple_node(std::string_view title, const std::string& texture, int nourishment) {
  NodeTypeDef apple = plant_node(title, texture, {{"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}, {"food", 1}});
  apple.item.handle_use = make_eat_handler(nourishment);
  apple.render_scale = 0.75;
  // The box fits the shrunken fruit: 6/16 wide, from 1/16 above the node's floor up to three
  // quarters of its height.
  apple.select_boxes = upright_box(3.0 / 16, -7.0 / 16, 0.25);
  apple.is_ground_material = false;
  return apple;
}

void define_apples(Game& game) {
  NodeTypeDef apple = apple_node("Apple", "default_apple.png", 2);
  // Set after apple_node because the golden apple, which shares that builder, must not get the
  // leaf decay ratings.
  apple.item.group_ratings.set("leafdecay", 3);
  apple.item.group_ratings.set("leafdecay_drop", 1);
  game.items.define_node("default:apple", std::move(apple));

  NodeTypeDef golden_apple = apple_node("Golden Apple", "default_apple_gold.png", 8);
  // Replaces the whole set of leaf sounds that plant_node chose.
  golden_apple.node_sound_set = node_sound_defaults();
  game.items.define_node("default:apple_gold", std::move(golden_apple));
}

}  // namespace

void define_plant_nodes(Game& game) {
  define_apples(game);
  game.items.define_node("default:cactus", cactus_node());
  game.items.define_node("default:sugarcane", sugarcane_node());
  game.items.define_node("default:dry_shrub", dry_shrub_node());
  game.items.define_node("default:junglegrass", jungle_grass_node());
  game.items.define_node("default:grass",
                         grass_node("Grass", "default_tallgrass.png", {{"grass", 1}, {"flammable", 1}}));
  game.items.define_node("default:dry_grass",
                         grass_node("Dry Grass", "default_dry_tallgrass.png", {{"dry_grass", 1}, {"flammable", 3}}));
}

}  // namespace terravox
