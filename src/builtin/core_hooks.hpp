#pragma once

#include <memory>

#include "builtin/game.hpp"
#include "platform/game_hooks.hpp"

namespace terravox {

/// Answers the platform's upward calls from the handler lists and the core services. The game need not be built yet.
std::unique_ptr<GameHooks> make_core_hooks(Game& game);

}  // namespace terravox
