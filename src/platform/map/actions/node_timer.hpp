#pragma once

#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// A weak reference to the one timer of a position. When it runs out, the node there gets `handle_node_timer`.
class NodeTimer {
 public:
  NodeTimer() = default;
  NodeTimer(Platform& platform, NodePos pos) : platform_(&platform), pos_(pos) {}

  /// False while the block is not loaded.
  explicit operator bool() const;

  /// Starts it, or starts it anew. A timeout that is not positive stops it.
  void timer_arm(double timeout) const { timer_restore(timeout, 0); }
  void timer_restore(double timeout, double elapsed) const;
  void timer_disarm() const;

  bool timer_is_armed() const;
  /// Both are 0 when it is not armed.
  double timer_timeout() const;
  double timer_elapsed() const;

 private:
  Platform* platform_ = nullptr;
  NodePos pos_;
};

}  // namespace terravox
