#pragma once

#include <optional>
#include <string>

#include "mods/nature/weather/weather_type.hpp"
#include "support/geometry/vec3.hpp"
#include "support/name_map.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// What the server tells a client that draws the weather itself. A field left out leaves the client's value.
struct WeatherMessage {
  static constexpr const char* channel = "weather_lite:set";

  std::optional<std::string> type;
  std::optional<Vec3> wind;
  /// Every registered type by its id.
  std::optional<NameMap<WeatherTypeDef>> registered;
  std::optional<double> cloud_height;
  /// The names of the liquid sources, in which no downfall shows.
  std::optional<NameSet> liquids;

  static void saved_fields(auto field) {
    field("type", &WeatherMessage::type);
    field("wind", &WeatherMessage::wind);
    field("registered", &WeatherMessage::registered);
    field("cloud_height", &WeatherMessage::cloud_height);
    field("liquids", &WeatherMessage::liquids);
  }
};

Value weather_message_value(const WeatherMessage& message);
/// Takes each field on its own: one of the wrong shape is left out, as if it had not been sent.
WeatherMessage read_weather_message(const Value& value);

}  // namespace terravox
