#pragma once

#include <vector>

#include "mods/computers/laptop/app.hpp"

namespace terravox {

/// The desktop, root of every computer's app stack: an icon for each app this computer may run, a clock and a
/// button that closes the form. It also draws the window frame of every other app.
class LauncherApp : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext& app, Kernova& os) const override;
  FormMarkup window_frame(const AppContext& app, Kernova& os) const override;
  void receive_fields(AppContext& app, Kernova& os, PlayerHandle sender, const FormFields& fields) const override;
};

/// The apps on this computer's desktop, by name.
std::vector<const AppDefinition*> desktop_entries(Kernova& os);

inline constexpr std::string_view launcher_app_name = "launcher";

}  // namespace terravox
