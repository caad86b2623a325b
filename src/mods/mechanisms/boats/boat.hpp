#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "platform/objects/entity.hpp"

namespace terravox {

class PlayerApi;

inline constexpr char boat_name[] = "boats:boat";

/// What every boat shares.
struct BoatShipyard {
  Game& game;
  PlayerApi& bodies;
  const Translator& S;
  /// Read at load: only among other players does a boat left alone turn back into an item.
  bool is_single_player;
};

/// A rowing boat for one player, who steers it with the movement keys. Holding forward and back together sets it
/// cruising, and back alone ends that. It floats on water, sinks through air and climbs out of the ground; running it
/// into land at speed breaks it back into an item.
class Boat final : public Entity {
 public:
  explicit Boat(const BoatShipyard& yard) : yard_(yard) {}

  void handle_activate(std::string_view static_data, double seconds_stored) override;
  void handle_step(double seconds) override;
  bool handle_entity_punch(const Punch& punch, int damage) override;
  void handle_entity_right_click(PlayerHandle clicker) override;
  void handle_child_detached(ObjectHandle child) override;
  void clear_rider() override { driver_.clear(); }
  /// The speed along the heading, which is all that a boat keeps.
  std::string snapshot_static_data() const override;

  /// The name of the player who rows it, or "".
  const std::string& driver() const { return driver_; }
  /// Nodes a second along the heading; negative backwards.
  double speed() const { return speed_; }

 private:
  static constexpr double rider_animation_speed = 30;

  void board(PlayerHandle player);
  void leave(PlayerHandle driver);
  void take(PlayerHandle puncher);
  void steer(double seconds);
  void set_cruising(PlayerHandle driver, bool is_cruising);
  void float_on();
  /// Turns the boat back into one item where it is; the rider, if any, stands up first.
  void break_into_item();

  const BoatShipyard& yard_;
  std::string driver_;
  double speed_ = 0;
  double previous_speed_ = 0;
  bool is_cruising_ = false;
  /// Once taken, a boat only waits for its removal.
  bool is_removed_ = false;
  /// Seconds that it has been left alone.
  double idle_seconds_ = 0;
};

}  // namespace terravox
