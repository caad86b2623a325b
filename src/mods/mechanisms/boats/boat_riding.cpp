#include "builtin/common/scheduler.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/boats/boat.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

/// The rider sits lower where the platform points at boats by a box of their own.
constexpr double seat_height = independent_selection_box_flag ? 1 : 11;
constexpr Vec3 seat_offset{0, seat_height, -2};
/// Long enough for the detachment to reach every client before the player or the boat moves.
constexpr double settling_delay = 0.1;
constexpr double step_off_height = 0.2;

}  // namespace

void Boat::handle_entity_right_click(PlayerHandle clicker) {
  if (is_removed_ || !clicker) return;
  if (driver_ == clicker.player_login_name()) return leave(clicker);
  if (driver_.empty()) board(clicker);
}

void Boat::board(PlayerHandle player) {
  PlayerApi& bodies = yard_.bodies;
  Entity* const vehicle = player.obj_attachment_parent().obj_entity_table();
  // A seat or a bed that is no entity would never learn that he left it.
  if (!vehicle && bodies.player_attached(player)) return;
  if (vehicle) {
    vehicle->clear_rider();
    player.obj_detach();
    player.player_set_camera_offsets({}, {});
  }

  driver_ = player.player_login_name();
  const ObjectHandle boat = entity_object_handle();
  player.obj_attach_to(boat, {.offset = seat_offset});
  bodies.set_player_attached(player, true);
  yard_.game.scheduler.run_after(settling_delay, [&bodies, player] {
    if (player) bodies.set_animation(player, "sit", rider_animation_speed);
  });
  player.player_set_look_yaw(boat.obj_heading());
}

void Boat::leave(PlayerHandle driver) {
  driver_.clear();
  is_cruising_ = false;
  const Vec3 step_off = driver.obj_position().raised(step_off_height);
  driver.obj_detach();
  yard_.bodies.set_player_attached(driver, false);
  yard_.bodies.set_animation(driver, "stand", rider_animation_speed);
  yard_.game.scheduler.run_after(settling_delay, [driver, step_off] { driver.obj_place_at(step_off); });
}

void Boat::handle_child_detached(ObjectHandle /*child*/) {
  driver_.clear();
  is_cruising_ = false;
}

bool Boat::handle_entity_punch(const Punch& punch, int /*damage*/) {
  const PlayerHandle puncher = punch.puncher.as_player();
  if (is_removed_ || !puncher) return true;

  if (driver_ == puncher.player_login_name()) {
    driver_.clear();
    puncher.obj_detach();
    yard_.bodies.set_player_attached(puncher, false);
  }
  if (driver_.empty()) take(puncher);
  return true;
}

/// Anyone may take an empty boat, and always gets it back. It goes a moment later, once its rider is off.
void Boat::take(PlayerHandle puncher) {
  is_removed_ = true;
  const ObjectHandle boat = entity_object_handle();
  // Stored before its removal, it would come back beside the item.
  boat.obj_apply_properties([](ObjectProperties& properties) { properties.ent_saved_with_map = false; });
  give_or_drop(yard_.game, puncher, yard_.game.items.make_item_pile(boat_name), boat.obj_position());
  yard_.game.scheduler.run_after(settling_delay, [boat] { boat.obj_despawn(); });
}

}  // namespace terravox
