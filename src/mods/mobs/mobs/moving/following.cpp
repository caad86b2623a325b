/*
 * Steers a mob after a player, one call of `follow_flop` at a time. A mob without a leader may
 * look for one, a leader that no longer fits is dropped, and then the mob approaches whoever is
 * left. A flyer with no leader is brought back to its medium or flops. The leader stays in
 * `following` between calls.
 */
#include "mods/mobs/mobs/moving/following.hpp"

#include "builtin/game/players/player_rotation.hpp"
#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/flight.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/states.hpp"
#include "platform/players/players.hpp"

namespace terravox {
namespace {

constexpr Vec3 flop_velocity{0, -5, 0};

bool is_looking_for_leader(const Mob& mob) {
  if (mob.following || mob.state == MobState::attack || mob.state == MobState::runaway) return false;
  return !mob.follow().empty() || mob.order() == MobOrder::follow;
}

/// Looks at one batch of the online players, and goes on behind it the next time.
PlayerHandle next_player_in_view(Mob& mob) {
  const std::span<const PlayerHandle> players = mob.game.players.online_player_view();
  const Vec3 position = mob.position();
  for (int seen = 0; seen < mob.game.rotation.players_per_step; ++seen) {
    // The end of the list ends the batch early, and the next call starts at the front. With 5
    // players and batches of 2, the calls look at players 0 and 1, 2 and 3, then 4 alone. The test
    // also catches an index left too high by a shrinking list.
    if (mob.player_iter >= players.size()) {
      mob.player_iter = 0;
      break;
    }
    const PlayerHandle player = players[mob.player_iter++];
    const bool is_near = vector::distance(position, player.obj_position()) < mob.type.view_range;
    if (is_near && !mob.mobs.is_invisible(player)) return player;
  }
  return {};
}

bool escorts_owner(const Mob& mob) {
  return mob.kind() == MobKind::npc && mob.order() == MobOrder::follow && mob.state != MobState::attack &&
         !mob.owner().empty();
}

bool stays_with(const Mob& mob, PlayerHandle leader) {
  if (vector::distance(mob.position(), leader.obj_position()) > mob.type.view_range) return false;
  // For an escort only the owner counts; neither the held item nor `horny` is looked at.
  if (escorts_owner(mob)) return leader.player_login_name() == mob.owner();
  return !mob.horny && follow_holding(mob, leader);
}

void approach(Mob& mob, Vec3 leader) {
  yaw_to_pos(mob, leader);
  // A mob ordered to stand has already turned towards the leader, but does not walk.
  if (vector::distance(mob.position(), leader) <= mob.type.reach || mob.order() == MobOrder::stand) {
    halt(mob);
    return;
  }
  set_velocity(mob, mob.walk_velocity());
  if (mob.type.walk_chance != 0) set_animation(mob, MobAnimation::walk);
}

void flop_if_stranded(Mob& mob) {
  if (attempt_flight_correction(mob)) {
    if (mob.state == MobState::flop) mob.state = MobState::stand;
    return;
  }

  mob.state = MobState::flop;
  // A hook that returns true replaces the default fall and animation; the state is `flop` either
  // way.
  if (mob.type.on_flop && mob.type.on_flop(mob)) return;

  mob.object().obj_set_velocity(flop_velocity);
  set_animation(mob, MobAnimation::stand);
}

}  // namespace

bool follow_holding(const Mob& mob, PlayerHandle player) {
  const ItemType* held = player.player_wielded_type();
  return held && mob.likes(*held) && !mob.mobs.is_invisible(player);
}

void follow_flop(Mob& mob) {
  if (is_looking_for_leader(mob)) mob.following = next_player_in_view(mob);
  // The search tests only range and invisibility, so a player found just now must also pass here
  // before the mob moves.
  if (mob.following && !stays_with(mob, mob.following)) mob.following = {};

  if (mob.following) {
    approach(mob, mob.following.obj_position());
  } else if (mob.type.fly) {
    flop_if_stranded(mob);
  }
}

}  // namespace terravox
