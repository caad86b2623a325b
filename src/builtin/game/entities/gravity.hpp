#pragma once

#include "platform/server/settings.hpp"

namespace terravox {

/// The downward acceleration of whatever is dropped, thrown or falling.
inline double movement_gravity(const Settings& settings) {
  constexpr double earth_gravity = 9.81;
  return settings.setting_number("movement_gravity").value_or(earth_gravity);
}

}  // namespace terravox
