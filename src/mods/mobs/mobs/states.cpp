/*
 * Runs one behaviour pass for a mob according to its state. Standing and walking lead into each
 * other by chance, and running away ends in standing when its passes are used up. An attack is
 * handed to press_attack(). The handlers change `state` themselves, and the new state takes effect
 * on the next pass. They rely on `standing_in` and `at_cliff`, which the step loop refreshes
 * beforehand.
 */
#include "mods/mobs/mobs/states.hpp"

#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/fighting/attack.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/flight.hpp"
#include "mods/mobs/mobs/moving/jumping.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/moving/terrain/senses.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr int idle_turn_steps = 8;
constexpr double random_turn_angle = 0.5;
constexpr int standing_turn_percent = 25;
constexpr int walking_turn_percent = 30;
constexpr double curiosity_range = 3;
constexpr NodeArea shore_search_area{{-5, -1, -5}, {5, 2, 5}};

double random_turn(const Mob& mob) {
  return mob.object().obj_heading() + (mob.game.random.one_in(2) ? -random_turn_angle : random_turn_angle);
}

double heading_of_curiosity(Mob& mob) {
  // The first player in the list wins, not necessarily the nearest one.
  for (const ObjectHandle object : mob.mobs.nearby(mob.position(), curiosity_range)) {
    if (object.obj_is_player()) return yaw_to_pos(mob, object.obj_position());
  }
  return random_turn(mob);
}

bool wants_to_walk(const Mob& mob) {
  if (mob.order() == MobOrder::stand || mob.facing_fence || mob.at_cliff) return false;
  return mob.game.random.percent_chance(mob.type.walk_chance);
}

void stand(Mob& mob) {
  if (mob.randomly_turn() && mob.game.random.percent_chance(standing_turn_percent)) {
    set_yaw(mob, heading_of_curiosity(mob), idle_turn_steps);
  }
  // Halting comes before the decision to walk, so that a mob which stays is stopped on every pass,
  // and one which leaves gets its walking speed and animation last.
  halt(mob);
  if (!wants_to_walk(mob)) return;

  mob.state = MobState::walk;
  set_velocity(mob, mob.walk_velocity());
  set_animation(mob, MobAnimation::walk);
}

/// Null when neither water nor fire hurts it.
const NodeMatcher* feared_nodes(const Mob& mob) {
  const MobTerrain& terrain = mob.mobs.terrain;
  const bool fears_fire = mob.type.lava_damage > 0;
  if (mob.type.water_damage > 0) return fears_fire ? &terrain.water_and_fire_nodes : &terrain.water_nodes;
  return fears_fire ? &terrain.fire_nodes : nullptr;
}

bool is_next_to_danger(const Mob& mob) {
  const NodeMatcher* feared = feared_nodes(mob);
  return feared && mob.game.map.find_nearby_node(nearest_node(mob.position()), 1, *feared);
}

/// Sets off for some open ground nearby, and gives the heading to keep.
double head_for_land(Mob& mob) {
  // The search reaches 5 nodes to each side, 1 down and 2 up. If it finds land, the mob jumps and
  // walks at once, and the caller turns it to the returned heading. If not, it just gets a random
  // turn, with no jump.
  const NodePos here = nearest_node(mob.position());
  const NodeArea area{here + shore_search_area.min, here + shore_search_area.max};
  const std::vector<NodePos> land = mob.game.map.list_exposed_nodes_in_box(area, mob.mobs.terrain.land_nodes);
  if (land.empty()) return random_turn(mob);

  const double heading = yaw_to_pos(mob, mob.game.random.pick(land).center());
  do_jump(mob);
  set_velocity(mob, mob.walk_velocity());
  return heading;
}

void steer(Mob& mob) {
  if (is_next_to_danger(mob)) {
    // A mob that is already in the harmful node keeps its heading, which leads it on through
    // instead of turning it anew on every pass. One that is merely beside it makes for land.
    const bool is_in_danger = is_node_dangerous(mob, *mob.standing_in);
    set_yaw(mob, is_in_danger ? mob.object().obj_heading() : head_for_land(mob), idle_turn_steps);
  } else if (mob.randomly_turn() && mob.game.random.percent_chance(walking_turn_percent)) {
    set_yaw(mob, random_turn(mob), idle_turn_steps);
    if (!mob.following) attempt_flight_correction(mob, FlightCorrection::forced);
  }
}

void walk(Mob& mob) {
  steer(mob);

  const bool wants_to_stop = mob.facing_fence || mob.at_cliff || mob.game.random.percent_chance(mob.type.stand_chance);
  if (!wants_to_stop) {
    const bool flies = mob.type.animations.has(MobAnimation::fly) && flight_check(mob);
    set_velocity(mob, mob.walk_velocity());
    set_animation(mob, flies ? MobAnimation::fly : MobAnimation::walk);
  } else if (!(mob.type.fly && mob.type.keep_flying)) {
    mob.state = MobState::stand;
    set_velocity(mob, 0);
    set_animation(mob, MobAnimation::stand, AnimationStart::forced);
  }
}

void run_away(Mob& mob) {
  ++mob.runaway_timer;
  // The timer counts up to the limit. A flight of 2 passes starts it at 3, so it runs at 4 and 5
  // and stops at 6. A cliff or an order to stand ends the flight early.
  if (mob.runaway_timer > runaway_passes || mob.at_cliff || mob.order() == MobOrder::stand) {
    mob.runaway_timer = 0;
    mob.state = MobState::stand;
    halt(mob);
  } else {
    set_velocity(mob, mob.type.run_velocity);
    set_animation(mob, MobAnimation::walk);
  }
}

}  // namespace

void halt(Mob& mob) {
  set_velocity(mob, 0);
  set_animation(mob, MobAnimation::stand);
}

void flee_from(Mob& mob, Vec3 threat, int passes) {
  constexpr int about_turn = 3;
  yaw_to_pos(mob, threat, about_turn);
  mob.state = MobState::runaway;
  mob.runaway_timer = runaway_passes - passes;
  // Whatever it was following is forgotten, so that the flight is not mixed with an old pursuit.
  mob.following = {};
}

bool do_states(Mob& mob, double seconds) {
  if (!mob.exists()) return false;

  switch (mob.state) {
    case MobState::stand:
      stand(mob);
      break;
    case MobState::walk:
      walk(mob);
      break;
    case MobState::runaway:
      run_away(mob);
      break;
    case MobState::attack:
      // An attack is the one state that can report the mob as gone; the others return false below.
      return press_attack(mob, seconds);
    case MobState::none:
    case MobState::flop:
    case MobState::die:
      break;
  }
  return false;
}

}  // namespace terravox
