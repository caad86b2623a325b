#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/items/definitions/sound_spec.hpp"
#include "platform/objects/object_handle.hpp"

namespace terravox {

/// Names a sound or an emitter. It is never 0, and never that of an earlier run of the world. The server gives out
/// ids above 0, and each client ids below 0 for the particles that it draws for itself.
using EffectId = std::int64_t;

/// Without a position, an object or a player, everyone hears the sound.
struct SoundParameters {
  std::optional<Vec3> at_position;
  ObjectHandle attached_object;
  std::string only_player;
  double sound_gain = 1;
  double hear_distance = 32;
  double pitch_factor = 1;
  bool loop_sound = false;
};

/// A minimum may exceed its maximum.
struct ParticleEmitter {
  int particle_count = 1;
  /// 0 runs until it is stopped.
  double spawn_duration = 1;
  Vec3 pos_min;
  Vec3 pos_max;
  Vec3 vel_min;
  Vec3 vel_max;
  Vec3 acc_min;
  Vec3 acc_max;
  double life_min = 1;
  double life_max = 1;
  double size_min = 1;
  double size_max = 1;
  bool collide_with_nodes = false;
  bool vanish_on_collision = false;
  bool keep_vertical = false;
  std::string particle_texture;
  int particle_glow = 0;
  std::string shown_to_player;
};

/// Sounds and particles, delivered as events to the players who are near enough.
class Effects {
 public:
  explicit Effects(Platform& platform) : platform_(platform) {}

  EffectId play_sound(const SoundSpec& sound, const SoundParameters& parameters);
  /// Stale ids are harmless, here and for emitters.
  void stop_sound(EffectId id);

  EffectId start_particle_emitter(const ParticleEmitter& emitter);
  void stop_particle_emitter(EffectId id);

 private:
  EffectId next_id();
  void stop(EffectId id);

  Platform& platform_;
  /// The ids of this run; both are 0 until the first one is given out.
  EffectId first_id_ = 0;
  EffectId last_id_ = 0;
  /// The players that a looped sound was sent to, until it is stopped: only they hear of its stop, where the stop of
  /// anything else goes to everyone, so that the many sounds of a crowded world cost each player only those near it.
  std::unordered_map<EffectId, std::vector<ObjectId>> looped_sound_listeners_;
};

}  // namespace terravox
