#pragma once

#include <string>
#include <string_view>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// The weather's type while nothing falls.
inline constexpr std::string_view no_weather = "none";

/// The weather of the whole server, which outlives a restart.
struct WeatherState {
  /// `no_weather` or the id of a weather type, which need not be registered any more.
  std::string type = std::string(no_weather);
  /// Where the downfall drifts. The schedule gives whole numbers from 0 to 8 in x and z, and 0 in y.
  Vec3 wind;

  static void saved_fields(auto field) {
    field("type", &WeatherState::type);
    field("wind", &WeatherState::wind);
  }

  friend bool operator==(const WeatherState&, const WeatherState&) = default;
};

/// Each field that is missing or unreadable keeps its first value, so every text gives a usable state.
WeatherState read_weather_state(std::string_view stored);
std::string write_weather_state(const WeatherState& state);

}  // namespace terravox
