/*
 * Defines a climbable vine that lengthens downward one node at a time. Each new piece arms its own
 * timer when it is constructed, and in growth light it gets a single try at extending below
 * itself. Digging a piece also takes those hanging under it and restarts the one above, so a cut
 * vine can grow again.
 */
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/default/plants/column_digging.hpp"
#include "mods/world/default/plants/growth_light.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr std::string_view vine_name = "default:vine";
constexpr int min_growth_seconds = 30;
constexpr int max_growth_seconds = 60;

void start_growing(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(min_growth_seconds, max_growth_seconds));
}

/// A vine in the dark keeps waiting. A lit one tries once, and leaves further growth to the new node.
bool grow_down(Game& game, NodePos pos, double /*elapsed*/) {
  if (!has_growth_light(game.map, pos)) return true;

  const Node vine = game.map.read_node(pos);
  // Writing the node constructs the new piece and so starts its timer. Handing on param2 keeps it
  // on the same wall as the piece above.
  if (game.map.read_node(pos.below()).is_air()) game.map.write_node(pos.below(), vine_name, vine.param2);
  return false;
}

void cut_vine(Game& game, NodePos pos, Node dug, const ExportedMetadata& /*metadata*/, PlayerHandle digger) {
  dig_down(game, pos, dug, digger);
  // For pieces taken by `dig_down` the node above is already gone, so only the vine above the
  // first cut is restarted.
  if (game.map.read_node(pos.above()).is(vine_name)) start_growing(game, pos.above());
}

}  // namespace

void define_vine(Game& game) {
  NodeTypeDef vine{
      .item =
          {.item_title = "Vines",
           .icon_texture = "default_vine.png",
           .held_texture = "default_vine.png",
           .group_ratings = {{"snappy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}, {"attached_node", 1}}},
      .render_style = RenderStyle::wall_flat_shape,
      .face_textures = {"default_vine.png"},
      .select_boxes = NodeBoxes{.box_kind = BoxKind::wall_set},
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::wall_facing,
      .is_solid = false,
      .is_climbable = true,
      .node_sound_set = node_sound_leaves_defaults(),
      .handle_construct = start_growing,
      .handle_node_timer = grow_down,
      .handle_after_dig = cut_vine,
  };
  game.items.define_node(vine_name, std::move(vine));
}

}  // namespace terravox
