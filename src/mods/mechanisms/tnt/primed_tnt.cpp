/*
 * Runs the life of a primed TNT from its hop to its end. handle_step drives it: it smokes, adds to
 * the fuse, blinks, and calls explode once the fuse is over, while a punch may call defuse first.
 * Both endings set is_spent_ before anything else, so only one of them happens, and later steps
 * and punches change nothing.
 */
#include "mods/mechanisms/tnt/primed_tnt.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/mechanisms/tnt/blast.hpp"
#include "mods/mechanisms/tnt/priming.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/objects/punch.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {
namespace {

// With the gravity below, the hop peaks after 4 / 10 = 0.4 seconds, 0.8 nodes above its start.
constexpr Vec3 hop_velocity{0, 4, 0};
constexpr Vec3 gravity{0, -10, 0};
constexpr char brighten[] = "^[brighten";

constexpr double fuse_seconds_total = 5;
/// From here on the blinking runs twice as fast, and from the end of the fuse on three times.
constexpr double hurry_seconds = 3;
constexpr double blink_period = 0.5;

constexpr double smoke_height = 0.5;
constexpr double explosion_gain = 1.5;
constexpr double explosion_hear_distance = 16;

}  // namespace

void PrimedTnt::handle_activate(std::string_view /*static_data*/, double /*seconds_stored*/) {
  const ObjectHandle self = entity_object_handle();
  self.obj_set_velocity(hop_velocity);
  self.obj_set_acceleration(gravity);
  self.obj_set_texture_modifier(brighten);
}

void PrimedTnt::handle_step(double seconds) {
  if (is_spent_) return;
  smoke();
  timer_ += seconds;
  blink(seconds);
  // In steps of 2 seconds the timer reads 2, 4 and 6, so the blast comes in the third step.
  if (timer_ > fuse_seconds_total) explode();
}

bool PrimedTnt::handle_entity_punch(const Punch& punch, int /*damage*/) {
  if (!is_spent_ && punch.puncher) defuse(punch);
  return true;
}

void PrimedTnt::smoke() const {
  const Vec3 above = entity_object_handle().obj_position().raised(smoke_height);
  game_.effects.start_particle_emitter({
      .particle_count = 1,
      .spawn_duration = 0.1,
      .pos_min = above,
      .pos_max = above,
      .vel_min = {-0.1, 1, 0.1},
      .vel_max = {0.1, 2, 0.1},
      .acc_min = {0, -0.1, 0},
      .acc_max = {0, -0.1, 0},
      .life_min = 1,
      .life_max = 3,
      .size_min = 1,
      .size_max = 3,
      .particle_texture = "item_smoke.png",
  });
}

void PrimedTnt::blink(double seconds) {
  blink_timer_ += seconds;
  if (timer_ > hurry_seconds) blink_timer_ += seconds;
  if (timer_ > fuse_seconds_total) blink_timer_ += seconds;
  if (blink_timer_ <= blink_period) return;

  // The rest is carried over, so the rhythm does not drift with the step length. One step blinks
  // at most once.
  blink_timer_ -= blink_period;
  entity_object_handle().obj_set_texture_modifier(blink_status_ ? "" : brighten);
  blink_status_ = !blink_status_;
}

void PrimedTnt::explode() {
  is_spent_ = true;
  const ObjectHandle self = entity_object_handle();
  const Vec3 center = self.obj_position();
  // Objects are pushed before the nodes go, so the items and the primed TNT that blast_nodes makes
  // are not there yet to be pushed.
  push_objects(game_, center, tnt_range);
  game_.effects.play_sound(
      {"tnt_explode"}, {.at_position = center, .sound_gain = explosion_gain, .hear_distance = explosion_hear_distance});
  if (removes_nodes_) blast_nodes(game_, center);
  self.obj_despawn();
}

/// The block goes back only into a cell that it may take from whoever punched, so that nothing standing there is lost.
void PrimedTnt::defuse(const Punch& punch) {
  is_spent_ = true;
  const ObjectHandle self = entity_object_handle();
  const Vec3 where = self.obj_position();
  // The entity may have hopped or fallen, so this need not be the cell where it was primed.
  const NodePos cell = nearest_node(where);
  const PlayerHandle player = punch.puncher.as_player();
  const std::string name = player ? player.player_login_name() : std::string();

  const bool may_stand =
      game_.map.read_node(cell).traits().is_replaceable && !game_.operations.position_protected(cell, name);
  if (may_stand) {
    game_.map.write_node(cell, tnt_name);
  } else {
    game_.objects.drop_item_at(where, game_.items.make_item_pile(tnt_name));
  }
  self.obj_despawn();
}

}  // namespace terravox
