/*
 * Builds the two nodes of a creature and keeps them swapping by light. Both nodes carry a timer
 * handler that reads the light, writes the other form if needed and arms the next run. That chain
 * has to be started once for each creature: placing does it through wake_creature, and a handler
 * for new chunks does it for generated ones. The handlers keep their own copies of the names and
 * definitions they need.
 */
#include "mods/nature/butterflies/twin_creatures.hpp"

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {
namespace {

/// Bright light shows a butterfly and hides a firefly; at exactly this level both show.
constexpr int showing_light = 11;
constexpr double first_run_seconds = 1;
constexpr double swap_interval_seconds = 30;
constexpr double selection_half_edge = 0.1;

constexpr char invisible_overlay[] = "^default_invisible_node_overlay.png";

// At light 10 a creature of darkness shows and one of bright light does not; at 12 it is the other
// way round. Level 11 satisfies both comparisons.
bool shows_at(ShowsIn shows_in, int light) {
  return shows_in == ShowsIn::bright_light ? light >= showing_light : light <= showing_light;
}

/// Into a free cell only, also in creative mode at the cost of the item. A refusal says nothing.
PileResult place_creature(Game& game, const std::string& node_name, ItemPile& pile, PlayerHandle placer,
                          const AimTarget& aim) {
  const std::string& name = placer.player_login_name();
  const NodePos target = aim.aim_place_pos;
  // Both the cell to be filled and the node pointed at must be open to the player, so a creature
  // cannot be set against a protected node from outside.
  if (game.operations.position_protected(target, name) || game.operations.position_protected(aim.aim_node_pos, name)) {
    return pile;
  }
  if (!game.map.read_node(target).is("air")) return pile;

  // The node is written before its timer is armed, and the item is taken only once every test has
  // passed.
  game.map.write_node(target, node_name);
  wake_creature(game, target);
  pile.pile_take();
  return pile;
}

/// The timer goes on every half minute whatever the light, also where it is unknown.
bool swap_with_light(Game& game, const TwinCreature& creature, NodePos pos, bool is_visible) {
  // Without a light level the node keeps its form, and the timer below is still armed to try
  // again.
  if (const std::optional<int> light = game.map.node_light_level(pos)) {
    const bool shows = shows_at(creature.shows_in, *light);
    // Written only when the form must change; is_visible tells which form this handler belongs to,
    // so the node need not be read.
    if (shows != is_visible) game.map.write_node(pos, shows ? creature.visible_name : creature.hidden_name);
  }
  // After the write, so that the timer belongs to the node now there.
  game.map.node_timer_at(pos).timer_arm(swap_interval_seconds);
  // The next run is already armed above, at thirty seconds instead of the single second of the
  // first run.
  return false;
}

// The name is captured by copy, because the handler is called long after the definition that it
// came from may be gone.
ItemHandler placer_of(const std::string& node_name) {
  return [node_name](Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
    return place_creature(game, node_name, pile, placer, aim);
  };
}

// Each of the two nodes gets its own handler with is_visible fixed, and a full copy of the
// creature, since a swap needs both names and the light rule.
std::function<bool(Game&, NodePos, double)> swapper_of(const TwinCreature& creature, bool is_visible) {
  return [creature, is_visible](Game& game, NodePos pos, double) {
    return swap_with_light(game, creature, pos, is_visible);
  };
}

NodeTypeDef visible_node(const TwinCreature& creature) {
  return {
      .item = {.item_title = creature.visible_title,
               .icon_texture = creature.icon_texture,
               .held_texture = creature.icon_texture,
               .group_ratings = {{"catchable", 1}},
               .handle_place = placer_of(creature.visible_name)},
      .render_style = RenderStyle::plant_shape,
      .face_textures = {Tile(creature.animated_texture,
                             {.tile_animation = TileAnimation{.loop_seconds = creature.loop_seconds}})},
      .wave_mode = 1,
      .select_boxes = NodeBoxes::fixed({Box::cube(selection_half_edge)}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .light_emission = creature.light_emission,
      .is_solid = false,
      .is_replaceable = true,
      .is_floodable = true,
      .handle_node_timer = swapper_of(creature, true),
  };
}

// Its item can place it as well, but is marked to stay out of the creative inventory. The icon is
// the visible one with an overlay on top, which tells the two items apart.
NodeTypeDef hidden_node(const TwinCreature& creature) {
  const std::string icon = creature.icon_texture + invisible_overlay;
  return {
      .item = {.item_title = creature.hidden_title,
               .icon_texture = icon,
               .held_texture = icon,
               .group_ratings = {{"not_in_creative_inventory", 1}},
               .handle_place = placer_of(creature.hidden_name)},
      .render_style = RenderStyle::invisible_shape,
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .is_solid = false,
      .is_pointable = false,
      .is_diggable = false,
      .is_replaceable = !creature.hidden_title.empty(),
      .is_floodable = true,
      .dig_yield = std::string(),
      .handle_node_timer = swapper_of(creature, false),
  };
}

}  // namespace

void define_twin_creature(Game& game, const TwinCreature& creature) {
  game.items.define_node(creature.visible_name, visible_node(creature));
  game.items.define_node(creature.hidden_name, hidden_node(creature));
}

void wake_creature(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(first_run_seconds);
}

void wake_generated_creatures(Game& game, std::vector<std::string> node_names) {
  // The matcher is built once and copied into the handler, while the game is held by reference and
  // must outlive it.
  const NodeMatcher creatures = game.items.make_matcher(std::move(node_names));
  game.handlers.add_map_generated_handler([&game, creatures](const NodeArea& chunk) {
    for (const NodePos pos : game.map.list_nodes_in_box(chunk, creatures)) {
      // A timer already running is left alone, so that its remaining time is not cut to one
      // second.
      if (!game.map.node_timer_at(pos).timer_is_armed()) wake_creature(game, pos);
    }
  });
}

}  // namespace terravox
