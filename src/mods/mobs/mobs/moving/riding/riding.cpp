/*
 * Seats players on mobs and takes them off again. Three things have to agree: the attachment to
 * the mob, `riding.driver`, and the player's pose, camera and scale. Getting on begins with
 * getting off, and the ways off share `stand_up`, which undoes the seated look. Only `detach` also
 * looks for a free spot, after a short delay.
 */
#include "mods/mobs/mobs/moving/riding/riding.hpp"

#include <numbers>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/map/map.hpp"
#include "platform/players/players.hpp"

namespace terravox {
namespace {

constexpr double rider_animation_speed = 30;
constexpr double ride_pose_delay = 0.2;
constexpr double set_down_delay = 0.1;
constexpr double set_down_height = 0.5;
constexpr double sideways_degrees = 90;

// Tried in this order: on each of the four sides, the level spot comes before the one a node
// higher.
constexpr Vec3 set_down_offsets[] = {{1, 0, 0}, {1, 1, 0}, {-1, 0, 0}, {-1, 1, 0},
                                     {0, 0, 1}, {0, 1, 1}, {0, 0, -1}, {0, 1, -1}};

void set_seated(PlayerApi& player_api, PlayerHandle player, bool is_seated, Vec3 eye_offset, Vec2 scale) {
  player_api.set_player_attached(player, is_seated);
  player.player_set_camera_offsets(eye_offset, {});
  player.obj_apply_properties([&](ObjectProperties& body) { body.ent_visual_scale = scale; });
}

void stand_up(PlayerApi& player_api, PlayerHandle player) {
  player.obj_detach();
  set_seated(player_api, player, false, {}, {1, 1});
  player_api.set_animation(player, "stand", rider_animation_speed);
}

/// Takes the player off anything. A vehicle that is no mob has to notice that by itself.
void force_detach(Mobs& mobs, PlayerHandle player) {
  const ObjectHandle seat = player.obj_attachment_parent();
  if (!seat) return;

  // Clears the mount only if this player drives it, so someone else who is attached does not cost
  // the driver their place.
  if (Mob* mount = as_mob(seat); mount && mount->riding.driver == player) mount->clear_rider();
  stand_up(mobs.player_api, player);
}

Vec3 find_free_pos(const Map& map, Vec3 position) {
  for (const Vec3 offset : set_down_offsets) {
    const Node node = map.read_node(nearest_node(position + offset));
    if (!node.is_ignore() && !node.traits().is_solid && !node.is_liquid()) return position + offset;
  }
  // With no free spot around, the player stays in place.
  return position;
}

}  // namespace

void attach(Mob& mob, PlayerHandle player) {
  MobRiding& riding = mob.riding;
  PlayerApi& player_api = mob.mobs.player_api;
  // Has to come before `driver` is set: for a player already on this mob it clears the rider, and
  // would wipe the new entry.
  force_detach(mob.mobs, player);

  riding.driver = player;
  player.obj_attach_to(mob.object(), {.offset = riding.driver_attach_at, .rotation = riding.player_rotation});
  set_seated(player_api, player, true, riding.driver_eye_offset, riding.driver_scale);
  player.player_set_look_yaw(rider_heading(mob));
  mob.game.scheduler.run_after(ride_pose_delay, [&player_api, player] {
    // The player may have left during the delay, so the handle is checked again.
    if (player) player_api.set_animation(player, "ride", rider_animation_speed);
  });
}

void detach(Mobs& mobs, PlayerHandle player) {
  // Does nothing for a player who is not attached, yet the setting down below still takes place.
  force_detach(mobs, player);
  mobs.game.scheduler.run_after(set_down_delay, [&map = mobs.game.map, player] {
    // The position is read after the delay, so the search starts from where the player is by then.
    if (player) player.obj_place_at(find_free_pos(map, player.obj_position()).raised(set_down_height));
  });
}

void release_rider(Mob& mob) {
  // Copied first, since the mob's own entry is cleared next.
  const PlayerHandle rider = mob.riding.driver;
  mob.clear_rider();
  if (!rider) return;

  // The platform has already taken the rider off a mob that is gone.
  const ObjectHandle seat = rider.obj_attachment_parent();
  // A player who sits on something else by now is left there.
  if (!seat || seat == mob.object()) stand_up(mob.mobs.player_api, rider);
}

void add_unseat_handlers(Mobs& mobs) {
  // Holds `mobs` by reference, so `mobs` has to outlive the handlers.
  const auto unseat = [&mobs](PlayerHandle player) { force_detach(mobs, player); };
  Handlers& handlers = mobs.game.handlers;
  handlers.add_player_leave_handler(unseat);
  handlers.add_player_death_handler(unseat);
  handlers.add_shutdown_handler([&mobs, unseat] { std::ranges::for_each(mobs.game.players.online_players(), unseat); });
}

double rider_heading(const Mob& mob) {
  // Compared exactly: only a rotation of 90 degrees counts as sideways.
  const bool is_sideways = mob.riding.player_rotation.y == sideways_degrees;
  return mob.object().obj_heading() - (is_sideways ? std::numbers::pi / 2 : 0);
}

}  // namespace terravox
