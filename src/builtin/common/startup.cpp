/*
 * Picks the hook that belongs to a kind of environment and runs it.
 */
#include "builtin/common/startup.hpp"

#include <fmt/format.h>

#include "support/errors.hpp"

namespace terravox {
namespace {

// The result refers into `hooks` and is valid only as long as that is. An absent kind equals none
// of the names, so it throws too, reported as "nil".
const std::function<void()>& hook_for(std::optional<std::string_view> kind, const StartupHooks& hooks) {
  if (kind == "game") return hooks.game;
  if (kind == "client") return hooks.client;
  if (kind == "mainmenu") return hooks.main_menu;
  if (kind == "async") return hooks.async;
  throw ModError(fmt::format("Unrecognized builtin initialization type {}!", kind.value_or("nil")));
}

}  // namespace

void start_environment(std::optional<std::string_view> kind, const StartupHooks& hooks) {
  // Calling an empty std::function would throw, hence the test.
  if (const auto& hook = hook_for(kind, hooks)) hook();
}

}  // namespace terravox
