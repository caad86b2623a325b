#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// Fills `cool_lava`. Lava hardens beside water, unless the setting "enable_lavacooling" is off.
void define_lava_cooling(Game& game, DefaultMod& base);

}  // namespace terravox
