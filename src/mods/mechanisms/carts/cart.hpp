#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mechanisms/carts/rail_track.hpp"
#include "platform/objects/entity.hpp"
#include "platform/players/effects.hpp"

namespace terravox {

class Carts;

inline constexpr char cart_name[] = "carts:cart";

/// A cart that runs on rails. Punching pushes it along the track, right-clicking boards or leaves it, and punching it
/// while sneaking gives it back to its owner as an item. It follows the track once per rail node, speeds up on
/// powered rails and slows down by itself, and carries the dropped items it was punched into.
class Cart final : public Entity {
 public:
  explicit Cart(Carts& carts) : carts_(carts) {}

  void handle_activate(std::string_view static_data, double seconds_stored) override;
  std::string snapshot_static_data() const override;
  void handle_entity_right_click(PlayerHandle clicker) override;
  void handle_child_detached(ObjectHandle child) override;
  bool handle_entity_punch(const Punch& punch, int damage) override;
  void handle_step(double seconds) override;
  /// A looping sound would go on rolling after a cart that was taken or stored.
  void handle_deactivate() override;
  void clear_rider() override { driver_.clear(); }
  Vec3 pending_push() const override { return punched_ ? velocity_ : Vec3{}; }

  void set_owner(std::string owner) { owner_ = std::move(owner); }
  /// The name of the riding player, or "".
  const std::string& driver() const { return driver_; }
  RailDirection old_dir() const { return old_dir_; }
  const std::optional<int>& railtype() const { return railtype_; }

 private:
  /// What a step of the track logic decided.
  struct Move;

  void board(PlayerHandle player);
  void push_by(const Punch& punch, PlayerHandle puncher);
  void pick_up(PlayerHandle puncher);
  /// Turns back into one item where it stands.
  void drop_as_item();
  void remove();

  /// False when the step ends before the track logic.
  bool count_idle_time(double seconds);
  std::optional<PlayerControls> read_driver(PlayerHandle& driver);
  bool start_move(Move& move);
  void follow_track(Move& move, const std::optional<PlayerControls>& controls, double seconds);
  void set_speed(Move& move, const std::optional<PlayerControls>& controls);
  void steer_along(Move& move) const;
  double rail_acceleration(Move& move, const std::optional<PlayerControls>& controls) const;
  /// Gives the climb of the way it came by.
  int record_node(Move& move);
  void collect_items(Vec3 pos);
  void show_move(const Move& move, PlayerHandle driver, int previous_climb);
  void reseat(PlayerHandle driver) const;
  void update_sound(double seconds);

  Carts& carts_;
  std::optional<std::string> owner_;
  std::string driver_;
  /// A punch waits for the next step, which adds `velocity_`.
  bool punched_ = false;
  Vec3 velocity_;
  /// A punch by something other than a player starts it along this way.
  RailDirection old_dir_{1, 0, 0};
  /// The last rail node handled, which is handled once.
  std::optional<NodePos> old_pos_;
  std::optional<RailSwitch> old_switch_ = RailSwitch::none;
  std::optional<int> railtype_;
  /// Never pruned: a cart that has collected anything is never dropped by the idle timer.
  std::vector<ObjectHandle> attached_items_;
  /// Seconds that it has stood without driver or load.
  double age_ = 0;
  std::optional<EffectId> sound_handle_;
  std::optional<double> sound_ttl_;
  bool is_removed_ = false;
};

}  // namespace terravox
