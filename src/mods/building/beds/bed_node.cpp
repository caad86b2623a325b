#include "mods/building/beds/bed_node.hpp"

#include "builtin/game/accounts.hpp"
#include "builtin/game/facing.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/placing.hpp"
#include "mods/building/beds/bed_facing.hpp"
#include "mods/building/beds/sleeping.hpp"
#include "mods/world/default/node_sounds.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr int facing_count = 4;

bool takes_item_from(const Game& game, PlayerHandle player) {
  return !game.operations.creative_for(player.player_login_name());
}

/// Nothing for an absent placer, who looks nowhere.
int placing_facing(PlayerHandle placer) {
  if (!placer) return 0;
  return facing_from_direction(placer.player_look_vector()) % facing_count;
}

bool is_free_for_bed(const Map& map, NodePos pos) {
  const Node node = map.read_node(pos);
  return node.definition() && !node.is_ignore() && node.traits().is_replaceable;
}

/// Reports the first of the cells that is protected against the placer.
bool reports_protection(Game& game, PlayerHandle placer, std::initializer_list<NodePos> cells) {
  const std::string& name = placer.player_login_name();
  if (game.accounts.player_has_privileges(name, "protection_bypass")) return false;

  for (const NodePos cell : cells) {
    if (!game.operations.position_protected(cell, name)) continue;
    game.handlers.report_protection_violation(cell, name);
    return true;
  }
  return false;
}

PileResult place_bed(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!aim.is_node()) return pile;
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  const bool replaces_pointed = game.map.read_node(aim.aim_node_pos).traits().is_replaceable;
  const NodePos bed = replaces_pointed ? aim.aim_node_pos : aim.aim_place_pos;
  const BedFacing facing = bed_facing(placing_facing(placer));
  const NodePos second_cell = bed + facing.along;

  if (reports_protection(game, placer, {bed, second_cell})) return pile;
  if (!is_free_for_bed(game.map, second_cell) || !is_free_for_bed(game.map, bed)) return pile;

  const std::string bed_name = pile.pile_item_name();
  game.map.clear_node(second_cell);
  game.map.write_node(bed, bed_name, static_cast<std::uint8_t>(facing.facing));
  game.effects.play_sound({"default_place_node_hard"}, {.at_position = bed.center()});

  if (takes_item_from(game, placer)) pile.pile_take();
  return pile;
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
  const std::string& clicker_name = clicker.player_login_name();
  if (game.operations.position_protected(pos, clicker_name)) return false;

  const std::string& item_name = pile.pile_item_name();
  if (item_name.find("dye:") == std::string::npos) return false;

  const std::string colored_bed = "beds:bed_" + item_name.substr(item_name.find(':') + 1);
  if (!game.items.find_node(colored_bed)) return false;

  game.map.exchange_node(pos, colored_bed, node.param2);
  if (takes_item_from(game, clicker)) pile.pile_take();
  return true;
}

}  // namespace terravox
