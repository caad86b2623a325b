#pragma once

#include <optional>

#include "mods/nature/weather/weather_message.hpp"
#include "mods/nature/weather/weather_state.hpp"
#include "support/name_map.hpp"

namespace terravox {

class BundleClient;
class Client;

/// Draws the weather inside a client, from what the server has told it, the way the server would draw it there.
class ClientWeather {
 public:
  static constexpr const char* bundle_name = "weather_lite";

  explicit ClientWeather(BundleClient& client);
  ClientWeather(const ClientWeather&) = delete;
  ClientWeather& operator=(const ClientWeather&) = delete;

 private:
  void merge(WeatherMessage message);
  void show_downfall();

  Client& client_;
  WeatherState state_;
  NameMap<WeatherTypeDef> registered_;
  NameSet liquids_;
  std::optional<double> cloud_height_;
};

}  // namespace terravox
