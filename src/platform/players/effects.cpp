/*
 * Gives sounds and particle emitters their ids and sends their start and stop events to the right
 * players. Starting one takes an id from `next_id`, describes an `Audience` and lets `deliver`
 * choose who gets the event. Stopping goes by id alone: a looped sound's stop goes to its recorded
 * listeners, any other to all online players. Ids come from a range claimed in the world store, so
 * `stop` can tell this run's ids from older ones.
 */
#include "platform/players/effects.hpp"

#include "platform/players/online_player.hpp"
#include "platform/players/players.hpp"
#include "platform/storage/world_store.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

constexpr double particle_view_distance = 64;
/// Each run that has any effect takes the next range of ids, and the world counts those runs.
constexpr EffectId ids_per_run = EffectId{1} << 32;
constexpr std::string_view run_count_key = "effect_runs";

EffectId claim_id_range(WorldStore& store) {
  const auto read_count = [](std::string_view bytes) { return ByteReader(bytes).read_signed(); };
  // A world without a count starts at 0. With 2 earlier runs the result is 2 * 2^32 = 8589934592,
  // and the first id given out is one more.
  const std::int64_t earlier_runs = store.read_decoded(RecordKind::world, run_count_key, read_count).value_or(0);

  ByteWriter writer;
  writer.write_signed(earlier_runs + 1);
  store.write(RecordKind::world, run_count_key, writer.take());
  return earlier_runs * ids_per_run;
}

/// Who notices an effect: one player or all, anywhere or only near its source.
struct Audience {
  // Empty means everyone. A named player must still be within range if there is a source.
  std::string_view only_player;
  // Without a source no distance is tested and `range` has no effect.
  std::optional<Vec3> source;
  double range = 0;
};

/// Adds each player that it reaches to `reached`, where there is one.
void deliver(const Players& players, const Audience& audience, const ClientEvent& event,
             std::vector<ObjectId>* reached = nullptr) {
  const auto offer_to = [&](const OnlinePlayer* player) {
    if (!player) return;
    // Written as a negated comparison so that a NaN distance counts as out of range.
    if (audience.source && !(vector::distance(player->handle.obj_position(), *audience.source) <= audience.range))
      return;
    player->client.send(event);
    if (reached) reached->push_back(player->handle.id());
  };

  if (!audience.only_player.empty()) return offer_to(players.find_state(audience.only_player));
  if (!audience.source) {
    for (const PlayerHandle& player : players.online_player_view()) offer_to(players.find_state(player.id()));
    return;
  }
  std::vector<const OnlinePlayer*> candidates;
  // Only gathers candidates; `offer_to` makes the exact distance test.
  players.candidates_near(*audience.source, audience.range, candidates);
  for (const OnlinePlayer* player : candidates) offer_to(player);
}

/// An object that is gone lies nowhere, so nobody hears it.
std::optional<Vec3> source_of(const SoundParameters& parameters) {
  // An attached object takes precedence over a fixed position.
  const bool is_attached = parameters.attached_object != ObjectHandle{};
  return is_attached ? parameters.attached_object.obj_position() : parameters.at_position;
}

}  // namespace

EffectId Effects::play_sound(const SoundSpec& sound, const SoundParameters& parameters) {
  const EffectId id = next_id();
  // A sound without a file still gets an id, but nothing is sent.
  if (!sound.sound_file.empty()) {
    const Audience audience{parameters.only_player, source_of(parameters), parameters.hear_distance};
    // The entry is made even if nobody is in range, so the later stop finds an empty list and is
    // sent to no one.
    std::vector<ObjectId>* listeners = parameters.loop_sound ? &looped_sound_listeners_[id] : nullptr;
    deliver(platform_.players, audience, SoundPlayed{id, sound, parameters}, listeners);
  }
  return id;
}

void Effects::stop_sound(EffectId id) {
  stop(id);
}

EffectId Effects::start_particle_emitter(const ParticleEmitter& emitter) {
  const EffectId id = next_id();
  const Vec3 middle = (emitter.pos_min + emitter.pos_max) / 2;
  // Adds half the box's diagonal, so the view distance counts from its corners. A box from (0, 0,
  // 0) to (6, 0, 8) has its middle 5 from the corner, which gives 69.
  const double range = particle_view_distance + vector::distance(middle, emitter.pos_max);
  deliver(platform_.players, {emitter.shown_to_player, middle, range}, EmitterStarted{id, emitter});
  return id;
}

void Effects::stop_particle_emitter(EffectId id) {
  stop(id);
}

EffectId Effects::next_id() {
  // The range is claimed with the first effect, so a run without any does not touch the store.
  if (first_id_ == 0) {
    last_id_ = claim_id_range(platform_.store);
    first_id_ = last_id_ + 1;
  }
  return ++last_id_;
}

void Effects::stop(EffectId id) {
  // The test against 0 matters before the first id is given out, when both bounds are 0.
  const bool is_of_this_run = id != 0 && id >= first_id_ && id <= last_id_;
  if (!is_of_this_run) return;
  const auto looped = looped_sound_listeners_.find(id);
  if (looped == looped_sound_listeners_.end()) return deliver(platform_.players, {}, EffectStopped{id});

  for (const ObjectId listener : looped->second) {
    // A listener may have left since the sound began, so each is looked up again.
    if (const OnlinePlayer* player = platform_.players.find_state(listener)) player->client.send(EffectStopped{id});
  }
  looped_sound_listeners_.erase(looped);
}

}  // namespace terravox
