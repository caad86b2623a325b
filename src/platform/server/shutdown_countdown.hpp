#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "platform/server/ticks.hpp"

namespace terravox {

/// A requested end of the run, announced to the players as it comes nearer.
class ShutdownCountdown {
 public:
  explicit ShutdownCountdown(Chat& chat) : chat_(chat) {}

  /// Replaces a countdown that is running; a negative delay only cancels it. One that is over stays over.
  void schedule(std::string_view message, bool reconnect, double delay);
  void step(double seconds);

  bool is_over() const { return remaining_ && *remaining_ <= Ticks::zero(); }

  /// What the players are told as they are disconnected.
  std::string_view farewell() const;

 private:
  void cancel();
  void announce();

  Chat& chat_;
  std::optional<Ticks> remaining_;
  std::string farewell_;
};

}  // namespace terravox
