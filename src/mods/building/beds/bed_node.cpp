#include "mods/building/beds/bed_node.hpp"

#include "builtin/game/interaction/reaching_placement.hpp"
#include "mods/building/beds/bed_facing.hpp"
#include "mods/building/beds/sleeping.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/dye/recoloring.hpp"

namespace terravox {
namespace {

PileResult place_bed(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  return place_reaching_node(game, pile, placer, aim,
                             {.node = pile.pile_item_name(),
                              .reach = bed_reach(),
                              .place_sound = "default_place_node_hard",
                              .reports_protection = true});
}

/// Clearing the bed for a push or pull forgets the respawn points on it, so they are taken along first.
MovePutBack carry_spawns(Sleeping& sleeping, NodePos bed) {
  return [&sleeping, bed, carried = sleeping.spawns_on(bed)](Game&, NodePos new_pos) {
    sleeping.follow_moved_bed(bed, new_pos, carried);
  };
}

}  // namespace

NodeTypeDef make_bed_node(const BedDef& bed, Sleeping& sleeping) {
  GroupRatings groups = bed.group_ratings;
  for (const auto& [group, rating] :
       {std::pair{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}, {"bed", 1}}) {
    groups.set(group, rating);
  }

  NodeTypeDef node{
      .item = {.item_title = bed.item_title,
               .icon_texture = bed.icon_texture,
               .held_texture = bed.held_texture,
               .max_pile_size = 1,
               .group_ratings = std::move(groups),
               .placement_prediction = "",
               .handle_place = place_bed},
      .render_style = RenderStyle::model_shape,
      .mesh_file = bed.mesh_file,
      .face_textures = bed.face_textures,
      .collide_boxes = NodeBoxes::fixed({bed.collision_box}),
      .select_boxes = NodeBoxes::fixed({bed.selection_box}),
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .dig_yield = bed.dig_yield.value_or(DigYield{}),
      .node_sound_set = bed.node_sound_set.value_or(node_sound_wood_defaults()),
  };
  node.handle_destruct = [&sleeping](Game&, NodePos pos) { sleeping.remove_spawns_at(pos); };
  node.item.extensions.set(
      MoveListener{.before_mvps_move = [&sleeping](Game&, NodePos pos, Node) { return carry_spawns(sleeping, pos); }});
  node.check_can_dig = [&sleeping](Game&, NodePos pos, PlayerHandle) { return sleeping.can_dig(pos); };
  node.handle_node_right_click = [&sleeping, own_handler = bed.handle_node_right_click](
                                     Game& game, NodePos pos, Node bed_node, PlayerHandle clicker, ItemPile& pile,
                                     const AimTarget&) -> PileResult {
    if (own_handler && own_handler(game, pos, bed_node, clicker, pile)) return pile;
    if (clicker) sleeping.on_rightclick(pos, clicker);
    return pile;
  };
  return node;
}

bool dye_bed(Game& game, NodePos pos, Node node, PlayerHandle clicker, ItemPile& pile) {
  return recolor_with_held_dye(game, pos, node, clicker, pile,
                               [](std::string_view color) { return "beds:bed_" + std::string(color); });
}

}  // namespace terravox
