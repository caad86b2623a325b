#pragma once

#include <cstdint>

#include "platform/platform.hpp"
#include "platform/server/ticks.hpp"

namespace terravox {

/// Where the wall clock and the processor time come from.
enum class TimeSource {
  system,
  /// They start from a fixed instant, advance only with server steps, and are stored with the world.
  simulated,
};

/// Game time, the time of day and the wall clock.
class Clock {
 public:
  Clock(WorldStore& store, const Settings& settings, TimeSource source);

  /// Seconds that the world has run, over all its runs.
  double game_seconds() const;
  std::int64_t world_seconds() const;

  /// From 0 at midnight through 0.5 at noon.
  double day_fraction() const;
  /// Time only moves on: an earlier time of day is that of the next day.
  void set_day_fraction(double fraction);
  int days_elapsed() const;

  /// Whole seconds since the epoch.
  std::int64_t wall_seconds() const;
  double processor_seconds() const;

  void advance(double seconds);
  void save();

 private:
  Ticks wall_time() const;

  WorldStore& store_;
  const Settings& settings_;
  TimeSource source_;
  Ticks game_time_{};
  /// Since the midnight before the world began, as the sun tells it.
  Ticks calendar_time_;
  Ticks simulated_wall_time_;
};

}  // namespace terravox
