/*
 * Handles what happens to a cart from outside its own motion: storing and restoring it, getting in
 * and out, punches, and turning it back into an item. A punch does not move the object here; it
 * leaves velocity_ and punched_ for the cart's step to act on. driver_ holds the rider's name and
 * is empty for a free cart, and each way out clears it before the attachment is undone. Once
 * is_removed_ is set, clicks and punches are ignored.
 */
#include "mods/mechanisms/carts/cart.hpp"

#include <algorithm>
#include <cmath>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/mechanisms/carts/carts.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/players.hpp"
#include "support/records/saved_fields.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

/// Long enough for the seating to reach every client before the animation changes.
constexpr double sit_delay = 0.1;
constexpr double sit_animation_speed = 30;
/// Nodes a second that a punch by anything but a player gives.
constexpr double nudge_speed = 3;
/// Nodes a second that a player's full punch adds.
constexpr double full_punch_speed = 3;

/// What a cart keeps over a stay in an unloaded block.
struct StoredCart {
  std::optional<int> railtype;
  std::optional<Vec3> old_dir;
  std::optional<Vec3> old_pos;
  std::optional<std::string> owner;
  double age = 0;

  // Reading and writing both go by this list, so a renamed field would no longer be found in carts
  // that are already stored.
  static void saved_fields(auto field) {
    field("railtype", &StoredCart::railtype);
    field("old_dir", &StoredCart::old_dir);
    field("old_pos", &StoredCart::old_pos);
    field("owner", &StoredCart::owner);
    field("age", &StoredCart::age);
  }
};

// NaN fails all three comparisons, so whatever passes converts to int exactly.
bool is_unit_step(double component) {
  return component == -1 || component == 0 || component == 1;
}

/// Only a way along one axis is a direction; anything else stored is ignored.
std::optional<RailDirection> stored_direction(const std::optional<Vec3>& stored) {
  if (!stored || !is_unit_step(stored->x) || !is_unit_step(stored->y) || !is_unit_step(stored->z)) return {};
  const RailDirection dir{static_cast<int>(stored->x), static_cast<int>(stored->y), static_cast<int>(stored->z)};
  // Exactly one of x and z must be set: (1, 1, 0), a slope, passes, while (0, 1, 0) and (1, 0, 1)
  // do not.
  if ((dir.x == 0) == (dir.z == 0)) return {};
  return dir;
}

std::optional<NodePos> stored_node(const std::optional<Vec3>& stored) {
  // The position is checked before it is rounded, so nearest_node gets only finite, usable
  // coordinates.
  if (!stored || !stored->is_finite() || !position_usable(*stored)) return {};
  return nearest_node(*stored);
}

}  // namespace

void Cart::handle_activate(std::string_view static_data, double seconds_stored) {
  const ObjectHandle cart = entity_object_handle();
  cart.obj_set_armor_ratings({{armor_immortal, 1}});

  if (!static_data.starts_with("return")) return;
  const Value record = deserialize_value(static_data);
  if (!record.is_table()) return;
  StoredCart stored;
  RecordReader::read_fields(record, stored);

  // Set before the track is asked below, as is_rail needs the rail type.
  railtype_ = stored.railtype;
  if (const auto dir = stored_direction(stored.old_dir)) old_dir_ = *dir;
  old_pos_ = stored_node(stored.old_pos);
  // A cart that rolled on past its last rail node before it was stored comes back onto the track.
  if (old_pos_ && carts_.track.is_rail(*old_pos_, railtype_)) cart.obj_place_at(old_pos_->center());
  owner_ = stored.owner;
  // The age runs on while the cart is stored: 40 seconds of age and 25 in store make 65. A value
  // that is not finite counts as 0, since it would spoil every later sum.
  const double stored_age = std::isfinite(stored.age) ? stored.age : 0;
  age_ = stored_age + (std::isfinite(seconds_stored) ? seconds_stored : 0);
}

// The speed, the rider and the attached items are not kept. A cart with no last rail node leaves
// old_pos unset, and activation then does not move it.
std::string Cart::snapshot_static_data() const {
  StoredCart stored{.railtype = railtype_, .old_dir = old_dir_.center(), .owner = owner_, .age = age_};
  if (old_pos_) stored.old_pos = old_pos_->center();
  RecordWriter writer;
  writer.write_fields(stored);
  return std::move(writer).finish();
}

void Cart::handle_entity_right_click(PlayerHandle clicker) {
  if (is_removed_ || !clicker) return;
  if (driver_ == clicker.player_login_name()) {
    // With the name cleared first, handle_child_detached no longer finds its driver in the player
    // who gets out, and does not undo the attachment a second time.
    driver_.clear();
    carts_.manage_attachment(clicker, {});
  } else if (driver_.empty()) {
    board(clicker);
  }
}

/// A player who sits, lies or rides elsewhere stays there: taking the cart without getting in would leave it taken.
void Cart::board(PlayerHandle player) {
  PlayerApi& bodies = carts_.bodies;
  if (bodies.player_attached(player)) return;
  driver_ = player.player_login_name();
  carts_.manage_attachment(player, entity_object_handle());
  // The task captures the player and the bodies but not the cart, which may be gone by the time it
  // runs. The player may have left too, hence the check.
  carts_.game.scheduler.run_after(sit_delay, [&bodies, player] {
    if (player) bodies.set_animation(player, "sit", sit_animation_speed);
  });
}

void Cart::handle_child_detached(ObjectHandle child) {
  const PlayerHandle player = child.as_player();
  if (!player || player.player_login_name() != driver_) return;
  driver_.clear();
  carts_.manage_attachment(player, {});
}

bool Cart::handle_entity_punch(const Punch& punch, int /*damage*/) {
  if (is_removed_) return true;
  const ObjectHandle cart = entity_object_handle();
  const Vec3 pos = cart.obj_position();
  const Vec3 velocity = cart.obj_velocity();
  // The rail type is read again while the cart stands still, as it may have been put on another
  // track; a moving cart keeps the one that it has.
  if (!railtype_ || velocity == Vec3{})
    railtype_ = carts_.game.map.read_node(nearest_node(pos)).rating(rail_type_group);

  const PlayerHandle puncher = punch.puncher.as_player();
  if (!puncher) {
    const RailChoice choice = carts_.track.get_rail_direction(nearest_node(pos), old_dir_, {}, {}, railtype_);
    if (choice.direction == no_way) return true;
    velocity_ = choice.direction.center() * nudge_speed;
    punched_ = true;
    return true;
  }
  if (puncher.player_controls().sneak) {
    pick_up(puncher);
  } else {
    push_by(punch, puncher);
  }
  return true;
}

void Cart::push_by(const Punch& punch, PlayerHandle puncher) {
  const ObjectHandle cart = entity_object_handle();
  const Vec3 velocity = cart.obj_velocity();
  // A rider cannot speed up his own cart beyond the limit, though others still can push it. The
  // sum of x and z serves as the speed because a cart on rails moves along one of the two at a
  // time.
  if (puncher.player_login_name() == driver_ && std::abs(velocity.x + velocity.z) > Carts::punch_speed_max) return;

  // The height is taken out of the look, so that a player who looks down at the cart still pushes
  // it the way he faces.
  const RailDirection looked = velocity_to_dir(puncher.player_look_vector().with_y(0));
  const RailChoice choice =
      carts_.track.get_rail_direction(nearest_node(cart.obj_position()), looked, {}, {}, railtype_);
  if (choice.direction == no_way) return;

  const DigCapabilities* tool = punch.capabilities;
  const double interval = tool && tool->cap_punch_interval ? *tool->cap_punch_interval : 1;
  // The push grows with the time since the last punch, up to the tool's interval. With an interval
  // of 1, a punch after 0.5 seconds gives a speed of 1.5 and one after 4 seconds gives 3, so quick
  // clicking gains nothing.
  const double since_last = std::min(punch.seconds_since_last_punch, interval);
  // An interval of 0 gives no finite strength; the step then drops the push.
  velocity_ = choice.direction.center() * (full_punch_speed * since_last / interval);
  old_dir_ = choice.direction;
  punched_ = true;
}

void Cart::pick_up(PlayerHandle puncher) {
  const std::string& name = puncher.player_login_name();
  // A cart without an owner may be picked up by anyone.
  if (owner_ && *owner_ != name) {
    carts_.game.chat.send_chat_to(name,
                                  carts_.S("You cannot pick up a Cart!") + " " + carts_.S("Owned by @1", *owner_));
    return;
  }
  const ObjectHandle cart = entity_object_handle();
  if (!driver_.empty()) {
    // The cart goes back to its last rail node before the rider is let go, and an item that does
    // not fit the inventory is dropped there as well.
    if (old_pos_) cart.obj_place_at(old_pos_->center());
    // Cleared first, so that the detachment does not come back here.
    const PlayerHandle driver = carts_.game.players.find_online_player(std::exchange(driver_, {}));
    carts_.manage_attachment(driver, {});
  }
  for (const ObjectHandle& item : attached_items_) item.obj_detach();

  const InventoryHandle inventory = puncher.player_inventory_handle();
  // A creative player who already has a cart gets no second one; without one he gets it like
  // anybody else.
  const bool has_one = carts_.game.operations.creative_for(name) &&
                       inventory.inv_holds("main", carts_.game.items.make_item_pile(cart_name));
  if (!has_one) give_or_drop(carts_.game, puncher, carts_.game.items.make_item_pile(cart_name), cart.obj_position());
  remove();
}

void Cart::drop_as_item() {
  carts_.game.objects.drop_item_at(entity_object_handle().obj_position(), carts_.game.items.make_item_pile(cart_name));
  remove();
}

void Cart::remove() {
  // Marked before the object goes, so that a punch or click that still arrives cannot give out a
  // second item or seat a player.
  is_removed_ = true;
  entity_object_handle().obj_despawn();
}

void Cart::handle_deactivate() {
  // The exchange empties the handle as it stops the sound, so a repeated call does nothing.
  if (sound_handle_) carts_.game.effects.stop_sound(*std::exchange(sound_handle_, {}));
}

}  // namespace terravox
