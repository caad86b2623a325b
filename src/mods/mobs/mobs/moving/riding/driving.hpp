#pragma once

#include <string_view>

#include "mods/mobs/mobs/mob.hpp"

// The steps by which a rider controls a mob. A type's `do_custom` takes one of them in place of the mob's behaviour.

namespace terravox {

/// An animation that is left empty is not played.
struct DriveStyle {
  std::string_view moving_anim;
  std::string_view stand_anim;
  /// The jump and sneak keys make it climb and sink.
  bool can_fly = false;
};

/// One step over ground and through liquids, as `mob.riding` says. Without a rider the mob coasts.
void drive(Mob& mob, const DriveStyle& style, double seconds);

/// How a flying mount moves under its rider, and what it shoots.
struct FlightStyle {
  double speed = 0;
  /// The entity that a sneaking rider shoots with the primary button. Left empty, nothing is shot.
  std::string_view arrow;
  std::string_view moving_anim;
  std::string_view stand_anim;
};

/// One step of free flight along the rider's view.
void fly(Mob& mob, const FlightStyle& style);

}  // namespace terravox
