#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The bars "health" and "breath", which exist only while the setting "enable_damage" is on.
void define_status_bars(Game& game);

}  // namespace terravox
