#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/objects/object_handle.hpp"
#include "platform/players/hud.hpp"

namespace terravox {

class FormMarkup;
struct OnlinePlayer;

inline constexpr int full_health = 20;
inline constexpr int full_breath = 11;
inline constexpr int max_hotbar_slots = 32;

/// The keys that a player holds.
struct PlayerControls {
  bool forward = false;
  bool backward = false;
  bool left = false;
  bool right = false;
  bool jump = false;
  bool sneak = false;
  bool ctl_special = false;
  bool ctl_primary_button = false;
  bool ctl_secondary_button = false;
};

/// Multipliers of a player's walking speed, jump and gravity.
struct MovementFactors {
  double speed = 1;
  double jump = 1;
  double gravity = 1;

  friend bool operator==(MovementFactors, MovementFactors) = default;
};

/// Sets the factors that are given, and leaves the others.
struct MovementFactorChange {
  std::optional<double> speed;
  std::optional<double> jump;
  std::optional<double> gravity;
};

/// What changed a player's health.
enum class HealthChangeKind { set_health, punch, fall, contact, drown, respawn };

/// What changed a player's health, and who, when it was a punch.
struct HealthChangeReason {
  HealthChangeKind kind = HealthChangeKind::set_health;
  ObjectHandle puncher;
};

/// A change to a player that the platform tells the game of.
enum class PlayerEvent { health_changed, breath_changed, hud_changed };

/// What only a client's renderer reads.
struct PlayerView {
  int hotbar_slots = 9;
  std::string hotbar_backdrop;
  std::string hotbar_cursor;
  Vec3 first_person_offset;
  Vec3 third_person_offset;
  /// Standing, walking, digging, and walking while digging.
  std::array<FrameRange, 4> own_animations;
  double own_animation_speed = 30;
  std::optional<double> forced_daylight;
  double cloud_layer_height = 120;
};

/// A weak reference to an online player; a player who joins again is a new one. An absent player has the empty name
/// and holds nothing.
class PlayerHandle : public ObjectHandle {
 public:
  PlayerHandle() = default;
  PlayerHandle(Platform& platform, ObjectId id) : ObjectHandle(platform, id) {}

  /// Valid as long as the game.
  const std::string& player_login_name() const;

  /// Has the lists "main" (36 slots), "craft" (9), "craftpreview" and "hand".
  InventoryHandle player_inventory_handle() const;
  /// An index into "main".
  int player_wield_slot() const;
  ItemPile player_wielded_pile() const;
  /// What is in the hand, without copying the pile. Null for the empty hand.
  const ItemType* player_wielded_type() const;
  void player_set_wielded_pile(ItemPile pile) const;

  PlayerControls player_controls() const;
  Vec3 player_motion() const { return obj_velocity(); }
  Vec3 player_eye_position() const;
  Vec3 player_look_vector() const;
  /// In radians from 0 to 2 pi, as headings are.
  double player_look_yaw() const;
  void player_set_look_yaw(double yaw) const;
  /// In radians, positive looking down.
  double player_look_pitch() const;
  MovementFactors player_movement_factors() const;
  void player_set_movement_factors(MovementFactorChange change) const;

  int player_air() const;
  void player_set_air(int breath) const;

  /// Texts that are saved with the player. Writing the empty text removes one.
  std::optional<std::string> player_attr_read(std::string_view key) const;
  void player_attr_write(std::string_view key, std::string_view text) const;

  /// Replaces the open form. Its submissions come back under the name; "" leaves the inventory form as it is stored.
  /// Empty markup closes the form of that name.
  void show_form(std::string_view form_name, const FormMarkup& form) const;
  /// What the inventory key opens, at once if it is open. Its submissions come under the name "".
  void player_set_inventory_form(const FormMarkup& form) const;

  HudId player_hud_show(HudElement element) const;
  void player_hud_update(HudId id, FunctionRef<void(HudElement&)> change) const;
  void player_hud_remove(HudId id) const;
  HudVisibility player_hud_visibility() const;
  void player_set_hud_visibility(HudVisibility visibility) const;

  const PlayerView& player_view() const;
  void player_set_hotbar_slots(int count) const;
  void player_set_hotbar_backdrop(std::string_view texture) const;
  void player_set_hotbar_cursor(std::string_view texture) const;
  void player_set_camera_offsets(Vec3 first_person, Vec3 third_person) const;
  void player_set_own_animations(const std::array<FrameRange, 4>& animations, double speed) const;
  /// From 0 to 1; nothing releases it.
  void player_force_daylight(std::optional<double> daylight) const;

 private:
  /// Null for an absent player.
  OnlinePlayer* online() const;
};

}  // namespace terravox
