/*
 * Moves a cart along the rails, one step at a time. `handle_step` passes a `Move` through the
 * stages: `start_move` fills it from the object, `follow_track` and `set_speed` change it, and
 * `record_node` and `show_move` store and apply the result. What must last until the next step
 * stays in the cart: the last node, way and branch, and the waiting punch. The order matters,
 * because the earlier stages read `old_dir_` and `punched_`, which `record_node` overwrites.
 * Between handled nodes the object runs on with the velocity and acceleration it was last given.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/entities/dropped_item.hpp"
#include "mods/mechanisms/carts/cart.hpp"
#include "mods/mechanisms/carts/carts.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/players.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double drop_timer = 180;
/// Nodes a second squared that a rail's acceleration number is multiplied by.
constexpr double rail_acceleration_scale = 10;
constexpr double brake_deceleration = 2;
constexpr double friction = 0.4;
constexpr double slope_acceleration = 2.1;
/// How near a punched cart must be to a dropped item to load it.
constexpr double collect_reach = 1;
constexpr double sound_renewal_seconds = 1;
/// The old rolling sound overlaps the new one this long.
constexpr double sound_overlap_seconds = 0.2;

/// Where the rider sits and looks from, level or on a slope.
constexpr double level_seat_height = 6;
constexpr double slope_seat_height = 8;
// The shift, the tilt and the camera shift are given for a climb of 1 and change sign on the way
// down.
constexpr double slope_seat_shift = -6;
constexpr double slope_seat_tilt = -30;
constexpr double slope_camera_shift = -8;
constexpr double camera_height = -4;

Vec3 to_vec(NodePos pos) {
  return pos.center();
}

double heading_of(RailDirection dir) {
  if (dir.x < 0) return std::numbers::pi / 2;
  if (dir.x > 0) return 3 * std::numbers::pi / 2;
  if (dir.z < 0) return std::numbers::pi;
  return 0;
}

/// Frame 0 is the level cart, 1 the cart going down and 2 going up.
int frame_of(RailDirection dir) {
  if (dir.y < 0) return 1;
  if (dir.y > 0) return 2;
  return 0;
}

}  // namespace

// The working copy of one step. `show_move` hands `pos` and `vel` to the object only where the
// matching update flag is set.
struct Cart::Move {
  Vec3 pos;
  Vec3 vel;
  RailDirection cart_dir;
  RailDirection dir = no_way;
  std::optional<RailSwitch> taken;
  bool same_dir = false;
  bool dir_changed = false;
  bool stop_wiggle = false;
  double acceleration = 0;
  bool update_velocity = false;
  bool update_position = false;
};

void Cart::handle_step(double seconds) {
  if (is_removed_) return;
  if (count_idle_time(seconds)) {
    PlayerHandle driver;
    const std::optional<PlayerControls> controls = read_driver(driver);
    Move move;
    if (start_move(move)) {
      follow_track(move, controls, seconds);
      set_speed(move, controls);
      const int previous_climb = record_node(move);
      show_move(move, driver, previous_climb);
    }
  }
  // Runs for a standing cart too, so that its rolling sound ends at the next renewal.
  update_sound(seconds);
}

// A driver or a load sets the age back to 0. False means that the cart was just handed to
// `drop_as_item`, so the track logic must not go on with it.
bool Cart::count_idle_time(double seconds) {
  if (carts_.is_single_player) return true;
  if (!driver_.empty() || !attached_items_.empty()) {
    age_ = 0;
    return true;
  }
  age_ += seconds;
  if (age_ <= drop_timer) return true;
  drop_as_item();
  return false;
}

std::optional<PlayerControls> Cart::read_driver(PlayerHandle& driver) {
  if (driver_.empty()) return std::nullopt;
  driver = carts_.game.players.find_online_player(driver_);
  if (!driver) return std::nullopt;
  const PlayerControls controls = driver.player_controls();
  if (controls.jump) {
    // With the name gone but the handle still set, `show_move` does not seat the leaving player
    // again.
    driver_.clear();
    carts_.manage_attachment(driver, {});
  }
  // The keys of a jump still choose the branch and brake in this step.
  return controls;
}

/// False when there is nothing to do: the cart stands, or it is still on the rail node it handled last.
bool Cart::start_move(Move& move) {
  const ObjectHandle cart = entity_object_handle();
  move.vel = cart.obj_velocity();
  if (punched_) {
    move.vel += velocity_;
    // An unusable sum is dropped together with the punch, before it reaches the object.
    if (!position_usable(move.vel)) {
      punched_ = false;
      return false;
    }
    cart.obj_set_velocity(move.vel);
    old_dir_.y = 0;
  } else if (move.vel == Vec3{}) {
    return false;
  }

  move.pos = cart.obj_position();
  move.cart_dir = velocity_to_dir(move.vel);
  move.same_dir = move.cart_dir == old_dir_;
  // Within one node the cart is handled again only after a punch or when its way has changed.
  return !(old_pos_ && !punched_ && move.same_dir && nearest_node(move.pos) == *old_pos_);
}

void Cart::follow_track(Move& move, const std::optional<PlayerControls>& controls, double seconds) {
  const RailTrack& track = carts_.track;
  if (old_pos_ && move.same_dir) {
    // The length has no sign, so braking counts like speeding up. At 8 nodes a second with 0.4 of
    // friction, a step of 0.1 seconds gives 0.1 * (8 + 0.02) = 0.802 nodes.
    const double speed_up = vector::length(entity_object_handle().obj_acceleration());
    const double distance = seconds * (vector::length(move.vel) + 0.5 * seconds * speed_up);
    // A result means that the cart is not on the replayed track, for example after running
    // straight on at a bend, and it is put where the replay ended.
    if (const auto end = track.pathfinder(move.pos, *old_pos_, old_dir_, distance, controls, old_switch_, railtype_)) {
      move.pos = to_vec(end->pos);
      move.cart_dir = end->direction;
      move.update_position = true;
    }
  } else if (old_pos_ && old_dir_.y != 1 && !punched_) {
    // Its motion flipped: friction or a slope turned it back. Only a cart that was climbing rolls back down.
    move.stop_wiggle = true;
  }
  const RailChoice choice =
      track.get_rail_direction(nearest_node(move.pos), move.cart_dir, controls, old_switch_, railtype_);
  move.dir = choice.direction;
  move.taken = choice.taken;
  move.dir_changed = move.dir != old_dir_;
}

void Cart::set_speed(Move& move, const std::optional<PlayerControls>& controls) {
  if (move.stop_wiggle || move.dir == no_way) {
    move.vel = {};
    move.acceleration = 0;
    // A cart off the rails goes back to its last node, if it has one. One with no way on is
    // centred, and one that turned back keeps its x and z, so it does not jump along the track.
    if (!carts_.track.is_rail(nearest_node(move.pos), railtype_) && old_pos_) {
      move.pos = to_vec(*old_pos_);
    } else if (!move.stop_wiggle) {
      move.pos = vector::round(move.pos);
    } else {
      move.pos.y = round_half_up(move.pos.y);
    }
    move.update_position = true;
    move.update_velocity = true;
  } else {
    steer_along(move);
    move.acceleration = rail_acceleration(move, controls);
  }

  // Measured after the stop or turn above, so the limit holds for the new velocity. At the limit a
  // positive acceleration is dropped too, or the object would go on gaining speed between handled
  // nodes.
  const double speed = vector::length(move.vel);
  if (speed > Carts::speed_max) {
    move.vel = vector::normalize(move.vel) * Carts::speed_max;
    move.update_velocity = true;
  }
  if (speed >= Carts::speed_max && move.acceleration > 0) move.acceleration = 0;
  entity_object_handle().obj_set_acceleration(to_vec(move.dir) * move.acceleration);
}

/// Carries the speed into a new direction and centres the cart on the rail.
void Cart::steer_along(Move& move) const {
  if (move.dir_changed) {
    // The cart runs along x or z, so the size of the sum is its level speed: {0, 0, -5} turned to
    // the way {1, 0, 0} becomes {5, 0, 0}.
    move.vel = to_vec(move.dir) * std::abs(move.vel.x + move.vel.z);
    move.update_velocity = true;
    if (move.dir.y != old_dir_.y) {
      move.pos = vector::round(move.pos);
      move.update_position = true;
    }
  }
  if (move.dir.z != 0 && move.pos.x != std::floor(move.pos.x)) {
    move.pos.x = round_half_up(move.pos.x);
    move.update_position = true;
  }
  if (move.dir.x != 0 && move.pos.z != std::floor(move.pos.z)) {
    move.pos.z = round_half_up(move.pos.z);
    move.update_position = true;
  }
}

/// Powered and brake rails, the brake key, friction and the slope.
double Cart::rail_acceleration(Move& move, const std::optional<PlayerControls>& controls) const {
  const std::string text =
      carts_.game.map.node_metadata_at(nearest_node(move.pos)).meta_read_text(cart_acceleration_key);
  // A punch gets past the halt, or a cart standing on such a rail could not be started.
  if (text == "halt" && !punched_) {
    move.vel = {};
    move.pos = vector::round(move.pos);
    move.update_velocity = true;
    move.update_position = true;
    return 0;
  }

  std::optional<double> acceleration;
  if (const auto number = parse_number(text); number && *number != 0) acceleration = rail_acceleration_scale * *number;
  if (controls && controls->backward) {
    acceleration = acceleration.value_or(0) - brake_deceleration;
  } else if (!acceleration) {
    acceleration = -friction;
  }
  // Without keys a plain rail gives -0.4 on the level, -2.5 uphill and 1.7 downhill. A rail set to
  // 0.5 gives 5 on the level, or 3 with the back key held.
  return *acceleration - slope_acceleration * move.dir.y;
}

int Cart::record_node(Move& move) {
  const int previous_climb = old_dir_.y;
  old_pos_ = nearest_node(move.pos);
  if (move.dir != no_way && !move.stop_wiggle) {
    old_dir_ = move.dir;
  } else {
    old_dir_.y = 0;
  }
  // An empty value lets the next choice turn the cart back; a branch taken by key does not.
  old_switch_ = move.taken;
  carts_.on_rail_step(*old_pos_);

  // The punch ends here, since the stages before still ask for it. The next step must not add
  // `velocity_` again.
  if (punched_) {
    collect_items(move.pos);
    punched_ = false;
    move.update_velocity = true;
  }
  return previous_climb;
}

void Cart::collect_items(Vec3 pos) {
  const ObjectHandle cart = entity_object_handle();
  for (const ObjectHandle& object : carts_.game.objects.nearby_objects(pos, collect_reach)) {
    const Entity* const entity = object.obj_entity_table();
    if (!entity || entity->registered_name() != dropped_item_type) continue;
    // Loaded items travel with the cart, so a later punch can find them again and would list them
    // twice.
    if (std::ranges::find(attached_items_, object) != attached_items_.end()) continue;
    object.obj_attach_to(cart);
    attached_items_.push_back(object);
  }
}

void Cart::show_move(const Move& move, PlayerHandle driver, int previous_climb) {
  if (!move.update_velocity && !move.update_position) return;
  const ObjectHandle cart = entity_object_handle();
  cart.obj_set_heading(heading_of(old_dir_));
  const int frame = frame_of(old_dir_);
  cart.obj_play_animation({.frames = {frame, frame}, .speed = 1, .blend_seconds = 0});

  // A new seat is needed only when the climb changed. The name check leaves out a player who
  // jumped off in this step.
  if (driver && driver.player_login_name() == driver_ && old_dir_.y != previous_climb) reseat(driver);
  if (move.update_velocity) cart.obj_set_velocity(move.vel);
  if (!move.update_position) return;
  if (move.dir_changed) {
    cart.obj_place_at(move.pos);
  } else {
    cart.obj_shift_to(move.pos);
  }
}

/// The rider leans with the cart on a slope.
void Cart::reseat(PlayerHandle driver) const {
  // The climb is -1, 0 or 1. Going up shifts the seat by -6 and tilts it by -30, going down by 6
  // and 30.
  const double climb = old_dir_.y;
  const ObjectHandle cart = entity_object_handle();
  if (climb == 0) {
    driver.obj_attach_to(cart, {.offset = {0, level_seat_height, 0}});
    driver.player_set_camera_offsets({0, camera_height, 0}, {0, camera_height, 0});
    return;
  }
  driver.obj_attach_to(
      cart, {.offset = {0, slope_seat_height, slope_seat_shift * climb}, .rotation = {slope_seat_tilt * climb, 0, 0}});
  const Vec3 camera{0, camera_height, slope_camera_shift * climb};
  driver.player_set_camera_offsets(camera, camera);
}

void Cart::update_sound(double seconds) {
  if (!sound_ttl_) {
    sound_ttl_ = sound_renewal_seconds;
    return;
  }
  if (*sound_ttl_ > 0) {
    *sound_ttl_ -= seconds;
    return;
  }
  sound_ttl_ = sound_renewal_seconds;
  Game& game = carts_.game;
  if (sound_handle_) {
    // The callback copies the handle and refers to the effects, not to the cart, which may be gone
    // when it runs.
    game.scheduler.run_after(sound_overlap_seconds,
                             [&effects = game.effects, old = *sound_handle_] { effects.stop_sound(old); });
    sound_handle_.reset();
  }
  if (is_removed_) return;
  const double speed = vector::length(entity_object_handle().obj_velocity());
  if (speed <= 0) return;
  // The gain is fixed when the sound starts, and each renewal fits it to the speed: 6 nodes a
  // second give 6 / 12 / 2 = 0.25, full speed 0.5.
  sound_handle_ = game.effects.play_sound(
      {"carts_cart_moving"},
      {.attached_object = entity_object_handle(), .sound_gain = speed / Carts::speed_max / 2, .loop_sound = true});
}

}  // namespace terravox
