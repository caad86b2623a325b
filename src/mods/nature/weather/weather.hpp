#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "mods/nature/weather/weather_state.hpp"
#include "mods/nature/weather/weather_type.hpp"
#include "platform/players/player_handle.hpp"
#include "support/name_map.hpp"

namespace terravox {

class Cliqua;
class ModLoader;

/// Rain and snow around the players on a random schedule, snow that settles on open ground while it snows, and the
/// command that sets the weather. Clients that run bundles draw the downfall themselves from what they are told.
class Weather {
 public:
  /// Without the bundle service every player's downfall comes from the server.
  Weather(Game& game, Cliqua* cliqua);
  Weather(const Weather&) = delete;
  Weather& operator=(const Weather&) = delete;

  const WeatherState& state() const { return state_; }
  /// In the order of their registration.
  const std::vector<WeatherType>& types() const { return types_; }
  /// Null for `no_weather` and for an id that is not registered.
  const WeatherTypeDef* find_type(std::string_view id) const;

  /// Leaves the wind as it is unless one is given, and tells the clients that draw for themselves.
  void set(std::string_view type, std::optional<Vec3> wind = {});

 private:
  void register_type(std::string id, WeatherTypeDef definition);
  void schedule_change(int shortest_seconds, int longest_seconds);
  void change_weather();
  Vec3 random_wind();

  void show_downfalls();
  void show_downfall(PlayerHandle player, const WeatherTypeDef& weather);
  void offer_client_bundle();
  void greet_bundle_client(PlayerHandle player);
  NameMap<WeatherTypeDef> types_by_id() const;
  const NameSet& liquid_sources();

  Game& game_;
  Cliqua* cliqua_;
  WeatherState state_;
  std::vector<WeatherType> types_;
  /// Found at the first client's greeting; the node types are all known by then.
  std::optional<NameSet> liquid_sources_;
};

/// Null unless the setting "enable_weather" is on: otherwise the mod is not there at all.
Weather* load_weather_if_enabled(ModLoader& mods, Cliqua* cliqua);

}  // namespace terravox
