/*
 * Runs a stream of water particles and its looping sound at a node, and remembers both by their
 * effect ids in the node's metadata. start_particle_spawner works as a switch: a recorded emitter
 * is stopped, otherwise a new one is started and recorded. Those ids are the sole link to the
 * running effects, so they have to be written after each start and cleared after each stop.
 */
#include "mods/building/casaline_common/running_water.hpp"

#include "builtin/common/scheduler.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

/// Effect ids, which outgrow an int from a world's second run on. 0 records nothing.
constexpr std::string_view emitter_key = "active";
constexpr std::string_view sound_key = "sound";

constexpr int particles_per_second = 60;
constexpr double hearing_distance = 5;

/// The stream's start area and speeds, turned to a facing from 0 to 3.
struct TurnedStream {
  double min_x, max_x, min_z, max_z;
  SpeedRange speed_x, speed_z;
};

TurnedStream turn(const ParticleDef& stream, int facing) {
  const double ox = stream.outlet.x;
  const double oz = stream.outlet.z;
  const double s = stream.spread;
  const SpeedRange vx = stream.velocity_x;
  const SpeedRange vz = stream.velocity_z;
  switch (facing) {
    case 0:
      return {ox - s, ox + s, -oz - s, -oz + s, vx, vz};
    case 1:
      return {-oz - s, -oz + s, ox - s, ox + s, vz, vx};
    case 2:
      // Negating a range also swaps its ends, so that min stays the smaller one: 1 to 2 becomes -2
      // to -1.
      return {ox - s, ox + s, oz - s, oz + s, {-vx.max, -vx.min}, {-vz.max, -vz.min}};
    default:
      return {oz - s, oz + s, ox - s, ox + s, {-vz.max, -vz.min}, vx};
  }
}

ParticleEmitter water_emitter(NodePos pos, const ParticleDef& stream, int facing) {
  const TurnedStream turned = turn(stream, facing);
  const Vec3 centre = pos.center();
  const double height = centre.y + stream.outlet.y;
  return {
      .particle_count = particles_per_second,
      .spawn_duration = 0,
      .pos_min = {centre.x - turned.min_x, height, centre.z - turned.min_z},
      .pos_max = {centre.x - turned.max_x, height, centre.z - turned.max_z},
      .vel_min = {turned.speed_x.min, stream.velocity_y, turned.speed_z.min},
      .vel_max = {turned.speed_x.max, stream.velocity_y, turned.speed_z.max},
      .acc_min = {0, 0, 0},
      .acc_max = {0, -0.05, 0},
      .life_min = 2,
      .life_max = 4,
      .size_min = 0.5,
      .size_max = 1,
      .collide_with_nodes = true,
      .vanish_on_collision = stream.die_on_collision,
      .particle_texture = "casaline_water_particle.png",
  };
}

/// The sound stops a step later, as the emitter's stop reaches the players first.
void stop_recorded(Game& game, const NodeMetadata& meta) {
  const EffectId emitter = meta.meta_read_int64(emitter_key);
  if (emitter != 0) game.effects.stop_particle_emitter(emitter);
  const EffectId sound = meta.meta_read_int64(sound_key);
  // The id is captured by value, because the metadata is already cleared when the delayed call
  // runs.
  if (sound != 0) game.scheduler.run_after(0, [&game, sound] { game.effects.stop_sound(sound); });
  meta.meta_put_int64(emitter_key, 0);
  meta.meta_put_int64(sound_key, 0);
}

}  // namespace

void start_particle_spawner(Game& game, NodePos pos, Node node, const ParticleDef& stream,
                            std::string_view sound_name) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  // Comes before the facing check, so water can still be stopped at a node whose facing no longer
  // allows a start.
  if (meta.meta_read_int64(emitter_key) != 0) return stop_recorded(game, meta);

  constexpr int horizontal_facings = 4;
  const int facing = node.param2;
  if (facing >= horizontal_facings) return;

  const EffectId emitter = game.effects.start_particle_emitter(water_emitter(pos, stream, facing));
  const SoundParameters where{.at_position = pos.center(), .hear_distance = hearing_distance, .loop_sound = true};
  const EffectId sound = game.effects.play_sound({.sound_file = std::string(sound_name)}, where);
  meta.meta_put_int64(emitter_key, emitter);
  meta.meta_put_int64(sound_key, sound);
}

void stop_particle_spawner(Game& game, NodePos pos) {
  stop_recorded(game, game.map.node_metadata_at(pos));
}

}  // namespace terravox
