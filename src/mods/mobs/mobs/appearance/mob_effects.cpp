/*
 * Sends a mob's sounds and particle bursts to the game's effects service. Both entry points drop a
 * request they can't place before anything is sent: an empty sound name, a mob that is gone, or an
 * unusable position.
 */
#include "mods/mobs/mobs/appearance/mob_effects.hpp"

#include "platform/map/block_pos.hpp"
#include "platform/players/effects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr double child_pitch = 1.5;
constexpr int pitch_steps = 10;
constexpr double pitch_step = 0.005;

// Lower end of the vertical speed, whose upper end is `radius`. With a radius of 2 the range is -2
// to 2 when `fall` is unset, 0 to 2 when true, and exactly 2 when false.
double lowest_start_speed(const ParticleBurst& burst) {
  if (!burst.fall) return -burst.radius;
  return *burst.fall ? 0 : burst.radius;
}

}  // namespace

void mob_sound(const Mob& mob, std::string_view sound) {
  if (sound.empty() || !mob.exists()) return;

  // Ten steps of 0.005 either way: an adult sounds at 0.95 to 1.05, a child at 1.45 to 1.55.
  const double detuning = mob.game.random.random_int_between(-pitch_steps, pitch_steps) * pitch_step;
  const SoundParameters parameters{
      .attached_object = mob.object(),
      .hear_distance = mob.type.sounds.distance,
      .pitch_factor = (mob.child ? child_pitch : 1) + detuning,
  };
  mob.game.effects.play_sound({std::string(sound)}, parameters);
}

void effect(Game& game, Vec3 position, const ParticleBurst& burst) {
  if (!position_usable(position)) return;

  game.effects.start_particle_emitter({
      .particle_count = burst.amount,
      .spawn_duration = 0.25,
      .pos_min = position,
      .pos_max = position,
      .vel_min = {-burst.radius, lowest_start_speed(burst), -burst.radius},
      .vel_max = {burst.radius, burst.radius, burst.radius},
      .acc_min = {0, burst.gravity, 0},
      .acc_max = {0, burst.gravity, 0},
      .life_min = 0.25,
      .life_max = 1,
      .size_min = burst.min_size,
      .size_max = burst.max_size,
      .particle_texture = std::string(burst.texture),
      .particle_glow = burst.glow,
  });
}

}  // namespace terravox
