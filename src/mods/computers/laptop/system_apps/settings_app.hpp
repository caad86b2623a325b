#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// What the settings app keeps in memory.
struct LauncherSettings {
  /// Picked in the table and not applied yet.
  std::optional<std::string> selected_theme;
  /// The names shown in the table, in its order.
  std::vector<std::string> themes_tab;

  static void saved_fields(auto field) {
    field("selected_theme", &LauncherSettings::selected_theme);
    field("themes_tab", &LauncherSettings::themes_tab);
  }
};

/// Lets a user choose the computer's theme among those its version allows, with a preview.
class SettingsApp : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
};

inline constexpr std::string_view settings_app_name = "launcher_settings";

}  // namespace terravox
