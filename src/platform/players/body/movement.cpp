/*
 * Turns held keys into a velocity and an acceleration for one step, and also carries out instant
 * moves. `steer_body` gathers keys, factors, footing, ground contact and yaw into one `Situation`,
 * which the helpers read together with the current velocity and the step's length. Horizontal and
 * vertical motion are worked out apart, because grip governs one while climbing, liquids, jumps
 * and gravity govern the other, and they are joined when the velocity is set.
 */
#include "platform/players/body/movement.hpp"

#include <algorithm>
#include <cmath>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/body/footing.hpp"
#include "platform/players/online_player.hpp"

namespace terravox {
namespace {

// In nodes a second.
constexpr double walking_speed = 4;
constexpr double sneaking_speed = 1.5;
constexpr double climbing_speed = 3;
constexpr double sinking_speed = 1;
/// Clears one node, and not a fence.
constexpr double jumping_speed = 5;
constexpr double max_falling_speed = 60;

// In nodes a second, each second.
constexpr double gravity = 9.81;
constexpr double ground_grip = 40;
constexpr double air_grip = 10;
constexpr double liquid_drag = 60;

/// All that one step's steering goes by.
struct Situation {
  PlayerControls keys;
  MovementFactors factors;
  Footing footing;
  bool is_on_ground = false;
  double yaw = 0;
};

struct VerticalMotion {
  double speed = 0;
  double acceleration = 0;
};

/// Arrives exactly, so that a player who has stopped is still.
Vec3 approach(Vec3 current, Vec3 target, double max_change) {
  // Equal vectors have a gap of 0 and return the target here, so the division is not reached with
  // a zero gap.
  const double gap = vector::distance(current, target);
  return gap <= max_change ? target : current + (target - current) * (max_change / gap);
}

// `max_change` must not be negative, or the bounds of the clamp would cross.
double approach(double current, double target, double max_change) {
  return std::clamp(target, current - max_change, current + max_change);
}

// Opposite keys held together cancel to 0.
double key_axis(bool positive, bool negative) {
  return (positive ? 1 : 0) - (negative ? 1 : 0);
}

/// The share of a speed that is left in a liquid.
double liquid_pace(const Footing& footing) {
  if (!footing.around_feet.is_liquid()) return 1;
  // A slowness of 2 gives 2 / 4, half the speed; 0 or less leaves the speed whole.
  return 2.0 / (2 + std::max(footing.around_feet.definition()->liquid_slowness, 0));
}

/// The group "speed" adds its percentage, for the node that the player is in or else stands on.
double node_pace(const Situation& situation) {
  int percent = situation.footing.around_feet.rating("speed");
  if (percent == 0 && situation.is_on_ground) percent = situation.footing.ground.rating("speed");
  // A rating of 50 gives 1.5 times the speed. At -100 or below the pace stops at 0, so a slow node
  // cannot turn the direction round.
  return std::max(1 + percent / 100.0, 0.0);
}

Vec3 wanted_horizontal_velocity(const Situation& situation) {
  const double ahead = key_axis(situation.keys.forward, situation.keys.backward);
  const double aside = key_axis(situation.keys.right, situation.keys.left);
  if (ahead == 0 && aside == 0) return {};

  // At yaw 0 forward is +z and right is +x.
  const Vec3 forward{-std::sin(situation.yaw), 0, std::cos(situation.yaw)};
  const Vec3 right{forward.z, 0, -forward.x};
  const double speed = situation.keys.sneak ? sneaking_speed : walking_speed;
  const double pace = situation.factors.speed * node_pace(situation) * liquid_pace(situation.footing);
  // Normalizing keeps a diagonal walk as fast as a straight one. The sum is not zero here, since
  // the two directions are perpendicular and at least one axis is set.
  return vector::normalize(forward * ahead + right * aside) * (speed * pace);
}

double grip(const Situation& situation) {
  if (!situation.is_on_ground) return air_grip;

  // The square makes ratings bite quickly: 0 keeps the full grip of 40, while 3 gives 40 / 16 =
  // 2.5. Low grip slows starting and stopping alike.
  const double slipperiness = 1 + std::max(situation.footing.ground.rating("slippery"), 0);
  return ground_grip / (slipperiness * slipperiness);
}

bool is_climbable(Node node) {
  return node.definition() && node.definition()->is_climbable;
}

bool jumps(const Situation& situation) {
  if (!situation.keys.jump || !situation.is_on_ground) return false;

  const auto& [around_feet, ground] = situation.footing;
  return around_feet.rating("disable_jump") == 0 && ground.rating("disable_jump") == 0;
}

VerticalMotion vertical_motion(const Situation& situation, double speed, double seconds) {
  const double steering =
      key_axis(situation.keys.jump, situation.keys.sneak) * climbing_speed * situation.factors.speed;
  // Sneaking on the ground does not count as leaving it, so a player who stands at the foot of a
  // ladder or on a liquid's floor gets the ordinary motion below.
  const bool is_off_the_ground = !situation.is_on_ground || steering > 0;

  // With neither key held the speed and the acceleration are both 0, so the player clings in
  // place.
  if (is_off_the_ground && is_climbable(situation.footing.around_feet)) return {.speed = steering};
  if (is_off_the_ground && situation.footing.around_feet.is_liquid()) {
    // Idle players sink. With a gravity factor of 1 and a slowness of 2 the speed tends to -1 *
    // 0.5 = -0.5.
    const double wanted = steering != 0 ? steering : -sinking_speed * situation.factors.gravity;
    return {.speed = approach(speed, wanted * liquid_pace(situation.footing), liquid_drag * seconds)};
  }

  // The maximum keeps a rise that is already faster than the jump. With both factors at 1 the jump
  // peaks at 25 / (2 * 9.81), about 1.27 nodes.
  if (jumps(situation)) speed = std::max(speed, jumping_speed * situation.factors.jump);
  // Without weight nothing else would ever end a rise or a fall.
  if (situation.factors.gravity == 0) return {.speed = approach(speed, 0, ground_grip * seconds)};
  return {std::max(speed, -max_falling_speed), -gravity * situation.factors.gravity};
}

void hold_still(PlayerHandle body) {
  body.obj_set_velocity({});
  body.obj_set_acceleration({});
}

}  // namespace

void steer_body(OnlinePlayer& player, double seconds) {
  const PlayerHandle body = player.handle;
  // Clearing the acceleration too matters, since the last step may have left gravity in it.
  if (body.obj_attachment_parent()) return hold_still(body);

  const Situation situation{
      .keys = player.is_dead() ? PlayerControls{} : player.controls,
      .factors = player.movement_factors,
      .footing = footing_of(player.platform.map, body),
      .is_on_ground = player.platform.objects.last_contact(body).is_on_ground,
      .yaw = player.yaw,
  };
  // A player who was moved far waits for the ground to load.
  if (!situation.footing.is_loaded()) return hold_still(body);

  const Vec3 velocity = body.obj_velocity();
  const Vec3 horizontal =
      approach(velocity.with_y(0), wanted_horizontal_velocity(situation), grip(situation) * seconds);
  const VerticalMotion vertical = vertical_motion(situation, velocity.y, seconds);
  body.obj_set_velocity(horizontal.with_y(vertical.speed));
  body.obj_set_acceleration({0, vertical.acceleration, 0});
}

Outcome travel_to(OnlinePlayer& player, Vec3 position) {
  // Checked before anything is touched, so a refused move leaves the player attached and moving as
  // before.
  if (!position_usable(position)) return Outcome::refused("outside the world");

  player.handle.obj_detach();
  player.handle.obj_place_at(position);
  player.handle.obj_set_velocity({});
  player.platform.blocks.activate_around(position);
  return Outcome::done();
}

}  // namespace terravox
