/*
 * Sits players down and lets them go again. The attached flag in PlayerApi decides which way
 * use_seat goes, and stand_player undoes the camera offset, movement factors and flag that
 * use_seat set, so a change to one needs its counterpart in the other.
 */
#include "mods/building/furniture/seats.hpp"

#include "builtin/common/scheduler.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

constexpr Vec3 seated_eye_offset{0, -7, 2};
constexpr double pose_speed = 30;
constexpr double pose_delay = 0.1;

}  // namespace

bool is_seat_taken(const Game& game, Vec3 seat, PlayerHandle self) {
  for (const ObjectHandle& object : game.objects.nearby_objects(seat, seat_reach)) {
    const PlayerHandle player = object.as_player();
    if (player && player.player_login_name() != self.player_login_name()) return true;
  }
  return false;
}

void use_seat(Game& game, PlayerApi& bodies, PlayerHandle player, const SeatFinder& free_seat) {
  if (!player) return;
  if (bodies.player_attached(player)) {
    stand_player(bodies, player);
    return;
  }
  // Any motion at all refuses, a fall included.
  if (vector::length(player.player_motion()) > 0) return;
  const std::optional<Vec3> seat = free_seat();
  if (!seat) return;

  player.obj_shift_to(*seat);
  player.player_set_camera_offsets(seated_eye_offset, {});
  player.player_set_movement_factors({.speed = 0, .jump = 0, .gravity = 0});
  bodies.set_player_attached(player, true);
  // The player may have left during the 0.1 seconds, so the handle is tested again; bodies is held
  // by reference and has to outlive the delay.
  game.scheduler.run_after(pose_delay, [&bodies, player] {
    if (player) bodies.set_animation(player, "sit", pose_speed);
  });
}

void stand_player(PlayerApi& bodies, PlayerHandle player) {
  // Without this test, a mere punch at an armchair would reset the speed and camera of a player
  // who is not held.
  if (!bodies.player_attached(player)) return;

  player.player_set_camera_offsets({}, {});
  player.player_set_movement_factors({.speed = 1, .jump = 1, .gravity = 1});
  bodies.set_player_attached(player, false);
  bodies.set_animation(player, "stand", pose_speed);
}

}  // namespace terravox
