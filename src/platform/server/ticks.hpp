#pragma once

#include <algorithm>
#include <chrono>

namespace terravox {

/// Time that is summed is counted in whole units, so that twenty steps of 0.05 make exactly one second.
using Ticks = std::chrono::microseconds;

/// The seconds must be a number. Spans of more than a thousand years are cut to that.
inline Ticks to_ticks(double seconds) {
  constexpr double limit = std::chrono::duration<double>(std::chrono::years(1000)).count();
  return std::chrono::round<Ticks>(std::chrono::duration<double>(std::clamp(seconds, -limit, limit)));
}

inline double to_seconds(Ticks ticks) {
  return std::chrono::duration<double>(ticks).count();
}

}  // namespace terravox
