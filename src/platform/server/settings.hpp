#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "platform/server/settings_file.hpp"
#include "support/geometry/vec3.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The one setting whose value is never logged or shown.
inline constexpr std::string_view default_password_setting = "default_password";

/// The global settings: the platform's defaults, under the world's settings file, under this run's overrides.
/// Every reader gives nothing for a key that is unset or does not read as its type.
class Settings {
 public:
  Settings(WorldFiles& files, NameMap<std::string> overrides, bool multiplayer);

  std::optional<std::string> setting_text(std::string_view key) const;
  /// Any set text is a flag: true when it means yes, else false.
  std::optional<bool> setting_flag(std::string_view key) const;
  std::optional<double> setting_number(std::string_view key) const;
  std::optional<Vec3> setting_position(std::string_view key) const;

  /// Takes effect at once and is kept in the settings file. False for a key that the file could not hold.
  bool setting_put(std::string_view key, std::string_view text);

  bool single_player_game() const { return !is_multiplayer_; }

  /// Writes the settings file when something changed.
  void save();

 private:
  SettingsFile file_;
  NameMap<std::string> values_;
  bool is_multiplayer_;
};

}  // namespace terravox
