#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace terravox {

/// What starts each kind of environment. One that is absent starts nothing.
struct StartupHooks {
  std::function<void()> game;
  std::function<void()> client;
  std::function<void()> main_menu;
  std::function<void()> async;
};

/// Hands over to the hook for "game", "client", "mainmenu" or "async". Throws `ModError` for any other kind.
void start_environment(std::optional<std::string_view> kind, const StartupHooks& hooks);

}  // namespace terravox
