#include "mods/mechanisms/boats/boat.hpp"

#include <cmath>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/boats/boat_motion.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double idle_seconds_before_item = 120;
/// Nodes a second squared, forwards and backwards alike.
constexpr double rowing_acceleration = 2.0;
/// Radians a second.
constexpr double turning_rate = 0.9;
/// Slower than this it counts as going forwards, so that the keys do not flip at a standstill.
constexpr double backwards_threshold = -0.001;
/// A signed speed that falls this much in one step is a crash.
constexpr double crash_speed_drop = 3;

}  // namespace

void Boat::handle_activate(std::string_view static_data, double /*seconds_stored*/) {
  entity_object_handle().obj_set_armor_ratings({{armor_immortal, 1}});
  speed_ = parse_number(static_data).value_or(0);
}

std::string Boat::snapshot_static_data() const {
  return number_to_exact_text(speed_);
}

void Boat::handle_step(double seconds) {
  if (is_removed_) return;
  const ObjectHandle boat = entity_object_handle();
  if (!yard_.is_single_player) {
    idle_seconds_ += seconds;
    if (idle_seconds_ > idle_seconds_before_item) return break_into_item();
  }

  // Only the size of the speed comes from the platform, so a boat that is pushed keeps its direction of travel.
  speed_ = horizontal_speed(boat.obj_velocity()) * sign_of(speed_);
  if (!driver_.empty()) {
    idle_seconds_ = 0;
    steer(seconds);
  }
  if (driver_.empty() && speed_ == 0 && boat.obj_velocity() == Vec3{}) {
    boat.obj_place_at(boat.obj_position());
    return;
  }

  speed_ = slowed_by_drag(speed_, seconds);
  float_on();
  // The drop is signed, so a boat that reverses onto land is not harmed.
  if (previous_speed_ - speed_ >= crash_speed_drop) return break_into_item();
  previous_speed_ = speed_;
}

void Boat::steer(double seconds) {
  const PlayerHandle driver = yard_.game.players.find_online_player(driver_);
  if (!driver) {
    driver_.clear();
    is_cruising_ = false;
    return;
  }

  const PlayerControls keys = driver.player_controls();
  if (keys.forward && keys.backward) {
    if (!is_cruising_) set_cruising(driver, true);
  } else if (keys.backward) {
    speed_ -= rowing_acceleration * seconds;
    if (is_cruising_) set_cruising(driver, false);
  } else if (keys.forward || is_cruising_) {
    speed_ += rowing_acceleration * seconds;
  }

  // Going backwards, the boat turns the other way, as a car does.
  const double turn = turning_rate * seconds * (speed_ < backwards_threshold ? -1 : 1);
  const ObjectHandle boat = entity_object_handle();
  if (keys.left) {
    boat.obj_set_heading(boat.obj_heading() + turn);
  } else if (keys.right) {
    boat.obj_set_heading(boat.obj_heading() - turn);
  }

  if (keys.jump) leave(driver);
}

void Boat::set_cruising(PlayerHandle driver, bool is_cruising) {
  is_cruising_ = is_cruising;
  yard_.game.chat.send_chat_to(driver.player_login_name(),
                               yard_.S(is_cruising ? "Boat: cruise mode on" : "Boat: cruise mode off"));
}

void Boat::float_on() {
  const ObjectHandle boat = entity_object_handle();
  const Floating next =
      float_boat(yard_.game.map, boat.obj_position(), boat.obj_velocity(), speed_, boat.obj_heading());
  speed_ = next.speed;
  boat.obj_place_at(next.position);
  boat.obj_set_velocity(next.velocity);
  boat.obj_set_acceleration(next.acceleration);
}

void Boat::break_into_item() {
  const ObjectHandle boat = entity_object_handle();
  if (const PlayerHandle driver = yard_.game.players.find_online_player(driver_)) {
    yard_.bodies.set_player_attached(driver, false);
    driver.obj_detach();
    yard_.bodies.set_animation(driver, "stand", rider_animation_speed);
  }
  is_removed_ = true;
  yard_.game.objects.drop_item_at(boat.obj_position(), yard_.game.items.make_item_pile(boat_name));
  boat.obj_despawn();
}

}  // namespace terravox
