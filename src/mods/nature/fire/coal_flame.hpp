#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// A struck coal block burns for good under a permanent flame, which goes with the block.
void amend_coal_block(Game& game);

}  // namespace terravox
