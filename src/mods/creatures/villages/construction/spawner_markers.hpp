#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The nodes of village buildings that bring village people ("villages:junglewood") and traders ("villages:cobble").
/// Each looks and digs like the plain node whose name it copies; only villages hold them.
void define_spawner_markers(Game& game);

}  // namespace terravox
