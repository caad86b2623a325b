/*
 * Defines the waterlily as two nodes, closed and open, that trade places with the light. Players
 * hold and place the closed one, which `place_waterlily` sets on water, and a periodic action runs
 * `turn_waterlily` on both forms. Digging an open lily yields the closed one, so that stays the
 * form found in inventories.
 */
#include "mods/nature/flowers/waterlily.hpp"

#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr char closed_lily[] = "flowers:waterlily";
constexpr char open_lily[] = "flowers:waterlily_flower";
constexpr char lily_texture[] = "flowers_waterlily.png";

// One threshold serves both ways: at light 10 a closed lily opens, at 9 an open one closes.
constexpr int opening_light = 10;
constexpr int last_facing = 3;

// What both forms share; `define_waterlily` adds the differences to its own copy of each.
NodeTypeDef lily_node() {
  // The pad is 1/32 of a cell thick, from -0.5 to -0.46875. Its shape fills the cell's full width,
  // while the selection box stops at 0.4375 on each side.
  constexpr double pad_top = -15.0 / 32;
  constexpr double pad_edge = 7.0 / 16;
  return {
      .item = {.group_ratings = {{"snappy", 3}, {"flammable", 1}}},
      .render_style = RenderStyle::box_shape,
      .shape_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, pad_top, 0.5}}),
      .select_boxes = NodeBoxes::fixed({{-pad_edge, -0.5, -pad_edge, pad_edge, pad_top, pad_edge}}),
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::turn_facing,
      .is_solid = false,
      .is_floodable = true,
      .node_sound_set = node_sound_leaves_defaults(),
  };
}

/// Floats on a source of water. The pointed node answers first, even when the placer sneaks, and nothing is put over
/// a node that does not give way, such as a slab beside the water.
PileResult place_waterlily(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!aim.is_node()) return pile;
  // When the pointed node has answered, its result is final and no lily is placed.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim, Sneaking::is_ignored)) return answer;

  const Node water = game.map.read_node(aim.aim_node_pos);
  // Flowing water is turned down by the first test, and sources of other liquids by the second.
  if (water.traits().liquid_kind != LiquidKind::source_cell || water.rating("water") == 0) return pile;

  const std::string& name = placer.player_login_name();
  const NodePos pos = aim.aim_place_pos;
  if (game.operations.position_protected(pos, name)) return pile;
  // Water is the node aimed at, but the lily goes into the cell next to it, so that cell is
  // checked for protection and for room.
  if (!game.map.read_node(pos).traits().is_replaceable) return pile;

  // The last argument is the facing, drawn from 0 to 3, so that a group of lilies does not look
  // uniform.
  game.map.write_node(pos, closed_lily, game.random.random_int_between(0, last_facing));
  // The item is taken only after the lily is in the map, and creative players keep theirs.
  if (!game.operations.creative_for(name)) pile.pile_take();
  return pile;
}

/// Opens in daylight and closes at dusk. Where the light is unknown it stays as it is.
void turn_waterlily(Game& game, const ActionSite& site) {
  const std::optional<int> light = game.map.node_light_level(site.pos);
  if (!light) return;

  if (site.node.is(closed_lily) && *light >= opening_light) {
    // Carrying `param2` over keeps the lily facing the same way as it opens. The closing branch
    // does likewise.
    game.map.exchange_node(site.pos, game.items.make_node(open_lily, site.node.param2));
  } else if (site.node.is(open_lily) && *light < opening_light) {
    game.map.exchange_node(site.pos, game.items.make_node(closed_lily, site.node.param2));
  }
}

}  // namespace

void define_waterlily(Game& game) {
  NodeTypeDef closed = lily_node();
  closed.item.item_title = game.tongulib.translator_for("flowers")("Waterlily");
  closed.item.icon_texture = lily_texture;
  closed.item.held_texture = lily_texture;
  // Without this the aim would pass through the water, and `place_waterlily` needs a water source
  // as the pointed node.
  closed.item.can_point_liquids = true;
  closed.item.placement_prediction = "";
  closed.item.handle_place = place_waterlily;
  closed.face_textures = {lily_texture};
  closed.is_replaceable = true;
  game.items.define_node(closed_lily, std::move(closed));

  NodeTypeDef open = lily_node();
  // The open form is a state of the plant and not an item to hand out, so it stays off the
  // creative list.
  open.item.group_ratings.set("not_in_creative_inventory", 1);
  // The caret lays the flower over the pad for the first face; the second texture shows the bare
  // pad.
  open.face_textures = {"flowers_waterlily.png^flowers_waterlily_flower.png", lily_texture};
  open.dig_yield = closed_lily;
  game.items.define_node(open_lily, std::move(open));

  // Each lily is looked at about once a minute, one time in 3 every 20 seconds, so a pond opens
  // bit by bit. Missed runs need no catching up, because a turn depends only on the light at that
  // moment.
  define_periodic_node_action(game, {.action_label = "Waterlily Flower",
                                     .match_nodes = {closed_lily, open_lily},
                                     .run_interval = 20,
                                     .run_chance = 3,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = turn_waterlily});
}

}  // namespace terravox
