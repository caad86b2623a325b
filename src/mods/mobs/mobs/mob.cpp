/*
 * Connects a mob to the engine's events and to its stored record. Activation reads the record,
 * checks the limit on active mobs, restores the fields and hands over to `mob_activate`;
 * deactivation undoes the counting and frees the rider. Saving writes the same parts that
 * `restore` reads, so a field added on one side is needed on the other.
 */
#include "mods/mobs/mobs/mob.hpp"

#include <cstddef>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "builtin/common/scheduler.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/fighting/punching.hpp"
#include "mods/mobs/mobs/life_cycle.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/riding/riding.hpp"
#include "mods/mobs/mobs/step_loop.hpp"
#include "support/prefetch.hpp"
#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// Whatever a mob is doing, it is stored as standing.
constexpr std::string_view stored_state = "stand";
constexpr double side_model_rotation = std::numbers::pi / 2;

}  // namespace

Mob::Mob(Mobs& framework, const MobType& mob_type)
    : MobLinks{framework, framework.game, mob_type},
      MobExtensionSlot(mob_type.make_extension ? mob_type.make_extension() : nullptr) {
  // Both pointers refer to air from the start, so they are never null before the mob has looked at
  // the ground.
  standing_in = &mobs.terrain.air;
  standing_on = &mobs.terrain.air;
  // Look fields that a record lacks keep these values from the type.
  base = adult_look(type);
}

void Mob::handle_activate(std::string_view static_data, double seconds_stored) {
  const Value record = deserialize_value(static_data);
  // A tamed mob is let in even at the limit. A record without the field counts as untamed, and a
  // refused mob leaves before it is counted.
  if (mobs.active_mobs.is_at_limit() && record["tamed"].flag() != true) {
    remove_mob(*this);
    return;
  }

  mobs.active_mobs.add();
  is_counted_ = true;
  restore(record);
  mob_activate(*this, static_data, seconds_stored);
}

void Mob::handle_deactivate() {
  // The flag is cleared as it is read, so a refused mob or a second call takes nothing off the
  // count.
  if (std::exchange(is_counted_, false)) mobs.active_mobs.remove();
  release_rider(*this);
}

void Mob::handle_step(double seconds) {
  step_mob(*this, seconds);
}

bool Mob::handle_entity_punch(const Punch& punch, int /*damage*/) {
  if (!type.on_punch) return on_punch(*this, punch);

  // With a handler of its own the result is true, whatever the handler did.
  type.on_punch(*this, punch);
  return true;
}

void Mob::handle_entity_right_click(PlayerHandle clicker) {
  if (type.on_rightclick) type.on_rightclick(*this, clicker);
}

void Mob::restore(const Value& record) {
  if (record["state"].text() == stored_state) state = MobState::stand;
  // All parts share one flat record, so their field names must not clash.
  RecordReader::read_fields<MobRecord>(record, *this);
  RecordReader::read_fields(record, own);
  RecordReader::read_fields(record, base);
  RecordReader::read_fields(record, riding);
  if (extension_) extension_->load(record);
}

std::string Mob::snapshot_static_data() const {
  StaticDataRoom room;
  // The view points into the local `room`, so the text is copied before that goes.
  return std::string(write_static_data(room));
}

std::string_view Mob::write_static_data(StaticDataRoom& room) const {
  RecordWriter& record = room.record;
  // A room may be reused from mob to mob, so what it held is dropped first. The returned view
  // lasts only as long as the room's content.
  record.restart();
  record.write_field("state", stored_state);
  record.write_fields<MobRecord>(*this);
  record.write_fields(own);
  written_look_.write(record, base, room.scratch);
  written_riding_.write(record, riding, room.scratch);
  if (extension_) extension_->save(record);
  return record.finish_view();
}

/// The stored fields lie all over the record, which spans some twenty cache lines, and the texts kept of the looks
/// and the riding lie apart.
void Mob::prefetch_static_data() const {
  prefetch_memory(static_cast<const MobRecord*>(this), sizeof(MobRecord));
  prefetch_memory(written_look_.kept_bytes(), written_look_.kept_size());
  prefetch_memory(written_riding_.kept_bytes(), written_riding_.kept_size());
}

/// Through the record's fields of every step and its collision box, which a look around reads.
std::size_t Mob::bytes_read_each_turn() const {
  // The size comes from the memory layout: what each step reads must be declared before the end of
  // `look.collisionbox`.
  const auto* start = reinterpret_cast<const std::byte*>(static_cast<const Entity*>(this));
  const auto* end = reinterpret_cast<const std::byte*>(&look.collisionbox + 1);
  return static_cast<std::size_t>(end - start);
}

void Mob::prefetch_for_pass() const {
  // Continues where `bytes_read_each_turn` stops. The end must not lie before the start, or the
  // unsigned size would wrap round.
  const auto* start = reinterpret_cast<const std::byte*>(static_cast<const Entity*>(this)) + bytes_read_each_turn();
  const auto* end = reinterpret_cast<const std::byte*>(static_cast<const MobRecord*>(this) + 1);
  prefetch_memory(start, static_cast<std::size_t>(end - start));
}

std::string Mob::save_static_data() {
  // Unlike `snapshot_static_data`, this changes the live mob: it drops its target and whom it
  // follows, and stands.
  attack = {};
  following = {};
  state = MobState::stand;
  if (type.drawtype == MobDrawType::side) own.rotate = side_model_rotation;
  return snapshot_static_data();
}

std::string Mob::describe_contents() const {
  std::string text = fmt::format("health {} / {}", number_to_text(health), number_to_text(type.hp_max));
  // The state's number is the index into the names, so their order must match the enum.
  if (state != MobState::none) text += fmt::format(", {}", stored_names(state)[static_cast<std::size_t>(state)]);
  if (child) text += ", child";
  if (nametag && !nametag->empty()) text += fmt::format(", tag \"{}\"", *nametag);
  if (!infotext.empty()) text += fmt::format(", {}", infotext);
  return text;
}

void run_for_mob_after(const Mob& mob, double seconds, std::function<void(Mob&)> job) {
  // The job holds a handle, not the `Mob` reference, which may dangle by then. If the mob is gone,
  // the job is silently dropped.
  mob.game.scheduler.run_after(seconds, [object = mob.object(), job = std::move(job)] {
    if (Mob* same = as_mob(object)) job(*same);
  });
}

}  // namespace terravox
