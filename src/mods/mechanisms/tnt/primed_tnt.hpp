#pragma once

#include "builtin/game.hpp"
#include "platform/objects/entity.hpp"

namespace terravox {

/// A TNT whose fuse burns. It keeps nothing when stored, so one that is loaded again starts its fuse anew.
class PrimedTnt final : public Entity {
 public:
  /// Only with `removes_nodes` does its explosion touch the map; it always pushes and sounds.
  PrimedTnt(Game& game, bool removes_nodes) : game_(game), removes_nodes_(removes_nodes) {}

  void handle_activate(std::string_view static_data, double seconds_stored) override;
  void handle_step(double seconds) override;
  /// A punch puts the block back, where it may stand, or else drops it.
  bool handle_entity_punch(const Punch& punch, int damage) override;

  /// Seconds since it was primed.
  double fuse_seconds() const { return timer_; }

 private:
  void smoke() const;
  void blink(double seconds);
  void explode();
  void defuse(const Punch& punch);

  Game& game_;
  bool removes_nodes_;
  double timer_ = 0;
  double blink_timer_ = 0;
  /// Whether the next blink clears the brightening.
  bool blink_status_ = true;
  /// Once it has exploded or been defused, it only waits for its removal.
  bool is_spent_ = false;
};

}  // namespace terravox
