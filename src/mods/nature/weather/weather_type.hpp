#pragma once

#include <string>

namespace terravox {

/// How one kind of weather falls around a viewer.
struct WeatherTypeDef {
  /// Nodes per second, downward.
  double falling_speed = 0;
  /// Particles per emitter.
  int amount = 0;
  double size = 0;
  /// Of the emitter box over the viewer's head, in nodes.
  double height = 0;
  /// Particles that stay upright, as rain streaks do.
  bool vertical = false;
  std::string texture;

  static void saved_fields(auto field) {
    field("falling_speed", &WeatherTypeDef::falling_speed);
    field("amount", &WeatherTypeDef::amount);
    field("size", &WeatherTypeDef::size);
    field("height", &WeatherTypeDef::height);
    field("vertical", &WeatherTypeDef::vertical);
    field("texture", &WeatherTypeDef::texture);
  }

  friend bool operator==(const WeatherTypeDef&, const WeatherTypeDef&) = default;
};

/// A registered weather type under its id.
struct WeatherType {
  std::string id;
  WeatherTypeDef definition;
};

}  // namespace terravox
