/*
 * Defines the two flame nodes, which share their look, light, damage and behaviour in a flood. The
 * basic flame also has a timer: it is armed when the node is constructed, and when it runs out the
 * flame looks for fuel beside it and either burns on or goes out. The permanent flame gets no
 * timer and stays until something else removes it.
 */
#include "mods/nature/fire/flames.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/protocols/ignition.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// In seconds. Where nothing burns away, a flame must go out on its own sooner.
struct FlameLife {
  // The bounds between which a flame's timer is drawn, so that flames lit together do not all go
  // out at once.
  int shortest;
  int longest;
};
constexpr FlameLife single_player_flame_life{30, 60};
constexpr FlameLife multiplayer_flame_life{10, 20};

constexpr int flame_light = 13;
constexpr int flame_contact_damage = 4;

void arm_flame_timer(Game& game, NodePos pos) {
  // The kind of game is looked up for each new flame, and only the time until the fuel check
  // depends on it.
  const FlameLife life = game.settings.single_player_game() ? single_player_flame_life : multiplayer_flame_life;
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(life.shortest, life.longest));
}

/// True keeps the timer running.
bool flame_still_has_fuel(Game& game, NodePos pos, const NodeMatcher& flammable) {
  // The timer is the only moment at which fuel is checked. A flame that drew 40 seconds burns that
  // long even without fuel, and one that has fuel is checked again later.
  if (game.map.find_nearby_node(pos, 1, flammable)) return true;
  game.map.clear_node(pos);
  return false;
}

/// Water puts a flame out with a hiss; lava takes its place silently.
bool flood_flame(Game& game, NodePos pos, Node, Node liquid) {
  // A rating of 0 means that the liquid is not an igniter, as with water; lava has a rating and
  // skips the sound.
  if (liquid.rating(igniter_group) == 0) {
    game.effects.play_sound({"fire_extinguish_flame"},
                            {.at_position = pos.center(), .sound_gain = 0.15, .hear_distance = 16});
  }
  // False lets the liquid flow into the cell, so the flame needs no clearing here.
  return false;
}

// Holds only what both flames have in common. A timer added here would make the permanent flame go
// out too.
NodeTypeDef flame() {
  constexpr TileAnimation flicker{.frame_width = 32, .frame_height = 32, .loop_seconds = 1};
  return {
      .item = {.icon_texture = "fire_basic_flame.png",
               .group_ratings =
                   {{igniter_group, 2}, {"dig_immediate", 3}, {fire_group, 1}, {"not_in_creative_inventory", 1}}},
      .render_style = RenderStyle::fire_shape,
      .face_textures = {{"fire_basic_flame_animated.png", {.tile_animation = flicker}}},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .light_emission = flame_light,
      .is_solid = false,
      .is_replaceable = true,
      .is_floodable = true,
      .contact_damage = flame_contact_damage,
      .dig_yield = std::string(),
      .handle_flood = flood_flame,
  };
}

}  // namespace

void define_flames(Game& game, const NodeMatcher& flammable) {
  NodeTypeDef basic = flame();
  basic.handle_construct = arm_flame_timer;
  // The handler refers to the caller's matcher instead of copying it, so the matcher must outlive
  // the node definition.
  basic.handle_node_timer = [&flammable](Game& owner, NodePos pos, double) {
    return flame_still_has_fuel(owner, pos, flammable);
  };
  game.items.define_node(basic_flame, std::move(basic));
  game.items.define_node(permanent_flame, flame());
}

}  // namespace terravox
